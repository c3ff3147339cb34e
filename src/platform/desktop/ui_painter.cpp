/*
 * Paints the interface elements of a scene in draw order and tells whether a touch belongs to the
 * interface. Paint first refreshes the screen size and time, which the coordinate flip, the
 * off-screen test and the bobbing rely on. PaintElement then chooses pictures and colours from an
 * element's enabled parts and leaves the drawing to PaintPicture and PaintText. Stillness is
 * remembered per object between frames, so EndFrame belongs after the last Paint of a frame.
 * PaintNotice reads the screen size itself and needs no Paint before it.
 */
#include "platform/desktop/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_raycast.h"

namespace platform::desktop {
namespace {

constexpr Rgb kWhite{255, 255, 255, 255};
constexpr Rgb kControlFace{236, 236, 236, 255};
constexpr Rgb kControlText{30, 30, 30, 255};
constexpr Rgb kFocusText{20, 60, 140, 255};
// Corners of frames, in reference pixels of the interface.
constexpr float kFrameCorner = 18.0f;
// A picture this much wider or narrower than its element is a frame.
constexpr double kFrameAspectGap = 0.15;
// A text may shrink to this share of its size to stay on one line.
constexpr float kLeastShrink = 0.6f;

std::uint8_t Channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Rgb ToRgb(const Color& color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

// A sprite without a picture still shows: as a muted colour made from its
// name, so that two such sprites differ.
Rgb SpriteColour(const std::string& sprite, float alpha) {
  // Different bits of the hash feed each channel, and the remainder keeps red and green within 50
  // to 169 and blue within 60 to 179.
  const std::size_t hash = std::hash<std::string>{}(sprite);
  return {static_cast<std::uint8_t>(50 + hash % 120), static_cast<std::uint8_t>(50 + (hash >> 8) % 120),
          static_cast<std::uint8_t>(60 + (hash >> 16) % 120), Channel(alpha)};
}

// A disabled part counts as a missing one, so callers need only a null check.
template <class T>
const T* EnabledPart(const GameObject& object) {
  const T* part = object.GetComponent<T>();
  return part && part->enabled ? part : nullptr;
}

// 0 left / bottom, 1 centre, 2 right / top.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
// Anchors are numbered in threes from the top row down: value 5 is column 2, row 1, the right end
// of the middle row.
int Row(TextAnchor anchor) { return 2 - static_cast<int>(anchor) / 3; }

// The picture of an image without a sprite: what the element is.
const char* PlainPicture(const GameObject& object, const Image& image, bool pressed, bool greyed) {
  // The special controls are tested before the general case, which would match them too. With no
  // control the casts yield null and the image's colour decides.
  const Selectable* control = EnabledPart<Selectable>(object);
  if (dynamic_cast<const Toggle*>(control)) return "choice";
  if (dynamic_cast<const InputField*>(control)) return "inputField";
  if (control) return greyed ? "buttonDisabled" : pressed ? "buttonPressed" : "button";
  const bool white = image.color.r == 1.0f && image.color.g == 1.0f && image.color.b == 1.0f;
  return white ? "panelFrame" : "plate";
}

}  // namespace

SDL_FRect UiPainter::ToSdl(const UiRect& rect) const {
  // The engine's min is the bottom edge, SDL wants the top one: on a screen 1000 high, a rect at y
  // 100 and 50 high starts at 850.
  return {rect.min.x, screenHeight_ - rect.min.y - rect.size.y, rect.size.x, rect.size.y};
}

void UiPainter::Paint(const Scene& scene) {
  screenWidth_ = static_cast<float>(Engine::Current().screenWidth());
  screenHeight_ = static_cast<float>(Engine::Current().screenHeight());
  time_ = Engine::Current().clock().unscaledTime();
  for (const UiElement& element : UiDrawOrder(scene)) PaintElement(element.rect->gameObject(), element.screen);
}

// An off-screen box also returns true, so the caller paints no substitute colour and no texture is
// requested for it.
bool UiPainter::PaintPicture(const std::string& art, const SDL_FRect& box, float scale, Rgb tint, bool still,
                             float fill) {
  if (!art_.Has(art) || box.w < 1.0f || box.h < 1.0f) return false;
  // A panel put away above or below the screen.
  if (box.x >= screenWidth_ || box.y >= screenHeight_ || box.x + box.w <= 0 || box.y + box.h <= 0) return true;
  ArtRequest request;
  request.art = art;
  request.width = static_cast<int>(std::lround(box.w));
  request.height = static_cast<int>(std::lround(box.h));
  request.exactSize = still;
  const double aspect = static_cast<double>(box.w) / box.h;
  const double drawn = art_.Aspect(art);
  // The gap is relative to the picture's own aspect: for a picture of aspect 2, an element of 2.2
  // is simply stretched, while one of 2.5 gets fixed corners of at least 2 pixels.
  if (std::fabs(aspect - drawn) > kFrameAspectGap * drawn) {
    request.corner = std::max(2, static_cast<int>(std::lround(kFrameCorner * scale)));
  }
  const Art picture = art_.Get(request);
  if (!picture) return false;
  // The fill cuts source and target by the same share, so a partly filled picture is uncovered
  // from the left, not squeezed: 0.25 of a 200-wide texture shows its first 50 columns.
  fill = std::clamp(fill, 0.0f, 1.0f);
  const SDL_Rect part{0, 0, static_cast<int>(std::lround(static_cast<float>(picture.textureW) * fill)),
                      picture.textureH};
  if (still) {
    const SDL_FRect where{std::round(box.x), std::round(box.y), static_cast<float>(part.w),
                          static_cast<float>(part.h)};
    canvas_.Copy(picture.texture, &part, where, tint);
    return true;
  }
  // A moving picture keeps its fractional position, so slow motion does not jump from pixel to
  // pixel.
  const SDL_FRect where{box.x, box.y, box.w * fill, box.h};
  canvas_.Copy(picture.texture, &part, where, tint);
  return true;
}

void UiPainter::PaintText(const std::string& text, int pixelSize, Rgb color, TextAnchor alignment,
                          const SDL_FRect& box) {
  // A name or a number reads better a little smaller than broken in two.
  const int lineWidth = fonts_.Width(text, pixelSize);
  // In a box 100 wide, a line of 150 passes, as 150 * 0.6 is 90, and size 30 drops to 20. A line
  // of 200 would need to shrink too far, so it keeps its size and the box width is left to limit
  // it.
  if (lineWidth > box.w && text.find('\n') == std::string::npos && lineWidth * kLeastShrink <= box.w) {
    pixelSize = static_cast<int>(static_cast<float>(pixelSize) * box.w / static_cast<float>(lineWidth));
  }
  int w = 0;
  int h = 0;
  SDL_Texture* texture = fonts_.Get(text, pixelSize, color, w, h, false, static_cast<int>(box.w));
  if (!texture) return;
  // Free space is negative when the text is larger than the box; centred text then sticks out
  // equally on both sides.
  const float freeX = box.w - static_cast<float>(w);
  const float freeY = box.h - static_cast<float>(h);
  // SDL's rows grow downwards: the upper row of the anchor is offset 0.
  const SDL_FRect where{box.x + freeX * static_cast<float>(Column(alignment)) / 2,
                        box.y + freeY * static_cast<float>(2 - Row(alignment)) / 2, static_cast<float>(w),
                        static_cast<float>(h)};
  canvas_.Copy(texture, nullptr, where, Rgb{});
}

void UiPainter::PaintElement(const GameObject& object, const UiRect& rect) {
  SDL_FRect box = ToSdl(rect);
  // An animated picture (a seat's avatar) breathes: it bobs a little.
  if (const Animator* animator = EnabledPart<Animator>(object); animator && !animator->runtimeAnimatorController().empty()) {
    // The phase runs from 0 to 6.27, nearly a full circle, so pictures with different controllers
    // do not bob in step.
    const double phase = static_cast<double>(std::hash<std::string>{}(animator->runtimeAnimatorController()) % 628) / 100;
    // The bob reaches 3% of the height and takes about 2.9 s. It shifts the box before the
    // stillness check, so a bobbing picture counts as moving and uses the shared texture sizes.
    box.y += static_cast<float>(std::sin(time_ * 2.2 + phase)) * box.h * 0.03f;
  }
  const float scale = std::fabs(rect.scale.y);
  const Selectable* control = EnabledPart<Selectable>(object);
  const bool greyed = control && !control->IsInteractable();
  // The press point is measured from the bottom left like the engine's rect, so it is tested
  // against that and not the flipped box.
  const bool pressed = control && pressPoint_ && rect.Contains(*pressPoint_);
  const bool still = stillness_.LiesStill(&object, box);
  if (const Image* image = EnabledPart<Image>(object)) {
    const Rgb tint = ToRgb(image->color);
    if (!image->sprite.empty()) {
      if (!PaintPicture(image->sprite.name, box, scale, tint, still, image->fillAmount)) {
        // The substitute colour honours the fill too, so a progress bar without its picture still
        // shows its level.
        SDL_FRect shown = box;
        shown.w *= std::clamp(image->fillAmount, 0.0f, 1.0f);
        canvas_.Fill(shown, SpriteColour(image->sprite.name, image->color.a));
      }
    } else {
      // The result is ignored: without a sprite there is no substitute colour, and a missing
      // picture leaves the element bare.
      PaintPicture(PlainPicture(object, *image, pressed, greyed), box, scale, tint, still, image->fillAmount);
    }
  } else if (dynamic_cast<const Button*>(control)) {
    PaintPicture(greyed ? "buttonDisabled" : pressed ? "buttonPressed" : "button", box, scale, kControlFace, still);
  }
  if (const auto* toggle = dynamic_cast<const Toggle*>(control)) {
    const float side = std::min(box.w, box.h) * 0.7f;
    // The height sets both offsets, which centres the mark in a square at the left end: a 200 x 40
    // toggle gets a mark of 28, set in by 6.
    const SDL_FRect check{box.x + (box.h - side) / 2, box.y + (box.h - side) / 2, side, side};
    PaintPicture(toggle->isOn() ? "checkBoxOn" : "checkBox", check, scale, kWhite, still);
  }
  if (const auto* field = dynamic_cast<const InputField*>(control)) {
    // An enabled image has already drawn the field's background, and a second one would cover it.
    if (!EnabledPart<Image>(object)) PaintPicture("inputField", box, scale, kWhite, still);
    // The bar stands for the caret, at the end of the text.
    const std::string shown = field->isFocused() ? field->text() + "|" : field->text();
    const SDL_FRect inner{box.x + box.h * 0.2f, box.y, box.w - box.h * 0.4f, box.h};
    PaintText(shown, static_cast<int>(box.h * 0.55f), field->isFocused() ? kFocusText : kControlText,
              TextAnchor::MiddleLeft, inner);
  }
  // Text comes last so that it lies over the element's picture.
  if (const Text* text = EnabledPart<Text>(object)) {
    PaintText(text->text, static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale)),
              ToRgb(text->color), text->alignment, box);
  }
}

