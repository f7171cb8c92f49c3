/*
 * Computes a UI rectangle from its parent's rectangle and keeps the object's Transform in step
 * with it, in both directions. Reads go through `Refresh`, which returns early while
 * `StillCurrent` holds and otherwise reads the parent's rectangle first and places this node with
 * `Apply`, or with `DriveFromCanvas` for a root canvas's node. Setters refresh first, so that a
 * pending move of the Transform is not lost, then change a value and mark the object for
 * placement. Top-down callers skip the upward walk by handing the parent rectangle to `PlaceIn` or
 * `DriveAlongAxis`. The placement epoch, shared by all nodes, is what tells a kept result from an
 * outdated one.
 */
#include "engine/ui/rect_node.h"

#include "engine/core/engine.h"
#include "engine/core/exact_component.h"
#include "engine/core/object.h"
#include "engine/core/placement_epoch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

namespace {

// Interpolates each axis with its own fraction, as the pivot may differ in x and y.
Vec2 Lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

// A node made or dropped changes what its children are placed in.
RectNode::RectNode() { AdvancePlacementEpoch(); }

RectNode::~RectNode() { AdvancePlacementEpoch(); }

// Copies the settings and the last placement, so a copy is not taken for a new node whose
// Transform defines its anchored position. The canvas, the parts, the child list, the queued flag
// and the refresh stamp keep their defaults: they belong to the original's object, and the copy's
// first read has to compute its own placement.
RectNode::RectNode(const RectNode& other)
    : UiPart(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchored_(other.anchored_),
      anchorRef_(other.anchorRef_),
      size_(other.size_),
      lastLocal_(other.lastLocal_),
      lastParent_(other.lastParent_),
      lastParentRect_(other.lastParentRect_),
      placed_(other.placed_),
      lastDriven_(other.lastDriven_) {
  AdvancePlacementEpoch();
}

RectNode& RectNode::Of(Object& object) {
  if (RectNode* node = ExactComponent<RectNode>(object)) return *node;
  return object.Add<RectNode>();
}

const std::vector<RectNode::Child>& RectNode::Children() const {
  const Object& o = GetObject();
  // The comparison finds children added, removed or reordered, but not a node added to or dropped
  // from a child that stays; that has to arrive through `childrenStale_`. A later call may refill
  // the vector, so references into it should not be kept.
  bool stale = childrenStale_ || children_.size() != o.ChildCount();
  for (std::size_t i = 0; !stale && i < children_.size(); ++i) stale = children_[i].object != &o.Child(i);
  if (stale) {
    children_.clear();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
      Object& child = o.Child(i);
      children_.push_back(Child{&child, ExactComponent<RectNode>(child)});
    }
    childrenStale_ = false;
  }
  return children_;
}

// Looks at the direct parent only. A plain object in between gives null, even when a node sits
// further up.
RectNode* RectNode::ParentNode() const {
  Object* parent = GetObject().Parent();
  return parent != nullptr ? ExactComponent<RectNode>(*parent) : nullptr;
}

// A nested canvas may be set here too, but its node is placed by its parent like any other.
bool RectNode::IsDrivenByCanvas() const { return canvas_ != nullptr && canvas_->IsRootCanvas(); }

void RectNode::Refresh() const {
  if (StillCurrent()) return;
  if (IsDrivenByCanvas()) {
    DriveFromCanvas();
    refreshedUnder_ = nullptr;
  } else {
    const Object* parent = GetObject().Parent();
    const RectNode* parentNode = parent != nullptr ? ExactComponent<RectNode>(*parent) : nullptr;
    // `Rect()` refreshes the parent in turn, so the chain is brought up to date from the top down.
    // Without a parent node the rectangle is empty at the origin, and the size is just the size
    // delta.
    Apply(parentNode != nullptr ? parentNode->Rect() : engine::Rect{}, parent);
    refreshedUnder_ = parentNode;
  }
  // Read after the refresh: one that moved the epoch on is not current.
  currentAt_ = PlacementEpoch();
}

bool RectNode::StillCurrent() const {
  const std::uint64_t epoch = PlacementEpoch();
  // A node current at this epoch keeps the parent node it read: none was
  // dropped since.
  for (const RectNode* n = this; n != nullptr; n = n->refreshedUnder_) {
    if (n->currentAt_ != epoch) return false;
    const Transform& t = n->GetObject().GetTransform();
    const Vec3 local = t.LocalPosition();
    if (local.x != n->lastLocal_.x || local.y != n->lastLocal_.y) return false;
    // The screen, the scale factor and the Transform's scale are compared by value, so a change in
    // any of them is noticed even when the epoch has not moved.
    if (n->lastDriven_) {
      const ScreenInfo& screen = GetEngine().GetScreen();
      const float scale = n->canvas_ != nullptr ? n->canvas_->RootScaleFactor() : -1.0f;
      const Vec2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
      if (!(pixels == n->drivenPixels_) || scale != n->drivenScale_ || !(t.LocalScale() == Vec3{scale, scale, scale})) {
        return false;
      }
    }
  }
  return true;
}

void RectNode::PlaceIn(const engine::Rect& parentRect) const { PlaceInWalk(parentRect, IsDrivenByCanvas()); }

// Neither branch stamps `currentAt_`; `Refresh` does that for the reads.
void RectNode::PlaceInWalk(const engine::Rect& parentRect, bool rootCanvasNode) const {
  if (rootCanvasNode && canvas_ != nullptr) {
    DriveFromCanvas();
    return;
  }
  Apply(parentRect, GetObject().Parent());
}

// Places the node in `parentRect`, reading back an outside move first. Say a parent 200 wide and
// centred puts the anchor point at x = 100, and an anchored -10 puts the Transform at 90. If a
// tween moves it to 97 and the parent grows to 300 before the next read, the move is measured
// against the old 100, giving -3, and the Transform ends at 150 - 3 = 147.
void RectNode::Apply(const engine::Rect& parentRect, const Object* parentObject) const {
  const Vec2 anchorPoint = Lerp2(anchorMin_, anchorMax_, pivot_);
  const Vec2 ref{parentRect.x + parentRect.width * anchorPoint.x, parentRect.y + parentRect.height * anchorPoint.y};
  const Vec3 local = GetObject().GetTransform().LocalPosition();
  const bool moved = local.x != lastLocal_.x || local.y != lastLocal_.y;
  if (!placed_) {
    // A new node takes the Transform's place as its anchored position.
    anchored_ = Vec2{local.x, local.y} - ref;
  } else if (moved) {
    // Something moved the Transform (a tween, a re-parent keeping the world
    // pose): that is the new anchored position, against the anchor point of
    // the parent the move was made under.
    anchored_ = Vec2{local.x, local.y} - (parentObject != lastParent_ ? ref : anchorRef_);
  }
  // Stored only now, because the branches above still need the previous anchor point and parent.
  anchorRef_ = ref;
  lastParent_ = parentObject;
  lastParentRect_ = parentRect;
  placed_ = true;
  lastDriven_ = false;
  // The result is not clamped: a negative size delta larger than the anchors' span gives a
  // negative size.
  size_ = {parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
           parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  WriteLocalPosition();
}

void RectNode::DriveFromCanvas() const {
  const ScreenInfo& screen = GetEngine().GetScreen();
  // Only a root canvas drives its node (the walk and Refresh know it is one).
  const float scale = canvas_->RootScaleFactor();
  const Vec2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  drivenPixels_ = pixels;
  drivenScale_ = scale;
  // A 1280 x 720 screen at scale 2/3 gives a size of 1920 x 1080, while the position below stays
  // in pixels, at (640, 360). A scale of zero or less falls back to the pixel size instead of
  // dividing.
  size_ = scale > 0.0f ? pixels / scale : pixels;
  // These settings are not mutable, yet a const read has to overwrite them, so that getters which
  // do not refresh, such as `SizeDelta`, report the driven values.
  auto& self = const_cast<RectNode&>(*this);
  self.anchorMin_ = {0.0f, 0.0f};
  self.anchorMax_ = {0.0f, 0.0f};
  self.pivot_ = {0.5f, 0.5f};
  self.sizeDelta_ = size_;
  anchorRef_ = {};
  anchored_ = pixels * 0.5f;
  lastParent_ = GetObject().Parent();
  placed_ = true;
  lastDriven_ = true;
  Transform& t = GetObject().GetTransform();
  t.SetLocalScale({scale, scale, scale});
  WriteLocalPosition();
}

bool RectNode::PlacedIn(const engine::Rect& parentRect) const {
  // A driven placement leaves `lastParentRect_` untouched, so that rectangle says nothing about
  // it.
  return placed_ && !lastDriven_ && lastParentRect_ == parentRect && lastParent_ == GetObject().Parent();
}

void RectNode::MarkForPlacement() const { GetObject().MarkForPlacement(); }

void RectNode::WriteLocalPosition() const {
  Transform& t = GetObject().GetTransform();
  Vec3 local = t.LocalPosition();
  const Vec2 wanted = anchorRef_ + anchored_;
  // Writes only on a difference and keeps z. `lastLocal_` is set either way, or the next refresh
  // would take the node's own write for an outside move.
  if (local.x != wanted.x || local.y != wanted.y) {
    local.x = wanted.x;
    local.y = wanted.y;
    t.SetLocalPosition(local);
  }
  lastLocal_ = wanted;
}

Vec2 RectNode::AnchoredPosition() const {
  Refresh();
  return anchored_;
}

// Queues no layout, unlike the setters that can change the size. The refresh has brought
// `anchorRef_` up to date, so the Transform can be written directly.
void RectNode::SetAnchoredPosition(Vec2 value) {
  Refresh();
  if (IsDrivenByCanvas()) return;
  anchored_ = value;
  MarkForPlacement();
  WriteLocalPosition();
}

void RectNode::SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax_); }
void RectNode::SetAnchorMax(Vec2 value) { SetAnchors(anchorMin_, value); }

