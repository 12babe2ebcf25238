// Vantorel: the match window on the desktop. A failure ends the program with one line on stderr.
#include <cstdio>
#include <exception>

#include "desktop/desktop_window.hpp"
#include "desktop/startup_memory.hpp"
#include "platform/key_state.hpp"
#include "rink/kavor.hpp"

int main() {
  if (!platform::HasStartupMemory()) {
    std::fputs("vantorel: not enough memory to start\n", stderr);
    return 1;
  }
  try {
    platform::KeyState keys;
    rink::Kavor kavor(keys);
    return platform::RunOnDesktop(kavor, keys);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "vantorel: %s\n", failure.what());
    return 1;
  }
}
