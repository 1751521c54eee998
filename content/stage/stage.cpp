/*
 * Gives the programs that build content a common frame. RunStage checks the command line, makes a
 * Stage over emptied output folders and turns a thrown exception into a message and an exit code.
 * Assets go out through WriteFile, and ForEachInParallel spreads numbered jobs over threads.
 */
#include "content/stage/stage.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace cd::content {

namespace fs = std::filesystem;

SourceError::SourceError(const fs::path& file, int line, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what)) {}

Stage::Stage(fs::path sources, fs::path out) : sources_(std::move(sources)), out_(std::move(out)) {
  // Only these two folders are cleared; anything else in the output folder stays.
  fs::remove_all(out_ / "bundles");
  fs::remove_all(out_ / "resources");
  fs::create_directories(out_ / "bundles");
  fs::create_directories(out_ / "resources");
}

void Stage::AddAsset(std::string_view bundle, std::string_view file, std::string_view bytes) const {
  WriteFile(out_ / "bundles" / bundle / file, bytes);
}

void Stage::Add(std::string_view target, std::string_view bytes) const {
  WriteFile(target.starts_with("resources/") ? out_ / target : out_ / "bundles" / target, bytes);
}

int RunStage(int argc, char** argv, const std::function<void(const Stage&)>& make) {
  if (argc != 3) {
    fmt::print(stderr, "usage: {} <content folder> <output folder>\n", argv[0]);
    return 2;
  }
  try {
    make(Stage(argv[1], argv[2]));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency may return 0, and one worker is still needed. Declared after next, the
  // futures are destroyed first and wait for their threads, so none outlives the counter.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < count; index = next++) job(index);
    });
  }
  for (auto& worker : workers) worker.get();
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream bytes;
  // An empty file sets the failbit of bytes, but the result is still an empty string.
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so a full disk shows in the check below.
  out.close();
  if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

}  // namespace cd::content
