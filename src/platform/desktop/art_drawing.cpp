#include "platform/desktop/art_drawing.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace platform::desktop {
namespace {

// The text's glyphs fill this share of a picture's height, at most.
constexpr double kTextHeight = 0.44;
constexpr double kTextWidth = 0.9;
// A shadow falls this share of the picture's smaller side away.
constexpr double kShadowReach = 0.06;
constexpr std::string_view kTiledId = "id=\"tiled-";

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

// Lays the tile repeatedly over the element `#tiled-<tile>` of `art` drawn
// at w x h: at the scale the picture is drawn at, its size rounded to whole
// pixels so that every repeat is a plain copy. (As an SVG pattern, cairo
// resamples each repeat whose size in pixels is not whole, which costs ten
// times the rest of a felt.)
void LayTile(ArtDocument& art, ArtDocument& tile, cairo_t* cr, double w, double h) {
  const std::string id = "#tiled-" + art.tile;
  const RsvgRectangle viewport{0, 0, w, h};
  RsvgRectangle ink{};
  RsvgRectangle area{};
  RsvgRectangle own{};
  {
    const std::lock_guard lock(art.drawing);
    if (!rsvg_handle_get_geometry_for_layer(art.handle, id.c_str(), &viewport, &ink, &area, nullptr) ||
        !rsvg_handle_get_geometry_for_element(art.handle, id.c_str(), &ink, &own, nullptr)) {
      return;
    }
  }
  if (own.width <= 0 || own.height <= 0 || area.width <= 0 || area.height <= 0) return;
  const std::lock_guard lock(tile.drawing);
  double tileW = 0;
  double tileH = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(tile.handle, &tileW, &tileH) || tileW <= 0 || tileH <= 0) return;
  const int pixelsW = std::max(1, static_cast<int>(std::lround(tileW * area.width / own.width)));
  const int pixelsH = std::max(1, static_cast<int>(std::lround(tileH * area.height / own.height)));
  Surface repeated(pixelsW, pixelsH);
  RenderInto(tile.handle, repeated.cr, 0, 0, pixelsW, pixelsH);
  cairo_surface_flush(repeated.surface);
  cairo_save(cr);
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  cairo_set_source_surface(cr, repeated.surface, std::round(area.x), std::round(area.y));
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
  cairo_fill(cr);
  cairo_restore(cr);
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

void RenderLocked(ArtDocument& document, cairo_t* cr, double x, double y, double w, double h) {
  const std::lock_guard lock(document.drawing);
  RenderInto(document.handle, cr, x, y, w, h);
}

}  // namespace

ArtDocument::~ArtDocument() {
  if (handle) g_object_unref(handle);
}

std::string TileNameIn(const std::string& svgText) {
  const std::size_t at = svgText.find(kTiledId);
  if (at == std::string::npos) return {};
  const std::size_t start = at + kTiledId.size();
  const std::size_t end = svgText.find('"', start);
  return end == std::string::npos ? std::string() : svgText.substr(start, end - start);
}

DrawnArt DrawArt(const ArtRequest& r, const ArtSources& sources) {
  ArtDocument& art = *sources.art;
  const int offset = r.shadow ? ShadowOffset(r.width, r.height) : 0;
  // The blur reaches one pixel past the offset.
  const int textureW = r.shadow ? r.width + offset + 1 : r.width;
  const int textureH = r.shadow ? r.height + offset + 1 : r.height;
  Surface picture(textureW, textureH);
  const double w = r.width;
  const double h = r.height;
  if (r.corner > 0) {
    const std::lock_guard lock(art.drawing);
    if (r.shadow) {
      Surface shape(r.width, r.height);
      RenderInto(art.handle, shape.cr, 0, 0, w, h);
      CastShadow(shape, picture.cr, offset);
    }
    NineSlice(art.handle, picture.cr, r.width, r.height, r.corner);
  } else {
    // Drawn once (some art is costly to draw): the picture is also the
    // shape of its shadow.
    Surface shape(r.width, r.height);
    RenderLocked(art, shape.cr, 0, 0, w, h);
    if (sources.tile) LayTile(art, *sources.tile, shape.cr, w, h);
    if (r.shadow) CastShadow(shape, picture.cr, offset);
    cairo_set_source_surface(picture.cr, shape.surface, 0, 0);
    cairo_paint(picture.cr);
  }
  if (r.text.empty()) {
    if (sources.mark) RenderLocked(*sources.mark, picture.cr, w * 0.18, (h - w * 0.64) / 2, w * 0.64, w * 0.64);
  } else {
    const double textCentre = sources.mark ? h * 0.38 : h * 0.46;
    DrawText(picture.cr, r.text, r.textColour, w / 2, textCentre, w * kTextWidth, h * kTextHeight);
    if (sources.mark) RenderLocked(*sources.mark, picture.cr, (w - h * 0.26) / 2, h * 0.63, h * 0.26, h * 0.26);
  }
  return {StraightPixels(picture.surface, textureW, textureH), textureW, textureH, r.width, r.height};
}

}  // namespace platform::desktop
