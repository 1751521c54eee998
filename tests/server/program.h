// The real server program, run as a child process on any free port.
#pragma once

#include <csignal>
#include <cstdio>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/server/harness.h"

namespace cd::test {

class Program {
 public:
  explicit Program(const std::filesystem::path& data_dir) {
    std::string program = server::ProgramDirectory() / "concept_server";
    std::string folder = "--data-dir=" + data_dir.string();
    std::string any_port = "--port=0";
    std::string seed = "--seed=3";
    const std::array<char*, 5> arguments{program.data(), folder.data(), any_port.data(), seed.data(), nullptr};
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + program);
    FILE* output = fdopen(ends[0], "r");
    EXPECT_EQ(std::fscanf(output, "Ready at http://127.0.0.1:%d", &port_), 1);
    std::fclose(output);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    if (pid_ != 0) End(SIGKILL);
  }

  int port() const { return port_; }

  /// Gives the wait status, which is 0 after a clean end.
  int End(int signal) {
    int status = 0;
    kill(pid_, signal);
    waitpid(std::exchange(pid_, 0), &status, 0);
    return status;
  }

 private:
  pid_t pid_ = 0;
  int port_ = 0;
};

}  // namespace cd::test
