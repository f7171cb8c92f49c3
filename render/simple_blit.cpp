/*
 * Copies a camera's colour through a material and back, with one pass object shared by the
 * cameras. Create must come before AddRenderPasses, which refreshes the pass's source and settings
 * for the camera at hand.
 */
#include "render/simple_blit.h"

namespace render {

void SimpleBlit::CustomRenderPass::Configure(engine::CommandList& commands,
                                             const engine::TargetDescriptor& descriptor) {
  commands.GetTemporary(m_TemporaryTarget, descriptor, engine::FilterMode::Point);
}

void SimpleBlit::CustomRenderPass::Execute(engine::RenderContext& context, const engine::CameraData& camera) {
  if (m_Settings == nullptr) return;
  if (camera.type != engine::CameraType::Game && camera.type != engine::CameraType::SceneView) return;
  m_Material = m_Settings->material;
  // The checks come before a command list is taken, so an early return has nothing to give back.
  if (m_Material == nullptr) return;
  engine::CommandList& commands = pipeline_.GetCommandList(Name());
  commands.Clear();
  // Set at once, and in force for what renders later until set again.
  if (m_Settings->setGlobalInverseView) {
    pipeline_.SetGlobalMatrix(m_Settings->inverseViewPropertyName, camera.cameraToWorld);
  }
  const engine::RenderTargetId scratch = engine::CommandList::TemporaryTarget(m_TemporaryTarget);
  commands.Blit(m_Source, scratch, m_Material.get(), 0);
  // No material is given on the way back, so the effect is applied once.
  commands.Blit(scratch, m_Source);
  context.ExecuteCommandList(commands);
  pipeline_.ReleaseCommandList(commands);
}

void SimpleBlit::Create() {
  m_ScriptablePass = std::make_unique<CustomRenderPass>(pipeline_);
  m_ScriptablePass->m_Settings = settings;
  // The event is copied here and not in AddRenderPasses, so a later change waits for the next
  // Create.
  m_ScriptablePass->renderPassEvent =
      settings != nullptr ? settings->renderPassEvent : engine::pass_event::kAfterRenderingTransparents;
}

void SimpleBlit::AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::CameraData& /*camera*/) {
  m_ScriptablePass->m_Source = renderer.CameraColorTarget();
  m_ScriptablePass->m_Settings = settings;
  renderer.EnqueuePass(*m_ScriptablePass);
}

}  // namespace render
