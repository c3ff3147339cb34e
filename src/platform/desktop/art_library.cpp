#include "platform/desktop/art_library.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::desktop {
namespace {

// Sizes up to this many pixels are drawn as asked.
constexpr int kExactUpTo = 24;
constexpr double kStep = 1.04;
// The text's glyphs fill this share of a picture's height, at most.
constexpr double kTextHeight = 0.44;
constexpr double kTextWidth = 0.9;
// A shadow falls this share of the picture's smaller side away.
constexpr double kShadowReach = 0.06;

// A picture name comes from game data (sprite and material names): only
// plain names reach the file system.
bool PlainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

struct Surface {
  cairo_surface_t* surface;
  cairo_t* cr;
  Surface(int w, int h)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {}
  ~Surface() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
};

void RenderInto(RsvgHandle* handle, cairo_t* cr, double x, double y, double w, double h) {
  const RsvgRectangle viewport{x, y, w, h};
  rsvg_handle_render_document(handle, cr, &viewport, nullptr);
}

// Copies the part (sx, sy, sw, sh) of `source` onto (dx, dy, dw, dh).
void Piece(cairo_t* cr, cairo_surface_t* source, double sx, double sy, double sw, double sh, double dx, double dy,
           double dw, double dh) {
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  cairo_save(cr);
  cairo_rectangle(cr, dx, dy, dw, dh);
  cairo_clip(cr);
  cairo_translate(cr, dx, dy);
  cairo_scale(cr, dw / sw, dh / sh);
  cairo_set_source_surface(cr, source, -sx, -sy);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_restore(cr);
}

// A frame drawn at three corners' size and cut in nine: the corners as
// they are, the edges stretched along themselves, the middle both ways.
void NineSlice(RsvgHandle* handle, cairo_t* cr, int w, int h, int corner) {
  const int c = std::max(1, std::min({corner, w / 2, h / 2}));
  const int side = 3 * c;
  Surface frame(side, side);
  RenderInto(handle, frame.cr, 0, 0, side, side);
  cairo_surface_flush(frame.surface);
  const double xs[] = {0, static_cast<double>(c), static_cast<double>(w - c)};
  const double ws[] = {static_cast<double>(c), static_cast<double>(w - 2 * c), static_cast<double>(c)};
  const double ys[] = {0, static_cast<double>(c), static_cast<double>(h - c)};
  const double hs[] = {static_cast<double>(c), static_cast<double>(h - 2 * c), static_cast<double>(c)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Piece(cr, frame.surface, column * c, row * c, c, c, xs[column], ys[row], ws[column], hs[row]);
    }
  }
}

std::size_t Glyphs(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void DrawText(cairo_t* cr, const std::string& text, Rgb colour, double centreX, double centreY, double maxW,
              double maxH) {
  // Two digits in the narrow face stand as tall as one in the wide face.
  const char* family = Glyphs(text) > 1 ? "DejaVu Sans Condensed" : "DejaVu Sans";
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, maxH);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  if (extents.width <= 0 || extents.height <= 0) return;
  const double fit = std::min(maxW / extents.width, maxH / extents.height);
  cairo_set_font_size(cr, maxH * fit);
  cairo_text_extents(cr, text.c_str(), &extents);
  const double x = centreX - extents.width / 2 - extents.x_bearing;
  const double y = centreY - extents.height / 2 - extents.y_bearing;
  // A light edge below the glyphs, as if cut into the face.
  const double lift = std::max(1.0, maxH * 0.03);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_move_to(cr, x, y + lift);
  cairo_show_text(cr, text.c_str());
  cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// Cairo keeps premultiplied colour, SDL blends straight alpha.
std::vector<std::uint32_t> StraightPixels(cairo_surface_t* surface, int w, int h) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint32_t out = 0;
      if (a == 255) {
        out = p;
      } else if (a > 0) {
        const auto channel = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 255) * 255 + a / 2) / a); };
        out = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
      }
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = out;
    }
  }
  return pixels;
}

int ShadowOffset(int w, int h) { return std::max(1, static_cast<int>(std::lround(std::min(w, h) * kShadowReach))); }

// The picture's own shape, dark and softened by a few shifted copies,
// `offset` pixels down and right.
void CastShadow(const Surface& shape, cairo_t* cr, int offset) {
  cairo_surface_flush(shape.surface);
  constexpr int kShifts[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 0}, {0, -1}};
  for (const auto& shift : kShifts) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0.09);
    cairo_mask_surface(cr, shape.surface, offset + shift[0], offset + shift[1]);
  }
}

std::string Key(const ArtRequest& r) {
  std::string key = r.art;
  key += '\x1f';
  key += r.text;
  key += '\x1f';
  key += r.mark;
  key += '\x1f';
  for (int v : {static_cast<int>(r.textColour.r), static_cast<int>(r.textColour.g), static_cast<int>(r.textColour.b),
                static_cast<int>(r.textColour.a), r.width, r.height, r.corner, r.opaque ? 1 : 0, r.shadow ? 1 : 0}) {
    key += std::to_string(v);
    key += ',';
  }
  return key;
}

}  // namespace

