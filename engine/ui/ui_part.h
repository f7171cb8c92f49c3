// `UiPart`: the base of the components that the canvas walk and the layout
// read off an object (its rectangle, canvas, group, clip, graphics, layout
// groups, hints, fitters and geometry modifiers). One cast per component
// finds them, and the role says what each is.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class RectNode;

enum class Axis : std::uint8_t { Horizontal = 0, Vertical = 1 };

inline int AxisIndex(Axis axis) { return static_cast<int>(axis); }

// A layout element's sizes along one axis; -1 means "not given".
struct LayoutSizes {
  float min = -1.0f;
  float preferred = -1.0f;
  float flexible = -1.0f;
};

class UiPart : public Component {
 public:
  enum class Role : std::uint8_t {
    Node,
    Canvas,
    Scaler,
    Group,
    Clip,
    Graphic,
    LayoutGroup,
    LayoutHint,
    Fitter,
    Modifier
  };

  virtual Role PartRole() const = 0;

  // Layout elements (layout groups, graphics with a natural size, hints)
  // answer with a priority of at least 0; the highest priority that gives a
  // value wins, and equal priorities take the largest.
  virtual int LayoutPriority() const { return -1; }
  virtual LayoutSizes LayoutInput(Axis /*axis*/) const { return {}; }

  // A part joins its object's rectangle (made when missing) when it is
  // created and leaves it when destroyed, so the walks find the parts of an
  // object without searching its components.
  void OnCreate() final;
  void OnDestroyed() final;
  // Its object's rectangle, once created.
  RectNode* PartNode() const;

 protected:
  UiPart() = default;
  // A copy joins its own object's rectangle when it is created.
  UiPart(const UiPart& other) : Component(other) {}

  virtual void OnPartCreated() {}
  virtual void OnPartDestroyed() {}

 private:
  // Set while registered; cleared by the node if it goes first.
  RectNode* node_ = nullptr;
};

}  // namespace engine
