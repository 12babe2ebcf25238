// CPU time and wakeups of a running process and of each of its threads, in nanoseconds: the kernel's
// CPU clock of the process (every thread, ended ones too) and /proc/<pid>/task/*/ for each thread.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>

namespace vantorel_bench {

struct ThreadCount {
  std::string name;           // comm
  std::uint64_t cpu_ns = 0;   // time on a CPU, schedstat's first field
  std::uint64_t wakeups = 0;  // voluntary context switches: each one is a sleep and a wake
};

struct CpuCount {
  std::uint64_t cpu_ns = 0;              // the whole process
  std::map<pid_t, ThreadCount> threads;  // the threads living when counted
};

// Counts now; throws std::runtime_error when the process is gone.
CpuCount CountCpu(pid_t pid);

// What a process used between two counts. Wakeups and per-thread CPU cover the threads living at the
// later count (one begun in between counts from zero); the process's CPU covers every thread.
struct CpuUse {
  double cpu_ns = 0;
  double wakeups = 0;
  std::map<std::string, double> thread_cpu_ns;  // by thread name, threads of one name together
};

CpuUse Between(const CpuCount& before, const CpuCount& after);

}  // namespace vantorel_bench
