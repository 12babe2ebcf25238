// Starting a program with fork/exec and reading its CPU time and peak memory from /proc.
#include "tests/support/child_process.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace vantorel_test {

std::optional<double> CpuSecondsOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) {
    return std::nullopt;
  }
  // The command name in parentheses may hold spaces: the fields that follow start after the last ')'.
  const auto close = line.rfind(')');
  if (close == std::string::npos) {
    return std::nullopt;
  }
  // Skips the ')' and the space after it, so the first word read is field 3.
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  // Fields 3 to 13 come before utime (14) and stime (15).
  for (int i = 3; i <= 13; ++i) {
    fields >> field;
  }
  long long utime = 0;
  long long stime = 0;
  if (!(fields >> utime >> stime)) {
    return std::nullopt;
  }
  // Both times are in clock ticks: at 100 ticks a second, 250 ticks give 2.5.
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

namespace {

// This process's environment with `changes` applied, as "NAME=value" lines.
std::vector<std::string> EnvironmentWith(const EnvironmentChanges& changes) {
  std::map<std::string, std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string line(*entry);
    const auto equals = line.find('=');
    environment[line.substr(0, equals)] = equals == std::string::npos ? "" : line.substr(equals + 1);
  }
  for (const auto& [name, value] : changes) {
    // An empty string still sets the variable, to an empty value; only nullopt removes it.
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
  return lines;
}

// The pointers lead into `strings`, which must outlive them unchanged. The closing null is how
// execve finds the end of the list.
std::vector<char*> PointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& text : strings) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const EnvironmentChanges& changes,
                           bool keep_stderr) {
  // Everything the child needs is made before the fork: after it, the child only execs.
  std::vector<std::string> arg_strings = argv;
  std::vector<std::string> env_strings = EnvironmentWith(changes);
  const std::vector<char*> args = PointersTo(arg_strings);
  const std::vector<char*> envp = PointersTo(env_strings);
  std::array<int, 2> pipe_fds{-1, -1};
  // With O_CLOEXEC both pipe ends close at the exec, and other programs started later don't
  // inherit them. The copy dup2 makes on stderr lacks the flag, so it stays open in the program.
  if (keep_stderr && pipe2(pipe_fds.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe failed: ") + std::strerror(errno));
  }
  started_ = std::chrono::steady_clock::now();
  pid_ = fork();
  if (pid_ < 0) {
    throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
  }
  if (pid_ == 0) {
    if (keep_stderr) {
      dup2(pipe_fds[1], STDERR_FILENO);
    }
    // execve returns only on failure. _exit then ends the child without running the parent's exit
    // handlers or flushing its copied buffers, and the parent sees exit status 127 rather than an
    // exception.
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  if (keep_stderr) {
    // While the parent kept its own write end open, reading would never reach the end of the pipe
    // and StandardError() would hang.
    close(pipe_fds[1]);
    stderr_fd_ = pipe_fds[0];
  }
}

ChildProcess::~ChildProcess() {
  // Once reaped, the pid may belong to another process, so it must not be signalled. Otherwise the
  // wait after the kill keeps a zombie from staying behind.
  if (!reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (stderr_fd_ >= 0) {
    close(stderr_fd_);
  }
}

bool ChildProcess::Running() {
  // WNOHANG returns 0 while the program runs and its pid once it has ended. That reaps it, so the
  // status is kept for WaitExit() and waitpid is not called again.
  if (!reaped_ && waitpid(pid_, &wait_status_, WNOHANG) == pid_) {
    reaped_ = true;
  }
  return !reaped_;
}

std::optional<long> ChildProcess::StatusNumber(const std::string& field) const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string key;
  while (status >> key) {
    if (key == field + ":") {
      long number = 0;
      status >> number;
      return number;
    }
    // Drops the rest of a line that did not match, so the next word read is again a field name.
    status.ignore(1 << 12, '\n');
  }
  return std::nullopt;
}

std::optional<int> ChildProcess::WaitExit(std::chrono::milliseconds limit, int* signal_out) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (Running() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Asked again because the program may have ended during the last sleep.
  if (Running()) {
    return std::nullopt;
  }
  // `signal_out` is written only here, so a caller who presets it to 0 can tell a signal from a
  // timeout.
  if (WIFSIGNALED(wait_status_) && signal_out != nullptr) {
    *signal_out = WTERMSIG(wait_status_);
  }
  if (!WIFEXITED(wait_status_)) {
    return std::nullopt;
  }
  return WEXITSTATUS(wait_status_);
}

std::string ChildProcess::StandardError() {
  std::string text;
  std::array<char, 4096> buffer{};
  ssize_t got = 0;
  // Reads until every write end is closed, so it blocks while the program runs. The text is
  // consumed: a second call returns an empty string, as does a program started without
  // `keep_stderr`.
  while (stderr_fd_ >= 0 && (got = read(stderr_fd_, buffer.data(), buffer.size())) > 0) {
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace vantorel_test
