/*
 * Turns the source mesh into tinted UI vertices scaled to the rectangle and passes them, with a
 * material, to the canvas mesh. Enabling, starting and the colour and texture updates all go
 * through Refresh, which sets the plain material first, then the geometry, then a stencil copy of
 * the material if a mask mode is on. UpdateMesh takes the shorter path and replaces only the
 * geometry. Both paths depend on FindParts having filled the cached references.
 */
#include "ui/toolkit/geometry/ui_mesh_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_mesh.h"

namespace ui {

namespace {

// The StencilModes test spells these values out as plain numbers, so a change here needs one
// there.
constexpr int kCompareEqual = 3;
constexpr int kCompareAlways = 8;
constexpr int kStencilKeep = 0;
constexpr int kStencilReplace = 2;
constexpr int kColorMaskAll = 15;

// Drawn only where a mask wrote 1, leaving the stencil as it is.
void SetMaskedStencil(engine::Material& material) {
  material.SetInt("_Stencil", 1);
  material.SetInt("_StencilComp", kCompareEqual);
  material.SetInt("_StencilOp", kStencilKeep);
  // Only the lowest stencil bit is compared, so a stored 3 passes as well as a 1.
  material.SetInt("_StencilReadMask", 1);
  material.SetInt("_StencilWriteMask", 0);
}

// The factor that maps the far edge to half the size; a far edge at 0
// leaves the axis unscaled rather than infinite.
float FitFactor(float size, float farEdge) { return farEdge != 0.0f ? (size / farEdge) * 0.5f : 1.0f; }

}  // namespace

// An empty reference is looked up again on each call, so a part added later is still found; only
// the error is limited to one.
bool UIMeshRenderer::FindParts() {
  if (cachedRenderer_.Get() == nullptr) cachedRenderer_ = GetObject().Get<engine::CanvasMesh>();
  if (cachedRect_.Get() == nullptr) cachedRect_ = GetObject().Get<engine::RectNode>();
  if (cachedRenderer_.Get() != nullptr && cachedRect_.Get() != nullptr) return true;
  if (!reportedMissingParts_) {
    reportedMissingParts_ = true;
    GetEngine().GetJournal().Error(
        "ui", "UIMeshRenderer on \"" + GetObject().Name() + "\" needs a canvas mesh and a rectangle on its object");
  }
  return false;
}

void UIMeshRenderer::OnEnabled() {
  Refresh();
  // Refresh has to run first, because it fills the reference read here.
  if (engine::CanvasMesh* renderer = cachedRenderer_.Get()) renderer->SetCulled(false);
}

void UIMeshRenderer::OnDisabled() {
  if (engine::CanvasMesh* renderer = cachedRenderer_.Get()) {
    // The geometry is dropped here, so enabling again has to rebuild it through Refresh.
    renderer->Clear();
    renderer->SetCulled(true);
  }
}

void UIMeshRenderer::UpdateColor(const engine::Color& color) {
  Color = color;
  Refresh();
}

void UIMeshRenderer::UpdateTexture(engine::TextureRef texture) {
  Texture = std::move(texture);
  Refresh();
}

void UIMeshRenderer::UpdateMesh() {
  if (mesh == nullptr || !FindParts()) return;
  cachedRenderer_.Get()->SetMesh(BuildFittedMesh());
}

void UIMeshRenderer::Refresh() {
  if (!FindParts()) return;
  engine::CanvasMesh& renderer = *cachedRenderer_.Get();
  // Starting from the plain material discards the stencil copy of an earlier refresh, so switching
  // both mask modes off takes effect here.
  renderer.SetMaterial(Material);
  if (mesh == nullptr) return;
  renderer.SetMesh(BuildFittedMesh());
  // Mask wins when both flags are set; the element is then not clipped itself.
  if (mask) {
    ApplyMaskMaterial();
    const std::vector<engine::Image*> images = GetObject().GetAllInChildren<engine::Image>();
    // The remembered list also holds images that MaskChildImages skips as not maskable.
    maskedChildImages_.assign(images.begin(), images.end());
    if (!images.empty()) MaskChildImages(images);
  } else if (maskable) {
    ApplyMaskedMaterial();
  }
}

engine::UiMesh UIMeshRenderer::BuildFittedMesh() {
  unscaledVertices_ = mesh->vertices;
  engine::Vec3 lo{}, hi{};
  // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
  // it.
  if (!unscaledVertices_.empty()) lo = hi = unscaledVertices_.front();
  for (const engine::Vec3& v : unscaledVertices_) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  const float bx = (lo.x + hi.x) * 0.5f;
  const float by = (lo.y + hi.y) * 0.5f;
  const float ex = (hi.x - lo.x) * 0.5f;
  const float ey = (hi.y - lo.y) * 0.5f;
  const engine::Vec2 size = cachedRect_.Get()->Size();
  float w = size.x;
  float h = size.y;
  // This writes into the shared material itself, and before Refresh copies it for a stencil mode,
  // so the copy is made from a material that already has the texture.
  if (Material != nullptr) Material->SetTexture("_MainTex", Texture);
  if (preserveAspect && ex * ex + ey * ey > 0.0f && ey != 0.0f && h != 0.0f) {
    const float a = ex / ey;
    const float r = w / h;
    // In a 100 x 100 rectangle, a mesh with half extents 2 and 1 has a = 2 against r = 1, so the
    // height shrinks to 50; with 1 and 4, a = 0.25 and the width shrinks to 25.
    if (a > r) {
      h = (1.0f / a) * w;
    } else {
      w = a * h;
    }
  }
  engine::UiMesh out;
  const engine::Color32 colour = engine::Color32::From(Color);
  if (!unscaledVertices_.empty()) {
    // A mesh reaching from -2 to 2 in a width of 100 gets fx = 100 / 2 * 0.5 = 25 and so spans -50
    // to 50.
    const float fx = FitFactor(w, bx + ex);
    const float fy = FitFactor(h, by + ey);
    out.vertices.reserve(unscaledVertices_.size());
    for (const engine::Vec3& v : unscaledVertices_) {
      engine::UiVertex vertex;
      // The rectangle has no depth to fit, so z follows the horizontal factor.
      vertex.position = {fx * v.x, fy * v.y, fx * v.z};
      vertex.color = colour;
      out.vertices.push_back(vertex);
    }
  }
  for (int index : mesh->indices) {
    if (index >= 0 && static_cast<std::size_t>(index) < out.vertices.size()) {
      out.indices.push_back(static_cast<std::uint32_t>(index));
    }
  }
  // Integer division cuts the list to whole triangles: 7 indices become 6.
  out.indices.resize(out.indices.size() / 3 * 3);
  return out;
}

void UIMeshRenderer::ApplyMaskMaterial() {
  if (Material == nullptr) return;
  // The stencil settings go on a copy, so Material itself stays usable for unmasked drawing.
  auto copy = std::make_shared<engine::Material>(*Material);
  copy->SetInt("_Stencil", 1);
  copy->SetInt("_StencilComp", kCompareAlways);
  copy->SetInt("_StencilOp", kStencilReplace);
  // With a colour mask of 0 the shape still writes the stencil but shows no colour.
  copy->SetInt("_ColorMask", showMaskGraphic ? kColorMaskAll : 0);
  cachedRenderer_.Get()->SetMaterial(std::move(copy));
}

void UIMeshRenderer::ApplyMaskedMaterial() {
  if (Material == nullptr) return;
  auto copy = std::make_shared<engine::Material>(*Material);
  SetMaskedStencil(*copy);
  cachedRenderer_.Get()->SetMaterial(std::move(copy));
}

void UIMeshRenderer::MaskChildImages(const std::vector<engine::Image*>& images) {
  const engine::ShaderRef shader = GetEngine().Facility<engine::ShaderLibrary>().Find(engine::kUiDefaultShader);
  for (engine::Image* image : images) {
    if (!image->Maskable()) continue;
    // Each maskable image gets a new material of its own, in place of the one it had.
    auto material = std::make_shared<engine::Material>(shader);
    SetMaskedStencil(*material);
    image->SetMaterial(std::move(material));
  }
}

}  // namespace ui
