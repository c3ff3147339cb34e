// The canvas draws only what changed since the last frame; its picture must
// be, pixel for pixel, the one a whole redraw of the same frame gives. Two
// software renderers draw the same frames side by side, one keeping its
// picture and drawing the changes, one drawing every frame whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/desktop/frame_canvas.h"

namespace platform::desktop {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

// The values index kSizes and each target's textures, so kPictures has to stay last, where it
// equals the number of pictures.
enum Picture : std::size_t { kBackdrop, kStone, kGlass, kPanel, kTextA, kTextB, kSpark, kPictures };
struct PictureSize {
  int w;
  int h;
  bool opaque;
};
// Rows follow the order of Picture. A missing last row would still compile and leave a picture of
// size 0 by 0.
constexpr std::array<PictureSize, kPictures> kSizes{{{kWidth, kHeight, true},
                                                     {18, 26, false},
                                                     {30, 30, false},
                                                     {90, 60, false},
                                                     {40, 12, false},
                                                     {56, 12, false},
                                                     {5, 5, false}}};

// Every picture has its own pattern; all but the backdrop have soft,
// partly transparent edges, so that a pixel blended twice or sampled from
// the wrong place shows.
std::vector<std::uint32_t> Pattern(std::size_t picture, const PictureSize& size) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.w) * size.h);
  for (int y = 0; y < size.h; ++y) {
    for (int x = 0; x < size.w; ++x) {
      const auto r = static_cast<std::uint32_t>((x * 7 + picture * 50) % 256);
      const auto g = static_cast<std::uint32_t>((y * 11 + picture * 30) % 256);
      const auto b = static_cast<std::uint32_t>((x * y + picture * 90) % 256);
      // The distance to the nearest border sets the alpha: 60 on the border, 100 one pixel in, 220
      // at four and 255 from five on. The 5 x 5 spark reaches only 140 at its centre, so it is
      // translucent throughout.
      const int edge = std::min(std::min(x, size.w - 1 - x), std::min(y, size.h - 1 - y));
      const std::uint32_t a = size.opaque ? 255u : static_cast<std::uint32_t>(std::min(255, 60 + edge * 40));
      pixels[static_cast<std::size_t>(y) * size.w + x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  return pixels;
}

// A software renderer drawing into pixels of its own, as it draws into a
// window's.
struct Target {
  // On a failed surface or renderer the constructor returns with `canvas` empty, which is what
  // SetUp tests for. The textures are made before the canvas, on the renderer that will draw them.
  explicit Target(bool keepsPicture) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return;
    for (std::size_t i = 0; i < kPictures; ++i) {
      const PictureSize& size = kSizes[i];
      SDL_Texture* texture =
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.w, size.h);
      const std::vector<std::uint32_t> pixels = Pattern(i, size);
      SDL_UpdateTexture(texture, nullptr, pixels.data(), size.w * 4);
      SDL_SetTextureBlendMode(texture, size.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      // The spark is sampled by nearest pixel and the others linearly, so both ways of scaling are
      // compared.
      SDL_SetTextureScaleMode(texture, i == kSpark ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      textures[i] = texture;
    }
    canvas.emplace(renderer, keepsPicture);
  }
  ~Target() {
    // The order matters: the canvas goes while its renderer still exists, which member destruction
    // after this body would be too late for. Textures go before the renderer that owns them, and
    // the surface last because the renderer draws into it.
    canvas.reset();
    for (SDL_Texture* texture : textures) {
      if (texture) SDL_DestroyTexture(texture);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  // A copy would destroy the same SDL handles a second time.
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  std::uint32_t Pixel(int x, int y) const {
    // The pitch counts bytes and may include padding, so the row is found in bytes before the cast
    // to 32-bit pixels. The mask drops the top byte, which holds no colour in this format.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::array<SDL_Texture*, kPictures> textures{};
  std::optional<FrameCanvas> canvas;
};

// What one frame draws, given a target's textures.
using Frame = std::function<void(FrameCanvas&, const std::array<SDL_Texture*, kPictures>&)>;

class FrameCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kept_.canvas && whole_.canvas) << SDL_GetError();
  }

  // Draws `frame` on both targets and holds the kept picture against the
  // whole one; the count of differing pixels, the first one described.
  int DrawAndCompare(const Frame& frame, std::string& first) {
    // The frame runs once per target with that target's own textures, since an SDL texture can be
    // drawn only by the renderer that made it.
    frame(*kept_.canvas, kept_.textures);
    frame(*whole_.canvas, whole_.textures);
    kept_.canvas->Draw();
    whole_.canvas->Draw();
    // SDL may hold render commands in a queue, and Pixel reads the surface directly, so both
    // queues are emptied before the comparison.
    SDL_RenderFlush(kept_.renderer);
    SDL_RenderFlush(whole_.renderer);
    int differ = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (kept_.Pixel(x, y) == whole_.Pixel(x, y)) continue;
        // Only the first difference is described, but the count goes on. With no difference
        // `first` keeps its former value.
        if (differ++ == 0) {
          first = "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(kept_.Pixel(x, y)) +
                  " instead of " + std::to_string(whole_.Pixel(x, y));
        }
      }
    }
    return differ;
  }

  std::int64_t keptDrawnPixels() const { return kept_.canvas->lastDrawnPixels(); }
  Target& kept() { return kept_; }

 private:
  Target kept_{true};
  Target whole_{false};
};

