#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace platform {

namespace same_text {
// The first `Count` bytes of `text` from `at`, as one word.
template <std::size_t Count>
auto Bytes(std::string_view text, std::size_t at) {
  using Word =
      std::conditional_t<Count == 8, std::uint64_t, std::conditional_t<Count == 4, std::uint32_t, std::uint16_t>>;
  Word word;
  std::memcpy(&word, text.data() + at, Count);
  return word;
}
// The first and the last `Count` bytes of texts of one size alike.
template <std::size_t Count>
bool Ends(std::string_view a, std::string_view b) {
  const std::size_t last = a.size() - Count;
  return Bytes<Count>(a, 0) == Bytes<Count>(b, 0) && Bytes<Count>(a, last) == Bytes<Count>(b, last);
}
}  // namespace same_text

// Names, tags and clip names are a word or two ("Red", "12", "leaveStone"):
// two loads of up to eight bytes from each end, which may overlap, compare
// them without the call to the library's memcmp that texts of lengths
// unknown when compiling would cost. Two tests of the length pick the loads
// for any text of up to eight bytes, the lengths of nearly all of them.
inline bool SameText(std::string_view a, std::string_view b) {
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  if (size < 4) {
    if (size >= 2) return same_text::Ends<2>(a, b);
    return size == 0 || a[0] == b[0];
  }
  if (size < 8) return same_text::Ends<4>(a, b);
  if (size <= 16) return same_text::Ends<8>(a, b);
  return a == b;
}

}  // namespace platform
