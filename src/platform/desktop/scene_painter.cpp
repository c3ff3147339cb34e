#include "platform/desktop/scene_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/look.h"

namespace platform::desktop {
namespace {

bool TurnedOver(const Transform& transform) {
  float y = std::fmod(std::fabs(transform.eulerAngles().y), 360.0f);
  return y > 90.0f && y < 270.0f;
}

// A tile turning about y narrows to an edge and widens again.
float TurnWidth(const Transform& transform) {
  const float radians = transform.eulerAngles().y * std::numbers::pi_v<float> / 180.0f;
  return std::max(0.05f, std::fabs(std::cos(radians)));
}

void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Rgb color) {
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(renderer, &rect);
}

}  // namespace

void ScenePainter::Paint(Scene& scene) {
  Camera* camera = Camera::main();
  if (!camera) return;
  const float screenHeight = static_cast<float>(Engine::Current().screenHeight());
  std::vector<Tile> tiles;
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    const Look* look = object->GetComponent<Look>();
    if (!look || !look->enabled) continue;
    const Transform& transform = object->transform();
    const Vector3 scale = transform.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) continue;
    const Vector3 centre = transform.position();
    const Vector3 half{look->size.x * std::fabs(scale.x) * TurnWidth(transform) / 2, look->size.y * std::fabs(scale.y) / 2, 0};
    const Vector3 low = camera->WorldToScreenPoint(centre - half);
    const Vector3 high = camera->WorldToScreenPoint(centre + half);
    if (low.z <= camera->nearClipPlane || low.z > camera->farClipPlane) continue;
    // Screen y grows upwards in the engine, downwards in SDL.
    SDL_FRect rect{low.x, screenHeight - high.y, high.x - low.x, high.y - low.y};
    tiles.push_back({look, low.z + 0.001f * static_cast<float>(look->layer), rect, look->hasBack && TurnedOver(transform)});
  }
  std::stable_sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) { return a.depth > b.depth; });
  for (const Tile& tile : tiles) PaintTile(tile);
}

void ScenePainter::PaintTile(const Tile& tile) {
  const Look& look = *tile.look;
  FillRect(renderer_, tile.rect, tile.showsBack ? look.back : look.fill);
  if (look.outline.a > 0) {
    SDL_SetRenderDrawColor(renderer_, look.outline.r, look.outline.g, look.outline.b, look.outline.a);
    SDL_RenderDrawRectF(renderer_, &tile.rect);
  }
  if (tile.showsBack) return;
  // The face text fills the upper part of the tile, the badge sits below it.
  int w = 0;
  int h = 0;
  if (SDL_Texture* text = fonts_.Get(look.faceText, static_cast<int>(tile.rect.h * 0.5f), look.faceTextColor, w, h,
                                     true)) {
    const float fit = std::min(1.0f, tile.rect.w * 0.9f / static_cast<float>(w));
    SDL_FRect where{tile.rect.x + (tile.rect.w - static_cast<float>(w) * fit) / 2,
                    tile.rect.y + tile.rect.h * 0.1f, static_cast<float>(w) * fit, static_cast<float>(h) * fit};
    SDL_RenderCopyF(renderer_, text, nullptr, &where);
  }
  if (SDL_Texture* badge = fonts_.Get(look.badge, static_cast<int>(tile.rect.h * 0.28f), look.badgeColor, w, h)) {
    SDL_FRect where{tile.rect.x + (tile.rect.w - static_cast<float>(w)) / 2,
                    tile.rect.y + tile.rect.h - static_cast<float>(h) * 1.1f, static_cast<float>(w),
                    static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, badge, nullptr, &where);
  }
}

}  // namespace platform::desktop
