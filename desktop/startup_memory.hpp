// Whether the process has the address space its libraries' start-up needs.
#pragma once

namespace platform {

// True when 2 MB more of address space can be mapped now. Below that, Xlib's start-up (reached through
// SDL_Init) dereferences its own failed allocations and the C++ runtime cannot even throw; with it,
// every allocation that fails later is reported. Call it first thing, before anything allocates.
bool HasStartupMemory();

}  // namespace platform
