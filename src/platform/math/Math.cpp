#include "platform/math/Math.h"

namespace tav {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  float len = axis.Length();
  if (len == 0) return {};
  float half = degrees * kDeg2Rad * 0.5f;
  // Dividing by the length lets the axis have any length but zero: 90 degrees about (0, 0, 2)
  // gives s = 0.707 / 2, so z = 0.707 and w = 0.707.
  float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // Applied z first, then x, then y: q = qy * qx * qz.
  Quat qx = AngleAxis(xDeg, {1, 0, 0});
  Quat qy = AngleAxis(yDeg, {0, 1, 0});
  Quat qz = AngleAxis(zDeg, {0, 0, 1});
  return qy * qx * qz;
}

Quat Quat::Normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n == 0) return {};
  return {x / n, y / n, z / n, w / n};
}

Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  // The factor 2 sits in t, so the sum below is v + 2w(u × v) + 2u × (u × v). This holds for a
  // unit quaternion only, and nothing here normalizes it.
  Vec3 t = Cross(u, v) * 2.0f;
  return v + t * w + Cross(u, t);
}

namespace {
float Wrap360(float deg) {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 on the next line.
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative value plus 360 can round to exactly 360.
  if (r >= 360.0f) r -= 360.0f;
  // Snap values that are a rounding error away from a full turn.
  if (r > 359.9999f) r = 0;
  return r;
}
}  // namespace

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): rotation matrix of q = qy * qx * qz.
  Quat q = Normalized();
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  float m12 = 2 * (yz - wx);  // row 1, column 2
  float sx = -m12;
  // Rounding can push the value just past 1, where asin would return NaN.
  if (sx > 1) sx = 1;
  if (sx < -1) sx = -1;
  float ex = std::asin(sx);
  float ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    float m02 = 2 * (xz + wy), m22 = 1 - 2 * (xx + yy);
    float m10 = 2 * (xy + wz), m11 = 1 - 2 * (xx + zz);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis and only their combination
    // can be recovered. All of it goes to z: Euler(90, 30, 0) reads back as about (90, 0, 330).
    float m01 = 2 * (xy - wz), m00 = 1 - 2 * (yy + zz);
    ey = 0;
    ez = std::atan2(-m01, m00);
  }
  return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Affine Affine::TRS(Vec3 pos, const Quat& rot, Vec3 scale) {
  Quat q = rot.Normalized();
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  float r[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                   {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                   {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
  Affine a;
  float s[3] = {scale.x, scale.y, scale.z};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a.m[i][j] = r[i][j] * s[j];
  a.t = pos;
  return a;
}

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  // The other translation passes through this whole transform, since o is applied first.
  r.t = Apply(o.t);
  return r;
}

Vec3 Affine::ApplyLinear(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::Apply(Vec3 p) const { return ApplyLinear(p) + t; }

Affine Affine::Inverse() const {
  const auto& a = m;
  float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
              a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Affine r;
  if (det == 0) return r;
  float inv = 1.0f / det;
  r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
  r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
  r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
  r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
  r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
  r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
  r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
  r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
  r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
  r.t = -r.ApplyLinear(t);
  return r;
}

}  // namespace tav
