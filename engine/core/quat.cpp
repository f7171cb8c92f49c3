/*
 * Implements rotations as quaternions, 4x4 matrices for transforms, and a smoothing step towards a
 * target. Angles are in degrees at the interface and in radians inside. ToBasis and FromBasis link
 * quaternions to rotation matrices: LookRotation builds axes and converts them, while EulerAngles
 * and Trs go the other way. Products apply the right-hand operand first, for quaternions and
 * matrices alike. Degenerate input gets a fixed answer: identity for quaternions without length, a
 * zero matrix for an inverse that does not exist.
 */
#include "engine/core/quat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Brings an angle into 0 up to but not including 360. fmod keeps the sign, so -30 stays -30 and
// becomes 330. A tiny negative such as -1e-9 rounds to exactly 360 when added, which the second
// check turns into 0.
float WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

// Rotation matrix element (row, column) of a unit quaternion.
struct Basis {
  float r[3][3];
};

// Column c is where axis c ends up after the rotation. The formulas hold for unit length alone;
// nothing here normalizes.
Basis ToBasis(Quat q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  return Basis{{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}}};
}

// Each branch first finds a component that is large, then divides by four times it, which avoids
// dividing by something near zero. For the identity the trace is 3, s is 4 and w is 1. For a half
// turn about X the diagonal is 1, -1, -1 and w is 0, so the second branch runs: s is 4 and x is 1.
Quat FromBasis(const float r[3][3]) {
  Quat q;
  const float trace = r[0][0] + r[1][1] + r[2][2];
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(r[2][1] - r[1][2]) / s, (r[0][2] - r[2][0]) / s, (r[1][0] - r[0][1]) / s, 0.25f * s};
  } else if (r[0][0] > r[1][1] && r[0][0] > r[2][2]) {
    const float s = std::sqrt(1.0f + r[0][0] - r[1][1] - r[2][2]) * 2.0f;
    q = {0.25f * s, (r[0][1] + r[1][0]) / s, (r[0][2] + r[2][0]) / s, (r[2][1] - r[1][2]) / s};
  } else if (r[1][1] > r[2][2]) {
    const float s = std::sqrt(1.0f + r[1][1] - r[0][0] - r[2][2]) * 2.0f;
    q = {(r[0][1] + r[1][0]) / s, 0.25f * s, (r[1][2] + r[2][1]) / s, (r[0][2] - r[2][0]) / s};
  } else {
    const float s = std::sqrt(1.0f + r[2][2] - r[0][0] - r[1][1]) * 2.0f;
    q = {(r[0][2] + r[2][0]) / s, (r[1][2] + r[2][1]) / s, 0.25f * s, (r[1][0] - r[0][1]) / s};
  }
  return q.Normalized();
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
  const float hx = degrees.x * kDegToRad * 0.5f, hy = degrees.y * kDegToRad * 0.5f, hz = degrees.z * kDegToRad * 0.5f;
  const Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quat qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quat qz{0, 0, std::sin(hz), std::cos(hz)};
  // Turns about Z first, then X, then Y. EulerAngles takes its formulas from this order, so the
  // two must change together.
  return qy * qx * qz;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  const Vec3 n = axis.Normalized();
  // An axis without length names no direction, so there is no turn.
  if (n.SqrLength() == 0.0f) return Identity();
  const float h = degrees * kDegToRad * 0.5f;
  const float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// Builds a right-angled frame whose third column is the forward direction, so the result turns +Z
// onto it. Up is a hint: it fixes the roll, and the real up is computed again from forward and
// right.
Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = forward.Normalized();
  if (f.SqrLength() == 0.0f) return Identity();
  Vec3 r = Vec3::Cross(up, f).Normalized();
  if (r.SqrLength() == 0.0f) {
    // Up parallel to forward: any right at a right angle will do.
    r = Vec3::Cross(std::fabs(f.y) < 0.999f ? Vec3::Up() : Vec3::Right(), f).Normalized();
  }
  const Vec3 u = Vec3::Cross(f, r);
  const float basis[3][3] = {{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}};
  return FromBasis(basis);
}

float Quat::Angle(Quat a, Quat b) {
  // q and -q are the same rotation, hence the absolute value. The cap keeps rounding from pushing
  // acos out of its domain, which would give NaN.
  const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  // acos is coarse near 1, so rotations closer than about 0.16 degrees count as equal and give
  // exactly 0.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = Dot(a, b);
  // A negative dot product means the long way round; negating b keeps the rotation it stands for
  // and takes the shorter arc.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal inputs make sin(theta) approach zero below, so they are blended linearly and
  // normalized again. The limit is a turn of about 3.6 degrees.
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  }
  // theta is half the turn between the inputs. For 90 degrees apart d is 0.707 and theta 45
  // degrees; at t = 0.5 both weights are sin 22.5 / sin 45, about 0.541.
  const float theta = std::acos(d);
  const float sa = std::sin((1 - t) * theta) / std::sin(theta);
  const float sb = std::sin(t * theta) / std::sin(theta);
  return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

