/*
 * Keeps a graphic's colours, fades its renderer tint, and builds and caches its mesh. A colour
 * change only marks the mesh out of date; the next request for geometry rebuilds it, first through
 * `PopulateMesh` and then through the enabled modifiers on the same node. The tint stays out of
 * the mesh, so fading never forces a rebuild. `FadeColor` registers the graphic with `UiScreen`,
 * and `StepFade` moves the tint until the time is up.
 */
#include "engine/ui/ui_graphic.h"

#include <cmath>
#include <string>
#include <variant>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"

namespace engine {

namespace {

// The UI shader's stencil properties, in the order the draw list shows them.
constexpr const char* kStencilProperties[] = {"_Stencil",         "_StencilComp",      "_StencilOp",
                                              "_StencilReadMask", "_StencilWriteMask", "_ColorMask"};

// "_Stencil=1 _StencilComp=8 ..." for the stencil properties the material
// has; they are whole numbers, whether set as integers or floats.
std::string StencilText(const Material& material) {
  std::string text;
  for (const char* name : kStencilProperties) {
    const MaterialValue* value = material.Property(name);
    if (value == nullptr) continue;
    std::string shown;
    if (const int* i = std::get_if<int>(value)) {
      shown = std::to_string(*i);
    } else if (const float* f = std::get_if<float>(value)) {
      // Rounds to the nearest whole number, so 7.9999 shows as 8 where a cast alone would give 7.
      shown = std::to_string(static_cast<int>(std::lround(*f)));
    } else {
      continue;
    }
    if (!text.empty()) text += ' ';
    text += name;
    text += '=';
    text += shown;
  }
  return text;
}

}  // namespace

// The running fade and the cached mesh are not copied: a copy keeps the tint reached so far and
// builds its own mesh on first use.
Graphic::Graphic(const Graphic& other)
    : UiPart(other),
      color_(other.color_),
      rendererColor_(other.rendererColor_),
      raycastTarget_(other.raycastTarget_),
      maskable_(other.maskable_),
      culled_(other.culled_),
      material_(other.material_) {}

void Graphic::SetColor(const Color& color) {
  if (color == color_) return;
  color_ = color;
  SetVerticesDirty();
  OnColorChanged();
}

void Graphic::SetMaterial(std::shared_ptr<engine::Material> material) { material_ = std::move(material); }

void Graphic::SetRendererColor(Color color) {
  rendererColor_ = color;
  // A fade left running would overwrite this tint at its next step.
  fade_.active = false;
}

void Graphic::FadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha, bool useRgb) {
  // Starting from the current tint keeps the channels that are not chosen: `FadeAlpha` changes
  // alpha and leaves the rgb as it is.
  Color to = rendererColor_;
  if (useRgb) {
    to.r = target.r;
    to.g = target.g;
    to.b = target.b;
  }
  if (useAlpha) to.a = target.a;
  // Also keeps zero out of `StepFade`, which divides by the seconds.
  if (seconds <= 0.0f || !GetObject().ActiveInTree()) {
    rendererColor_ = to;
    fade_.active = false;
    return;
  }
  fade_ = Fade{true, rendererColor_, to, seconds, 0.0f, ignoreTimeScale};
  GetEngine().Facility<UiScreen>().AddFade(*this);
}

void Graphic::FadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
  FadeColor(rendererColor_.WithAlpha(alpha), seconds, ignoreTimeScale, true, false);
}

void Graphic::StepFade(float scaledDelta, float unscaledDelta) {
  if (!fade_.active) return;
  // A fade that ignores the time scale goes on while scaled time stands still. With 0.25 of 0.5
  // seconds elapsed, t is 0.5, halfway between the two tints.
  fade_.elapsed += fade_.ignoreTimeScale ? unscaledDelta : scaledDelta;
  const float t = fade_.elapsed / fade_.seconds;
  rendererColor_ = Color::Lerp(fade_.from, fade_.to, t);
  if (t >= 1.0f) fade_.active = false;
}

RectNode& Graphic::Node() const {
  if (RectNode* node = PartNode()) return *node;
  return RectNode::Of(GetObject());
}

Rect Graphic::DrawnRect() const { return DrawnRectIn(Node().Rect()); }

std::shared_ptr<const UiMesh> Graphic::Geometry() const { return GeometryFor(Node().Rect()); }

// The returned reference is to the cached pointer, which the next rebuild replaces; copy the
// pointer to keep this mesh. A rebuild makes a new mesh and leaves the old one unchanged for its
// holders.
const std::shared_ptr<const UiMesh>& Graphic::GeometryFor(const Rect& nodeRect) const {
  if (mesh_ != nullptr && !meshDirty_ && nodeRect == meshRect_) return mesh_;
  VertexBuilder builder;
  PopulateMesh(builder, DrawnRectIn(nodeRect));
  if (const RectNode* node = PartNode()) {
    for (const NodePart& entry : node->Parts()) {
      // The role tells which type the part is, so it must be checked before the cast. Modifiers
      // run in the order of the node's parts, each on the result of the one before.
      if (entry.role == Role::Modifier && entry.part->Enabled())
        static_cast<GeometryModifier*>(entry.part)->ModifyMesh(builder);
    }
  }
  mesh_ = std::make_shared<const UiMesh>(builder.Take());
  meshRect_ = nodeRect;
  meshDirty_ = false;
  return mesh_;
}

void Graphic::PopulateMesh(VertexBuilder& builder, const Rect& r) const {
  const Color32 c = Color32::From(color_);
  builder.AddVertex({r.x, r.y, 0.0f}, c, {0.0f, 0.0f});
  builder.AddVertex({r.x, YMax(r), 0.0f}, c, {0.0f, 1.0f});
  builder.AddVertex({XMax(r), YMax(r), 0.0f}, c, {1.0f, 1.0f});
  builder.AddVertex({XMax(r), r.y, 0.0f}, c, {1.0f, 0.0f});
  // Both triangles share the diagonal from corner 0 to corner 2 and wind the same way.
  builder.AddTriangle(0, 1, 2);
  builder.AddTriangle(2, 3, 0);
}

void Graphic::Describe(DrawItem& item, const Rect& /*nodeRect*/) const {
  if (material_ != nullptr) item.style = StencilText(*material_);
}

void Graphic::MarkLayoutDirty() {
  if (RectNode* node = PartNode()) node->MarkLayoutDirty();
}

void Graphic::OnEnabled() {
  SetVerticesDirty();
  MarkLayoutDirty();
}

void Graphic::OnDisabled() { MarkLayoutDirty(); }

// Marks every graphic on the node, enabled or not; without a node there is nothing to mark.
void GeometryModifier::MarkGraphicDirty() {
  const RectNode* node = PartNode();
  if (node == nullptr) return;
  for (const NodePart& entry : node->Parts()) {
    if (entry.role == Role::Graphic) static_cast<Graphic*>(entry.part)->SetVerticesDirty();
  }
}

}  // namespace engine
