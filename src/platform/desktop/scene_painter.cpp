/*
 * Turns the objects of a scene into screen rectangles and paints them on the canvas. Paint walks
 * the objects once, sets the backdrop aside and gathers the rest as tiles, then fills the screen,
 * sorts the tiles and draws them. PaintTile asks the art library for a picture and hands over to
 * PaintFlat when there is none. Stillness answers carry over between frames, so EndFrame belongs
 * after the last Paint of a frame.
 */
#include "platform/desktop/scene_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform::desktop {
namespace {

// Dropping the sign is harmless because the range from 90 to 270 mirrors onto itself: -120 becomes
// 120, turned over, and -300 becomes 300, not turned over.
bool TurnedOver(const Transform& transform) {
  float y = std::fmod(std::fabs(transform.eulerAngles().y), 360.0f);
  return y > 90.0f && y < 270.0f;
}

// A tile turning about y narrows to an edge and widens again.
float TurnWidth(const Transform& transform) {
  // At 60 degrees the width is half; edge on, at 90, the floor of 0.05 keeps a sliver visible.
  const float radians = transform.eulerAngles().y * std::numbers::pi_v<float> / 180.0f;
  return std::max(0.05f, std::fabs(std::cos(radians)));
}

int Pixels(float size) { return static_cast<int>(std::lround(size)); }

}  // namespace

void ScenePainter::Paint(Scene& scene, Rgb clear) {
  const int screenW = Engine::Current().screenWidth();
  const int screenH = Engine::Current().screenHeight();
  Camera* camera = Camera::main();
  tiles_.clear();
  const Look* backdrop = nullptr;
  for (const auto& object : scene.objects()) {
    // Without a main camera nothing is gathered, not even a backdrop, so the screen is only
    // cleared.
    if (!camera || !object->activeInHierarchy()) continue;
    const Look* look = object->GetComponent<Look>();
    if (!look || !look->enabled) continue;
    if (look->backdrop) {
      // If several backdrops are active, the last one in scene order wins.
      backdrop = look;
      continue;
    }
    const Transform& transform = object->transform();
    const Vector3 scale = transform.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) continue;
    const Vector3 centre = transform.position();
    const float fullHalfW = look->size.x * std::fabs(scale.x) / 2;
    const Vector3 half{fullHalfW * TurnWidth(transform), look->size.y * std::fabs(scale.y) / 2, 0};
    const Vector3 low = camera->WorldToScreenPoint(centre - half);
    const Vector3 high = camera->WorldToScreenPoint(centre + half);
    if (low.z <= camera->nearClipPlane || low.z > camera->farClipPlane) continue;
    // The unturned width is projected as well, because PaintTile sizes its texture by it: a flip
    // then keeps asking for one size instead of a new one at each angle.
    const Vector3 fullLow = camera->WorldToScreenPoint(centre - Vector3{fullHalfW, 0, 0});
    const Vector3 fullHigh = camera->WorldToScreenPoint(centre + Vector3{fullHalfW, 0, 0});
    // Screen y grows upwards in the engine, downwards in SDL.
    const SDL_FRect rect{low.x, static_cast<float>(screenH) - high.y, high.x - low.x, high.y - low.y};
    // A new tile counts as still: most are, and a moving one only costs one
    // texture more.
    const bool still = stillness_.LiesStill(look, rect);
    // The layer nudges the depth: layer 2 at depth 10 sorts as 10.002 and is painted before layer
    // 0 at depth 10.
    tiles_.push_back({look, low.z + 0.001f * static_cast<float>(look->layer), rect, fullHigh.x - fullLow.x,
                      look->hasBack && TurnedOver(transform), still});
  }
  if (!backdrop || !PaintBackdrop(*backdrop, screenW, screenH)) canvas_.FillScreen(clear);
  // A stable sort keeps scene order among equal depths, so overlapping tiles do not swap places
  // from frame to frame.
  std::stable_sort(tiles_.begin(), tiles_.end(), [](const Tile& a, const Tile& b) { return a.depth > b.depth; });
  for (const Tile& tile : tiles_) PaintTile(tile);
}

