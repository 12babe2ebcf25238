// Probing the address-space limit with one mapping, made and dropped at once.
#include "desktop/startup_memory.hpp"

#include <sys/mman.h>

#include <cstddef>

namespace platform {

bool HasStartupMemory() {
  constexpr std::size_t kStartupBytes = std::size_t{2} << 20U;
  void* probe = mmap(nullptr, kStartupBytes, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (probe == MAP_FAILED) {
    return false;
  }
  munmap(probe, kStartupBytes);
  return true;
}

}  // namespace platform
