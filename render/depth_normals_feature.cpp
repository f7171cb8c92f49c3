/*
 * Renders depth and normals ahead of the main drawing, with one pass object that serves every
 * camera. Create builds that pass and AddRenderPasses enqueues it, so Create has to run first. For
 * a camera, Configure acquires the target, Execute draws into it and FrameCleanup gives it back,
 * all through the same property id.
 */
#include "render/depth_normals_feature.h"

#include "engine/core/engine.h"
#include "engine/core/journal.h"

namespace render {

DepthNormalsFeature::RenderPass::RenderPass(engine::MaterialRef material)
    : m_Material(std::move(material)),
      m_DepthNormalsTarget(engine::Material::PropertyToId(kTextureName)),
      m_ShaderTagIds{"DepthOnly"} {
  // The opaque range of the queue, every layer and every rendering layer.
  m_FilteringSettings.queueMin = 0;
  // A material at queue 2000 falls inside this range, while one at 3000 is left out.
  m_FilteringSettings.queueMax = 2500;
  m_FilteringSettings.layerMask = -1;
  m_FilteringSettings.renderingLayerMask = 0xffffffffu;
}

void DepthNormalsFeature::RenderPass::Configure(engine::CommandList& commands,
                                                const engine::TargetDescriptor& descriptor) {
  commands.GetTemporary(m_DepthNormalsTarget, descriptor, engine::FilterMode::Point);
  ConfigureTarget(engine::CommandList::TemporaryTarget(m_DepthNormalsTarget));
  ConfigureClear(true, true, engine::Color::Black());
}

void DepthNormalsFeature::RenderPass::Execute(engine::RenderContext& context, const engine::CameraData& camera) {
  // The pointer is null when Create found no shader.
  const engine::DrawingSettings drawing{m_ShaderTagIds, m_Material.get()};
  context.DrawRenderers(camera, drawing, m_FilteringSettings);
}

void DepthNormalsFeature::RenderPass::FrameCleanup(engine::CommandList& commands) {
  commands.ReleaseTemporary(m_DepthNormalsTarget);
}

void DepthNormalsFeature::Create() {
  engine::Engine& engine = pipeline_.GetEngine();
  engine::MaterialRef material;
  if (engine::ShaderRef shader = engine.Facility<engine::ShaderLibrary>().Find(engine::kDepthNormalsShader)) {
    material = std::make_shared<engine::Material>(std::move(shader), engine::kDepthNormalsShader);
  } else {
    engine.GetJournal().Error("render", "shader not found", {{"name", engine::kDepthNormalsShader}});
  }
  // The pass is built even without a material, because AddRenderPasses dereferences renderPass
  // unconditionally.
  renderPass = std::make_unique<RenderPass>(std::move(material));
  renderPass->renderPassEvent = engine::pass_event::kAfterRenderingPrePasses;
}

void DepthNormalsFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::CameraData& /*camera*/) {
  renderer.EnqueuePass(*renderPass);
}

}  // namespace render
