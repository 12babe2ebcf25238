// A program started for a test or a benchmark, with what /proc tells about it while it runs.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantorel_test {

// CPU seconds (user + system) a process has used so far, from /proc/<pid>/stat; nothing if it is gone.
std::optional<double> CpuSecondsOf(pid_t pid);

// Variables to set (to a value) or to remove (nullopt) in a child's environment; the rest is inherited.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

class ChildProcess {
 public:
  // Starts `argv` (argv[0] is the program's path) with this process's environment changed by
  // `changes`; with `keep_stderr` its stderr is kept for StandardError(). Throws std::runtime_error if
  // it cannot.
  explicit ChildProcess(const std::vector<std::string>& argv, const EnvironmentChanges& changes = {},
                        bool keep_stderr = false);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ChildProcess(ChildProcess&&) = delete;
  ChildProcess& operator=(ChildProcess&&) = delete;
  // Kills the program if it still runs.
  ~ChildProcess();

  [[nodiscard]] pid_t pid() const { return pid_; }
  // When the program was started: just before the exec.
  [[nodiscard]] std::chrono::steady_clock::time_point started() const { return started_; }
  [[nodiscard]] bool Running();
  // The number a line of /proc/<pid>/status starts with while the program runs, e.g.
  // "voluntary_ctxt_switches" (of its main thread).
  [[nodiscard]] std::optional<long> StatusNumber(const std::string& field) const;
  // A memory figure of /proc/<pid>/status in kB, e.g. "VmHWM" (peak resident set) or "RssAnon"
  // (resident private memory).
  [[nodiscard]] std::optional<long> StatusKb(const std::string& field) const { return StatusNumber(field); }

  // Waits up to `limit` for the program to end; its exit status, or nothing if it still runs or was
  // ended by a signal (then `signal_out` tells which).
  std::optional<int> WaitExit(std::chrono::milliseconds limit, int* signal_out = nullptr);
  // Everything the program wrote on stderr when started with `keep_stderr`; read after it ended.
  std::string StandardError();

 private:
  pid_t pid_ = -1;
  std::chrono::steady_clock::time_point started_;
  bool reaped_ = false;
  int wait_status_ = 0;
  int stderr_fd_ = -1;
};

}  // namespace vantorel_test
