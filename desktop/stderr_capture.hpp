// Keeping what libraries print on stderr off the terminal for a while, to report it our own way.
#pragma once

#include <string>

namespace platform {

// While this lives, whatever the process writes to its stderr (file descriptor 2, any thread) goes to
// a temporary file instead. Without a temporary file, stderr stays as it is and nothing is captured.
class StderrCapture {
 public:
  StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  StderrCapture(StderrCapture&&) = delete;
  StderrCapture& operator=(StderrCapture&&) = delete;
  // Puts stderr back; what was captured and not taken is dropped.
  ~StderrCapture();

  // Puts stderr back and returns what was written meanwhile, its lines joined by "; " with no line
  // break left. Later calls return "".
  std::string Take();
  // Puts stderr back and writes there what was written meanwhile, as it was.
  void PassOn();

 private:
  std::string Restore();

  int saved_ = -1;  // the real stderr, while captured
  int file_ = -1;   // the temporary file it goes to meanwhile
};

}  // namespace platform
