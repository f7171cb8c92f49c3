// The atmospheric fog laid over every game and scene-view camera's image
// after the transparent objects: the camera's colour goes through the fog
// material into a scratch target and back. The look is the fog shader's;
// the feature feeds it its settings and the camera's inverse view.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/render_pipeline.h"

namespace render {

class AtmosphericFogRenderFeature : public engine::RendererFeature {
 public:
  // The shader the fog material is made of; without it the fog draws nothing.
  static constexpr const char* kShaderName = "OD/AtmosphericFog";

  // The stored configuration, one value per shader property.
  struct Settings {
    engine::Color color{191.0f / 255.0f, 227.0f / 255.0f, 1.0f, 1.0f};
    engine::Color sunColor{0.8773585f, 0.8098478f, 0.6911268f, 1.0f};
    float fogDensity = 0.01f;
    float fogDensityPower = 1.0f;
    float skyAlpha = 1.0f;
    bool useHeightFog = false;
    float fogHeightStart = 0.0f;
    float fogHeightEnd = 30.0f;
    float fogHeightPower = 0.5f;
    float extraFogHeightEnd = 0.0f;
    float extraFogHeightPower = 0.5f;
    float directionalIntesity = 1.0f;
    float directionalPower = 1.0f;
  };

  class CustomRenderPass : public engine::ScriptableRenderPass {
   public:
    CustomRenderPass(engine::RenderPipeline& pipeline, engine::MaterialRef material);

    std::string Name() const override { return "AtmosphericFog"; }
    void Configure(engine::CommandList& commands, const engine::TargetDescriptor& descriptor) override;
    void Execute(engine::RenderContext& context, const engine::CameraData& camera) override;

    engine::RenderTargetId m_Source;
    std::shared_ptr<const Settings> m_Settings;
    // Never named: the scratch slot 0, which the blit feature's pass shares.
    int m_TemporaryTarget = 0;
    // Empty when the fog shader is missing.
    engine::MaterialRef m_Material;

   private:
    engine::RenderPipeline& pipeline_;
  };

  explicit AtmosphericFogRenderFeature(engine::RenderPipeline& pipeline) : pipeline_(pipeline) {}

  void Create() override;
  void AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::CameraData& camera) override;

  // Absent until the configuration gives one: the fog then draws nothing.
  std::shared_ptr<Settings> settings;
  std::unique_ptr<CustomRenderPass> m_ScriptablePass;

 private:
  engine::RenderPipeline& pipeline_;
};

}  // namespace render
