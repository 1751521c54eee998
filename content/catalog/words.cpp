/*
 * Splits text into words and hands them out in order, for sources that are written as statements
 * instead of cells. `ReadStatements` prepares the lines and `Words` walks along one of them. The
 * errors thrown by `Words` and `ToNumber` carry no place, so such reading belongs inside `ReadAt`,
 * which adds it.
 */
#include "content/catalog/words.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "content/stage/stage.h"

namespace cd::content {
namespace {

// The whole word must be used up: "1.5x" and the empty word both give nothing.
std::optional<double> ParseNumber(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  if (error != std::errc() || end != word.end()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<SourceLine> ReadStatements(const std::filesystem::path& file) {
  std::vector<SourceLine> lines;
  for (const auto& [place, raw] : ReadLines(file)) {
    // Passing through `Words` trims the line and shrinks each run of spaces to one.
    std::string text = Words(raw.substr(0, raw.find("//"))).Rest();
    if (text.empty()) continue;
    // The joined statement keeps the place of its first line. No space is added: "a\" and "b" give
    // "ab", while "a \" and "b" give "a b".
    if (!lines.empty() && lines.back().text.ends_with('\\')) {
      lines.back().text.pop_back();
      lines.back().text += text;
    } else {
      lines.push_back({place, std::move(text)});
    }
  }
  return lines;
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The directory iterator promises no order, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

void ReadAt(const Place& place, const std::function<void()>& read) {
  try {
    read();
  } catch (const SourceError&) {
    // Passed on unchanged, so that a more exact place from deeper down is not replaced.
    throw;
  } catch (const std::exception& error) {
    Reject(place, error.what());
  }
}

double ToNumber(std::string_view word) {
  if (const auto value = ParseNumber(word)) return *value;
  throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
}

Words::Words(std::string_view text) : words_(SplitWords(text)) {}

std::string_view Words::Peek() const { return empty() ? std::string_view() : words_[next_]; }

std::string Words::Next() {
  if (empty()) throw std::runtime_error("the line ends too early");
  return words_[next_++];
}

// At the end of the line `Peek` is empty and thus no number, so the fallback is returned and
// nothing is taken.
double Words::NumberOr(double fallback) { return ParseNumber(Peek()) ? Number() : fallback; }

bool Words::Accept(std::string_view word) {
  if (Peek() != word) return false;
  ++next_;
  return true;
}

std::string Words::Rest() {
  std::string rest;
  while (!empty()) rest += (rest.empty() ? "" : " ") + Next();
  return rest;
}

}  // namespace cd::content
