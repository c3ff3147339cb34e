#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>

#include "platform/desktop/font_cache.h"

namespace {

// The window's texts are drawn with the font FindFont picks: it must have a
// glyph for every Turkish letter, or names and messages show boxes.
TEST(DesktopFontTest, TheFontHasEveryTurkishLetter) {
  const std::string file = platform::desktop::FontCache::FindFont();
  ASSERT_FALSE(file.empty()) << "no font found";
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(file.c_str(), 24);
  ASSERT_NE(font, nullptr);
  for (const Uint32 letter : {0x00C7u, 0x00E7u, 0x011Eu, 0x011Fu, 0x0130u, 0x0131u, 0x00D6u, 0x00F6u, 0x015Eu,
                              0x015Fu, 0x00DCu, 0x00FCu}) {
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << "missing U+" << std::hex << letter;
  }
  // The UTF-8 text as the game stores it: each letter one glyph, so the
  // Turkish word is as wide as the same count of ASCII letters would allow.
  int turkish = 0;
  int ascii = 0;
  int height = 0;
  ASSERT_EQ(TTF_SizeUTF8(font, "ĞÜŞİÖÇ", &turkish, &height), 0);
  ASSERT_EQ(TTF_SizeUTF8(font, "GUSIOC", &ascii, &height), 0);
  EXPECT_GT(turkish, 0);
  EXPECT_LT(turkish, ascii * 3 / 2);
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace
