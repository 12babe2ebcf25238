// Counting a process's CPU time and wakeups from the kernel.
#include "bench/process_cpu.hpp"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vantorel_bench {
namespace {

// Joins seconds and nanoseconds into one integer count: 2 s and 5 ns give 2,000,000,005. Either
// call failing, as when the process is gone, ends in the exception.
std::uint64_t ProcessCpuNs(pid_t pid) {
  clockid_t clock{};
  timespec now{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &now) != 0) {
    throw std::runtime_error("cannot read the CPU clock of process " + std::to_string(pid));
  }
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000U + static_cast<std::uint64_t>(now.tv_nsec);
}

// Nothing when the thread ended while being read.
bool ReadThread(const std::filesystem::path& task, ThreadCount& count) {
  std::ifstream schedstat(task / "schedstat");
  std::ifstream comm(task / "comm");
  std::ifstream status(task / "status");
  // An ended thread shows up as a failed read, so the caller skips it instead of failing the whole
  // count. Only the first number of schedstat is extracted.
  if (!(schedstat >> count.cpu_ns) || !std::getline(comm, count.name)) {
    return false;
  }
  for (std::string line; std::getline(status, line);) {
    constexpr std::string_view kField = "voluntary_ctxt_switches:";
    // Matching from the start of the line keeps out "nonvoluntary_ctxt_switches:", which contains
    // the same text. stoull skips the blank before the number.
    if (line.starts_with(kField)) {
      count.wakeups = std::stoull(line.substr(kField.size()));
      return true;
    }
  }
  return false;
}

}  // namespace

CpuCount CountCpu(pid_t pid) {
  CpuCount count;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  // With `error` passed in, a task directory that cannot be opened gives an empty loop, and the
  // check below turns that into the exception.
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    ThreadCount thread;
    if (ReadThread(task.path(), thread)) {
      // The directory's name is the thread id, which Between uses to pair up the two counts.
      count.threads[static_cast<pid_t>(std::stol(task.path().filename().string()))] = thread;
    }
  }
  if (error || count.threads.empty()) {
    throw std::runtime_error("cannot read the threads of process " + std::to_string(pid));
  }
  // Read last, so the process's time is never below the sum of its threads' times.
  count.cpu_ns = ProcessCpuNs(pid);
  return count;
}

// `before` must be the earlier count of the same process: the counters are unsigned and are
// subtracted before the conversion to double, so swapped arguments would wrap to huge values.
CpuUse Between(const CpuCount& before, const CpuCount& after) {
  CpuUse use;
  use.cpu_ns = static_cast<double>(after.cpu_ns - before.cpu_ns);
  for (const auto& [tid, thread] : after.threads) {
    const auto earlier = before.threads.find(tid);
    const ThreadCount start = earlier == before.threads.end() ? ThreadCount{} : earlier->second;
    use.wakeups += static_cast<double>(thread.wakeups - start.wakeups);
    // Adds rather than assigns, since threads may share a name: two that used 2 ms and 3 ms give
    // one entry of 5 ms.
    use.thread_cpu_ns[thread.name] += static_cast<double>(thread.cpu_ns - start.cpu_ns);
  }
  return use;
}

}  // namespace vantorel_bench
