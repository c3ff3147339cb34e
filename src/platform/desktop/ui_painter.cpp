#include "platform/desktop/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_raycast.h"

namespace platform::desktop {
namespace {

constexpr Rgb kPlainPanel{40, 48, 64, 235};
constexpr Rgb kControlFace{236, 236, 236, 255};
constexpr Rgb kControlEdge{30, 30, 30, 255};
constexpr Rgb kControlText{30, 30, 30, 255};

std::uint8_t Channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Rgb ToRgb(const Color& color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

// A white image only multiplies its picture; with no pictures, a muted
// colour made from the sprite's name tells two sprites apart.
Rgb SpriteColour(const std::string& sprite, float alpha) {
  const std::size_t hash = std::hash<std::string>{}(sprite);
  return {static_cast<std::uint8_t>(50 + hash % 120), static_cast<std::uint8_t>(50 + (hash >> 8) % 120),
          static_cast<std::uint8_t>(60 + (hash >> 16) % 120), Channel(alpha)};
}

Rgb Dimmed(Rgb c) { return {static_cast<std::uint8_t>(c.r / 2 + 64), static_cast<std::uint8_t>(c.g / 2 + 64),
                            static_cast<std::uint8_t>(c.b / 2 + 64), c.a}; }

void Fill(SDL_Renderer* renderer, const SDL_FRect& rect, Rgb c) {
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer, &rect);
}

void Outline(SDL_Renderer* renderer, const SDL_FRect& rect, Rgb c) {
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderDrawRectF(renderer, &rect);
}

template <class T>
const T* EnabledPart(const GameObject& object) {
  const T* part = object.GetComponent<T>();
  return part && part->enabled ? part : nullptr;
}

// 0 left / bottom, 1 centre, 2 right / top.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return 2 - static_cast<int>(anchor) / 3; }

}  // namespace

SDL_FRect UiPainter::ToSdl(const UiRect& rect) const {
  return {rect.min.x, screenHeight_ - rect.min.y - rect.size.y, rect.size.x, rect.size.y};
}

void UiPainter::Paint(const Scene& scene) {
  screenHeight_ = static_cast<float>(Engine::Current().screenHeight());
  for (const UiElement& element : UiDrawOrder(scene)) PaintElement(element.rect->gameObject(), element.screen);
}

void UiPainter::PaintText(const std::string& text, int pixelSize, Rgb color, TextAnchor alignment,
                          const SDL_FRect& box) {
  int w = 0;
  int h = 0;
  SDL_Texture* texture = fonts_.Get(text, pixelSize, color, w, h, false, static_cast<int>(box.w));
  if (!texture) return;
  const float freeX = box.w - static_cast<float>(w);
  const float freeY = box.h - static_cast<float>(h);
  // SDL's rows grow downwards: the upper row of the anchor is offset 0.
  const SDL_FRect where{box.x + freeX * static_cast<float>(Column(alignment)) / 2,
                        box.y + freeY * static_cast<float>(2 - Row(alignment)) / 2, static_cast<float>(w),
                        static_cast<float>(h)};
  SDL_RenderCopyF(renderer_, texture, nullptr, &where);
}

void UiPainter::PaintElement(const GameObject& object, const UiRect& rect) {
  const SDL_FRect box = ToSdl(rect);
  const float scale = std::fabs(rect.scale.y);
  const Selectable* control = EnabledPart<Selectable>(object);
  const bool greyed = control && !control->IsInteractable();
  if (const Image* image = EnabledPart<Image>(object)) {
    const bool white = image->color.r == 1.0f && image->color.g == 1.0f && image->color.b == 1.0f;
    Rgb fill = ToRgb(image->color);
    if (white) fill = image->sprite.empty() ? kPlainPanel : SpriteColour(image->sprite.name, image->color.a);
    if (greyed) fill = Dimmed(fill);
    SDL_FRect shown = box;
    shown.w *= std::clamp(image->fillAmount, 0.0f, 1.0f);
    Fill(renderer_, shown, fill);
  } else if (dynamic_cast<const Button*>(control)) {
    Fill(renderer_, box, greyed ? Dimmed(kControlFace) : kControlFace);
    Outline(renderer_, box, kControlEdge);
  }
  if (const auto* toggle = dynamic_cast<const Toggle*>(control)) {
    const float side = std::min(box.w, box.h) * 0.8f;
    const SDL_FRect check{box.x + (box.h - side) / 2, box.y + (box.h - side) / 2, side, side};
    Fill(renderer_, check, kControlFace);
    Outline(renderer_, check, kControlEdge);
    if (toggle->isOn()) PaintText("✓", static_cast<int>(side), kControlText, TextAnchor::MiddleCenter, check);
  }
  if (const auto* field = dynamic_cast<const InputField*>(control)) {
    Fill(renderer_, box, kControlFace);
    Outline(renderer_, box, field->isFocused() ? Rgb{40, 110, 220, 255} : kControlEdge);
    const std::string shown = field->isFocused() ? field->text() + "|" : field->text();
    const SDL_FRect inner{box.x + box.h * 0.2f, box.y, box.w - box.h * 0.4f, box.h};
    PaintText(shown, static_cast<int>(box.h * 0.55f), kControlText, TextAnchor::MiddleLeft, inner);
  }
  if (const Text* text = EnabledPart<Text>(object)) {
    PaintText(text->text, static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale)),
              ToRgb(text->color), text->alignment, box);
  }
}

bool UiTakesTouch(const Scene& scene, Vector2 screenPoint) {
  for (const UiElement& element : UiDrawOrder(scene)) {
    if (!element.screen.Contains(screenPoint)) continue;
    const GameObject& object = element.rect->gameObject();
    const Image* image = EnabledPart<Image>(object);
    const Text* text = EnabledPart<Text>(object);
    if (EnabledPart<Selectable>(object) || (image && image->raycastTarget) || (text && text->raycastTarget)) {
      return true;
    }
  }
  return false;
}

}  // namespace platform::desktop
