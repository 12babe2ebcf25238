// The score fields' font: the desktop's sans-serif font, found through fontconfig.
#pragma once

#include <string>

#include "platform/sdl_handles.hpp"

namespace platform {

// SDL_ttf for as long as this lives; std::runtime_error when it can't start.
class TtfLibrary {
 public:
  TtfLibrary();
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;
  TtfLibrary(TtfLibrary&&) = delete;
  TtfLibrary& operator=(TtfLibrary&&) = delete;
  ~TtfLibrary();
};

// The file of the font fontconfig picks for "sans-serif"; std::runtime_error when there is none.
std::string SansFontFile();

// The sans font (from `file`) at the desktop's standard size for dialog text, 8 points at 96 dots per
// inch. Needs a TtfLibrary; std::runtime_error when no font can be opened.
FontPtr OpenScoreFont(const std::string& file = SansFontFile());

}  // namespace platform
