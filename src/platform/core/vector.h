#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {

// Single precision like the engine the game was designed for: positions are
// compared exactly and whole values stay exact.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  friend bool operator==(const Vector2&, const Vector2&) = default;
  Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  friend bool operator==(const Vector3&, const Vector3&) = default;
  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 Scaled(const Vector3& o) const { return {x * o.x, y * o.y, z * o.z}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};

// The same three floats bit for bit: unlike ==, -0 and 0 differ and a NaN
// matches itself, so a value that passes holds exactly what was there.
inline bool SameBits(const Vector3& a, const Vector3& b) {
  static_assert(sizeof(Vector3) == 12, "three floats side by side");
  // x and y as one word and z as another, compared without a branch between.
  std::uint64_t aXY = 0;
  std::uint64_t bXY = 0;
  std::uint32_t aZ = 0;
  std::uint32_t bZ = 0;
  std::memcpy(&aXY, &a, sizeof aXY);
  std::memcpy(&bXY, &b, sizeof bXY);
  std::memcpy(&aZ, reinterpret_cast<const unsigned char*>(&a) + sizeof aXY, sizeof aZ);
  std::memcpy(&bZ, reinterpret_cast<const unsigned char*>(&b) + sizeof bXY, sizeof bZ);
  return ((aXY ^ bXY) | (aZ ^ bZ)) == 0;
}

// Linear interpolation that lands exactly on `b` at t == 1.
inline float Lerp(float a, float b, float t) { return t >= 1.0f ? b : a + (b - a) * t; }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

}  // namespace platform
