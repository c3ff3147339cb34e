#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The stores' keys are the game's short names: they are read a few bytes at
// a time, in whole words, instead of byte by byte.
namespace platform::key_words {

inline std::uint64_t Word8(const char* at) {
  std::uint64_t read;
  std::memcpy(&read, at, sizeof read);
  return read;
}

inline std::uint32_t Word4(const char* at) {
  std::uint32_t read;
  std::memcpy(&read, at, sizeof read);
  return read;
}

inline constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

// A key's bytes as one word, for keys of up to eight bytes; longer keys
// give their first and last eight bytes. Loads may overlap: with the
// length beside it, keys of up to eight bytes that differ give different
// words.
inline std::uint64_t EndsWord(const char* bytes, std::size_t size) {
  if (size >= 8) return Word8(bytes) ^ std::rotl(Word8(bytes + size - 8), 29);
  if (size >= 4) return Word4(bytes) | static_cast<std::uint64_t>(Word4(bytes + size - 4)) << 32;
  if (size == 0) return 0;
  const auto byte = [bytes](std::size_t at) { return static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at])); };
  return byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
}

}  // namespace platform::key_words
