#include "scenes/table_state_json.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "table/stone_manager.h"
#include "table/way_points.h"

namespace okey {
namespace {

using nlohmann::json;

// A float written as its shortest decimal text, so -0.3f reads -0.3 and
// not the nearest double's long expansion.
double Shortest(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::stod(std::string(text, end));
}

json Vector(const platform::Vector3& v) { return json::array({Shortest(v.x), Shortest(v.y), Shortest(v.z)}); }

StoneManager& Table() {
  if (!StoneManager::stoneManager) throw std::logic_error("no table scene is running");
  return *StoneManager::stoneManager;
}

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

template <class Family>
void AddFamily(json& out, const std::string& name, const Family& family, json (*each)(const StoneList&)) {
  for (int n = Family::first; n <= Family::last; ++n) out[name + std::to_string(n)] = each(family[n]);
}

json ListsJson(StoneManager& t) {
  json out = json::object();
  const std::pair<const char*, const StoneList*> named[] = {{"stones", &t.stones},
                                                            {"fakeok", &t.fakeok},
                                                            {"red1", &t.red1},
                                                            {"red2", &t.red2},
                                                            {"yellow1", &t.yellow1},
                                                            {"yellow2", &t.yellow2},
                                                            {"blue1", &t.blue1},
                                                            {"blue2", &t.blue2},
                                                            {"black1", &t.black1},
                                                            {"black2", &t.black2},
                                                            {"lst1", &t.lst1},
                                                            {"istaka", &t.istaka},
                                                            {"redStones", &t.redStones},
                                                            {"yellowStones", &t.yellowStones},
                                                            {"blueStones", &t.blueStones},
                                                            {"blackStones", &t.blackStones},
                                                            {"okStones", &t.okStones},
                                                            {"mixed1", &t.mixed1},
                                                            {"player1Mixed", &t.player1Mixed},
                                                            {"player2Mixed", &t.player2Mixed},
                                                            {"player2Mixed1", &t.player2Mixed1},
                                                            {"player3Mixed", &t.player3Mixed},
                                                            {"player3Mixed1", &t.player3Mixed1},
                                                            {"player4Mixed", &t.player4Mixed},
                                                            {"player4Mixed1", &t.player4Mixed1},
                                                            {"player1istaka", &t.player1istaka},
                                                            {"player1istakaTop", &t.player1istakaTop},
                                                            {"player1istakaBottom", &t.player1istakaBottom},
                                                            {"player1Discarded", &t.player1Discarded},
                                                            {"player2istaka", &t.player2istaka},
                                                            {"player3istaka", &t.player3istaka},
                                                            {"player4istaka", &t.player4istaka},
                                                            {"player2Discarded", &t.player2Discarded},
                                                            {"player3Discarded", &t.player3Discarded},
                                                            {"player4Discarded", &t.player4Discarded}};
  for (const auto& [name, list] : named) out[name] = ListJson(*list);
  AddFamily(out, "barrenPer", t.barrenPer, ListJson);
  AddFamily(out, "rp", t.rp, ListJson);
  AddFamily(out, "p2rp", t.p2rp, ListJson);
  AddFamily(out, "p3rp", t.p3rp, ListJson);
  AddFamily(out, "p4rp", t.p4rp, ListJson);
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
