// The immediate end: one line on stderr, then _Exit.
#include "desktop/exit_now.hpp"

#include <cstdio>
#include <cstdlib>

namespace platform {

void ExitNowWithLine(const char* why) {
  std::fprintf(stderr, "vantorel: %s\n", why);
  std::_Exit(1);
}

}  // namespace platform