Rgb Grey(std::uint8_t alpha) { return {255, 255, 255, alpha}; }

SDL_FRect Box(float x, float y, float w, float h) { return {x, y, w, h}; }

SDL_FRect Natural(std::size_t picture, float x, float y) {
  return {x, y, static_cast<float>(kSizes[picture].w), static_cast<float>(kSizes[picture].h)};
}

// A table in small: a backdrop, a rack of still stones, a stone dragged
// across them (scaled, between whole pixels), a bobbing avatar, a text that
// changes, a panel that slides in over a dimmed table and stays, confetti
// turning as it falls, and two overlapping stones that swap their order.
void TableFrame(int n, FrameCanvas& canvas, const std::array<SDL_Texture*, kPictures>& t) {
  canvas.Copy(t[kBackdrop], nullptr, Natural(kBackdrop, 0, 0), Grey(255));
  for (int i = 0; i < 12; ++i) {
    canvas.Copy(t[kStone], nullptr, Natural(kStone, 20.0f + 19.0f * static_cast<float>(i), 150), Grey(255));
  }
  // Frames 2, 3, 6, 7 and so on exchange the two places while the tints stay with the drawing
  // order. The squares share 18 by 22 pixels, where a wrong order would show.
  const bool swapped = n % 4 >= 2;
  const SDL_FRect low = Natural(kGlass, 40, 40);
  const SDL_FRect high = Natural(kGlass, 52, 48);
  canvas.Copy(t[kGlass], nullptr, swapped ? high : low, {255, 200, 200, 255});
  canvas.Copy(t[kGlass], nullptr, swapped ? low : high, {200, 200, 255, 220});
  if (n >= 2 && n < 8) {
    const float x = 10.0f + 23.7f * static_cast<float>(n);
    const SDL_FRect dragged = Box(x, 141.3f + 0.6f * static_cast<float>(n), 21.5f, 31.1f);
    canvas.Copy(t[kStone], nullptr, dragged, {255, 240, 200, 255});
    canvas.Outline(dragged, {255, 214, 77, 255});
  }
  // The avatar moves by up to 3.3 pixels either way and rarely lands on a whole pixel, so its
  // edges are resampled from frame to frame.
  const float bob = std::sin(static_cast<float>(n) * 0.9f) * 3.3f;
  canvas.Copy(t[kGlass], nullptr, Box(270, 20.0f + bob, 33.0f, 33.0f), Grey(255));
  // The two texts are 56 and 40 pixels wide, so going from the wider to the narrower leaves 16
  // columns whose background has to come back.
  canvas.Copy(n % 3 == 0 ? t[kTextB] : t[kTextA], nullptr, Natural(n % 3 == 0 ? kTextB : kTextA, 262.5f, 58), Grey(255));
  if (n >= 5) {
    // The dimming is translucent and covers the whole screen, so a partial redraw has to lay it
    // over the changed places exactly once.
    canvas.Fill(Box(0, 0, kWidth, kHeight), {0, 0, 0, 120});
    // The slide is 51.75, 34.5 and 17.25 pixels in frames 5 to 7 and 0 from frame 8 on. Until then
    // the panel is also stretched slightly, from 90 x 60 to 91 x 60.5.
    const float slide = n < 8 ? static_cast<float>(8 - n) * 17.25f : 0.0f;
    const SDL_FRect panel = Natural(kPanel, 115, 70.0f - slide);
    const bool still = n >= 8;
    canvas.Copy(t[kPanel], nullptr, still ? panel : Box(panel.x, panel.y, 91.0f, 60.5f), Grey(230));
    canvas.Fill(Box(125, 110.0f - slide, 70, 10), {40, 90, 40, 255});
    canvas.Copy(t[kTextA], nullptr, Natural(kTextA, 140, 80.0f - slide), Grey(255));
  }
  // The pieces turn by 40 degrees and fall 9 pixels a frame. In frame 13 they are gone, and what
  // lay under their turned corners must be restored.
  if (n >= 9 && n < 13) {
    for (int i = 0; i < 6; ++i) {
      const SDL_FRect piece = Box(30.0f + 45.0f * static_cast<float>(i), static_cast<float>(n * 9 + i * 5), 9, 5);
      canvas.CopyTurned(t[kSpark], piece, static_cast<double>(n * 40 + i * 25), {250, 204, 40, 255});
    }
  }
}

