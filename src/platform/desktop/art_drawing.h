#pragma once

#include <librsvg/rsvg.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/desktop/art_library.h"

namespace platform::desktop {

// One SVG file of the art folder, read once.
struct ArtDocument {
  RsvgHandle* handle = nullptr;
  double aspect = 1.0;
  // The picture laid repeatedly over this one's element `#tiled-<tile>`;
  // none when empty.
  std::string tile;
  // A document draws on one thread at a time.
  std::mutex drawing;

  ArtDocument() = default;
  ~ArtDocument();
  ArtDocument(const ArtDocument&) = delete;
  ArtDocument& operator=(const ArtDocument&) = delete;
};

// The documents a request draws from: its picture, and where it has them,
// its tile and its mark.
struct ArtSources {
  ArtDocument* art = nullptr;
  ArtDocument* tile = nullptr;
  ArtDocument* mark = nullptr;
};

// A drawn picture before it becomes a texture: straight-alpha ARGB rows,
// the texture's size, and how much of it the picture itself takes from the
// top left (the rest is its shadow).
struct DrawnArt {
  std::vector<std::uint32_t> pixels;
  int textureW = 0;
  int textureH = 0;
  int pictureW = 0;
  int pictureH = 0;
};

// Draws the picture of a request at its exact size. Safe on any thread: each
// document is locked while it draws.
DrawnArt DrawArt(const ArtRequest& request, const ArtSources& sources);

// The name after `id="tiled-` in an SVG's text: the picture the SVG wants
// repeated over that element; empty without one.
std::string TileNameIn(const std::string& svgText);

}  // namespace platform::desktop
