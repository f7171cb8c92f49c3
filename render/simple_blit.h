// A full-screen material effect on every game and scene-view camera's
// image, at a configurable point of the frame: the camera's colour goes
// through pass 0 of the configured material into a scratch target and
// back. Before the copies the camera's inverse view can be published as a
// global shader matrix.
#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/render_pipeline.h"

namespace render {

class SimpleBlit : public engine::RendererFeature {
 public:
  struct Settings {
    bool setGlobalInverseView = true;
    std::string inverseViewPropertyName = "_InverseView";
    // Without one the feature draws nothing.
    engine::MaterialRef material;
    // Read when the feature is created, not afterwards.
    int renderPassEvent = engine::pass_event::kAfterRenderingTransparents;
  };

  class CustomRenderPass : public engine::ScriptableRenderPass {
   public:
    explicit CustomRenderPass(engine::RenderPipeline& pipeline) : pipeline_(pipeline) {}

    std::string Name() const override { return "SimpleBlit"; }
    void Configure(engine::CommandList& commands, const engine::TargetDescriptor& descriptor) override;
    void Execute(engine::RenderContext& context, const engine::CameraData& camera) override;

    engine::RenderTargetId m_Source;
    std::shared_ptr<const Settings> m_Settings;
    // Never named: the scratch slot 0, which the fog's pass shares.
    int m_TemporaryTarget = 0;
    // The settings' material, taken again on every execution.
    engine::MaterialRef m_Material;

   private:
    engine::RenderPipeline& pipeline_;
  };

  explicit SimpleBlit(engine::RenderPipeline& pipeline) : settings(std::make_shared<Settings>()), pipeline_(pipeline) {}

  void Create() override;
  void AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::CameraData& camera) override;

  std::shared_ptr<Settings> settings;
  std::unique_ptr<CustomRenderPass> m_ScriptablePass;

 private:
  engine::RenderPipeline& pipeline_;
};

}  // namespace render
