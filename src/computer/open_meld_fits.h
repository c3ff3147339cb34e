#pragma once

#include <cstdint>
#include <optional>

#include "computer/kept_reading.h"
#include "platform/core/scene.h"
#include "table/numbered.h"
#include "tablemelds/lay_off.h"
#include "tablemelds/meld_grid.h"

namespace okey {

// The lay-off rule's reading of one open run or set, with every face it
// takes while it reads the same; none when only the rule itself can tell.
struct OpenMeldFit {
  lay_off::MeldFit fit;
  std::optional<std::uint64_t> faces;

  // Fails where the rule's reading of `meld` fails: the faces read no stone
  // the rule has not read already.
  static OpenMeldFit Read(const StoneList& meld) {
    OpenMeldFit read{lay_off::MeldFit(meld), {}};
    read.faces = read.fit.TakenFaces();
    return read;
  }
};

// Each open run or set's reading by its slot number, kept while the meld
// reads the same. The human's lay-off button and every computer seat read
// the same table, so one reading of a meld serves them all. A reading is
// told by addresses and change counts, so none outlives its scene: the next
// scene may put its lists and stones where the gone one's were, with their
// counts begun again and other faces shown.
class KeptOpenMeldFits {
 public:
  using Fits = Numbered<KeptReading<OpenMeldFit>, 1, meld_grid::kSlots>;

  KeptReading<OpenMeldFit>& operator[](int slot) { return OfThisScene()[slot]; }
  auto begin() { return OfThisScene().begin(); }

 private:
  // Inline, as every reading of a slot asks; the readings of a gone scene
  // are dropped apart.
  Fits& OfThisScene() {
    if (unloadsSeen_ != platform::Scene::UnloadedCount()) ForgetTheGoneScene();
    return fits_;
  }
  [[gnu::noinline]] void ForgetTheGoneScene() {
    fits_ = Fits{};
    unloadsSeen_ = platform::Scene::UnloadedCount();
  }

  Fits fits_{};
  std::uint64_t unloadsSeen_ = 0;
};

inline KeptOpenMeldFits keptOpenMeldFits{};

}  // namespace okey
