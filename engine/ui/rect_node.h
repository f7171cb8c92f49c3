// `RectNode`: the rectangle of a UI object, placed in its parent's rectangle
// by anchors (fractions of the parent's size), a pivot (a fraction of its own
// size), an anchored position (the pivot's offset from the anchor point) and
// a size delta (its size beyond the anchors' span). The object's Transform
// carries the result: its local position is the pivot in the parent's
// rectangle space, so rotation, scale and moves of the Transform (tweens)
// apply to UI objects too, and a move of the Transform reads back as a new
// anchored position. Reads are always up to date with the parents.
//
// A root canvas drives its own node: the screen size divided by the scale
// factor, centred on the screen, so screen-space canvases have world
// coordinates in screen pixels (origin bottom left, y up).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/vector_math.h"
#include "engine/ui/ui_part.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class Object;
struct Mat4;

// A UI part of a node's object, with its role at hand.
struct NodePart {
  UiPart* part;
  UiPart::Role role;
};

// The bounds in x and y of a rectangle's corners carried by a matrix (a
// node's rectangle to the screen).
engine::Rect TransformedBounds(const Mat4& toWorld, const engine::Rect& r);

class RectNode final : public UiPart {
 public:
  RectNode();
  RectNode(const RectNode& other);
  ~RectNode() override;

  Role PartRole() const override { return Role::Node; }

  // The object's node, added when it has none.
  static RectNode& Of(Object& object);

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 AnchoredPosition() const;
  void SetAnchorMin(Vec2 value);
  void SetAnchorMax(Vec2 value);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);
  void SetSizeDelta(Vec2 value);
  void SetAnchoredPosition(Vec2 value);
  // Fills the parent: anchors 0..1, no offsets.
  void Stretch();

  // The lower-left and upper-right corners' offsets from their anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);

  // The rectangle in its own space (the pivot at the origin).
  engine::Rect Rect() const;
  Vec2 Size() const { return Rect().Size(); }
  // Sets the size along an axis, keeping the anchors (and the pivot's place).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  // The bounds of the world corners in x and y: screen pixels for the
  // screen-space canvases.
  engine::Rect ScreenRect() const;
  // A screen point in this rectangle's own space (for screen-space canvases).
  Vec2 ScreenToLocal(Vec2 screen) const;

  RectNode* ParentNode() const;
  // The root canvas's node drives itself from the screen.
  bool IsDrivenByCanvas() const;

  // Called by the canvas walk and the layout, which go top-down: places this
  // node in the given parent rectangle without asking the parents again.
  void PlaceIn(const engine::Rect& parentRect) const;
  // The same for the canvas walk, which knows whether the node is its root
  // canvas's (driven from the screen) without asking the parents.
  void PlaceInWalk(const engine::Rect& parentRect, bool rootCanvasNode) const;
  // The rectangle as the last placement left it (after PlaceIn).
  engine::Rect PlacedRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  // Its last placement was in this parent rectangle, under its parent of
  // now and not driven by a canvas: placing it there again changes nothing
  // unless its object is marked for placement.
  bool PlacedIn(const engine::Rect& parentRect) const;
  // Where the next rebuild should redo the layout this node takes part in.
  void MarkLayoutDirty();
  // For layout groups: anchors the node at the parent's top left and sets
  // its position (the distance of its edge from the parent's left or top
  // edge) and, when given, its size along one axis (0 horizontal, 1
  // vertical), placed in the given parent rectangle.
  void DriveAlongAxis(int axis, float position, const float* size, const engine::Rect& parentRect);

  // The other UI parts of its object, in the order they were created.
  const std::vector<NodePart>& Parts() const { return parts_; }
  // Its object's children, each with its node (or null), kept in step with
  // the children and their nodes.
  struct Child {
    Object* object;
    RectNode* node;
  };
  const std::vector<Child>& Children() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Canvas;
  friend class LayoutRebuilder;
  friend class UiPart;

  void Refresh() const;
  // Its last refresh, and that of each node up its chain, still holds: the
  // placement epoch has not moved since, nor any of their Transforms, nor,
  // for a root canvas's node, the screen or the canvas's scale.
  bool StillCurrent() const;
  void Apply(const engine::Rect& parentRect, const Object* parentObject) const;
  void DriveFromCanvas() const;
  void WriteLocalPosition() const;
  void MarkParentLayoutDirty();
  void MarkForPlacement() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  // Set by its canvas while enabled, so the node knows it is canvas-driven.
  Canvas* canvas_ = nullptr;

  // What the last placement found, so that changes of the parent's rectangle
  // keep the anchored position and moves of the Transform are read back.
  mutable Vec2 anchored_{};
  mutable Vec2 anchorRef_{};
  mutable Vec2 size_{};
  mutable Vec2 lastLocal_{};
  mutable const Object* lastParent_ = nullptr;
  mutable engine::Rect lastParentRect_{};
  mutable bool placed_ = false;
  mutable bool lastDriven_ = false;
  // What the last refresh was made at (0: none), the parent node it read,
  // and, when driven by its canvas, the screen and scale it followed.
  mutable std::uint64_t currentAt_ = 0;
  mutable const RectNode* refreshedUnder_ = nullptr;
  mutable Vec2 drivenPixels_{};
  mutable float drivenScale_ = 0.0f;
  // Queued for the next layout rebuild.
  bool layoutQueued_ = false;
  std::vector<NodePart> parts_;
  mutable std::vector<Child> children_;
  mutable bool childrenStale_ = true;
};

}  // namespace engine
