#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/desktop/art_library.h"
#include "platform/desktop/art_plan.h"

namespace platform::desktop {
namespace {

// Pictures drawn into a window-less software renderer, read back exactly.
class ArtLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // A folder of pictures of the test's own.
  std::string Folder() {
    if (folder_.empty()) {
      folder_ = std::filesystem::temp_directory_path() / ("okey-art-" + std::to_string(::getpid()));
      std::filesystem::create_directories(folder_);
    }
    return folder_.string();
  }
  void WriteSvg(const std::string& name, const std::string& text) {
    std::ofstream(std::filesystem::path(Folder()) / (name + ".svg")) << text;
  }

  // The texture's pixels, as drawn (ARGB, alpha 255 for opaque pictures).
  std::vector<std::uint32_t> Pixels(const Art& art) {
    EXPECT_TRUE(art);
    if (!art) return {};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(art.texture, &mode);
    SDL_SetTextureBlendMode(art.texture, SDL_BLENDMODE_NONE);
    const SDL_Rect where{0, 0, art.textureW, art.textureH};
    SDL_RenderCopy(renderer_, art.texture, nullptr, &where);
    SDL_SetTextureBlendMode(art.texture, mode);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(art.textureW) * art.textureH);
    SDL_RenderReadPixels(renderer_, &where, SDL_PIXELFORMAT_ARGB8888, pixels.data(), art.textureW * 4);
    return pixels;
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::filesystem::path folder_;
};

// A picture at its exact size.
ArtRequest Request(const std::string& art, int w, int h) {
  ArtRequest request;
  request.art = art;
  request.width = w;
  request.height = h;
  request.exactSize = true;
  return request;
}

ArtRequest Framed(ArtRequest request, int corner) {
  request.corner = corner;
  return request;
}

ArtRequest Shadowed(ArtRequest request) {
  request.shadow = true;
  return request;
}

ArtRequest Opaque(ArtRequest request) {
  request.opaque = true;
  return request;
}

// What a first view asks for: a felt with its grain, a rack, frames,
// shadowed tiles with a text and a mark, the same picture at two sizes.
std::vector<ArtRequest> FirstViewRequests() {
  ArtRequest numbered = Shadowed(Request("stone", 40, 54));
  numbered.text = "12";
  numbered.textColour = {200, 30, 30, 255};
  numbered.mark = "okeyMark";
  ArtRequest fake = Shadowed(Request("stone", 40, 54));
  fake.mark = "fakeOkeyMark";
  return {Opaque(Request("background3Mt", 240, 135)), Shadowed(Request("rack", 200, 31)),
          Framed(Request("plate", 200, 110), 11),     Framed(Request("plate", 80, 33), 6),
          numbered,                                    fake,
          Framed(Request("panelFrame", 120, 95), 9),   Request("button", 53, 47)};
}

TEST_F(ArtLibraryTest, PicturesDrawnSideBySideAreThePicturesDrawnOneByOne) {
  ArtLibrary oneByOne(renderer_, ArtLibrary::DefaultDirectory());
  std::vector<std::vector<std::uint32_t>> expected;
  for (const ArtRequest& request : FirstViewRequests()) expected.push_back(Pixels(oneByOne.Get(request)));

  ArtLibrary gathered(renderer_, ArtLibrary::DefaultDirectory());
  gathered.Gather();
  for (const ArtRequest& request : FirstViewRequests()) {
    EXPECT_FALSE(gathered.Get(request)) << request.art << " drawn while only noted";
  }
  EXPECT_EQ(gathered.textureCount(), 0u);
  ASSERT_TRUE(gathered.DrawGathered());
  EXPECT_EQ(gathered.textureCount(), expected.size());
  const std::vector<ArtRequest> requests = FirstViewRequests();
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(Pixels(gathered.Get(requests[i])), expected[i]) << requests[i].art << " " << requests[i].width;
  }
  // Nothing new: no second pass, and what is asked for next is drawn at once.
  gathered.Gather();
  EXPECT_TRUE(gathered.Get(requests[0]));
  EXPECT_FALSE(gathered.DrawGathered());
  EXPECT_TRUE(gathered.Get(Request("button", 30, 30)));
}

