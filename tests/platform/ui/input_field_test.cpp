/*
 * Checks how text is cut to a limit counted in UTF-16 units, and how an input field applies that
 * limit and reports its edits. The fixture's listeners record change and end-of-edit events in two
 * lists, so a test can tell a silent or refused edit from a reported one. Typing needs a click
 * first, which gives the field the focus; EndEdit takes it away.
 */
#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui_scene.h"
#include "platform/ui/utf16.h"

namespace platform {
namespace {

using testing::UiSceneTest;

const std::string kTurkish = "ğüşiöçİ";  // 7 units, 13 bytes
const std::string kGrin = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair

// A character is kept whole or dropped whole. In "ab", emoji, "c" the letters use 2 units and the
// pair 2 more, so a limit of 3 stops after "ab" and a limit of 4 keeps the emoji.
TEST(Utf16, CutsKeepWholeCharactersWithinTheUnitLimit) {
  struct Case {
    std::string text;
    int limit;
    std::string cut;
  };
  const std::vector<Case> cases = {
      {kTurkish, 7, kTurkish},
      {kTurkish, 4, "ğüşi"},
      {kTurkish, 6, "ğüşiöç"},
      {kTurkish, 0, ""},
      {"ab" + kGrin + "c", 4, "ab" + kGrin},
      {"ab" + kGrin + "c", 3, "ab"},  // the pair would be split
      {"ab" + kGrin + "c", 5, "ab" + kGrin + "c"},
      {"a\xE2\x82", 3, "a\xE2\x82"},  // a broken sequence: each byte one unit
      {"a\xE2\x82", 2, "a\xE2"},
      {"\xED\xA0\x80", 1, "\xED"},  // an encoded surrogate is no character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CutToUtf16Units(c.text, c.limit), c.cut) << c.text << " to " << c.limit;
  }
  EXPECT_EQ(Utf16Length(kTurkish), 7);
  EXPECT_EQ(Utf16Length("ab" + kGrin), 4);
  EXPECT_EQ(Utf16Length("€"), 1);
}

class InputFieldTest : public UiSceneTest {
 protected:
  InputFieldTest() : field(Element("name", nullptr, {}, {300.0f, 50.0f}).AddComponent<InputField>()) {
    field.onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
    field.onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
  }

  InputField& field;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, CharacterLimitCutsTurkishTextByCharactersNotBytes) {
  field.characterLimit = 5;
  field.SetText(kTurkish);
  EXPECT_EQ(field.text(), "ğüşiö");
  EXPECT_EQ(changes, (std::vector<std::string>{"ğüşiö"}));

  // The cut text is the same as before: nothing changed, nobody is told.
  field.SetText(kTurkish + "x");
  EXPECT_EQ(changes.size(), 1u);
}

// With "abc" in place the emoji would make 3 + 2 = 5 units, over the limit of 4, so it is refused
// whole and adds no change entry. After one Backspace it fits exactly, 2 + 2 = 4, and the next
// Backspace removes both of its units at once.
TEST_F(InputFieldTest, TypingStopsBeforeAnEmojiThatWouldPassTheLimit) {
  field.characterLimit = 4;
  field.Type("abc");
  EXPECT_TRUE(changes.empty());  // not editing yet

  field.Click();
  field.Type("abc");
  field.Type(kGrin);
  EXPECT_EQ(field.text(), "abc");
  field.Backspace();
  field.Type(kGrin);
  EXPECT_EQ(field.text(), "ab" + kGrin);
  field.Backspace();
  EXPECT_EQ(field.text(), "ab");
  EXPECT_EQ(changes, (std::vector<std::string>{"abc", "ab", "ab" + kGrin, "ab"}));
}

TEST_F(InputFieldTest, EndEditReportsTheTextOnceAndSilentSetsTellNoOne) {
  field.SetTextWithoutNotify("Ayşe");
  field.Click();
  field.Type("nur");
  field.EndEdit();
  // The field has already left editing, so a second call must not add to the list.
  field.EndEdit();
  EXPECT_EQ(ends, (std::vector<std::string>{"Ayşenur"}));
  EXPECT_EQ(changes, (std::vector<std::string>{"Ayşenur"}));
  EXPECT_FALSE(field.isFocused());
}

TEST_F(InputFieldTest, PressIsIgnoredWhenNotInteractable) {
  field.interactable = false;
  field.Click();
  EXPECT_FALSE(field.isFocused());
}

}  // namespace
}  // namespace platform
