// How each element kind shows: push buttons, sunken disabled text fields, stretched pictures, the
// circle shape and 1-pixel lines, over the background picture.
#include "desktop/frame_composer.hpp"

#include <stdexcept>
#include <type_traits>
#include <variant>

#include "desktop/score_text.hpp"

namespace platform {
namespace {

// The desktop's standard scheme.
constexpr Color kButtonFace{212, 208, 200};
constexpr Color kHighlight{255, 255, 255};
constexpr Color kLight{212, 208, 200};
constexpr Color kShadow{128, 128, 128};
constexpr Color kDarkShadow{64, 64, 64};
constexpr Color kWindowBackground{255, 255, 255};
constexpr Color kGrayText{109, 109, 109};

constexpr Bevel kRaised{kHighlight, kDarkShadow, kLight, kShadow};
constexpr Bevel kSunken{kShadow, kHighlight, kDarkShadow, kLight};
constexpr int kBorder = 2;     // pixels of a 3D border
constexpr int kTextInset = 1;  // pixels between a field's border and its text

// Far enough out that a box cut to it keeps every edge that could show in a client area.
constexpr PixelRect kReach{-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};

PixelRect Inset(const PixelRect& rect, int by) {
  return {rect.x + by, rect.y + by, rect.w - 2 * by, rect.h - 2 * by};
}

void DrawButton(Canvas& canvas, const Button& button) {
  const PixelRect whole = ClipBox(PixelBoxOf(button), kReach);
  if (!button.Visible || Intersect(whole, canvas.Clip()).Empty()) {
    return;
  }
  canvas.Fill(whole, kButtonFace);
  canvas.DrawBevel(whole, kRaised);
}

void DrawPicture(Canvas& canvas, const PictureElement& element, SDL_Surface* picture) {
  if (element.Visible && picture != nullptr) {
    canvas.DrawStretched(picture, PixelBoxOf(element));
  }
}

// The circle shape: filled in the window-text colour when solid, outlined in it always.
void DrawShape(Canvas& canvas, const ShapeElement& shape) {
  if (shape.Visible) {
    canvas.DrawDisc(PixelBoxOf(shape), shape.FillStyle == FillStyle::Solid, kWindowText, kWindowText);
  }
}

// Lines are cut to the client area alone, never to the part being redrawn, so every redraw puts the
// same pixels.
void DrawLine(Canvas& canvas, const Line& line, const PixelRect& client) {
  if (const auto ends = ClipLine(line, client); line.Visible && ends) {
    canvas.DrawLine(*ends, line.BorderColor);
  }
}

}  // namespace

FrameComposer::FrameComposer(const FramePictures& pictures) : pictures_(pictures) {}

void FrameComposer::Compose(const Form& form, SDL_Surface* target, const PixelRect& clip) {
  if (target->format->format != kFrameFormat) {
    throw std::logic_error("frames are composed in the frame format only");
  }
  const PixelRect client = ClientOf(form);
  Canvas canvas(target, Intersect(clip, client));
  if (canvas.Clip().Empty()) {
    return;
  }
  if (SDL_Surface* background = pictures_.Of(form.BackgroundPicture())) {
    const SDL_Rect source{canvas.Clip().x, canvas.Clip().y, canvas.Clip().w, canvas.Clip().h};
    SDL_Rect place = source;
    SDL_BlitSurface(background, &source, target, &place);
  }
  for (const ElementRef& ref : form.Elements()) {
    std::visit(
        [&](const auto* element) {
          using Kind = std::remove_cvref_t<decltype(*element)>;
          if constexpr (std::is_same_v<Kind, Button>) {
            DrawButton(canvas, *element);
          } else if constexpr (std::is_same_v<Kind, PictureElement>) {
            DrawPicture(canvas, *element, pictures_.Of(element->Picture));
          } else if constexpr (std::is_same_v<Kind, ShapeElement>) {
            DrawShape(canvas, *element);
          } else if constexpr (std::is_same_v<Kind, Line>) {
            DrawLine(canvas, *element, client);
          }
        },
        ref.element);
  }
  for (const ElementRef& ref : form.Elements()) {
    if (const auto* field = std::get_if<TextField*>(&ref.element); field != nullptr && (*field)->Visible) {
      DrawField(canvas, **field);
    }
  }
}

void FrameComposer::DrawField(Canvas& canvas, const TextField& field) {
  const PixelRect whole = ClipBox(PixelBoxOf(field), kReach);
  if (Intersect(whole, canvas.Clip()).Empty()) {
    return;
  }
  const PixelRect inside = Inset(whole, kBorder);
  canvas.DrawBevel(whole, kSunken);
  canvas.Fill(inside, kWindowBackground);
  SDL_Surface* text = TextImage(field);
  if (text == nullptr) {
    return;
  }
  const PixelRect room = Inset(inside, kTextInset);
  int x = room.x + (room.w - text->w) / 2;
  if (field.Alignment == Alignment::Left) {
    x = room.x;
  } else if (field.Alignment == Alignment::Right) {
    x = room.x + room.w - text->w;
  }
  canvas.Blend(text, x, room.y + (room.h - text->h) / 2, inside);
}

SDL_Surface* FrameComposer::TextImage(const TextField& field) {
  RenderedText& rendered = texts_[&field];
  if (rendered.image && rendered.text == field.Text) {
    return rendered.image.get();
  }
  rendered.text = field.Text;
  rendered.image.reset();
  if (field.Text.empty()) {
    return nullptr;
  }
  // A disabled field shows its text in the grey of disabled text.
  const Color ink = field.Enabled ? kWindowText : kGrayText;
  rendered.image = RenderScoreText(field.Text, ink);
  return rendered.image.get();
}

}  // namespace platform
