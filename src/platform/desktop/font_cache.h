#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/look.h"

namespace platform::desktop {

// Rendered texts, kept while they are drawn; a text that is not drawn for a
// while is let go.
class FontCache {
 public:
  // `boldFile` may be empty: bold texts then use the regular face.
  FontCache(SDL_Renderer* renderer, std::string fontFile, std::string boldFile);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  bool ok() const { return !fontFile_.empty(); }
  // A texture of `text` (UTF-8) at `pixelSize`, or null when it cannot be
  // drawn; `w` and `h` receive its size. Lines break at new lines and, when
  // `wrapWidth` is above 0, where they would grow wider than that.
  SDL_Texture* Get(const std::string& text, int pixelSize, Rgb color, int& w, int& h, bool bold = false,
                   int wrapWidth = 0);
  // The width of `text` on one line at `pixelSize`, 0 when it cannot be drawn.
  int Width(const std::string& text, int pixelSize, bool bold = false);
  void EndFrame();

  static std::string FindFont();
  static std::string FindBoldFont();

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  struct Entry {
    SDL_Texture* texture;
    int w;
    int h;
    int unusedFrames;
  };
  using Key = std::tuple<std::string, int, std::uint32_t, bool, int>;
  // Measuring a text shapes it anew: widths are kept like the textures.
  struct Measure {
    int w;
    int unusedFrames;
  };
  using WidthKey = std::tuple<std::string, int, bool>;
  SDL_Renderer* renderer_;
  std::string fontFile_;
  std::string boldFile_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<Key, Entry> entries_;
  std::map<WidthKey, Measure> widths_;
};

}  // namespace platform::desktop
