#pragma once

#include <map>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/look.h"

namespace platform::desktop {

// Rendered texts, kept while they are drawn; a text that is not drawn for a
// while is let go.
class FontCache {
 public:
  FontCache(SDL_Renderer* renderer, std::string fontFile);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  bool ok() const { return !fontFile_.empty(); }
  // A texture of `text` (UTF-8) at `pixelSize`, or null when it cannot be
  // drawn; `w` and `h` receive its size.
  SDL_Texture* Get(const std::string& text, int pixelSize, Rgb color, int& w, int& h);
  void EndFrame();

  static std::string FindFont();

 private:
  TTF_Font* Font(int pixelSize);
  struct Entry {
    SDL_Texture* texture;
    int w;
    int h;
    int unusedFrames;
  };
  using Key = std::tuple<std::string, int, std::uint32_t>;
  SDL_Renderer* renderer_;
  std::string fontFile_;
  std::map<int, TTF_Font*> fonts_;
  std::map<Key, Entry> entries_;
};

}  // namespace platform::desktop
