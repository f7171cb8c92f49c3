/*
 * Draws the fog as a full-screen pass over the camera's colour. Create builds the material and the
 * pass, AddRenderPasses hands the pass its source and settings and queues it for a camera, and
 * Execute copies the settings into the material and records the blits. Create must run first,
 * because AddRenderPasses uses the pass without a null check. A missing shader or missing settings
 * still queues the pass, which then does nothing.
 */
#include "render/atmospheric_fog_render_feature.h"

#include "engine/core/engine.h"

namespace render {

namespace {

// The fog shader's properties, resolved once for the process.
struct FogProperties {
  int color = engine::Material::PropertyToId("_Color");
  int sunColor = engine::Material::PropertyToId("_SunColor");
  int fogDensity = engine::Material::PropertyToId("_FogDensity");
  int fogDensityPower = engine::Material::PropertyToId("_FogDensityPower");
  int useHeightFog = engine::Material::PropertyToId("_UseHeightFog");
  int fogHeightStart = engine::Material::PropertyToId("_FogHeightStart");
  int fogHeightEnd = engine::Material::PropertyToId("_FogHeightEnd");
  int fogHeightPower = engine::Material::PropertyToId("_FogHeightPower");
  int extraFogHeightEnd = engine::Material::PropertyToId("_ExtraFogHeightEnd");
  int extraFogHeightPower = engine::Material::PropertyToId("_ExtraFogHeightPower");
  int directionalIntesity = engine::Material::PropertyToId("_DirectionalIntesity");
  int directionalPower = engine::Material::PropertyToId("_DirectionalPower");
  int skyAlpha = engine::Material::PropertyToId("_SkyAlpha");
};

// Built on the first call and reused after that, so the name lookups happen once, and not before a
// pass first draws.
const FogProperties& Properties() {
  static const FogProperties properties;
  return properties;
}

// AddRenderPasses queues the pass whatever the camera's type; this test, made in Execute, is what
// keeps other cameras free of fog.
bool DrawsOn(engine::CameraType type) {
  return type == engine::CameraType::Game || type == engine::CameraType::SceneView;
}

}  // namespace

AtmosphericFogRenderFeature::CustomRenderPass::CustomRenderPass(engine::RenderPipeline& pipeline,
                                                                engine::MaterialRef material)
    : m_Material(std::move(material)), pipeline_(pipeline) {}

void AtmosphericFogRenderFeature::CustomRenderPass::Configure(engine::CommandList& commands,
                                                              const engine::TargetDescriptor& descriptor) {
  // Reserves the slot that Execute blits through, so it has to come before Execute.
  commands.GetTemporary(m_TemporaryTarget, descriptor, engine::FilterMode::Point);
}

void AtmosphericFogRenderFeature::CustomRenderPass::Execute(engine::RenderContext& context,
                                                            const engine::CameraData& camera) {
  // Leaves before a command list is taken, so there is none to give back on this path.
  if (m_Material == nullptr || m_Settings == nullptr || !DrawsOn(camera.type)) return;
  engine::CommandList& commands = pipeline_.GetCommandList(Name());
  commands.Clear();
  engine::Material& material = *m_Material;
  const Settings& s = *m_Settings;
  const FogProperties& p = Properties();
  // Set per camera and by name; the properties below go by their cached ids.
  material.SetMatrix("_InverseView", camera.cameraToWorld);
  material.SetColor(p.color, s.color);
  material.SetColor(p.sunColor, s.sunColor);
  material.SetFloat(p.fogDensity, s.fogDensity);
  material.SetFloat(p.fogDensityPower, s.fogDensityPower);
  material.SetFloat(p.skyAlpha, s.skyAlpha);
  // The shader property is an integer, so the flag goes in as 1 or 0.
  material.SetInt(p.useHeightFog, s.useHeightFog ? 1 : 0);
  material.SetFloat(p.fogHeightStart, s.fogHeightStart);
  material.SetFloat(p.fogHeightEnd, s.fogHeightEnd);
  material.SetFloat(p.fogHeightPower, s.fogHeightPower);
  material.SetFloat(p.extraFogHeightEnd, s.extraFogHeightEnd);
  material.SetFloat(p.extraFogHeightPower, s.extraFogHeightPower);
  material.SetFloat(p.directionalIntesity, s.directionalIntesity);
  material.SetFloat(p.directionalPower, s.directionalPower);
  const engine::RenderTargetId scratch = engine::CommandList::TemporaryTarget(m_TemporaryTarget);
  // A draw can't reliably read the target it writes, so the fogged image goes to the scratch
  // target first and is then copied back without the material.
  commands.Blit(m_Source, scratch, &material, 0);
  commands.Blit(scratch, m_Source);
  context.ExecuteCommandList(commands);
  // Released only after the context has been given the commands; the list must not be used past
  // this point.
  pipeline_.ReleaseCommandList(commands);
}

void AtmosphericFogRenderFeature::Create() {
  // A runtime material, saved with nothing; none when the shader is missing,
  // which the fog passes over without a word.
  engine::MaterialRef material;
  if (engine::ShaderRef shader = pipeline_.GetEngine().Facility<engine::ShaderLibrary>().Find(kShaderName)) {
    material = std::make_shared<engine::Material>(std::move(shader), kShaderName);
  }
  // Calling Create again replaces the pass and its material, so a pointer to the old pass must not
  // be kept.
  m_ScriptablePass = std::make_unique<CustomRenderPass>(pipeline_, std::move(material));
  m_ScriptablePass->m_Settings = settings;
  m_ScriptablePass->renderPassEvent = engine::pass_event::kAfterRenderingTransparents;
}

void AtmosphericFogRenderFeature::AddRenderPasses(engine::ScriptableRenderer& renderer,
                                                  const engine::CameraData& /*camera*/) {
  m_ScriptablePass->m_Source = renderer.CameraColorTarget();
  // Taken again for each camera, so settings assigned or replaced after Create still reach the
  // pass.
  m_ScriptablePass->m_Settings = settings;
  // The renderer is given a reference while the feature keeps ownership, so the pass must stay
  // alive until the queued work has run.
  renderer.EnqueuePass(*m_ScriptablePass);
}

}  // namespace render
