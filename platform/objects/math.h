#pragma once

#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y) {}
  constexpr Vec2 xy() const { return {x, y}; }
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
  constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
  constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

inline float Length(Vec3 v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
inline float Distance(Vec3 a, Vec3 b) {
  return Length(a - b);
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// Colour with straight (not premultiplied) alpha, each channel 0-1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(Color, Color) = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {1, 1, 1, 0}; }
};

// Affine 3D transform stored column-major as a 3x3 linear part plus a translation. The game is
// drawn by an orthographic camera looking down -z, so only the x/y rows matter for drawing, but
// keeping the full rotation lets a clip flip a picture about its y axis and have it look right.
struct Mat4 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // m[column][row]
  Vec3 t;

  static Mat4 Identity() { return {}; }
  // Translation * rotation (Euler degrees, applied z, then x, then y) * scale.
  static Mat4 TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);

  Vec3 TransformPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + t.x,
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + t.y,
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + t.z};
  }
  Vec3 TransformVector(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z,
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z,
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z};
  }
  friend Mat4 operator*(const Mat4& a, const Mat4& b);
  // Inverse of an affine transform; a singular transform (a zero scale) inverts to identity with
  // no translation so that hit tests on collapsed objects simply miss.
  Mat4 Inverse(bool* invertible = nullptr) const;
  // Where a point of the screen's plane lies in the transform's own x/y plane, seen along the
  // camera's axis: what a flat picture or touch area is hit by. Depth plays no part, so a z scale
  // of 0 (a flat object's natural state) still hits. False when the x/y part is collapsed.
  bool PlanarInverse(Vec2 world, Vec2* local) const;
};

}  // namespace engine
