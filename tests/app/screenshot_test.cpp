// Runs the built game in a virtual X display, lets it deal a hand, and
// checks the screenshot's pixels against the table state written with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/png_picture.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "scenes/table_looks.h"
#include "table/stone.h"

namespace okey {
namespace {

using nlohmann::json;
using platform::Vector3;
using test_support::Picture;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The deal lays the rack out 0.5 s in and its stones land within a second.
constexpr double kSecondsOfPlay = 3.0;
// Far more than a run takes even under the sanitizers.
constexpr int kRunLimitSeconds = 120;

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

struct GameRun {
  Picture picture;
  json state;
};

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const bool xvfb = OnPath("xvfb-run") && OnPath("Xvfb");
    if (!xvfb && std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display and no xvfb-run";
    dir_ = std::filesystem::temp_directory_path() / ("okey-screenshot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const std::string png = (dir_ / "table.png").string();
    const std::string state = (dir_ / "table.json").string();
    // A fresh preferences store: a first run with the default bet. Leak
    // checks belong to the game's own tests; here the system libraries that
    // SDL starts (D-Bus among them) keep allocations to the end and would
    // fail the run.
    std::string command = "XDG_DATA_HOME='" + (dir_ / "data").string() + "' ASAN_OPTIONS=detect_leaks=0 ";
    // Test programs run side by side: each looks for a free display from
    // its own starting number.
    if (xvfb) {
      command += "xvfb-run -a -n " + std::to_string(100 + ::getpid() % 800) + " -s '-screen 0 1920x1080x24' ";
    }
    // A game that never gets to its screenshot is stopped, inside xvfb-run
    // so that the virtual display is taken down with it.
    command += std::string("timeout -k 5 ") + std::to_string(kRunLimitSeconds) + " '" + OKEY_BINARY +
               "' --software --size " + std::to_string(kWidth) + "x" +
               std::to_string(kHeight) + " --new-match --after " + std::to_string(kSecondsOfPlay) +
               " --screenshot '" + png + "' --state '" + state + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    auto picture = test_support::ReadPng(png);
    ASSERT_TRUE(picture) << "not a screenshot PNG: " << png;
    run_.picture = std::move(*picture);
    std::ifstream in(state);
    run_.state = json::parse(in);
    ASSERT_EQ(run_.picture.width, kWidth);
    ASSERT_EQ(run_.picture.height, kHeight);

    // The test's own camera, set up as the game's was when it drew.
    engine_.SetScreenSize(kWidth, kHeight);
    const json& camera = run_.state.at("camera");
    const json& at = camera.at("position");
    cameraObject_.transform().SetPosition({at[0].get<float>(), at[1].get<float>(), at[2].get<float>()});
    camera_.fieldOfView = camera.at("fieldOfView").get<float>();
  }

  void TearDown() override {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // The picture's pixel at the screen point (origin bottom left) of `world`.
  Picture::Pixel PixelAt(const Vector3& world, float dx = 0, float dy = 0) const {
    const Vector3 screen = camera_.WorldToScreenPoint(world);
    const int x = static_cast<int>(std::lround(screen.x + dx));
    const int y = kHeight - 1 - static_cast<int>(std::lround(screen.y + dy));
    return run_.picture.At(x, y);
  }

  // Pixels inside the stone's tile (its outline left out) within
  // `tolerance` of `colour`, per channel.
  int CountInTile(const Vector3& centre, platform::Rgb colour, int tolerance = 30) const {
    const Vector3 low = camera_.WorldToScreenPoint(centre - Vector3{0.45f, 0.6f, 0.0f});
    const Vector3 high = camera_.WorldToScreenPoint(centre + Vector3{0.45f, 0.6f, 0.0f});
    int count = 0;
    for (int x = static_cast<int>(low.x) + 3; x < static_cast<int>(high.x) - 3; ++x) {
      for (int y = static_cast<int>(low.y) + 3; y < static_cast<int>(high.y) - 3; ++y) {
        const Picture::Pixel p = run_.picture.At(x, kHeight - 1 - y);
        if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
            std::abs(p.b - colour.b) <= tolerance) {
          ++count;
        }
      }
    }
    return count;
  }

  // Pixels inside the tile (its outline left out).
  int TileInterior(const Vector3& centre) const {
    const Vector3 low = camera_.WorldToScreenPoint(centre - Vector3{0.45f, 0.6f, 0.0f});
    const Vector3 high = camera_.WorldToScreenPoint(centre + Vector3{0.45f, 0.6f, 0.0f});
    const int w = static_cast<int>(high.x) - 3 - (static_cast<int>(low.x) + 3);
    const int h = static_cast<int>(high.y) - 3 - (static_cast<int>(low.y) + 3);
    return w * h;
  }

  // A 2D image drawn over some of the stone's tile.
  bool UnderUi(const Vector3& centre) const {
    const Vector3 low = camera_.WorldToScreenPoint(centre - Vector3{0.45f, 0.6f, 0.0f});
    const Vector3 high = camera_.WorldToScreenPoint(centre + Vector3{0.45f, 0.6f, 0.0f});
    for (const json& rect : run_.state.at("uiImages")) {
      const float x = rect[0], y = rect[1], w = rect[2], h = rect[3];
      if (x < high.x && low.x < x + w && y < high.y && low.y < y + h) return true;
    }
    return false;
  }

  std::filesystem::path dir_;
  GameRun run_;
  platform::Engine engine_;
  platform::Scene scene_{0};
  platform::GameObject& cameraObject_ = scene_.CreateObject("Main Camera");
  platform::Camera& camera_ = cameraObject_.AddComponent<platform::Camera>();
};

// The fake okey's mark is a green flower.
constexpr platform::Rgb kFakeOkeyPetals{31, 122, 70, 255};

// A stone's face is ivory, lit yellow while highlighted; its back a
// darker beige.
enum class Surface { Face, HighlightedFace, Back };

void ExpectSurface(const Picture::Pixel& p, Surface surface, const std::string& what) {
  EXPECT_GE(p.r, p.g) << what;
  EXPECT_GE(p.g, p.b) << what;
  switch (surface) {
    case Surface::Face:
      EXPECT_GT(p.b, 185) << what << ": not an ivory face";
      EXPECT_LT(p.r - p.b, 45) << what << ": not an ivory face";
      break;
    case Surface::HighlightedFace:
      EXPECT_GT(p.r, 230) << what;
      EXPECT_LT(p.b, p.g - 40) << what << ": not a highlighted face";
      break;
    case Surface::Back:
      EXPECT_GT(p.r, 170) << what;
      EXPECT_LT(p.b, 180) << what << ": not a stone's back";
      break;
  }
}

Vector3 PositionOf(const json& stone) {
  const json& p = stone.at("position");
  return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

TEST_F(ScreenshotTest, RackStonesShowTheirFaceAndNumberInTheirColour) {
  int checked = 0;
  for (const char* row : {"player1istakaTop", "player1istakaBottom"}) {
    for (const json& stone : run_.state.at("table").at("lists").at(row)) {
      if (stone.at("id").is_null()) continue;
      const Vector3 at = PositionOf(stone);
      if (UnderUi(at)) continue;
      const std::string tag = stone.at("tag");
      const bool turnedOkey = tag == kOk && stone.at("rotation")[1].get<float>() == 180.0f;
      const std::string what = stone.at("name").get<std::string>() + " " + tag + " on " + row;
      // Low on the face, under the number.
      const Vector3 corner = camera_.WorldToScreenPoint(at - Vector3{0.45f, 0.6f, 0.0f});
      const Vector3 centre = camera_.WorldToScreenPoint(at);
      const Picture::Pixel face = PixelAt(at, (corner.x - centre.x) * 0.8f, (corner.y - centre.y) * 0.8f);
      if (turnedOkey) {
        // The rack keeps its okey turned over, with the okey's mark on it.
        ExpectSurface(face, Surface::Back, what);
        EXPECT_GT(CountInTile(at, kOkeyMarkColour), 20) << what;
      } else if (CountInTile(at, kFakeOkeyPetals) > 30) {
        // A fake okey takes the okey's number and colour but shows its own
        // mark in place of a number.
        ExpectSurface(face, Surface::Face, what);
      } else if (tag != kOk) {
        ExpectSurface(face, stone.at("highlight").get<bool>() ? Surface::HighlightedFace : Surface::Face, what);
        const int own = CountInTile(at, StoneColour(tag));
        EXPECT_GT(own, 30) << what << ": its number is not drawn in its colour";
        for (const char* other : kColours) {
          if (tag != other) {
            EXPECT_LT(CountInTile(at, StoneColour(other)), own / 4) << what << " shows " << other;
          }
        }
      }
      ++checked;
    }
  }
  // The human is dealt 21 or 22 stones; a name plate may hide a few.
  EXPECT_GE(checked, 15);
}

TEST_F(ScreenshotTest, PileShowsAPlainBack) {
  const json& pile = run_.state.at("table").at("lists").at("stones");
  ASSERT_FALSE(pile.empty());
  const Vector3 front = PositionOf(pile.front());
  ExpectSurface(PixelAt(front, 0, -10), Surface::Back, "the pile's front stone");
  // No number, colour or okey mark shows through.
  int marked = CountInTile(front, kOkeyMarkColour);
  for (const char* colour : kColours) marked += CountInTile(front, StoneColour(colour));
  EXPECT_LT(marked, TileInterior(front) / 100) << "the pile's front stone shows more than its back";
}

TEST_F(ScreenshotTest, TableSurfaceShowsBetweenRackAndPile) {
  // Nothing of the table lies there at the start of a hand: the rack ends
  // below, the pile begins above, and the meld rows leave the middle free.
  const Picture::Pixel felt = PixelAt({0.0f, 1.2f, 0.0f});
  EXPECT_GT(felt.g, felt.r + 30) << "the table between rack and pile is not its green felt";
  EXPECT_GT(felt.g, felt.b + 10) << "the table between rack and pile is not its green felt";
}

}  // namespace
}  // namespace okey
