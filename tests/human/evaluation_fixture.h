#pragma once

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/rack_picture.h"
#include "table/arrange_fixture.h"

namespace okey::testing {

// The arranging table with the human's hand. The okey's own face is red 1,
// so "Ok" is one of its two copies and "Fk" a fake okey (a plain red 1);
// racks are laid out from codes, "." for a free slot.
class EvaluationTest : public ArrangeTest {
 protected:
  EvaluationTest() {
    hand().okName1 = 1;
    hand().indicatorTag = kRed;
  }

  DragAndDrop& hand() { return *DragAndDrop::dragAndDrop; }
  ButtonClick3D& buttons() { return *ButtonClick3D::buttonClick3D; }

  // The upper row from slot x -9, e.g. "R7 Ok R9 . Ok . K2"; the stones laid,
  // left to right.
  StoneList LayTop(const std::string& picture) { return Lay(picture, slots().wpTopList, table().player1istakaTop); }
  StoneList LayBottom(const std::string& picture) {
    return Lay(picture, slots().wpBottomList, table().player1istakaBottom);
  }

  // "R8" for an okey standing for red 8 (its name and value child agree),
  // "-" for one standing for nothing, "?" for anything else.
  std::string Identity(Stone& okey) {
    const Stone& value = ValueChild(okey);
    if (value.name == "101") {
      return value.tag == kUntagged && okey.name == std::to_string(hand().okName1) ? "-" : "?";
    }
    if (okey.name != value.name) return "?";
    const char letter = value.tag == kRed ? 'R' : value.tag == kYellow ? 'Y' : value.tag == kBlue ? 'B' : 'K';
    return letter + value.name;
  }

  std::string Identities(const StoneList& stones) {
    std::string text;
    for (Stone* stone : stones) {
      if (IsOkey(*stone)) text += (text.empty() ? "" : " ") + Identity(*stone);
    }
    return text;
  }

 private:
  StoneList Lay(const std::string& picture, const SlotList& row, StoneList& list) {
    return LayRackPicture(picture, row, list,
                          [this](const std::string& code) { return code == "Fk" ? FakeOkey() : Stones({code})[0]; });
  }

  // A fake okey takes the okey's face: red 1.
  Stone* FakeOkey() {
    Stone* fake = table().fakeok[0];
    table().fakeok.RemoveAt(0);
    fake->name = "1";
    fake->tag = kRed;
    return fake;
  }
};

// The evaluation with the counters beside the rack: the points, pairs and
// lay-off numbers, each shown twice, the first two on badges.
class CounterFieldsTest : public EvaluationTest {
 protected:
  CounterFieldsTest() {
    for (int i = 0; i < 2; ++i) {
      hand().perCountTxt[i] = &Field("perCountTxt", i);
      hand().twinCountTxt[i] = &Field("twinCountTxt", i);
      hand().addStoneToPerCountTxt[i] = &Field("addStoneToPerCountTxt", i);
      hand().perCountBg[i] = &Badge("perCountBg", i);
      hand().twinCountBg[i] = &Badge("twinCountBg", i);
    }
  }

  platform::Text& Field(const std::string& name, int i) {
    return scene().CreateObject(name + std::to_string(i)).AddComponent<platform::Text>();
  }
  platform::Image& Badge(const std::string& name, int i) {
    return scene().CreateObject(name + std::to_string(i)).AddComponent<platform::Image>();
  }
};

}  // namespace okey::testing