void UiPainter::PaintNotice(const std::string& text) {
  if (text.empty()) return;
  const Engine& engine = Engine::Current();
  const float width = static_cast<float>(engine.screenWidth());
  const float height = static_cast<float>(engine.screenHeight());
  // Sizes follow the screen height, but the line never falls below 18 pixels. At a height of 1000
  // the line is 30 and the band reaches from 780 to 876.
  const float line = std::max(18.0f, height * 0.03f);
  const SDL_FRect band{width * 0.1f, height * 0.78f, width * 0.8f, line * 3.2f};
  canvas_.Fill(band, {10, 14, 20, 225});
  canvas_.Outline(band, {255, 214, 77, 255});
  const SDL_FRect inner{band.x + line, band.y, band.w - 2 * line, band.h};
  PaintText(text, static_cast<int>(line), {255, 255, 255, 255}, TextAnchor::MiddleCenter, inner);
}

bool UiTakesTouch(const Scene& scene, Vector2 screenPoint) {
  for (const UiElement& element : UiDrawOrder(scene)) {
    if (!element.screen.Contains(screenPoint)) continue;
    const GameObject& object = element.rect->gameObject();
    const Image* image = EnabledPart<Image>(object);
    const Text* text = EnabledPart<Text>(object);
    // A greyed control is still enabled, so it keeps its touch from reaching the table. Draw order
    // does not matter here, since one match anywhere under the point is enough.
    if (EnabledPart<Selectable>(object) || (image && image->raycastTarget) || (text && text->raycastTarget)) {
      return true;
    }
  }
  return false;
}

}  // namespace platform::desktop