struct ArtLibrary::Document {
  RsvgHandle* handle = nullptr;
  double aspect = 1.0;
  ~Document() {
    if (handle) g_object_unref(handle);
  }
};

ArtLibrary::ArtLibrary(SDL_Renderer* renderer, std::string directory)
    : renderer_(renderer), directory_(std::move(directory)) {}

ArtLibrary::~ArtLibrary() { Clear(); }

std::string ArtLibrary::DefaultDirectory() { return OKEY_ASSETS_DIR; }

int ArtLibrary::SizeStep(int pixels) {
  if (pixels <= kExactUpTo) return std::max(0, pixels);
  const double steps = std::ceil(std::log(static_cast<double>(pixels) / kExactUpTo) / std::log(kStep) - 1e-9);
  return std::max(pixels, static_cast<int>(std::ceil(kExactUpTo * std::pow(kStep, steps) - 1e-6)));
}

ArtLibrary::Document* ArtLibrary::Find(const std::string& name) {
  auto found = documents_.find(name);
  if (found != documents_.end()) return found->second->handle ? found->second.get() : nullptr;
  auto document = std::make_unique<Document>();
  if (PlainName(name)) {
    const std::filesystem::path file = std::filesystem::path(directory_) / (name + ".svg");
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) {
      document->handle = rsvg_handle_new_from_file(file.c_str(), nullptr);
    }
    double w = 0;
    double h = 0;
    if (document->handle && rsvg_handle_get_intrinsic_size_in_pixels(document->handle, &w, &h) && w > 0 && h > 0) {
      document->aspect = w / h;
    }
  }
  Document* result = document->handle ? document.get() : nullptr;
  documents_.emplace(name, std::move(document));
  return result;
}

bool ArtLibrary::Has(const std::string& name) { return Find(name) != nullptr; }

double ArtLibrary::Aspect(const std::string& name) {
  const Document* document = Find(name);
  return document ? document->aspect : 1.0;
}

Art ArtLibrary::Get(const ArtRequest& request) {
  if (request.width <= 0 || request.height <= 0) return {};
  ArtRequest sized = request;
  if (!request.exactSize) {
    sized.width = SizeStep(request.width);
    sized.height = SizeStep(request.height);
  }
  const std::string key = Key(sized);
  auto found = textures_.find(key);
  if (found != textures_.end()) return found->second;
  const Art art = Draw(sized);
  textures_.emplace(key, art);
  return art;
}

Art ArtLibrary::Draw(const ArtRequest& r) {
  Document* art = Find(r.art);
  if (!art) return {};
  const int offset = r.shadow ? ShadowOffset(r.width, r.height) : 0;
  // The blur reaches one pixel past the offset.
  const int textureW = r.shadow ? r.width + offset + 1 : r.width;
  const int textureH = r.shadow ? r.height + offset + 1 : r.height;
  Surface picture(textureW, textureH);
  const double w = r.width;
  const double h = r.height;
  if (r.corner > 0) {
    if (r.shadow) {
      Surface shape(r.width, r.height);
      RenderInto(art->handle, shape.cr, 0, 0, w, h);
      CastShadow(shape, picture.cr, offset);
    }
    NineSlice(art->handle, picture.cr, r.width, r.height, r.corner);
  } else {
    // Drawn once (some art is costly to draw): the picture is also the
    // shape of its shadow.
    Surface shape(r.width, r.height);
    RenderInto(art->handle, shape.cr, 0, 0, w, h);
    if (r.shadow) CastShadow(shape, picture.cr, offset);
    cairo_set_source_surface(picture.cr, shape.surface, 0, 0);
    cairo_paint(picture.cr);
  }
  Document* mark = r.mark.empty() ? nullptr : Find(r.mark);
  if (r.text.empty()) {
    if (mark) RenderInto(mark->handle, picture.cr, w * 0.18, (h - w * 0.64) / 2, w * 0.64, w * 0.64);
  } else {
    const double textCentre = mark ? h * 0.38 : h * 0.46;
    DrawText(picture.cr, r.text, r.textColour, w / 2, textCentre, w * kTextWidth, h * kTextHeight);
    if (mark) RenderInto(mark->handle, picture.cr, (w - h * 0.26) / 2, h * 0.63, h * 0.26, h * 0.26);
  }
  const std::vector<std::uint32_t> pixels = StraightPixels(picture.surface, textureW, textureH);
  // An opaque picture takes the window's own layout of pixels (the same
  // bytes without alpha), so that drawing it is a plain copy.
  const Uint32 format = r.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, textureW, textureH);
  if (!texture) return {};
  SDL_UpdateTexture(texture, nullptr, pixels.data(), textureW * 4);
  SDL_SetTextureBlendMode(texture, r.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {texture, r.width, r.height, textureW, textureH};
}

void ArtLibrary::Clear() {
  for (auto& [key, art] : textures_) {
    if (art.texture) SDL_DestroyTexture(art.texture);
  }
  textures_.clear();
}

}  // namespace platform::desktop
