#pragma once

#include <string>
#include <vector>

#include "table/stone.h"

namespace okey {

// Watches a table in play for what must never happen, for whole hands run
// headless: every one of the 106 stones in exactly one place; every open
// meld a valid meld; the turn passing 1 -> 2 -> 0 -> 3 -> 0 -> 4 -> 0 -> 1,
// a discard pile growing only on its own seat's turn; no computer turn
// holding the turn code at 0 longer than its longest chain of waits.
//
// Allowed, as the game does it: once the pile ran out at a computer seat's
// turn, that seat's meld-list stones are also counted in its rack (the
// hand is scored on the rack and the lists are left as they are).
class TableWatch {
 public:
  // Call after every frame: follows the turn code and the discard piles.
  void Observe(double now);
  // The full check of where every stone is and of the open melds; after
  // every turn is enough.
  void CheckTable();

  const std::vector<std::string>& violations() const { return violations_; }

 private:
  void Violation(const std::string& what);
  void FollowOrder(int order, double now);
  void CheckStonePlaces();
  void CheckOpenMelds();

  std::vector<std::string> violations_;
  int generation_ = -1;
  int order_ = -1;
  // The seat that holds turn code 0; 0 for none.
  int busySeat_ = 0;
  double zeroSince_ = 0;
  std::vector<int> discardCounts_ = std::vector<int>(5, 0);
  // How many places each stone was found in, by the stone's id (its index
  // in its scene); kept between checks to spare allocations, and emptied
  // again entry by entry.
  struct Tally {
    std::vector<const Stone*> owner;
    std::vector<int> count;
    std::vector<const Stone*> counted;
    // Objects whose id another object holds already, counted one by one.
    std::vector<const Stone*> clashes;

    void Clear();
    void Add(const Stone* stone);
    int Of(const Stone* stone) const;
  };
  Tally places_;
};

}  // namespace okey
