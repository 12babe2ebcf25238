// Finding and opening the sans font.
#include "platform/score_font.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// Asks fontconfig for the file of the desktop's sans-serif font and opens it through SDL_ttf at a
// fixed size. At 72 points to an inch, 8 points come to 8 * 96 / 72, about 10.7 pixels.
constexpr int kScoreFontPoints = 8;
constexpr unsigned kScreenDotsPerInch = 96;  // 15 twips to a pixel

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};

}  // namespace

TtfLibrary::TtfLibrary() {
  if (TTF_Init() != 0) {
    throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
  }
}

// Fonts must be closed before this runs, since it shuts SDL_ttf down.
TtfLibrary::~TtfLibrary() {
  TTF_Quit();
}

std::string SansFontFile() {
  const std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
  const std::unique_ptr<FcPattern, PatternDeleter> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")));
  if (!config || !pattern) {
    throw std::runtime_error("cannot find the desktop's sans font: fontconfig does not start");
  }
  // Both substitutions must come before the match: they add the configuration's rules and the
  // default values that FcFontMatch relies on.
  FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const std::unique_ptr<FcPattern, PatternDeleter> match(FcFontMatch(config.get(), pattern.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
    throw std::runtime_error(
        "cannot find the desktop's sans font: fontconfig knows no font (install fonts-dejavu-core)");
  }
  // `file` points into `match`, which is destroyed on return, so the path is copied into the
  // returned string first.
  return reinterpret_cast<const char*>(file);
}

FontPtr OpenScoreFont(const std::string& file) {
  FontPtr font(TTF_OpenFontDPI(file.c_str(), kScoreFontPoints, kScreenDotsPerInch, kScreenDotsPerInch));
  if (!font) {
    throw std::runtime_error("cannot open the font " + file + ": " + TTF_GetError());
  }
  return font;
}

}  // namespace platform