bool ScenePainter::PaintBackdrop(const Look& look, int screenW, int screenH) {
  ArtRequest request;
  request.art = look.art;
  request.width = screenW;
  request.height = screenH;
  request.exactSize = true;
  request.opaque = true;
  const Art art = look.art.empty() ? Art{} : art_.Get(request);
  if (!art) return false;
  canvas_.Copy(art.texture, nullptr, {0, 0, static_cast<float>(screenW), static_cast<float>(screenH)}, Rgb{});
  return true;
}

void ScenePainter::PaintTile(const Tile& tile) {
  const Look& look = *tile.look;
  const std::string& picture = tile.showsBack ? look.backArt : look.art;
  if (picture.empty() || !art_.Has(picture)) {
    PaintFlat(tile);
    return;
  }
  ArtRequest request;
  request.art = picture;
  // Text and mark belong to the face; a tile showing its back asks for the bare picture.
  if (!tile.showsBack) {
    request.text = look.faceText;
    request.textColour = look.faceTextColor;
    request.mark = look.markArt;
  }
  request.width = Pixels(tile.fullWidth);
  request.height = Pixels(tile.rect.h);
  request.shadow = look.shadow;
  // A tile that lies still gets a texture of its own size, copied pixel for
  // pixel; a moving one shares the nearest larger of a few sizes.
  const bool still = tile.still && tile.rect.w == tile.fullWidth;
  // A resting tile caught partway through a turn does not qualify, since its rect is narrower than
  // its full width.
  request.exactSize = still;
  const Art art = art_.Get(request);
  if (!art) return;
  const Rgb tint = look.tinted ? look.fill : Rgb{};
  if (still) {
    // Whole-pixel positions keep the one-to-one copy from being resampled.
    const SDL_FRect where{static_cast<float>(Pixels(tile.rect.x)), static_cast<float>(Pixels(tile.rect.y)),
                          static_cast<float>(art.textureW), static_cast<float>(art.textureH)};
    canvas_.Copy(art.texture, nullptr, where, tint);
    return;
  }
  // The scale fits the picture to the rect but is applied to the whole texture, so what lies
  // around the picture grows with it. A 100-wide picture in a 110-wide texture, drawn into a
  // 50-wide rect, is copied 55 wide.
  const float scaleX = tile.rect.w / static_cast<float>(art.pictureW);
  const float scaleY = tile.rect.h / static_cast<float>(art.pictureH);
  const SDL_FRect where{tile.rect.x, tile.rect.y, static_cast<float>(art.textureW) * scaleX,
                        static_cast<float>(art.textureH) * scaleY};
  canvas_.Copy(art.texture, nullptr, where, tint);
}

// Without a picture: the tile's colours, and its text across the face.
void ScenePainter::PaintFlat(const Tile& tile) {
  const Look& look = *tile.look;
  canvas_.Fill(tile.rect, tile.showsBack ? look.back : look.fill);
  if (look.outline.a > 0) canvas_.Outline(tile.rect, look.outline);
  if (tile.showsBack) return;
  int w = 0;
  int h = 0;
  if (SDL_Texture* text = fonts_.Get(look.faceText, static_cast<int>(tile.rect.h * 0.5f), look.faceTextColor, w, h,
                                     true)) {
    // Text is only ever shrunk, to 90% of the tile's width: 120 wide on a 100-wide tile gives a
    // fit of 0.75, so 90 wide with 5 free on each side.
    const float fit = std::min(1.0f, tile.rect.w * 0.9f / static_cast<float>(w));
    SDL_FRect where{tile.rect.x + (tile.rect.w - static_cast<float>(w) * fit) / 2,
                    tile.rect.y + (tile.rect.h - static_cast<float>(h) * fit) / 2, static_cast<float>(w) * fit,
                    static_cast<float>(h) * fit};
    canvas_.Copy(text, nullptr, where, Rgb{});
  }
}

}  // namespace platform::desktop
