/*
 * Turns text into textures and widths through SDL_ttf and keeps the results between frames. Get()
 * and Width() look in their own maps first and on a miss fetch a face from Font(), which opens one
 * per size and weight and holds it for the cache's lifetime. Each use resets an entry's age, and
 * EndFrame() ages all of them, so it belongs once after each frame's drawing. Returned textures
 * stay owned by the cache.
 */
#include "platform/desktop/font_cache.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace platform::desktop {
namespace {

template <std::size_t N>
std::string FirstExisting(const std::array<const char*, N>& candidates) {
  for (const char* file : candidates) {
    if (std::filesystem::exists(file)) return file;
  }
  return {};
}

}  // namespace

FontCache::FontCache(SDL_Renderer* renderer, std::string fontFile, std::string boldFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)), boldFile_(std::move(boldFile)) {}

// Must run while the renderer and SDL_ttf are still up, since the textures and faces belong to
// them.
FontCache::~FontCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
}

std::string FontCache::FindFont() {
  // A Debian font with every Turkish letter.
  return FirstExisting(std::array{
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
  });
}

std::string FontCache::FindBoldFont() {
  return FirstExisting(std::array{
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
  });
}

TTF_Font* FontCache::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::string& file = bold && !boldFile_.empty() ? boldFile_ : fontFile_;
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
  // A failed open is stored as null too, so a bad file is not tried again on every call.
  fonts_[key] = font;
  return font;
}

SDL_Texture* FontCache::Get(const std::string& text, int pixelSize, Rgb color, int& w, int& h, bool bold,
                            int wrapWidth) {
  if (text.empty() || pixelSize < 4) return nullptr;
  // Clamped before the key is built, so sizes 400 and 500 share one entry; Width() clamps alike,
  // which keeps measures and textures in step.
  if (pixelSize > 400) pixelSize = 400;
  const std::uint32_t packed = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) |
                               (std::uint32_t{color.b} << 8) | color.a;
  const Key key{text, pixelSize, packed, bold, std::max(0, wrapWidth)};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    const SDL_Color sdlColor{color.r, color.g, color.b, color.a};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), sdlColor,
                                                          static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Entry entry{texture, surface->w, surface->h, 0};
    SDL_FreeSurface(surface);
    // Failures are not remembered here: the next call renders again, and `w` and `h` are left as
    // the caller had them.
    if (!texture) return nullptr;
    it = entries_.emplace(key, entry).first;
  }
  it->second.unusedFrames = 0;
  w = it->second.w;
  h = it->second.h;
  return it->second.texture;
}

int FontCache::Width(const std::string& text, int pixelSize, bool bold) {
  if (text.empty() || pixelSize < 4) return 0;
  pixelSize = std::min(pixelSize, 400);
  auto [it, fresh] = widths_.try_emplace(WidthKey{text, pixelSize, bold}, Measure{0, 0});
  it->second.unusedFrames = 0;
  if (!fresh) return it->second.w;
  TTF_Font* font = Font(pixelSize, bold);
  int w = 0;
  int h = 0;
  // A failed measure is kept as 0 and, unlike a failed texture, is not retried until the entry
  // ages out.
  if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
  it->second.w = w;
  return w;
}

void FontCache::EndFrame() {
  for (auto it = widths_.begin(); it != widths_.end();) {
    it = ++it->second.unusedFrames > 120 ? widths_.erase(it) : std::next(it);
  }
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The age rises before the test, so an entry outlives 120 calls after its last use and goes at
    // the 121st.
    if (++it->second.unusedFrames > 120) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::desktop
