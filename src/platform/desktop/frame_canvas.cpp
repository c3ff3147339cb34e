/*
 * Records a frame's drawing calls as a list of items and repaints only the screen rectangles where
 * that list differs from the previous one. The public calls work out each item's bounds and
 * whether it may be cut, and Add() hashes and appends it; up to then the renderer is only queried.
 * Draw() compares `current_` with `last_`, gathers disjoint `regions_`, replays the items clipped
 * to each, and then makes this list the one to compare with next time. List order is drawing order
 * throughout.
 */
#include "platform/desktop/frame_canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform::desktop {
namespace {

// Beyond this many separate regions a frame is drawn within their bounding
// box: falling confetti moves dozens of pieces at once.
constexpr std::size_t kMostRegions = 128;
// Lines may reach a pixel further than their rectangle.
constexpr int kOutlineReach = 2;
// A far-off coordinate (a panel put away, a stray value) counts as this far.
constexpr float kFarAway = 1.0e6f;

// The tests are negated so that NaN, which fails every comparison, takes the first return;
// converting NaN or an out-of-range float to int is undefined.
int PixelBelow(float value) {
  if (!(value > -kFarAway)) return -static_cast<int>(kFarAway);
  if (!(value < kFarAway)) return static_cast<int>(kFarAway);
  return static_cast<int>(std::floor(value));
}

int PixelAbove(float value) {
  if (!(value > -kFarAway)) return -static_cast<int>(kFarAway);
  if (!(value < kFarAway)) return static_cast<int>(kFarAway);
  return static_cast<int>(std::ceil(value));
}

// The pixels a rectangle drawn at `rect` may touch: SDL truncates its
// corner and size to whole pixels, draws at least one, and draws lines of
// a rectangle of negative size on the other side of its corner.
SDL_Rect Reach(const SDL_FRect& rect, int margin) {
  // Errs on the large side, as a pixel missed here would stay stale on screen. With margin 0, x
  // 10.5 and w 20 give 9 to 32; w -5 gives 4 to 13.
  const int x0 = PixelBelow(std::min(rect.x, rect.x + rect.w)) - 1 - margin;
  const int y0 = PixelBelow(std::min(rect.y, rect.y + rect.h)) - 1 - margin;
  const int x1 = PixelAbove(std::max(rect.x + 1, rect.x + rect.w)) + 1 + margin;
  const int y1 = PixelAbove(std::max(rect.y + 1, rect.y + rect.h)) + 1 + margin;
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A turned rectangle stays within the circle round its corners.
SDL_Rect TurnedReach(const SDL_FRect& rect) {
  // Half the diagonal, so the angle does not matter: a 30 by 40 rectangle has radius 25 and gets a
  // 50 pixel square about its centre, plus the margin.
  const float radius = std::hypot(rect.w, rect.h) / 2;
  const SDL_FRect circle{rect.x + rect.w / 2 - radius, rect.y + rect.h / 2 - radius, 2 * radius, 2 * radius};
  return Reach(circle, 2);
}

// Depends on the order of the values mixed in. The hash only narrows the search; operator==
// decides, so a collision costs time and not correctness.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  return hash * 0xff51afd7ed558ccdull;
}

std::uint64_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

std::int64_t Area(const SDL_Rect& rect) { return static_cast<std::int64_t>(rect.w) * rect.h; }

}  // namespace

// Floats are compared by their bits: a NaN then equals itself and does not force a redraw each
// frame, while 0 and -0 differ, which merely redraws. `bounds`, `clipsExactly` and `hash` follow
// from the fields compared here and are left out. A new field that affects the pixels must be
// added both here and in Add().
bool FrameCanvas::Item::operator==(const Item& other) const {
  return kind == other.kind && colour == other.colour && blend == other.blend && texture == other.texture &&
         part.x == other.part.x && part.y == other.part.y && part.w == other.part.w && part.h == other.part.h &&
         Bits(where.x) == Bits(other.where.x) && Bits(where.y) == Bits(other.where.y) &&
         Bits(where.w) == Bits(other.where.w) && Bits(where.h) == Bits(other.where.h) &&
         std::bit_cast<std::uint64_t>(degrees) == std::bit_cast<std::uint64_t>(other.degrees);
}

FrameCanvas::FrameCanvas(SDL_Renderer* renderer, bool keepsPicture)
    : renderer_(renderer), keepsPicture_(keepsPicture) {}