TEST_F(ArtLibraryTest, PreparedPicturesAreThePicturesDrawnWhenAsked) {
  ArtLibrary oneByOne(renderer_, ArtLibrary::DefaultDirectory());
  const std::vector<ArtRequest> requests = FirstViewRequests();
  std::vector<std::vector<std::uint32_t>> expected;
  for (const ArtRequest& request : requests) expected.push_back(Pixels(oneByOne.Get(request)));

  // Taken one by one, and taken by a frame that gathers them (the last one
  // left out of the preparation, to be drawn then).
  ArtLibrary asked(nullptr, ArtLibrary::DefaultDirectory());
  asked.Prepare(requests);
  asked.SetRenderer(renderer_);
  ArtLibrary gathered(renderer_, ArtLibrary::DefaultDirectory());
  gathered.Prepare({requests.begin(), requests.end() - 1});
  gathered.Gather();
  for (const ArtRequest& request : requests) EXPECT_FALSE(gathered.Get(request));
  ASSERT_TRUE(gathered.DrawGathered());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(Pixels(asked.Get(requests[i])), expected[i]) << requests[i].art << " " << requests[i].width;
    EXPECT_EQ(Pixels(gathered.Get(requests[i])), expected[i]) << requests[i].art << " " << requests[i].width;
  }
  EXPECT_EQ(asked.textureCount(), requests.size());
  EXPECT_EQ(gathered.textureCount(), requests.size());
}

// Frames as the window paints them: a pass that gathers, the pictures
// drawn, a pass with them.
void PaintFrame(ArtLibrary& art, const std::vector<ArtRequest>& pictures) {
  art.Gather();
  for (const ArtRequest& picture : pictures) art.Get(picture);
  art.DrawGathered();
  for (const ArtRequest& picture : pictures) art.Get(picture);
}

TEST_F(ArtLibraryTest, OnlyPicturesOfWhatLiesStillAreRecordedAsDrawn) {
  ArtLibrary art(renderer_, ArtLibrary::DefaultDirectory());
  art.Get(Request("button", 40, 35));
  art.RecordDrawn(true);
  const ArtRequest plate = Framed(Request("plate", 200, 110), 11);
  art.Get(plate);
  ArtRequest moving = Request("stone", 40, 54);
  moving.exactSize = false;
  const ArtRequest rack = Shadowed(Request("rack", 200, 31));
  // A panel growing in takes a new size every frame.
  PaintFrame(art, {rack, moving, Request("panelFrame", 100, 80), Request("noSuchPicture", 40, 35)});
  PaintFrame(art, {rack, moving, plate, Request("button", 40, 35), Request("panelFrame", 120, 95)});
  const std::vector<ArtRequest> still = art.recorded();
  ASSERT_EQ(still.size(), 2u);
  EXPECT_EQ(still[0].art, "plate");
  EXPECT_EQ(still[0].corner, 11);
  EXPECT_EQ(still[1].art, "rack");
  EXPECT_TRUE(still[1].shadow);
  art.RecordDrawn(false);
  PaintFrame(art, {rack, Request("button", 20, 17)});
  EXPECT_TRUE(art.recorded().empty());
}

