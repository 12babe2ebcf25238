// Ending the process at once with one line of ours, where nothing can be let go cleanly any more.
#pragma once

namespace platform {

// Writes "vantorel: WHY" on stderr and ends the process with status 1, running no destructor and no
// exit handler: for an X connection that broke, or a window destroyed under SDL, whose shutdown
// would then fail or wait forever.
[[noreturn]] void ExitNowWithLine(const char* why);

}  // namespace platform
