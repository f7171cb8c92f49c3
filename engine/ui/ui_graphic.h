// `Graphic`: the base of everything a canvas draws (images, labels, meshes).
// It keeps a colour, a hit-test flag, a material and the renderer's own tint
// that fades change, builds its geometry on demand (and again when marked out
// of date or when its rectangle changes) and describes itself for the draw
// list. `GeometryModifier`s on the same object rewrite the geometry after it
// is built.
#pragma once

#include <memory>

#include "engine/anim/tween_target.h"
#include "engine/core/color.h"
#include "engine/ui/ui_part.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class Material;
class RectNode;
struct DrawItem;

// Alpha and colour tweens drive the graphic's own colour.
class Graphic : public UiPart, public AlphaTarget, public ColorTarget {
 public:
  Role PartRole() const override { return Role::Graphic; }

  Color GetColor() const override { return color_; }
  void SetColor(const Color& color) override;
  float GetAlpha() const override { return color_.a; }
  void SetAlpha(float alpha) override { SetColor(color_.WithAlpha(alpha)); }
  // Whether pointer hits can land on it.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  // Whether stencil masks above it may change its material.
  bool Maskable() const { return maskable_; }
  void SetMaskable(bool value) { maskable_ = value; }
  // None means the default UI material. The draw list shows the UI shader's
  // stencil properties of a set one.
  const std::shared_ptr<engine::Material>& Material() const { return material_; }
  void SetMaterial(std::shared_ptr<engine::Material> material);

  // The renderer's tint, multiplied into the drawn colour; fades move it.
  Color RendererColor() const { return rendererColor_; }
  void SetRendererColor(Color color);
  // Fades the renderer tint to `target` over `seconds` (scaled time unless
  // ignored), from the next animation pass on; at once when `seconds` is
  // not positive or the object is inactive. A new fade replaces a running one.
  void FadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha = true, bool useRgb = true);
  void FadeAlpha(float alpha, float seconds, bool ignoreTimeScale);
  bool IsFading() const { return fade_.active; }
  // A culled graphic is not drawn (nor hit).
  bool Culled() const { return culled_; }
  void SetCulled(bool value) { culled_ = value; }

  RectNode& Node() const;
  // The rectangle it draws in, in its own space, within its node's
  // rectangle.
  Rect DrawnRect() const;
  virtual Rect DrawnRectIn(const Rect& nodeRect) const { return nodeRect; }
  void SetVerticesDirty() { meshDirty_ = true; }
  // The geometry for the current rectangle, in the object's own space.
  std::shared_ptr<const UiMesh> Geometry() const;
  // The same for a node rectangle the caller has at hand (the canvas walk).
  const std::shared_ptr<const UiMesh>& GeometryFor(const Rect& nodeRect) const;

  virtual const char* DrawKind() const = 0;
  // Fills the kind's fields of a draw item (sprite, fill, text, style).
  virtual void Describe(DrawItem& item, const Rect& nodeRect) const;

  void OnEnabled() override;
  void OnDisabled() override;

  // One step of a running fade (the animation pass calls it).
  void StepFade(float scaledDelta, float unscaledDelta);

 protected:
  Graphic() = default;
  Graphic(const Graphic& other);

  // Writes the geometry into the drawn rectangle `rect`: a quad in the
  // graphic's colour by default.
  virtual void PopulateMesh(VertexBuilder& builder, const Rect& rect) const;
  // Layout elements ask for a rebuild when their natural size changes.
  void MarkLayoutDirty();
  // After the colour changed (geometry that derives colours from it).
  virtual void OnColorChanged() {}

 private:
  struct Fade {
    bool active = false;
    Color from;
    Color to;
    float seconds = 0.0f;
    float elapsed = 0.0f;
    bool ignoreTimeScale = false;
  };

  Color color_ = Color::White();
  Color rendererColor_ = Color::White();
  bool raycastTarget_ = true;
  bool maskable_ = true;
  bool culled_ = false;
  std::shared_ptr<engine::Material> material_;
  Fade fade_;
  mutable std::shared_ptr<const UiMesh> mesh_;
  mutable Rect meshRect_;
  mutable bool meshDirty_ = true;
};

class GeometryModifier : public UiPart {
 public:
  Role PartRole() const override { return Role::Modifier; }
  virtual void ModifyMesh(VertexBuilder& builder) = 0;

  void OnEnabled() override { MarkGraphicDirty(); }
  void OnDisabled() override { MarkGraphicDirty(); }

 protected:
  GeometryModifier() = default;
  GeometryModifier(const GeometryModifier&) = default;
  // Changes of the modifier's settings rebuild the graphics of its object.
  void MarkGraphicDirty();
};

}  // namespace engine
