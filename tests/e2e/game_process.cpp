// Spawning the game and reaping it.
#include "tests/e2e/game_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vantorel_test {

// Starts the game binary with an adjusted copy of this process's environment, captures its stderr
// through a pipe, and reaps it. The constructor builds the environment strings, opens the pipe and
// spawns. WaitForExit polls the child and, once it is reaped, sets ended_, which keeps the
// destructor from signalling a pid_ that no longer names its child. StandardError reads to end of
// file, so it blocks while the game still holds the write end.
GameProcess::GameProcess(const std::map<std::string, std::optional<std::string>>& changes) {
  std::map<std::string, std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string line(*entry);
    const auto equals = line.find('=');
    // Splits at the first '=', so A=b=c becomes name A with value b=c.
    environment[line.substr(0, equals)] = equals == std::string::npos ? "" : line.substr(equals + 1);
  }
  for (const auto& [name, value] : changes) {
    if (value) {
      environment[name] = *value;
    } else {
      environment.erase(name);
    }
  }
  std::vector<std::string> lines;
  lines.reserve(environment.size());
  for (const auto& [name, value] : environment) {
    lines.push_back(name);
    lines.back().append("=").append(value);
  }
  // The pointers refer into the strings of lines, so lines must stay unchanged until posix_spawn
  // has returned.
  std::vector<char*> envp;
  envp.reserve(lines.size() + 1);
  for (std::string& line : lines) {
    envp.push_back(line.data());
  }
  envp.push_back(nullptr);

  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 loses close-on-exec, so the game keeps its stderr while both original
  // pipe ends close at exec.
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
  std::string path = VANTOREL_BINARY;
  char* argv[] = {path.data(), nullptr};
  const int failed = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // With a write end still open here, reading stderr_fd_ would never reach end of file.
  close(pipe_fds[1]);
  stderr_fd_ = pipe_fds[0];
  if (failed != 0) {
    throw std::runtime_error("cannot start " + path);
  }
}

GameProcess::~GameProcess() {
  if (!ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(stderr_fd_);
}

std::optional<int> GameProcess::WaitForExit(std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() >= until) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::string GameProcess::StandardError() {
  std::string text;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(stderr_fd_, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace vantorel_test
