/*
 * Builds, combines and inverts affine transforms. The linear part is stored as m[column][row] with
 * the translation apart in t, and products apply the right-hand transform first.
 */
#include "platform/objects/math.h"

namespace engine {

namespace {
// Rotation about one axis as a linear-only transform.
Mat4 AxisRotation(int axis, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  // The other two axes in cyclic order. For axis 2 they are x and y, so 90 degrees turns (1, 0, 0)
  // into (0, 1, 0).
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  Mat4 r;
  r.m[u][u] = c;
  r.m[u][v] = s;
  r.m[v][u] = -s;
  r.m[v][v] = c;
  return r;
}
}  // namespace

Mat4 Mat4::TRS(Vec3 p, Vec3 e, Vec3 s) {
  // Rotated about z first, then x, then y: the usual order for Euler angles in a y-up world.
  Mat4 out = AxisRotation(1, e.y) * AxisRotation(0, e.x) * AxisRotation(2, e.z);
  const float scale[3] = {s.x, s.y, s.z};
  // Scaling whole columns makes the scale act along the object's own axes, before the rotation.
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r)
      out.m[c][r] *= scale[c];
  }
  out.t = p;
  return out;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 out;
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      out.m[c][r] = a.m[0][r] * b.m[c][0] + a.m[1][r] * b.m[c][1] + a.m[2][r] * b.m[c][2];
    }
  }
  out.t = a.TransformPoint(b.t);
  return out;
}

Mat4 Mat4::Inverse(bool* invertible) const {
  const float a = m[0][0], b = m[1][0], c = m[2][0];
  const float d = m[0][1], e = m[1][1], f = m[2][1];
  const float g = m[0][2], h = m[1][2], i = m[2][2];
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  if (invertible) *invertible = std::fabs(det) > 1e-12f;
  // A flattened transform has no inverse: a uniform scale of 0.00001 gives a determinant near
  // 1e-15, and the caller gets the identity.
  if (std::fabs(det) <= 1e-12f) return Identity();
  const float k = 1.0f / det;
  Mat4 out;
  out.m[0][0] = (e * i - f * h) * k;
  out.m[1][0] = (c * h - b * i) * k;
  out.m[2][0] = (b * f - c * e) * k;
  out.m[0][1] = (f * g - d * i) * k;
  out.m[1][1] = (a * i - c * g) * k;
  out.m[2][1] = (c * d - a * f) * k;
  out.m[0][2] = (d * h - e * g) * k;
  out.m[1][2] = (b * g - a * h) * k;
  out.m[2][2] = (a * e - b * d) * k;
  // Undoing p = M * q + t gives q = M⁻¹ * p - M⁻¹ * t, so the inverted linear part must be
  // complete first.
  out.t = -out.TransformVector(t);
  return out;
}

bool Mat4::PlanarInverse(Vec2 world, Vec2* local) const {
  const float ax = m[0][0], ay = m[0][1], bx = m[1][0], by = m[1][1];
  const float det = ax * by - bx * ay;
  // Written as a negation so that a NaN determinant fails too; local is then left untouched. With
  // scale 2 and t = (10, 0), world (14, 6) has offset (4, 6) and determinant 4, giving local (2,
  // 3).
  if (!(std::fabs(det) > 1e-12f)) return false;
  const float dx = world.x - t.x, dy = world.y - t.y;
  *local = {(dx * by - bx * dy) / det, (ax * dy - dx * ay) / det};
  return true;
}

}  // namespace engine