// Reads the angles back from the matrix of Y * X * Z, where element (1, 2) is minus the sine of
// the X turn. The angles may differ from those given to Euler while meaning the same rotation: X
// comes back as 0 to 90 or 270 to 360, so -30 reads as 330.
Vec3 Quat::EulerAngles() const {
  const Basis b = ToBasis(Normalized());
  const float sx = std::clamp(-b.r[1][2], -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey;
  float ez;
  // Within about 0.8 degrees of X = 90 or -90 the cosine of X nearly vanishes, and with it both
  // arguments of each atan2 here.
  if (std::fabs(sx) < 0.9999f) {
    ey = std::atan2(b.r[0][2], b.r[2][2]);
    ez = std::atan2(b.r[1][0], b.r[1][1]);
  } else {
    // Gimbal lock: the Z turn folds into Y.
    ey = std::atan2(-b.r[2][0], b.r[0][0]);
    ez = 0.0f;
  }
  return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

Quat Quat::Normalized() const {
  const float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len < 1e-12f) return Identity();
  return {x / len, y / len, z / len, w / len};
}

Quat operator*(Quat a, Quat b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates without building a matrix; q must have unit length. For 90 degrees about Z on (1, 0, 0),
// t is (0, 1.414, 0), t * w is (0, 1, 0) and the last cross product is (-1, 0, 0), which sum to
// (0, 1, 0).
Vec3 operator*(Quat q, Vec3 v) {
  const Vec3 u{q.x, q.y, q.z};
  const Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vec3::Cross(u, t);
}

// Scales first, then rotates, then moves: each rotation column is multiplied by its own axis
// scale, and the position fills the last column. q is used as given, so it must be normalized
// already.
Mat4 Mat4::Trs(Vec3 p, Quat q, Vec3 s) {
  const Basis b = ToBasis(q);
  Mat4 out;
  for (int c = 0; c < 3; ++c) {
    const float scale = c == 0 ? s.x : (c == 1 ? s.y : s.z);
    for (int r = 0; r < 3; ++r) out.At(r, c) = b.r[r][c] * scale;
    out.At(3, c) = 0.0f;
  }
  out.At(0, 3) = p.x;
  out.At(1, 3) = p.y;
  out.At(2, 3) = p.z;
  out.At(3, 3) = 1.0f;
  return out;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  const float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
  const float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
  const float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
  const float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
  // Matrices from Trs give w = 1 and skip the division. With w = 0 there is no finite point, and
  // the undivided values are returned.
  return w != 0.0f && w != 1.0f ? Vec3{x / w, y / w, z / w} : Vec3{x, y, z};
}

// For directions: the translation column is left out and nothing is divided by w.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 out;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.At(r, k) * b.At(k, c);
      out.At(r, c) = sum;
    }
  }
  return out;
}

// Reduces the left half to the identity while the right half, which starts as the identity, takes
// the same row steps and ends as the inverse.
Mat4 Mat4::Inverse() const {
  // Gauss-Jordan elimination with partial pivoting, in double for headroom.
  double a[4][8];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = static_cast<double>(At(r, c));
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  }
  for (int col = 0; col < 4; ++col) {
    // The largest entry left in the column becomes the pivot, which limits rounding error and also
    // copes with a zero on the diagonal.
    int pivot = col;
    for (int r = col + 1; r < 4; ++r) {
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    }
    // No usable pivot means no inverse, as with a transform scaled by 0 on one axis. Callers can
    // recognize this by the all-zero result.
    if (std::fabs(a[pivot][col]) < 1e-12) {
      Mat4 zero;
      for (float& v : zero.m) v = 0.0f;
      return zero;
    }
    if (pivot != col) {
      for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
    }
    const double inv = 1.0 / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= inv;
    for (int r = 0; r < 4; ++r) {
      // The pivot row must be skipped, or it would be subtracted from itself and wiped out.
      if (r == col) continue;
      const double f = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  Mat4 out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out.At(r, c) = static_cast<float>(a[r][c + 4]);
  }
  return out;
}

// One step of a critically damped spring. The caller keeps velocity between calls, as each step
// starts from the last. From 0 to 10 at rest, with smoothTime 1, deltaTime 0.1 and no speed limit:
// omega is 2, decay about 0.819, change -10 and temp -2, so velocity becomes about 3.28 and the
// result about 0.17.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  // No time has passed, so velocity stays untouched as well; this also keeps the division by
  // deltaTime below from meeting zero.
  if (deltaTime <= 0.0f) return current;
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float originalTarget = target;
  // The speed limit works by pulling the target closer: with maxSpeed 2 and smoothTime 1, a target
  // 10 away is treated as 2 away.
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    // output has just been set to the target, so this stops the motion with a velocity of 0.
    velocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

// Each axis runs by itself, so maxSpeed limits every component and not the length: a diagonal move
// can be faster than maxSpeed.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

}  // namespace engine
