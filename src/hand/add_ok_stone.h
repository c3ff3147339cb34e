#pragma once

#include <string>
#include <string_view>

#include "table/stone.h"

namespace okey {

// Marks the two stones one above the indicator as okeys and gives the two
// fake okeys the okey's value.
class AddOkStone {
 public:
  void AddIt();

  int name1 = 0;
  int name3 = 0;
  int name2 = 0;
  std::string tag1;
  int cnt = 0;

 private:
  void MarkBothOkeys(std::string_view okeyNumber);
  void MarkOkey(Stone& stone, std::string_view okeyNumber);
};

}  // namespace okey
