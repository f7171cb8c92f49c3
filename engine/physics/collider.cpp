/*
 * Gives box, sphere and capsule colliders their world bounds and ray tests, and answers ray
 * queries over all enabled colliders. Colliders join Physics when enabled and leave when disabled.
 * A query filters them by state and layer, asks each for its own hit and sorts the hits by
 * distance. Ray directions must have length 1, because the sphere and capsule formulas leave that
 * factor out and distances are measured along the ray. A ray that starts inside a shape does not
 * hit it.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace engine {

namespace {

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// The entry distance of a ray into a sphere, from outside; negative when it
// misses or starts inside.
float SphereEntry(const Ray& ray, Vec3 center, float radius) {
  // Solves t² + 2bt + c = 0 for the nearer root. From 10 away, aimed at the centre of a sphere of
  // radius 2: b = -10, c = 96, h = 4, so t = 10 - 2 = 8. A sphere behind the origin gives a
  // negative t.
  const Vec3 oc = ray.origin - center;
  const float b = Vec3::Dot(oc, ray.direction);
  const float c = Vec3::Dot(oc, oc) - radius * radius;
  if (c < 0.0f) return -1.0f;
  const float h = b * b - c;
  if (h < 0.0f) return -1.0f;
  return -b - std::sqrt(h);
}

std::optional<RaycastHit> MakeHit(const Collider& c, const Ray& ray, float t, Vec3 normal, float maxDistance) {
  // Written as a negation so that NaN is rejected along with the negative values that mean a miss.
  if (!(t >= 0.0f) || t > maxDistance) return std::nullopt;
  RaycastHit hit;
  hit.collider = const_cast<Collider*>(&c);
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = normal.Normalized();
  return hit;
}

}  // namespace

void Collider::OnEnabled() { GetPhysics(GetEngine()).Add(*this); }

void Collider::OnDisabled() { GetPhysics(GetEngine()).Remove(*this); }

// --- Box -----------------------------------------------------------------------

Bounds BoxCollider::WorldBounds() const {
  const Transform& t = GetObject().GetTransform();
  const Vec3 half = size * 0.5f;
  // Starts from the box's own centre, so that the world origin is not drawn into the bounds.
  Bounds b{t.TransformPoint(center), {}};
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the signs: i = 5 gives +x, -y, +z. All eight corners are needed because
    // the object may be rotated.
    const Vec3 corner{(i & 1) != 0 ? half.x : -half.x, (i & 2) != 0 ? half.y : -half.y,
                      (i & 4) != 0 ? half.z : -half.z};
    b.Encapsulate(t.TransformPoint(center + corner));
  }
  return b;
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
  const Mat4 toLocal = GetObject().GetTransform().WorldToLocal();
  const Vec3 o = toLocal.MultiplyPoint(ray.origin);
  // Not normalised again, so t stays a world distance. At scale 2 a unit cube's face is at x = -1;
  // from x = -5 the local ray has origin -2.5 and direction 0.5, and t = (-0.5 + 2.5) / 0.5 = 4.
  const Vec3 d = toLocal.MultiplyVector(ray.direction);
  const Vec3 lo = center - size * 0.5f;
  const Vec3 hi = center + size * 0.5f;
  const float os[3] = {o.x, o.y, o.z};
  const float ds[3] = {d.x, d.y, d.z};
  const float los[3] = {lo.x, lo.y, lo.z};
  const float his[3] = {hi.x, hi.y, hi.z};
  float enter = -kInfiniteDistance;
  float exit = kInfiniteDistance;
  int axis = -1;
  float sign = 1.0f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces either misses or is not limited by them; skipping
    // avoids dividing by almost zero.
    if (std::fabs(ds[i]) < 1e-12f) {
      if (os[i] < los[i] || os[i] > his[i]) return std::nullopt;
      continue;
    }
    float t0 = (los[i] - os[i]) / ds[i];
    float t1 = (his[i] - os[i]) / ds[i];
    // The ray enters through the low face, whose normal is negative, unless it runs backwards
    // along the axis and the two distances are swapped.
    float s = -1.0f;
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1.0f;
    }
    if (t0 > enter) {
      enter = t0;
      axis = i;
      sign = s;
    }
    exit = std::min(exit, t1);
    // It leaves one pair of faces before it enters another, so it misses.
    if (enter > exit) return std::nullopt;
  }
  if (axis < 0 || enter < 0.0f) return std::nullopt;  // parallel inside, or starting inside
  // The local face normal, brought to world space by the inverse transpose.
  Vec3 normal;
  // Keeps the normal perpendicular to the face under uneven scale. Its length need not be 1, as
  // MakeHit normalises it.
  for (int j = 0; j < 3; ++j) {
    const float n = toLocal.At(axis, j) * sign;
    if (j == 0) normal.x = n;
    if (j == 1) normal.y = n;
    if (j == 2) normal.z = n;
  }
  return MakeHit(*this, ray, enter, normal, maxDistance);
}

// --- Sphere --------------------------------------------------------------------

float SphereCollider::WorldRadius() const {
  const Vec3 s = GetObject().GetTransform().LossyScale();
  // A sphere stays a sphere under uneven scale, sized by the largest axis: radius 0.5 at scale (1,
  // -3, 2) gives 1.5.
  return radius * MaxAbs(MaxAbs(s.x, s.y), s.z);
}

Bounds SphereCollider::WorldBounds() const {
  const float r = WorldRadius();
  return {GetObject().GetTransform().TransformPoint(center), {r, r, r}};
}

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
  const Vec3 c = GetObject().GetTransform().TransformPoint(center);
  const float t = SphereEntry(ray, c, WorldRadius());
  return MakeHit(*this, ray, t, ray.GetPoint(t) - c, maxDistance);
}

// --- Capsule -------------------------------------------------------------------

float CapsuleCollider::WorldRadius() const {
  const Vec3 s = GetObject().GetTransform().LossyScale();
  // Only the two scales across the axis widen the capsule; the one along it acts on the segment.
  switch (direction) {
    case Axis::X:
      return radius * MaxAbs(s.y, s.z);
    case Axis::Y:
      return radius * MaxAbs(s.x, s.z);
    case Axis::Z:
      return radius * MaxAbs(s.x, s.y);
  }
  return radius;
}

void CapsuleCollider::Segment(Vec3& a, Vec3& b) const {
  // The height includes both caps: height 2 and radius 0.5 leave 0.5 on each side. A height of at
  // most twice the radius leaves 0, which makes a sphere.
  const float half = std::max(height * 0.5f - radius, 0.0f);
  Vec3 axis;
  if (direction == Axis::X) axis = {half, 0, 0};
  if (direction == Axis::Y) axis = {0, half, 0};
  if (direction == Axis::Z) axis = {0, 0, half};
  const Transform& t = GetObject().GetTransform();
  a = t.TransformPoint(center - axis);
  b = t.TransformPoint(center + axis);
}

Bounds CapsuleCollider::WorldBounds() const {
  Vec3 a;
  Vec3 b;
  Segment(a, b);
  const float r = WorldRadius();
  Bounds box{a, {r, r, r}};
  box.Encapsulate(a - Vec3{r, r, r});
  box.Encapsulate(a + Vec3{r, r, r});
  box.Encapsulate(b - Vec3{r, r, r});
  box.Encapsulate(b + Vec3{r, r, r});
  return box;
}

std::optional<RaycastHit> CapsuleCollider::Raycast(const Ray& ray, float maxDistance) const {
  Vec3 a;
  Vec3 b;
  Segment(a, b);
  const float r = WorldRadius();
  const Vec3 ba = b - a;
  const Vec3 oa = ray.origin - a;
  const float baba = Vec3::Dot(ba, ba);
  // Starting inside hits nothing.
  const float along = baba > 0.0f ? std::clamp(Vec3::Dot(oa, ba) / baba, 0.0f, 1.0f) : 0.0f;
  if ((ray.origin - (a + ba * along)).SqrLength() < r * r) return std::nullopt;
  float best = -1.0f;
  Vec3 normal{};
  // Keeps the nearest hit that is not behind the origin; a negative `best` means none yet. The
  // normal points from the axis to the hit.
  auto consider = [&](float t, Vec3 axisPoint) {
    if (t >= 0.0f && (best < 0.0f || t < best)) {
      best = t;
      normal = ray.GetPoint(t) - axisPoint;
    }
  };
  if (baba > 1e-12f) {
    const float bard = Vec3::Dot(ba, ray.direction);
    const float baoa = Vec3::Dot(ba, oa);
    const float rdoa = Vec3::Dot(ray.direction, oa);
    const float oaoa = Vec3::Dot(oa, oa);
    // Quadratic for the endless cylinder around the segment, multiplied through by baba. qa nears
    // 0 when the ray runs along the axis, and then only the caps can be hit.
    const float qa = baba - bard * bard;
    const float qb = baba * rdoa - baoa * bard;
    const float qc = baba * oaoa - baoa * baoa - r * r * baba;
    const float h = qb * qb - qa * qc;
    if (qa > 1e-12f && h >= 0.0f) {
      const float t = (-qb - std::sqrt(h)) / qa;
      const float y = baoa + t * bard;
      // y is the position along the segment times its length, so 0 to baba covers the side; beyond
      // that the caps decide.
      if (y > 0.0f && y < baba) consider(t, a + ba * (y / baba));
    }
  }
  consider(SphereEntry(ray, a, r), a);
  consider(SphereEntry(ray, b, r), b);
  return MakeHit(*this, ray, best, normal, maxDistance);
}

// --- Queries -------------------------------------------------------------------

Physics& GetPhysics(Engine& engine) { return engine.Facility<Physics>(); }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) const {
  std::vector<RaycastHit> hits;
  for (Collider* c : colliders_.Snapshot()) {
    if (!c->IsActiveAndEnabled()) continue;
    const int layer = c->GetObject().Layer();
    // The range check comes first because shifting by a negative amount or by more than 31 is
    // undefined. Layer 3 tests bit value 8.
    if (layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) == 0) continue;
    if (auto hit = c->Raycast(ray, maxDistance)) hits.push_back(*hit);
  }
  // Stable, so hits at equal distance keep the order in which the colliders were visited, and
  // Raycast returns the first of them.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) const {
  std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace engine
