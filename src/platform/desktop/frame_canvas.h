#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/look.h"

namespace platform::desktop {

// What a frame draws, in order, kept until the next frame. The painters add
// to it; Draw() then puts on the renderer only what differs from the frame
// before: it finds the screen regions where the two frames' drawings differ
// and draws, clipped to each region, this frame's items that touch it. A
// frame where nothing changed draws nothing, one where an avatar bobs draws
// a few small rectangles, instead of copying the whole table picture and
// blending every stone and panel again.
//
// The picture is exactly the one a whole redraw gives. That holds because
// the pixels an item leaves depend only on the item and on the pixels under
// it, and because clipping changes nothing inside the clip for solid fills
// and pixel-for-pixel copies. A scaled copy samples its texture from where
// its clipped part starts, so it is never cut, nor, to be safe, is a turned
// one or a line: a region that touches one grows to hold it whole. Items are told apart by
// their texture's address, so the caches must keep every texture the last
// frame drew (they let go only of those unused for many frames, and of all
// when the window changes size, which redraws the whole frame).
class FrameCanvas {
 public:
  // `keepsPicture`: the renderer's target keeps its pixels from one frame
  // to the next (software drawing into the window's own pixels). Otherwise,
  // and after Forget(), a frame is drawn whole.
  FrameCanvas(SDL_Renderer* renderer, bool keepsPicture);

  // The whole screen in one colour, pixels written as they are.
  void FillScreen(Rgb colour);
  void Fill(const SDL_FRect& rect, Rgb colour);
  void Outline(const SDL_FRect& rect, Rgb colour);
  // `part` of the texture (all of it when null) into `where`, its colours
  // multiplied by `modulation` (the alpha too).
  void Copy(SDL_Texture* texture, const SDL_Rect* part, const SDL_FRect& where, Rgb modulation);
  // The whole texture into `where`, turned `degrees` clockwise about its centre.
  void CopyTurned(SDL_Texture* texture, const SDL_FRect& where, double degrees, Rgb modulation);

  // Draws the frame added since the last Draw(), only where it differs.
  void Draw();
  // Drops what was added since the last Draw(): the frame is painted anew.
  void Discard() { current_.clear(); }
  // The picture on the target is lost or was never drawn (a new, resized or
  // exposed window, a renderer reset, a frame drawn by someone else): the
  // next frame is drawn whole.
  void Forget() { pictureKept_ = false; }
  // How many pixels the last Draw() covered with its regions (the whole
  // screen when it drew everything).
  std::int64_t lastDrawnPixels() const { return lastDrawnPixels_; }

 private:
  enum class Kind : std::uint8_t { Fill, Outline, Copy, CopyTurned };
  struct Item {
    Kind kind;
    // A fill's colour, or a copy's modulation.
    Rgb colour;
    SDL_BlendMode blend;
    SDL_Texture* texture;
    SDL_Rect part;
    SDL_FRect where;
    double degrees;
    // Every pixel the item may touch.
    SDL_Rect bounds;
    // Clipping it leaves the pixels inside the clip as they are unclipped.
    bool clipsExactly;
    std::uint64_t hash;
    bool operator==(const Item& other) const;
  };
  void Add(Item item);
  void DrawItem(const Item& item);
  // Regions where the last frame and this one differ; empty when they match.
  void FindChangedRegions();
  void AddChanged(const SDL_Rect& bounds);
  // Merges overlapping regions until none overlap; true when any merged.
  bool MergeRegions();
  // Grows regions that cut through an item that may not be cut.
  bool GrowRegionsOverUncut();
  void DrawWhole();
  SDL_Rect Screen() const { return {0, 0, screenW_, screenH_}; }

  SDL_Renderer* renderer_;
  bool keepsPicture_;
  bool pictureKept_ = false;
  int screenW_ = 0;
  int screenH_ = 0;
  std::vector<Item> last_;
  std::vector<Item> current_;
  std::vector<SDL_Rect> regions_;
  // The last frame's items by hash, to find where an item of this frame was.
  std::vector<std::pair<std::uint64_t, std::size_t>> lastByHash_;
  std::int64_t lastDrawnPixels_ = 0;
};

}  // namespace platform::desktop
