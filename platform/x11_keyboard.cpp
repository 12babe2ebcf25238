// XQueryKeymap on a private connection: the X server answers it for the whole keyboard, so held keys
// count while another window has the focus.
#include "platform/x11_keyboard.hpp"

#include <X11/Xlib.h>

namespace platform {

X11Keyboard::X11Keyboard() : display_(XOpenDisplay(nullptr)) {}

X11Keyboard::~X11Keyboard() {
  if (display_ != nullptr) {
    XCloseDisplay(display_);
  }
}

std::uint8_t X11Keyboard::CodeOf(unsigned long keysym) const {
  return display_ == nullptr ? 0 : static_cast<std::uint8_t>(XKeysymToKeycode(display_, keysym));
}

void X11Keyboard::RefreshLayout() {
  if (display_ == nullptr) {
    return;
  }
  // This connection reads no events, so it never sees the server's MappingNotify; hand Xlib one.
  int first = 0;
  int last = 0;
  XDisplayKeycodes(display_, &first, &last);
  XMappingEvent changed{};
  changed.type = MappingNotify;
  changed.display = display_;
  changed.request = MappingKeyboard;
  changed.first_keycode = first;
  changed.count = last - first + 1;
  XRefreshKeyboardMapping(&changed);
}

X11Keyboard::Keymap X11Keyboard::Query() const {
  Keymap keymap{};
  if (display_ != nullptr) {
    XQueryKeymap(display_, keymap.data());
  }
  return keymap;
}

bool X11Keyboard::IsDown(const Keymap& keymap, std::uint8_t code) {
  return code != 0 && ((static_cast<unsigned>(keymap[code / 8U]) >> (code % 8U)) & 1U) != 0;
}

}  // namespace platform