void FrameCanvas::Add(Item item) {
  std::uint64_t hash = static_cast<std::uint64_t>(item.kind);
  hash = Mix(hash, std::bit_cast<std::uint32_t>(item.colour));
  hash = Mix(hash, static_cast<std::uint64_t>(item.blend));
  hash = Mix(hash, reinterpret_cast<std::uintptr_t>(item.texture));
  // The casts to 32 bits come first so that a negative value is not sign-extended over the other
  // half.
  hash = Mix(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.part.x)) << 32 |
                       static_cast<std::uint32_t>(item.part.y));
  hash = Mix(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.part.w)) << 32 |
                       static_cast<std::uint32_t>(item.part.h));
  hash = Mix(hash, Bits(item.where.x) << 32 | Bits(item.where.y));
  hash = Mix(hash, Bits(item.where.w) << 32 | Bits(item.where.h));
  item.hash = Mix(hash, std::bit_cast<std::uint64_t>(item.degrees));
  current_.push_back(item);
}

void FrameCanvas::FillScreen(Rgb colour) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const SDL_FRect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
  Add({Kind::Fill, colour, SDL_BLENDMODE_NONE, nullptr, {}, screen, 0, Reach(screen, 0), true, 0});
}

void FrameCanvas::Fill(const SDL_FRect& rect, Rgb colour) {
  // An opaque colour is written as it is: blending it would give the same
  // pixels at several times the cost.
  const SDL_BlendMode blend = colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  Add({Kind::Fill, colour, blend, nullptr, {}, rect, 0, Reach(rect, 0), true, 0});
}

void FrameCanvas::Outline(const SDL_FRect& rect, Rgb colour) {
  const SDL_BlendMode blend = colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  Add({Kind::Outline, colour, blend, nullptr, {}, rect, 0, Reach(rect, kOutlineReach), false, 0});
}

void FrameCanvas::Copy(SDL_Texture* texture, const SDL_Rect* part, const SDL_FRect& where, Rgb modulation) {
  SDL_Rect whole{0, 0, 0, 0};
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &whole.w, &whole.h) != 0) return;
  // Recorded only so that a changed blend mode makes the item differ; DrawItem() leaves the mode
  // to the texture.
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_Rect shown = whole;
  // A part that reaches past the texture is cut to it while `where` stays as given; one wholly
  // outside adds nothing.
  if (part && !SDL_IntersectRect(part, &whole, &shown)) return;
  // Copied pixel for pixel, as SDL truncates the size.
  const bool unscaled = static_cast<int>(where.w) == shown.w && static_cast<int>(where.h) == shown.h;
  Add({Kind::Copy, modulation, blend, texture, shown, where, 0, Reach(where, 0), unscaled, 0});
}

void FrameCanvas::CopyTurned(SDL_Texture* texture, const SDL_FRect& where, double degrees, Rgb modulation) {
  SDL_Rect whole{0, 0, 0, 0};
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &whole.w, &whole.h) != 0) return;
  SDL_GetTextureBlendMode(texture, &blend);
  Add({Kind::CopyTurned, modulation, blend, texture, whole, where, degrees, TurnedReach(where), false, 0});
}

void FrameCanvas::DrawItem(const Item& item) {
  const Rgb& c = item.colour;
  switch (item.kind) {
    case Kind::Fill:
      SDL_SetRenderDrawBlendMode(renderer_, item.blend);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &item.where);
      break;
    case Kind::Outline:
      SDL_SetRenderDrawBlendMode(renderer_, item.blend);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderDrawRectF(renderer_, &item.where);
      break;
    case Kind::Copy:
      // Modulation stays set on the texture, and several items may share one, so it is set anew
      // for each copy.
      SDL_SetTextureColorMod(item.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(item.texture, c.a);
      SDL_RenderCopyF(renderer_, item.texture, &item.part, &item.where);
      break;
    case Kind::CopyTurned:
      SDL_SetTextureColorMod(item.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(item.texture, c.a);
      SDL_RenderCopyExF(renderer_, item.texture, &item.part, &item.where, item.degrees, nullptr, SDL_FLIP_NONE);
      break;
  }
}

// Adds a changed rectangle, cut to the screen, and keeps the regions disjoint; an overlap would be
// drawn and counted twice.
void FrameCanvas::AddChanged(const SDL_Rect& bounds) {
  const SDL_Rect screen = Screen();
  SDL_Rect region;
  if (!SDL_IntersectRect(&bounds, &screen, &region)) return;
  // Regions stay apart: one that overlaps others takes them in.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = regions_.begin(); it != regions_.end(); ++it) {
      if (SDL_HasIntersection(&*it, &region)) {
        SDL_UnionRect(&*it, &region, &region);
        // The erase invalidates the iterator, and the grown region may now reach ones already
        // passed, so the scan restarts. With 0-10 and 20-30 on one row, adding 5-25 gives first
        // 0-25, then 0-30.
        regions_.erase(it);
        merged = true;
        break;
      }
    }
  }
  regions_.push_back(region);
  if (regions_.size() > kMostRegions) {
    SDL_Rect all = regions_.front();
    for (const SDL_Rect& other : regions_) SDL_UnionRect(&all, &other, &all);
    regions_.assign(1, all);
  }
}

