/*
 * Builds unit quaternions from an axis, a pair of directions or a view direction, and turns
 * vectors with them. Inputs are normalized first, so their lengths do not matter.
 */
#include "scene/math.h"

namespace scene {

Quat AxisAngle(Vec3 axis, float degrees) {
  const Vec3 a = Normalized(axis);
  // Half the angle, in radians: 90 degrees gives 0.785, so w and s are both about 0.707.
  const float half = degrees * 3.14159265358979F / 360.0F;
  const float s = std::sin(half);
  return {std::cos(half), a.x * s, a.y * s, a.z * s};
}

Vec3 Rotate(Quat q, Vec3 v) {
  const Vec3 u{q.x, q.y, q.z};
  const Vec3 t = 2.0F * Cross(u, v);
  // Equals q * v * Conjugate(q) only for a unit q.
  return v + q.w * t + Cross(u, t);
}

Quat FromTo(Vec3 from, Vec3 to) {
  const Vec3 f = Normalized(from);
  const Vec3 t = Normalized(to);
  const float d = Dot(f, t);
  // Near -1 both 1 + d and the cross product vanish, leaving nothing to normalize.
  if (d < -0.999999F) {
    // Opposite directions: half a turn about any axis across `from`.
    Vec3 axis = Cross(kRight, f);
    if (Length(axis) < 1e-6F) axis = Cross(kUp, f);
    return AxisAngle(axis, 180.0F);
  }
  const Vec3 c = Cross(f, t);
  // Normalizing halves the angle: at 90 degrees, w = 1 over length 1.414 gives 0.707.
  return Normalized(Quat{1.0F + d, c.x, c.y, c.z});
}

Quat LookRotation(Vec3 forward, Vec3 up_hint) {
  const Vec3 back = Normalized(forward * -1.0F);
  Vec3 right = Cross(up_hint, back);
  // A forward parallel to up_hint leaves no right axis.
  if (Length(right) < 1e-6F) right = Cross(kForward, back);
  right = Normalized(right);
  const Vec3 up = Cross(back, right);
  // Columns right, up, back form the rotation matrix.
  const float m00 = right.x, m01 = up.x, m02 = back.x;
  const float m10 = right.y, m11 = up.y, m12 = back.y;
  const float m20 = right.z, m21 = up.z, m22 = back.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  // Each branch divides by four times a component that is not near zero; here w exceeds 0.5.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0F) * 2.0F;
    q = {0.25F * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0F + m00 - m11 - m22) * 2.0F;
    q = {(m21 - m12) / s, 0.25F * s, (m01 + m10) / s, (m02 + m20) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0F + m11 - m00 - m22) * 2.0F;
    q = {(m02 - m20) / s, (m01 + m10) / s, 0.25F * s, (m12 + m21) / s};
  } else {
    const float s = std::sqrt(1.0F + m22 - m00 - m11) * 2.0F;
    q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25F * s};
  }
  return Normalized(q);
}

}  // namespace scene
