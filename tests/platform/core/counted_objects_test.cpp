#include "platform/core/counted_objects.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine_fixture.h"

namespace platform::testing {
namespace {

// Three roots, taken in order by both kinds of count; the last has never
// had its name or tag changed, so its text count is still nothing.
class CountedObjectsTest : public EngineTest {
 public:
  GameObject& a = Create("1");
  GameObject& b = Create("2");
  GameObject& c = Create("3");
  GameObject& other = Create("4");
  std::vector<GameObject*> objects;
  CountedObjects<TextChanges> texts;
  CountedObjects<TagAndPlaceChanges> tagsAndPlaces;

 protected:
  void SetUp() override {
    a.tag = "Red";
    b.tag = "Blue";
    objects = {&a, &b, &c};
    texts.Take(objects);
    tagsAndPlaces.Take(objects);
  }
};

TEST_F(CountedObjectsTest, TheObjectsAsTakenAreTheSame) {
  EXPECT_TRUE(texts.Same(objects));
  EXPECT_TRUE(tagsAndPlaces.Same(objects));
  const std::vector<GameObject*> copy = objects;
  EXPECT_TRUE(texts.Same(copy)) << "any range of the same objects";
}

// Each change is made on a fresh take of the three; `texts` and
// `tagsAndPlaces` say whether each kind of count must see it.
TEST_F(CountedObjectsTest, EachCountedChangeAndEachOtherListIsSeenByTheCountsThatCountIt) {
  struct Case {
    const char* change;
    std::function<void(CountedObjectsTest&, std::vector<GameObject*>&)> apply;
    bool texts;
    bool tagsAndPlaces;
  };
  using T = CountedObjectsTest;
  using List = std::vector<GameObject*>;
  // The list's own changes come first, while the last object's text count
  // is still nothing: taking it off leaves the sum of the texts as it was.
  const Case cases[] = {
      {"two swapped", [](T&, List& l) { std::swap(l[0], l[1]); }, true, true},
      {"one for another", [](T& t, List& l) { l[2] = &t.other; }, true, true},
      {"one for nothing", [](T&, List& l) { l[2] = nullptr; }, true, true},
      {"the last taken off", [](T&, List& l) { l.pop_back(); }, true, true},
      {"one added", [](T& t, List& l) { l.push_back(&t.other); }, true, true},
      {"all taken off", [](T&, List& l) { l.clear(); }, true, true},
      {"renamed", [](T& t, List&) { t.b.name = "9"; }, true, false},
      {"a name never changed before", [](T& t, List&) { t.c.name = "9"; }, true, false},
      {"retagged", [](T& t, List&) { t.a.tag = "Black"; }, true, true},
      {"a tag cleared", [](T& t, List&) { t.b.tag.clear(); }, true, true},
      {"moved", [](T& t, List&) { t.c.transform().SetPosition({1, 0, 0}); }, false, true},
      {"moved locally", [](T& t, List&) { t.a.transform().SetLocalPosition({0, 2, 0}); }, false, true},
      {"rescaled", [](T& t, List&) { t.b.transform().SetLocalScale({2, 2, 2}); }, false, true},
      {"put under a parent", [](T& t, List&) { t.c.transform().SetParent(&t.other.transform()); }, false, true},
      {"the same name written again", [](T& t, List&) { t.a.name = "1"; }, false, false},
      {"another object changed", [](T& t, List&) { t.other.tag = "Red"; }, false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.change);
    objects = {&a, &b, &c};
    texts.Take(objects);
    tagsAndPlaces.Take(objects);
    std::vector<GameObject*> asked = objects;
    each.apply(*this, asked);
    EXPECT_EQ(texts.Same(asked), !each.texts);
    EXPECT_EQ(tagsAndPlaces.Same(asked), !each.tagsAndPlaces);
  }
}

TEST_F(CountedObjectsTest, NothingIsTheSameWhileNothingIsTaken) {
  CountedObjects<TextChanges> fresh;
  EXPECT_FALSE(fresh.Same(std::vector<GameObject*>{})) << "an empty list before any take";
  texts.Forget();
  EXPECT_FALSE(texts.Same(objects));
  texts.Take(objects);
  EXPECT_TRUE(texts.Same(objects));
  fresh.Take(std::vector<GameObject*>{});
  EXPECT_TRUE(fresh.Same(std::vector<GameObject*>{}));
  EXPECT_FALSE(fresh.Same(objects));
}

// A take replaces the last one, whatever was taken before.
TEST_F(CountedObjectsTest, ATakeReplacesTheLast) {
  b.name = "8";
  EXPECT_FALSE(texts.Same(objects));
  const std::vector<GameObject*> fewer = {&c, &a};
  texts.Take(fewer);
  EXPECT_TRUE(texts.Same(fewer));
  EXPECT_FALSE(texts.Same(objects));
  texts.Take(objects);
  EXPECT_TRUE(texts.Same(objects));
}

// A take that refuses an object keeps nothing, not even what an earlier
// take of the same objects kept; `c`, whose text count is still nothing,
// adds nothing to a sum left from before either.
TEST_F(CountedObjectsTest, ARefusedTakeKeepsNothing) {
  std::vector<const GameObject*> offered;
  const auto refuseC = [&](const GameObject& object) {
    offered.push_back(&object);
    return &object != &c;
  };
  EXPECT_FALSE(texts.Take(objects, refuseC));
  EXPECT_EQ(offered, (std::vector<const GameObject*>{&a, &b, &c})) << "offered in order up to the refusal";
  EXPECT_FALSE(texts.Same(objects));
  const std::vector<GameObject*> onlyC = {&c};
  texts.Take(onlyC);
  ASSERT_TRUE(texts.Same(onlyC));
  EXPECT_FALSE(texts.Take(onlyC, refuseC));
  EXPECT_FALSE(texts.Same(onlyC));
  const std::vector<GameObject*> withoutC = {&a, &b};
  EXPECT_TRUE(texts.Take(withoutC, refuseC));
  EXPECT_TRUE(texts.Same(withoutC));
}

}  // namespace
}  // namespace platform::testing