// An item that may not be cut must lie in exactly one region or touch none. If it straddles an
// edge or touches several regions, adding its bounds fuses them. True asks for another pass,
// because the growth may have reached items already checked.
bool FrameCanvas::GrowRegionsOverUncut() {
  const SDL_Rect screen = Screen();
  bool grown = false;
  for (const Item& item : current_) {
    SDL_Rect bounds;
    if (item.clipsExactly || !SDL_IntersectRect(&item.bounds, &screen, &bounds)) continue;
    const auto touching = std::count_if(regions_.begin(), regions_.end(),
                                        [&](const SDL_Rect& region) { return SDL_HasIntersection(&region, &bounds); });
    if (touching == 0) continue;
    const bool whole = touching == 1 && std::any_of(regions_.begin(), regions_.end(), [&](const SDL_Rect& region) {
                         return Contains(region, bounds);
                       });
    if (whole) continue;
    AddChanged(bounds);
    grown = true;
  }
  return grown;
}

// For example, from A B C D to A C E D: A matches, C is found past B so B's bounds are added, E is
// new and adds its own, and D matches again. An item moved forward also marks those it jumped
// over, which costs pixels but keeps the picture right.
void FrameCanvas::FindChangedRegions() {
  regions_.clear();
  lastByHash_.clear();
  for (std::size_t i = 0; i < last_.size(); ++i) lastByHash_.emplace_back(last_[i].hash, i);
  std::sort(lastByHash_.begin(), lastByHash_.end());
  // Both frames are walked in drawing order; an item found in the last
  // frame after the ones matched so far matches it, and what the last frame
  // drew in between is gone. A pixel outside every region then sees the
  // same items in the same order in both frames.
  std::size_t next = 0;
  for (const Item& item : current_) {
    if (next < last_.size() && last_[next] == item) {
      ++next;
      continue;
    }
    // Pairs sort by hash and then index, so this finds the earliest candidate not before `next`;
    // items already matched cannot match twice.
    auto at = std::lower_bound(lastByHash_.begin(), lastByHash_.end(), std::make_pair(item.hash, next));
    while (at != lastByHash_.end() && at->first == item.hash && !(last_[at->second] == item)) ++at;
    if (at == lastByHash_.end() || at->first != item.hash) {
      AddChanged(item.bounds);
      continue;
    }
    for (; next < at->second; ++next) AddChanged(last_[next].bounds);
    next = at->second + 1;
  }
  for (; next < last_.size(); ++next) AddChanged(last_[next].bounds);
  // Repeats until nothing grows. It ends because regions only get larger and the screen bounds
  // them.
  while (GrowRegionsOverUncut()) {
  }
}

void FrameCanvas::DrawWhole() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const Item& item : current_) DrawItem(item);
  lastDrawnPixels_ = Area(Screen());
}

void FrameCanvas::Draw() {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const bool sameScreen = w == screenW_ && h == screenH_;
  screenW_ = w;
  screenH_ = h;
  // Without a kept picture of this very size there is nothing to build on, so the comparison is
  // skipped.
  if (!keepsPicture_ || !pictureKept_ || !sameScreen) {
    DrawWhole();
  } else {
    FindChangedRegions();
    if (regions_.size() == 1 && Contains(regions_.front(), Screen())) {
      DrawWhole();
    } else {
      lastDrawnPixels_ = 0;
      // With no regions, nothing is drawn and the pixel count stays 0.
      for (const SDL_Rect& region : regions_) {
        lastDrawnPixels_ += Area(region);
        SDL_RenderSetClipRect(renderer_, &region);
        for (const Item& item : current_) {
          if (SDL_HasIntersection(&item.bounds, &region)) DrawItem(item);
        }
      }
      // The clip is renderer state and would otherwise cut whatever is drawn next.
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
  }
  pictureKept_ = true;
  // Done after whole redraws too, so the next frame has a list to compare with. Swapping lets both
  // vectors keep their storage.
  std::swap(last_, current_);
  current_.clear();
}

}  // namespace platform::desktop
