// The process of the local X server, for measuring its CPU time alongside a program it serves.
#pragma once

#include <sys/types.h>

#include <optional>

namespace vantorel_test {

// The process id of the local X server that DISPLAY names: the process holding its listening socket.
// Xvfb started with -displayfd keeps no lock file, so the socket is the one sure trace.
std::optional<pid_t> XServerPid();

}  // namespace vantorel_test
