// The window draws only what changed since its last frame. Through the
// bet panel, a deal whose stones fly to the racks, the breathing avatars,
// the settings and names panels sliding in, a name being typed, and
// confetti and fireworks over it all, its
// picture must stay, pixel for pixel, the one a whole redraw gives: two
// software renderers paint the same game side by side, one keeping its
// picture, one drawing every frame whole.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/particles.h"
#include "platform/core/scene.h"
#include "platform/desktop/art_library.h"
#include "platform/desktop/font_cache.h"
#include "platform/desktop/frame_painter.h"
#include "platform/store/memory_preferences.h"
#include "platform/store/player_prefs.h"
#include "scenes/game_panels_scene.h"
#include "scenes/game_scene.h"
#include "scenes/table_scene.h"
#include "ui/button_control.h"
#include "ui/settings_control.h"

namespace okey {
namespace {

using platform::desktop::ArtLibrary;
using platform::desktop::FontCache;
using platform::desktop::FramePainter;

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr platform::Rgb kClear{12, 52, 36, 255};

// A software renderer into pixels of its own, with its own pictures and
// texts, as a window has.
struct Painting {
  explicit Painting(bool keepsPicture) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return;
    fonts = std::make_unique<FontCache>(renderer, FontCache::FindFont(), FontCache::FindBoldFont());
    art = std::make_unique<ArtLibrary>(renderer, ArtLibrary::DefaultDirectory());
    painter = std::make_unique<FramePainter>(renderer, *fonts, *art, keepsPicture);
  }
  ~Painting() {
    painter.reset();
    art.reset();
    fonts.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;

  const std::uint32_t* Row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface->pitch);
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<FontCache> fonts;
  std::unique_ptr<ArtLibrary> art;
  std::unique_ptr<FramePainter> painter;
};

class IncrementalFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    ttf_ = true;
    platform::PlayerPrefs::Install(&store_);
    kept_ = std::make_unique<Painting>(true);
    whole_ = std::make_unique<Painting>(false);
    ASSERT_TRUE(kept_->painter && whole_->painter) << SDL_GetError();
    engine_ = std::make_unique<platform::Engine>(7);
    engine_->SetScreenSize(kWidth, kHeight);
    RegisterDrawnGameScenes(*engine_);
    engine_->LoadScene(kTableSceneIndex);
    engine_->activeScene()->StartPending();
  }
  void TearDown() override {
    if (engine_ && engine_->activeScene()) engine_->activeScene()->Unload();
    engine_.reset();
    kept_.reset();
    whole_.reset();
    platform::PlayerPrefs::Install(nullptr);
    if (ttf_) TTF_Quit();
  }

  // Plays `frames` game frames, painting each on both renderers; a frame
  // whose pictures differ fails the test, named by `what`.
  void Play(int frames, const std::string& what) {
    for (int i = 0; i < frames; ++i) {
      engine_->Frame(kFrameSeconds);
      kept_->painter->Paint(*engine_, kClear);
      whole_->painter->Paint(*engine_, kClear);
      SDL_RenderFlush(kept_->renderer);
      SDL_RenderFlush(whole_->renderer);
      ++frames_;
      const std::int64_t drawn = kept_->painter->canvas().lastDrawnPixels();
      if (drawn < std::int64_t{kWidth} * kHeight / 2) ++smallFrames_;
      ASSERT_EQ(DifferingPixels(), 0) << what << ", frame " << i << ": " << firstDifference_;
    }
  }

  int DifferingPixels() {
    int differ = 0;
    for (int y = 0; y < kHeight; ++y) {
      const std::uint32_t* kept = kept_->Row(y);
      const std::uint32_t* whole = whole_->Row(y);
      if (std::memcmp(kept, whole, sizeof(std::uint32_t) * kWidth) == 0) continue;
      for (int x = 0; x < kWidth; ++x) {
        if ((kept[x] & 0xFFFFFFu) == (whole[x] & 0xFFFFFFu)) continue;
        if (differ++ == 0) firstDifference_ = "first at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
    return differ;
  }

  platform::Engine& engine() { return *engine_; }

  int frames_ = 0;
  int smallFrames_ = 0;

 private:
  bool ttf_ = false;
  platform::MemoryPreferences store_;
  std::unique_ptr<Painting> kept_;
  std::unique_ptr<Painting> whole_;
  std::unique_ptr<platform::Engine> engine_;
  std::string firstDifference_;
};

TEST_F(IncrementalFrameTest, EveryFrameOfAGameMatchesAWholeRedraw) {
  Play(40, "the bet panel");
  StartMatchNow();
  Play(200, "the deal");
  ButtonControl::buttonControl->settingsBtn1Click();
  Play(40, "the settings panel");
  ButtonControl::buttonControl->namesBtnClick();
  Play(30, "the names panel");
  SettingsControl& settings = *SettingsControl::settingsControl;
  settings.inputPlayerName[1]->Click();
  for (const char* name : {"A", "Ay", "Ayş", "Ayşe"}) {
    settings.inputPlayerName[1]->SetText(name);
    Play(3, std::string("typing ") + name);
  }
  settings.inputPlayerName[1]->EndEdit();
  Play(20, "the typed name");
  for (const auto kind : {platform::ParticleSystem::Kind::Confetti, platform::ParticleSystem::Kind::Fireworks}) {
    auto& effect = engine().activeScene()->CreateObject("effect").AddComponent<platform::ParticleSystem>();
    effect.kind = kind;
    effect.Play();
  }
  Play(90, "confetti and fireworks");
  // The picture was kept and changed in part: most frames drew less than
  // half the screen.
  EXPECT_GT(smallFrames_, frames_ / 2);
}

}  // namespace
}  // namespace okey
