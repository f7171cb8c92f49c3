// `UIMeshRenderer`: draws a 3D mesh as a UI element through the canvas mesh
// on its object, scaled to fill its rectangle (optionally keeping the mesh's
// proportions), tinted with one vertex colour and textured with a texture
// that can be swapped at run time. It can act as a stencil mask for the
// images below it, or be clipped by such a mask.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/ui_vertex.h"

namespace engine {
class CanvasMesh;
class Image;
class RectNode;
}  // namespace engine

namespace ui {

class UIMeshRenderer : public engine::Component {
 public:
  engine::Color Color = engine::Color::White();
  engine::MaterialRef Material;
  engine::TextureRef Texture;
  // The source; never changed, every build works on a copy.
  std::shared_ptr<const engine::Mesh> mesh;
  bool mask = false;
  bool showMaskGraphic = false;
  bool maskable = false;
  bool preserveAspect = false;

  void UpdateColor(const engine::Color& color);
  void UpdateTexture(engine::TextureRef texture);
  // New geometry only; the materials stay as they are.
  void UpdateMesh();

  // The images collected by the last refresh in mask mode.
  const std::vector<engine::Ref<engine::Image>>& MaskedChildImages() const { return maskedChildImages_; }

  void OnEnabled() override;
  void OnStart() override { Refresh(); }
  void OnDisabled() override;

 private:
  // False, with one journal error for the component's life, without a canvas
  // mesh or a rectangle on the object.
  bool FindParts();
  void Refresh();
  engine::UiMesh BuildFittedMesh();
  void ApplyMaskMaterial();
  void ApplyMaskedMaterial();
  void MaskChildImages(const std::vector<engine::Image*>& images);

  engine::Ref<engine::CanvasMesh> cachedRenderer_;
  engine::Ref<engine::RectNode> cachedRect_;
  std::vector<engine::Ref<engine::Image>> maskedChildImages_;
  std::vector<engine::Vec3> unscaledVertices_;
  bool reportedMissingParts_ = false;
};

}  // namespace ui