TEST_F(ArtLibraryTest, APlanReadsBackAsWrittenAndADamagedOneAsNone) {
  const std::filesystem::path file = std::filesystem::path(Folder()) / "plan.json";
  std::vector<ArtRequest> written = FirstViewRequests();
  written[0].text = "Çıkış";
  ASSERT_TRUE(WriteArtPlan(file, written));
  const std::vector<ArtRequest> read = ReadArtPlan(file);
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].art, written[i].art);
    EXPECT_EQ(read[i].text, written[i].text);
    EXPECT_EQ(read[i].textColour, written[i].textColour);
    EXPECT_EQ(read[i].mark, written[i].mark);
    EXPECT_EQ(read[i].width, written[i].width);
    EXPECT_EQ(read[i].height, written[i].height);
    EXPECT_EQ(read[i].corner, written[i].corner);
    EXPECT_EQ(read[i].opaque, written[i].opaque);
    EXPECT_EQ(read[i].shadow, written[i].shadow);
    EXPECT_TRUE(read[i].exactSize);
  }
  const std::string entry =
      R"({"art":"button","text":"","textColour":[0,0,0,255],"mark":"","width":W,"height":20,"corner":0,"opaque":false,"shadow":false})";
  const auto withWidth = [&](const std::string& width) {
    std::string text = entry;
    return text.replace(text.find('W'), 1, width);
  };
  std::string tooMany = "[";
  for (int i = 0; i < 300; ++i) tooMany += (i ? "," : "") + withWidth("20");
  tooMany += "]";
  for (const std::string& damaged :
       {std::string("not json"), std::string("{}"), "[" + withWidth("20") + ",{\"art\":\"button\"}]",
        "[" + withWidth("0") + "]", "[" + withWidth("100000") + "]", "[" + withWidth("\"wide\"") + "]", tooMany}) {
    std::ofstream(file) << damaged;
    EXPECT_TRUE(ReadArtPlan(file).empty()) << damaged.substr(0, 80);
  }
  EXPECT_TRUE(ReadArtPlan(file.string() + "-missing").empty());
  // A name that is no plain picture name reads, but the library draws nothing of it.
  std::ofstream(file) << "[" << withWidth("20").replace(8, 6, "../assets/button") << "]";
  ASSERT_EQ(ReadArtPlan(file).size(), 1u);
  ArtLibrary art(renderer_, ArtLibrary::DefaultDirectory());
  art.Prepare(ReadArtPlan(file));
  EXPECT_FALSE(art.Get(ReadArtPlan(file)[0]));
}

TEST_F(ArtLibraryTest, MissingPicturesAreNotNotedAndGiveNothing) {
  ArtLibrary art(renderer_, ArtLibrary::DefaultDirectory());
  art.Gather();
  EXPECT_FALSE(art.Get(Request("noSuchPicture", 10, 10)));
  EXPECT_FALSE(art.Get(Request("../assets/button", 10, 10)));
  EXPECT_FALSE(art.Get(Request("button", 0, 10)));
  EXPECT_FALSE(art.DrawGathered());
}

// A white square of 8 units wears a tile of 4 units whose top left unit is
// black: the black squares fall every 4 units from the square's top left,
// at the scale the square is drawn at.
TEST_F(ArtLibraryTest, ATileIsRepeatedOverItsElementAtThePicturesScale) {
  WriteSvg("dots", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4" width="4" height="4">
  <rect width="1" height="1"/></svg>)");
  WriteSvg("square", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8" preserveAspectRatio="xMidYMid slice">
  <rect width="8" height="8" fill="#000"/>
  <rect id="tiled-dots" x="0" y="0" width="8" height="8" fill="#fff"/></svg>)");
  ArtLibrary art(renderer_, Folder());
  // Twice the square's own size: a tile of 8 pixels with a black 2 x 2 at its top left.
  const std::vector<std::uint32_t> pixels = Pixels(art.Get(Opaque(Request("square", 16, 16))));
  ASSERT_EQ(pixels.size(), 256u);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool dot = x % 8 < 2 && y % 8 < 2;
      EXPECT_EQ(pixels[y * 16 + x] & 0xFFFFFF, dot ? 0x000000u : 0xFFFFFFu) << x << "," << y;
    }
  }
  // Wider than the square: it is scaled to the width (x3) and its middle
  // shown, so the tiles start 6 pixels above the top.
  const std::vector<std::uint32_t> wide = Pixels(art.Get(Opaque(Request("square", 24, 12))));
  ASSERT_EQ(wide.size(), 288u);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 24; ++x) {
      const bool dot = x % 12 < 3 && (y + 6) % 12 < 3;
      EXPECT_EQ(wide[y * 24 + x] & 0xFFFFFF, dot ? 0x000000u : 0xFFFFFFu) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace platform::desktop
