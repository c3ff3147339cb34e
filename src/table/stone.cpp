#include "table/stone.h"

#include "platform/core/parse.h"

namespace okey {

int StoneNumber(const Stone& stone) {
  // Arranging a rack reads numbers thousands of times a deal, nearly always
  // one or two plain digits; anything else takes the strict parse.
  const std::string& name = stone.name;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (name.size() == 1 && digit(name[0])) return name[0] - '0';
  if (name.size() == 2 && digit(name[0]) && digit(name[1])) return (name[0] - '0') * 10 + (name[1] - '0');
  return platform::ParseInt(name);
}

bool IsOkey(const Stone& stone) { return stone.tag == kOk; }

Stone& ValueChild(Stone& stone) { return stone.transform().GetChild(0).gameObject(); }

Stone& HighlightChild(Stone& stone) { return stone.transform().GetChild(1).gameObject(); }

}  // namespace okey
