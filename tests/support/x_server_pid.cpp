// Finding the local X server's process through /proc: its listening socket and the process holding it.
#include "tests/support/x_server_pid.hpp"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vantorel_test {

std::optional<pid_t> XServerPid() {
  const char* display = std::getenv("DISPLAY");  // NOLINT(concurrency-mt-unsafe): read before threads start
  if (display == nullptr || display[0] != ':') {
    return std::nullopt;
  }
  // ":N" or ":N.S": the server of display N listens on /tmp/.X11-unix/XN (and its abstract twin).
  const std::string socket = "/tmp/.X11-unix/X" + std::string(display + 1, std::strcspn(display + 1, "."));
  std::set<std::string> listening;
  std::ifstream sockets("/proc/net/unix");
  std::string line;
  while (std::getline(sockets, line)) {
    std::istringstream fields(line);
    std::string field;
    std::vector<std::string> columns;
    while (fields >> field) {
      columns.push_back(field);
    }
    // Num RefCount Protocol Flags Type St Inode Path
    if (columns.size() == 8 && (columns[7] == socket || columns[7] == "@" + socket)) {
      listening.insert("socket:[" + columns[6] + "]");
    }
  }
  if (listening.empty()) {
    return std::nullopt;
  }
  // The process holding one of those sockets open is the server.
  std::error_code error;
  for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = process.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    for (const auto& fd : std::filesystem::directory_iterator(process.path() / "fd", error)) {
      if (listening.contains(std::filesystem::read_symlink(fd.path(), error).string())) {
        return static_cast<pid_t>(std::stol(name));
      }
    }
  }
  return std::nullopt;
}

}  // namespace vantorel_test