void RectNode::SetAnchors(Vec2 min, Vec2 max) {
  Refresh();
  if (IsDrivenByCanvas() || (min == anchorMin_ && max == anchorMax_)) return;
  anchorMin_ = min;
  anchorMax_ = max;
  MarkForPlacement();
  // `StillCurrent` does not compare anchors, so this refresh relies on the mark before it to count
  // the old placement as outdated. The anchored position is kept, and the rectangle moves with its
  // anchor point.
  Refresh();
  MarkLayoutDirty();
}

void RectNode::SetPivot(Vec2 value) {
  Refresh();
  if (IsDrivenByCanvas() || value == pivot_) return;
  // The anchored position stays, so the rectangle shifts around it: with anchors at one point and
  // a width of 100, going from pivot 0.5 to 0 moves it 50 to the right.
  pivot_ = value;
  MarkForPlacement();
  Refresh();
  MarkLayoutDirty();
}

void RectNode::SetSizeDelta(Vec2 value) {
  Refresh();
  if (IsDrivenByCanvas() || value == sizeDelta_) return;
  sizeDelta_ = value;
  MarkForPlacement();
  Refresh();
  MarkLayoutDirty();
}

void RectNode::Stretch() {
  SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  SetSizeDelta({0.0f, 0.0f});
  SetAnchoredPosition({0.0f, 0.0f});
}

