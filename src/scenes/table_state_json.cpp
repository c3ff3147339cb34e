/*
 * Turns the running table into one JSON document of the indicator stone, the stone lists and the
 * slots. The table is reached through the static pointers of StoneManager and WayPoints, and
 * std::logic_error is thrown when either is null. Stones go through one writer and slots through
 * another, so an object has the same shape wherever it is listed. A stone's number is its place in
 * the default lists, searched afresh for each stone written.
 */
#include "scenes/table_state_json.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "table/stone_manager.h"
#include "table/way_points.h"

namespace okey {
namespace {

using nlohmann::json;

// A float written as its shortest decimal text, so -0.3f reads -0.3 and
// not the nearest double's long expansion.
double Shortest(float value) {
  // The shortest text of a float takes about 15 characters at most, as in -1.17549435e-38, so 32
  // leave room and the error code needs no test.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  // Widened straight to double, 0.3f would print as 0.30000001192092896; read back from the text
  // "0.3" it prints as 0.3.
  return std::stod(std::string(text, end));
}

json Vector(const platform::Vector3& v) { return json::array({Shortest(v.x), Shortest(v.y), Shortest(v.z)}); }

StoneManager& Table() {
  if (!StoneManager::stoneManager) throw std::logic_error("no table scene is running");
  return *StoneManager::stoneManager;
}

// This order fixes the numbers TableStoneId counts out, so moving a list renumbers stones. The
// pointers lead into the manager's own fields and must not outlive it.
std::vector<const StoneList*> DefaultLists(const StoneManager& t) {
  return {&t.defaultRed1,  &t.defaultRed2,   &t.defaultYellow1, &t.defaultYellow2, &t.defaultBlue1,
          &t.defaultBlue2, &t.defaultBlack1, &t.defaultBlack2,  &t.defaultFakeok};
}

json StoneJson(Stone& stone) {
  json out;
  const std::optional<int> id = TableStoneId(stone);
  out["id"] = id ? json(*id) : json(nullptr);
  out["name"] = stone.name;
  out["tag"] = stone.tag;
  // The optional is tested for presence, so stone number 0 counts too. The child count is tested
  // before ValueChild and HighlightChild are called; a stone with fewer than two children keeps
  // its id but gets a null value.
  const bool isStone = id && stone.transform().childCount() >= 2;
  if (isStone) {
    const Stone& value = ValueChild(stone);
    out["value"] = {{"name", value.name}, {"tag", value.tag}, {"active", value.activeSelf()}};
    out["highlight"] = HighlightChild(stone).activeSelf();
  } else {
    out["value"] = nullptr;
    out["highlight"] = false;
  }
  out["position"] = Vector(stone.transform().position());
  out["rotation"] = Vector(stone.transform().eulerAngles());
  out["scale"] = Vector(stone.transform().localScale());
  return out;
}

json ListJson(const StoneList& list) {
  json out = json::array();
  for (Stone* stone : list) out.push_back(StoneJson(*stone));
  return out;
}

// The numbers run from first to last inclusive and are appended unpadded: "p2rp" with 1 gives
// "p2rp1". SlotsOf fits `each` as well as ListJson does because SlotList and StoneList are the
// same type.
template <class Family>
void AddFamily(json& out, const std::string& name, const Family& family, json (*each)(const StoneList&)) {
  for (int n = Family::first; n <= Family::last; ++n) out[name + std::to_string(n)] = each(family[n]);
}

// Every list that says where a stone is, in the table's declaration order;
// the default lists and the spacer pool are scene data that always hold
// the same objects, so they are left out and each stone appears once.
json ListsJson(StoneManager& t) {
  // nlohmann::json sorts object keys, so the order of the calls below does not show in the output.
  json out = json::object();
  const auto add = [&](const char* name, const StoneList& list) { out[name] = ListJson(list); };
  add("stones", t.stones);
  add("fakeok", t.fakeok);
  add("red1", t.red1);
  add("red2", t.red2);
  add("yellow1", t.yellow1);
  add("yellow2", t.yellow2);
  add("blue1", t.blue1);
  add("blue2", t.blue2);
  add("black1", t.black1);
  add("black2", t.black2);
  AddFamily(out, "barrenPer", t.barrenPer, ListJson);
  AddFamily(out, "rp", t.rp, ListJson);
  AddFamily(out, "p2rp", t.p2rp, ListJson);
  AddFamily(out, "p3rp", t.p3rp, ListJson);
  AddFamily(out, "p4rp", t.p4rp, ListJson);
  add("lst1", t.lst1);
  add("istaka", t.istaka);
  add("redStones", t.redStones);
  add("yellowStones", t.yellowStones);
  add("blueStones", t.blueStones);
  add("blackStones", t.blackStones);
  add("okStones", t.okStones);
  add("mixed1", t.mixed1);
  add("player1istaka", t.player1istaka);
  add("player1istakaTop", t.player1istakaTop);
  add("player1istakaBottom", t.player1istakaBottom);
  add("player1Discarded", t.player1Discarded);
  add("player1Mixed", t.player1Mixed);
  for (int seat = 2; seat <= 4; ++seat) {
    const std::string player = "player" + std::to_string(seat);
    out[player + "istaka"] = ListJson(t.playerIstaka(seat));
    out[player + "Discarded"] = ListJson(t.playerDiscarded(seat));
    out[player + "Mixed"] = ListJson(t.playerMixed(seat));
    out[player + "Mixed1"] = ListJson(t.playerMixed1(seat));
  }
  AddFamily(out, "openPerLst", t.openPerLst, ListJson);
  AddFamily(out, "openTwinPerLst", t.openTwinPerLst, ListJson);
  return out;
}

json SlotsOf(const SlotList& slots) {
  json out = json::array();
  for (const platform::GameObject* slot : slots) {
    out.push_back({{"name", slot->name}, {"tag", slot->tag}, {"position", Vector(slot->transform().position())}});
  }
  return out;
}

json SlotsJson() {
  if (!WayPoints::wayPoints) throw std::logic_error("no table scene is running");
  const WayPoints& w = *WayPoints::wayPoints;
  json out = json::object();
  out["wpTopList"] = SlotsOf(w.wpTopList);
  out["wpBottomList"] = SlotsOf(w.wpBottomList);
  AddFamily(out, "wpRow", w.wpRow, SlotsOf);
  AddFamily(out, "wpCollumLeft", w.wpCollumLeft, SlotsOf);
  AddFamily(out, "wpCollumRight", w.wpCollumRight, SlotsOf);
  return out;
}

}  // namespace

// Matches by address, not by name, so two stones that look alike keep different numbers. The count
// runs on from list to list: with 13 stones in each colour list, the third of defaultRed2 is 13 +
// 2 = 15.
std::optional<int> TableStoneId(const Stone& stone) {
  int id = 0;
  for (const StoneList* list : DefaultLists(Table())) {
    for (const Stone* member : *list) {
      if (member == &stone) return id;
      ++id;
    }
  }
  return std::nullopt;
}

nlohmann::json TableStateJson() {
  StoneManager& t = Table();
  json out;
  out["indicator"] = t.indicatorStone ? StoneJson(*t.indicatorStone) : json(nullptr);
  out["lists"] = ListsJson(t);
  out["slots"] = SlotsJson();
  return out;
}

}  // namespace okey