TEST_F(FrameCanvasTest, ChangedFramesMatchAWholeRedrawPixelForPixel) {
  // The frames must run in order on the same pair of targets, because each is drawn as a change
  // from the one before. Sixteen cover the drag, the slide, the landing and the end of the
  // confetti.
  for (int n = 0; n < 16; ++n) {
    std::string first;
    EXPECT_EQ(DrawAndCompare([n](FrameCanvas& c, const auto& t) { TableFrame(n, c, t); }, first), 0)
        << "frame " << n << ", first " << first;
  }
}

TEST_F(FrameCanvasTest, AFrameLikeTheLastDrawsNothingAndASmallChangeLittle) {
  const auto still = [](FrameCanvas& c, const auto& t) { TableFrame(9, c, t); };
  std::string first;
  ASSERT_EQ(DrawAndCompare(still, first), 0) << first;
  EXPECT_EQ(keptDrawnPixels(), std::int64_t{kWidth} * kHeight) << "the first frame is drawn whole";
  ASSERT_EQ(DrawAndCompare(still, first), 0) << first;
  // The same calls with the same values must add no drawing, even with a translucent layer and
  // turned pieces in the frame.
  EXPECT_EQ(keptDrawnPixels(), 0);
  // One rack stone moves a pixel.
  const auto moved = [](FrameCanvas& c, const auto& t) {
    TableFrame(9, c, t);
    // Frame 9 is repeated in full and one stone is added on top, a pixel to the right of the
    // rack's first. The change covers 18 x 26, or 468 pixels, well under the limit of 6400 checked
    // below.
    c.Copy(t[kStone], nullptr, Natural(kStone, 21, 150), Grey(255));
  };
  ASSERT_EQ(DrawAndCompare(moved, first), 0) << first;
  EXPECT_GT(keptDrawnPixels(), 0);
  EXPECT_LT(keptDrawnPixels(), std::int64_t{kWidth} * kHeight / 10);
}

TEST_F(FrameCanvasTest, AForgottenPictureIsDrawnWhole) {
  const auto frame = [](FrameCanvas& c, const auto& t) { TableFrame(3, c, t); };
  std::string first;
  ASSERT_EQ(DrawAndCompare(frame, first), 0) << first;
  // Something else drew over the picture, as a bare frame or a lost window
  // surface would.
  SDL_SetRenderDrawColor(kept().renderer, 1, 2, 3, 255);
  SDL_RenderClear(kept().renderer);
  // The frame that follows equals the last one, so without this call the canvas would find nothing
  // to draw and the cleared colour would stay.
  kept().canvas->Forget();
  ASSERT_EQ(DrawAndCompare(frame, first), 0) << first;
  EXPECT_EQ(keptDrawnPixels(), std::int64_t{kWidth} * kHeight);
}