Vec2 RectNode::OffsetMin() const {
  // Called first because its refresh may rewrite the size delta and pivot of a canvas-driven node.
  const Vec2 anchored = AnchoredPosition();
  return {anchored.x - sizeDelta_.x * pivot_.x, anchored.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectNode::OffsetMax() const {
  const Vec2 anchored = AnchoredPosition();
  return {anchored.x + sizeDelta_.x * (1.0f - pivot_.x), anchored.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// Moves the lower-left corner and holds the other. With pivot 0.5, size delta 100 and anchored 0,
// going from -50 to -30 gives delta 80 and anchored 10, so the far corner stays at 10 + 40 = 50.
void RectNode::SetOffsetMin(Vec2 value) {
  const Vec2 offset = value - OffsetMin();
  const Vec2 anchored = AnchoredPosition();
  SetSizeDelta(sizeDelta_ - offset);
  SetAnchoredPosition({anchored.x + offset.x * (1.0f - pivot_.x), anchored.y + offset.y * (1.0f - pivot_.y)});
}

void RectNode::SetOffsetMax(Vec2 value) {
  const Vec2 offset = value - OffsetMax();
  const Vec2 anchored = AnchoredPosition();
  SetSizeDelta(sizeDelta_ + offset);
  SetAnchoredPosition({anchored.x + offset.x * pivot_.x, anchored.y + offset.y * pivot_.y});
}

engine::Rect RectNode::Rect() const {
  Refresh();
  return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

// Solves the size formula in `Apply` for the delta: 380 in a parent 400 wide with anchors 0 to 1
// gives -20.
void RectNode::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const RectNode* parent = ParentNode();
  const Vec2 parentSize = parent != nullptr ? parent->Size() : Vec2{};
  Vec2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

std::array<Vec3, 4> RectNode::WorldCorners() const {
  const engine::Rect r = Rect();
  const Mat4 toWorld = GetObject().GetTransform().LocalToWorld();
  return {toWorld.MultiplyPoint({r.x, r.y, 0.0f}), toWorld.MultiplyPoint({r.x, YMax(r), 0.0f}),
          toWorld.MultiplyPoint({XMax(r), YMax(r), 0.0f}), toWorld.MultiplyPoint({XMax(r), r.y, 0.0f})};
}

engine::Rect TransformedBounds(const Mat4& toWorld, const engine::Rect& r) {
  // Under rotation any corner can be the outermost, so all four are carried over.
  const Vec3 corners[4] = {toWorld.MultiplyPoint({r.x, r.y, 0.0f}), toWorld.MultiplyPoint({r.x, YMax(r), 0.0f}),
                           toWorld.MultiplyPoint({XMax(r), YMax(r), 0.0f}),
                           toWorld.MultiplyPoint({XMax(r), r.y, 0.0f})};
  float x0 = corners[0].x;
  float y0 = corners[0].y;
  float x1 = x0;
  float y1 = y0;
  for (const Vec3& c : corners) {
    x0 = std::min(x0, c.x);
    y0 = std::min(y0, c.y);
    x1 = std::max(x1, c.x);
    y1 = std::max(y1, c.y);
  }
  return RectFromEdges(x0, y0, x1, y1);
}

engine::Rect RectNode::ScreenRect() const {
  // Taken in its own statement, since it may move the Transform: as a call argument it could be
  // evaluated after the matrix.
  const engine::Rect r = Rect();
  return TransformedBounds(GetObject().GetTransform().LocalToWorld(), r);
}

Vec2 RectNode::ScreenToLocal(Vec2 screen) const {
  Refresh();
  const Vec3 local = GetObject().GetTransform().WorldToLocal().MultiplyPoint({screen.x, screen.y, 0.0f});
  return {local.x, local.y};
}

// Each call collapses the anchors on both axes but sets position and size on one. From then on the
// size delta is the whole size, also where `size` is null. Positions count downward from the top
// edge: 50 with a height of 60 and pivot 0.5 gives y = -50 - 30 = -80.
void RectNode::DriveAlongAxis(int axis, float position, const float* size, const engine::Rect& parentRect) {
  if (IsDrivenByCanvas()) return;
  const Object* parent = GetObject().Parent();
  // Read back any move of the Transform before the layout overrides it.
  Apply(parentRect, parent);
  anchorMin_ = {0.0f, 1.0f};
  anchorMax_ = {0.0f, 1.0f};
  MarkForPlacement();
  if (axis == 0) {
    if (size != nullptr) sizeDelta_.x = *size;
    anchored_.x = position + sizeDelta_.x * pivot_.x;
  } else {
    if (size != nullptr) sizeDelta_.y = *size;
    anchored_.y = -position - sizeDelta_.y * (1.0f - pivot_.y);
  }
  Apply(parentRect, parent);
}

void RectNode::MarkLayoutDirty() {
  // Until the node is created, setters change its values without queueing a layout.
  if (IsCreated()) GetEngine().Facility<LayoutRebuilder>().MarkDirty(*this);
}

void RectNode::MarkParentLayoutDirty() {
  if (RectNode* parent = ParentNode()) parent->MarkLayoutDirty();
}

void RectNode::OnEnabled() {
  // Joining (or leaving) changes the layout of the group it sits in.
  GetObject().MarkForPlacement(true);
  // Queues its own layout as well, since the node may itself carry a group or fitter.
  MarkLayoutDirty();
  MarkParentLayoutDirty();
}

void RectNode::OnDisabled() {
  GetObject().MarkForPlacement(true);
  MarkParentLayoutDirty();
}

}  // namespace engine
