#pragma once

#include <cmath>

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

// Linear interpolation that lands exactly on `b` at t == 1.
inline float Lerp(float a, float b, float t) { return t >= 1.0f ? b : a + (b - a) * t; }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

}  // namespace platform