// Frames of random items, each frame changing a few of the last one's:
// moved, rescaled, recoloured, dropped, added, or swapped in order.
TEST_F(FrameCanvasTest, RandomChangesMatchAWholeRedrawPixelForPixel) {
  // Kinds 0 to 4 are copies at natural size on whole pixels, 5 a fill, 6 an outline, 7 a turned
  // copy, 8 a scaled copy of a part and 9 a scaled copy of the whole picture. Only kind 7 uses
  // `degrees`.
  struct Drawn {
    int kind;
    std::size_t picture;
    SDL_FRect where;
    Rgb colour;
    double degrees;
  };
  // The fixed seed repeats the same run on each start. The distributions are left to the standard
  // library, so another library may give other items.
  std::mt19937 random(2024);
  const auto between = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  const auto make = [&]() {
    Drawn item{};
    item.kind = std::uniform_int_distribution<int>(0, 9)(random);
    item.picture = static_cast<std::size_t>(std::uniform_int_distribution<int>(1, kPictures - 1)(random));
    const PictureSize& size = kSizes[item.picture];
    const bool natural = item.kind < 5;
    // Positions start at -20 and reach the far edge, so items also hang over the borders or lie
    // almost outside.
    const float x = natural ? std::round(between(-20, kWidth)) : between(-20, kWidth);
    const float y = natural ? std::round(between(-20, kHeight)) : between(-20, kHeight);
    // Widths and heights from -8 up include empty and negative boxes, which both canvases must
    // treat alike.
    item.where = natural ? Box(x, y, static_cast<float>(size.w), static_cast<float>(size.h))
                         : Box(x, y, between(-8, 80), between(-8, 60));
    item.colour = {static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(random() % 256),
                   static_cast<std::uint8_t>(random() % 256),
                   static_cast<std::uint8_t>(random() % 2 ? 255 : random() % 256)};
    item.degrees = between(0, 360);
    return item;
  };
  std::vector<Drawn> items;
  for (int i = 0; i < 40; ++i) items.push_back(make());
  for (int n = 0; n < 120; ++n) {
    // Zero changes is a valid draw too: the frame then repeats the last one.
    const int changes = std::uniform_int_distribution<int>(0, 4)(random);
    // The test for emptiness comes before each change, as an erase may have taken the last item
    // and the modulo below would divide by zero.
    for (int c = 0; c < changes && !items.empty(); ++c) {
      const std::size_t at = random() % items.size();
      switch (random() % 5) {
        case 0:
          // The shift is fractional, so a natural-size copy that began on whole pixels ends up
          // between them.
          items[at].where.x += between(-6, 6);
          items[at].where.y += between(-6, 6);
          break;
        case 1:
          items[at] = make();
          break;
        case 2:
          // Erasing and inserting shift the later items in the list without changing them, so the
          // canvas meets the same items at other positions in its order.
          items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        case 3:
          items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), make());
          break;
        default:
          // The last item swaps with the first. A single item swaps with itself and nothing
          // changes.
          std::swap(items[at], items[(at + 1) % items.size()]);
          break;
      }
    }
    const auto frame = [&items](FrameCanvas& canvas, const std::array<SDL_Texture*, kPictures>& t) {
      canvas.Copy(t[kBackdrop], nullptr, Natural(kBackdrop, 0, 0), Grey(255));
      for (const Drawn& item : items) {
        if (item.kind == 5) {
          canvas.Fill(item.where, item.colour);
        } else if (item.kind == 6) {
          canvas.Outline(item.where, item.colour);
        } else if (item.kind == 7) {
          canvas.CopyTurned(t[item.picture], item.where, item.degrees, item.colour);
        } else {
          // The part leaves out the first and last columns and the top row: for the 18 x 26 stone
          // it is 16 x 25 pixels from 1,1.
          const SDL_Rect part{1, 1, kSizes[item.picture].w - 2, kSizes[item.picture].h - 1};
          canvas.Copy(t[item.picture], item.kind == 8 ? &part : nullptr, item.where, item.colour);
        }
      }
    };
    std::string first;
    // A mismatch ends the test here, because later kept pictures would build on the wrong one.
    ASSERT_EQ(DrawAndCompare(frame, first), 0) << "frame " << n << ", first " << first;
  }
}

TEST_F(FrameCanvasTest, ScreenWithoutBackdropIsFilledAndKept) {
  const auto frame = [](int n) {
    return [n](FrameCanvas& canvas, const std::array<SDL_Texture*, kPictures>& t) {
      // The fill takes the backdrop's place under the panel's soft edges. As the panel moves one
      // pixel right each frame, the column it leaves must return to this colour.
      canvas.FillScreen({12, 52, 36, 255});
      canvas.Copy(t[kPanel], nullptr, Natural(kPanel, 10.0f + static_cast<float>(n), 20), Grey(255));
    };
  };
  for (int n = 0; n < 4; ++n) {
    std::string first;
    ASSERT_EQ(DrawAndCompare(frame(n), first), 0) << "frame " << n << ", first " << first;
  }
}

}  // namespace
}  // namespace platform::desktop
