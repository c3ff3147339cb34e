#include "platform/desktop/font_cache.h"

#include <array>
#include <filesystem>

namespace platform::desktop {

FontCache::FontCache(SDL_Renderer* renderer, std::string fontFile) : renderer_(renderer), fontFile_(std::move(fontFile)) {}

FontCache::~FontCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

std::string FontCache::FindFont() {
  // A Debian font with every Turkish letter.
  static const std::array<const char*, 3> candidates = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
  };
  for (const char* file : candidates) {
    if (std::filesystem::exists(file)) return file;
  }
  return {};
}

TTF_Font* FontCache::Font(int pixelSize) {
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = fontFile_.empty() ? nullptr : TTF_OpenFont(fontFile_.c_str(), pixelSize);
  fonts_[pixelSize] = font;
  return font;
}

SDL_Texture* FontCache::Get(const std::string& text, int pixelSize, Rgb color, int& w, int& h) {
  if (text.empty() || pixelSize < 4) return nullptr;
  if (pixelSize > 400) pixelSize = 400;
  const std::uint32_t packed = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) |
                               (std::uint32_t{color.b} << 8) | color.a;
  const Key key{text, pixelSize, packed};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Entry entry{texture, surface->w, surface->h, 0};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    it = entries_.emplace(key, entry).first;
  }
  it->second.unusedFrames = 0;
  w = it->second.w;
  h = it->second.h;
  return it->second.texture;
}

void FontCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (++it->second.unusedFrames > 120) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::desktop
