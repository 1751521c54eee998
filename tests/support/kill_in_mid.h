// Kills a child process in the midst of work that it repeats, as a power cut or a killed game would.
#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace cd::test {

/// Runs `work` in a child process, which writes a byte to the descriptor that it is given after each step it
/// finishes, and kills it `after` its first step. The steps that it finished, or -1 when it could not be started.
inline int KillInMid(const std::function<void(int done)>& work, std::chrono::microseconds after) {
  int done[2];
  if (pipe(done) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    close(done[0]);
    work(done[1]);
    _exit(0);
  }
  close(done[1]);
  char byte = 0;
  int finished = read(done[0], &byte, 1) == 1 ? 1 : 0;
  std::this_thread::sleep_for(after);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  while (read(done[0], &byte, 1) == 1) ++finished;
  close(done[0]);
  return finished;
}

}  // namespace cd::test
