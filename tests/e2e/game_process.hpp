// The built game as a child process: started with a chosen environment, waited for with a time limit.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace vantorel_test {

class GameProcess {
 public:
  // Starts the `vantorel` binary with this process's environment, changed by `changes` (a variable
  // mapped to nullopt is removed). Its stderr is kept for StandardError().
  explicit GameProcess(const std::map<std::string, std::optional<std::string>>& changes = {});
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  GameProcess(GameProcess&&) = delete;
  GameProcess& operator=(GameProcess&&) = delete;
  // Kills the game if it still runs.
  ~GameProcess();

  // The exit status once the game ends within `limit`; -signal when a signal ended it.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit);
  // Everything the game wrote on stderr; read after it ended.
  std::string StandardError();

 private:
  pid_t pid_ = -1;
  int stderr_fd_ = -1;
  bool ended_ = false;
};

}  // namespace vantorel_test
