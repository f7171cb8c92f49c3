// The depth-and-normals texture: after the pre-passes of every camera, the
// visible opaque objects are drawn with the built-in depth-normals material
// into "_DepthNormalsTexture", cleared to black first, which the camera's
// later passes read. Released when the camera's frame ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_pipeline.h"

namespace render {

class DepthNormalsFeature : public engine::RendererFeature {
 public:
  static constexpr const char* kTextureName = "_DepthNormalsTexture";

  class RenderPass : public engine::ScriptableRenderPass {
   public:
    // `material` may be empty: the objects then draw with their own
    // depth-only passes.
    explicit RenderPass(engine::MaterialRef material);

    std::string Name() const override { return "DepthNormals"; }
    void Configure(engine::CommandList& commands, const engine::TargetDescriptor& descriptor) override;
    void Execute(engine::RenderContext& context, const engine::CameraData& camera) override;
    void FrameCleanup(engine::CommandList& commands) override;

   private:
    engine::MaterialRef m_Material;
    int m_DepthNormalsTarget;
    std::vector<std::string> m_ShaderTagIds;
    engine::FilteringSettings m_FilteringSettings;
  };

  explicit DepthNormalsFeature(engine::RenderPipeline& pipeline) : pipeline_(pipeline) {}

  void Create() override;
  void AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::CameraData& camera) override;

  std::unique_ptr<RenderPass> renderPass;

 private:
  engine::RenderPipeline& pipeline_;
};

}  // namespace render
