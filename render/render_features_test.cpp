/*
 * Steps a headless engine and checks the commands that the render features record, rather than any
 * pixels. The fixture registers a handful of shaders and offers helpers for cameras and the fog
 * feature; a test adds what it needs, calls Step, and then reads the pipeline's last frame, the
 * fog's material or the journal. Since the last frame is replaced by the next step, expectations
 * about a frame have to come before the following Step.
 */
#include "render/render_features.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_pipeline.h"
#include "render/atmospheric_fog_render_feature.h"
#include "render/depth_normals_feature.h"
#include "render/simple_blit.h"

namespace render {
namespace {

using engine::CameraType;

// Reduces a pass to its command kinds in recorded order, so that one comparison checks both which
// commands ran and their sequence.
std::vector<std::string> Kinds(const engine::PassRecord& pass) {
  std::vector<std::string> kinds;
  for (const engine::RenderCommand& c : pass.commands) kinds.push_back(c.kind);
  return kinds;
}

// The trace of an effect that ran: the scratch target is acquired in Configure, then Execute
// copies out and back. SimpleBlit does not override FrameCleanup, so no Release command follows.
const std::vector<std::string> kCopies{"GetTemporary", "Blit", "Blit"};
// The trace of an effect that held back: Configure still acquires the target, but Execute returns
// before recording a copy.
const std::vector<std::string> kNoCopy{"GetTemporary"};

class RenderFeatures : public ::testing::Test {
 protected:
  RenderFeatures() {
    // The queue numbers and pass names matter to the depth-normals test: Lit and Glass both have a
    // DepthOnly pass but sit at 2000 and 3000, while Unlit has the opaque queue without that pass.
    shaders.Register(engine::Shader{AtmosphericFogRenderFeature::kShaderName, {"Forward"}, 3000});
    shaders.Register(engine::Shader{"Effect", {"Forward"}, 3000});
    shaders.Register(engine::Shader{"Lit", {"Forward", "DepthOnly"}, 2000});
    shaders.Register(engine::Shader{"Unlit", {"Forward"}, 2000});
    shaders.Register(engine::Shader{"Glass", {"Forward", "DepthOnly"}, 3000});
  }

  // The depth decides the rendering order, and with it the index under which Camera(i) finds the
  // record. Tests therefore hand out rising depths.
  engine::Camera& AddCamera(const char* name, CameraType type, float depth, engine::Vec3 at = {}) {
    engine::Object& object = e.CreateObject(name);
    object.GetTransform().SetPosition(at);
    engine::Camera& camera = object.Add<engine::Camera>();
    camera.type = type;
    camera.depth = depth;
    return camera;
  }

  std::shared_ptr<AtmosphericFogRenderFeature> AddFog() {
    auto fog = std::make_shared<AtmosphericFogRenderFeature>(pipeline);
    fog->settings = std::make_shared<AtmosphericFogRenderFeature::Settings>();
    pipeline.AddFeature(fog);
    return fog;
  }

  // The checked at() throws when fewer cameras were rendered than the test expects, instead of
  // reading past the end.
  const engine::CameraRecord& Camera(std::size_t i) const { return pipeline.LastFrame().cameras.at(i); }

  // The harness must stay the first member: the references below are initialised from it in
  // declaration order.
  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  engine::ShaderLibrary& shaders = e.Facility<engine::ShaderLibrary>();
  engine::RenderPipeline& pipeline = e.Facility<engine::RenderPipeline>();
};

TEST_F(RenderFeatures, TheFogFeedsItsSettingsAndCopiesOnlyForGameAndSceneViewCameras) {
  auto fog = AddFog();
  AddCamera("Game", CameraType::Game, 0);
  AddCamera("Preview", CameraType::Preview, 1);
  AddCamera("Scene", CameraType::SceneView, 2);
  AddCamera("Reflection", CameraType::Reflection, 3);
  h.Step();

  const struct {
    const char* camera;
    std::vector<std::string> kinds;
  } cameras[] = {{"Game", kCopies}, {"Preview", kNoCopy}, {"Scene", kCopies}, {"Reflection", kNoCopy}};
  for (std::size_t i = 0; i < std::size(cameras); ++i) {
    const engine::PassRecord& pass = Camera(i).passes.at(0);
    EXPECT_EQ(pass.event, 500) << cameras[i].camera;
    EXPECT_EQ(Kinds(pass), cameras[i].kinds) << cameras[i].camera;
    // Only the copying cameras have commands 1 and 2 to look at.
    if (cameras[i].kinds != kCopies) continue;
    // Out of its own camera's colour through the fog's pass 0, and back.
    const std::string own = std::string("CameraColor:") + cameras[i].camera;
    EXPECT_EQ(pass.commands[1].source, own);
    EXPECT_EQ(pass.commands[1].material, AtmosphericFogRenderFeature::kShaderName);
    EXPECT_EQ(pass.commands[1].pass, 0);
    // The second copy must start from the very target the first one filled, which ties the two
    // together without naming the scratch target.
    EXPECT_EQ(pass.commands[2].source, pass.commands[1].destination);
    EXPECT_EQ(pass.commands[2].destination, own);
  }
  const engine::Material& material = *fog->m_ScriptablePass->m_Material;
  const engine::Color color = material.GetColor("_Color");
  EXPECT_FLOAT_EQ(color.r, 0.7490196f);
  EXPECT_FLOAT_EQ(color.g, 0.8901961f);
  EXPECT_FLOAT_EQ(color.b, 1.0f);
  EXPECT_FLOAT_EQ(material.GetFloat("_FogDensity"), 0.01f);
  EXPECT_EQ(material.GetInt("_UseHeightFog"), 0);
  EXPECT_FLOAT_EQ(material.GetFloat("_FogHeightEnd"), 30.0f);
  EXPECT_FLOAT_EQ(material.GetFloat("_DirectionalIntesity"), 1.0f);
  EXPECT_EQ(pipeline.ListsInUse(), 0u) << "every list went back to the pool";

  // The stored settings are read again at the next execution.
  fog->settings->useHeightFog = true;
  fog->settings->fogDensity = 0.2f;
  h.Step();
  EXPECT_EQ(material.GetInt("_UseHeightFog"), 1);
  EXPECT_FLOAT_EQ(material.GetFloat("_FogDensity"), 0.2f);
}

TEST_F(RenderFeatures, EachCameraFogsWithItsOwnInverseView) {
  auto fog = AddFog();
  AddCamera("Near", CameraType::Game, 0, {0.0f, 0.0f, -5.0f});
  engine::Camera& far = AddCamera("Far", CameraType::Game, 1, {0.0f, 0.0f, -40.0f});
  h.Step();
  // The cameras render one after the other: the shared material holds the
  // last one's matrix, set before that camera's copies were recorded.
  const std::optional<engine::Mat4> inverse = fog->m_ScriptablePass->m_Material->GetMatrix("_InverseView");
  ASSERT_TRUE(inverse.has_value());
  // The cameras differ only in z, -5 against -40, so the one element that carries the z
  // translation is enough to tell which matrix was left behind.
  EXPECT_FLOAT_EQ(inverse->At(2, 3), far.CameraToWorld().At(2, 3));
  EXPECT_EQ(Camera(0).passes.at(0).commands.at(2).destination, "CameraColor:Near");
  EXPECT_EQ(Camera(1).passes.at(0).commands.at(2).destination, "CameraColor:Far");
}

TEST_F(RenderFeatures, AFogWithoutItsShaderOrSettingsChangesNothingAndSaysNothing) {
  // Each round lacks exactly one thing: the first has settings but no shader, the second a shader
  // but no settings. A separate engine per round keeps the fixture's registered fog shader out of
  // the first.
  for (const bool withShader : {false, true}) {
    SCOPED_TRACE(withShader ? "no settings" : "no shader");
    engine::Harness other;
    engine::Engine& engine = other.GetEngine();
    engine::RenderPipeline& own = engine.Facility<engine::RenderPipeline>();
    if (withShader) {
      engine.Facility<engine::ShaderLibrary>().Register(
          engine::Shader{AtmosphericFogRenderFeature::kShaderName, {}, 3000});
    }
    auto fog = std::make_shared<AtmosphericFogRenderFeature>(own);
    if (!withShader) fog->settings = std::make_shared<AtmosphericFogRenderFeature::Settings>();
    own.AddFeature(fog);
    engine.CreateObject("Game").Add<engine::Camera>().type = CameraType::Game;
    // Counted after the setup, so that only entries added by the step itself can make the
    // comparison fail.
    const std::size_t lines = engine.GetJournal().Entries().size();
    other.Step();
    EXPECT_EQ(Kinds(own.LastFrame().cameras.at(0).passes.at(0)), kNoCopy);
    EXPECT_EQ(engine.GetJournal().Entries().size(), lines);
  }
}

TEST_F(RenderFeatures, TheBlitCopiesThroughItsMaterialAndPublishesTheInverseViewWhenAsked) {
  auto blit = std::make_shared<SimpleBlit>(pipeline);
  EXPECT_TRUE(blit->settings->setGlobalInverseView);
  EXPECT_EQ(blit->settings->inverseViewPropertyName, "_InverseView");
  EXPECT_EQ(blit->settings->material, nullptr);
  EXPECT_EQ(blit->settings->renderPassEvent, 500);
  pipeline.AddFeature(blit);
  AddCamera("Game", CameraType::Game, 0, {0.0f, 2.0f, 0.0f});
  AddCamera("Preview", CameraType::Preview, 1);

  // Without a material nothing is drawn and the global matrix is untouched.
  engine::Mat4 before;
  // A 7 serves as a marker. The cameras here are moved but not rotated or scaled, so a published
  // camera matrix has 1 in this element and cannot be mistaken for it.
  before.m[0] = 7.0f;
  pipeline.SetGlobalMatrix("_InverseView", before);
  h.Step();
  EXPECT_EQ(Kinds(Camera(0).passes.at(0)), kNoCopy);
  EXPECT_FLOAT_EQ(pipeline.GlobalMatrix("_InverseView")->m[0], 7.0f);

  const struct {
    bool publish;
    // The order of the cases matters: the unpublished one must run first, because publishing
    // overwrites the marker with 1 and nothing puts the 7 back.
    float expected;
  } cases[] = {{false, 7.0f}, {true, 1.0f}};
  blit->settings->material = std::make_shared<engine::Material>(shaders.Find("Effect"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.publish);
    blit->settings->setGlobalInverseView = c.publish;
    h.Step();
    EXPECT_EQ(Kinds(Camera(0).passes.at(0)), kCopies);
    EXPECT_EQ(Camera(0).passes[0].commands[1].material, "Effect");
    EXPECT_EQ(Kinds(Camera(1).passes.at(0)), kNoCopy) << "a preview camera is left alone";
    // The preview camera renders second, yet it cannot change this value, because Execute returns
    // on its type before it publishes a matrix.
    EXPECT_FLOAT_EQ(pipeline.GlobalMatrix("_InverseView")->m[0], c.expected);
  }
}

TEST_F(RenderFeatures, TheBlitsEventAppliesWhenItIsCreatedAgainAndOrdersItAfterOrBeforeTheFog) {
  AddFog();
  auto blit = std::make_shared<SimpleBlit>(pipeline);
  blit->settings->material = std::make_shared<engine::Material>(shaders.Find("Effect"));
  blit->settings->renderPassEvent = engine::pass_event::kAfterRenderingPostProcessing;
  pipeline.AddFeature(blit);
  AddCamera("Game", CameraType::Game, 0);
  h.Step();
  ASSERT_EQ(Camera(0).passes.size(), 2u);
  EXPECT_EQ(Camera(0).passes[0].name, "AtmosphericFog");
  EXPECT_EQ(Camera(0).passes[1].name, "SimpleBlit");
  // Both use scratch slot 0, each out and back within its own execution.
  EXPECT_EQ(Camera(0).passes[0].commands[1].destination, Camera(0).passes[1].commands[1].destination);

  // This changes only the settings. The pass keeps the event that Create copied into it, so the
  // next step still shows the old order.
  blit->settings->renderPassEvent = engine::pass_event::kBeforeRenderingTransparents;
  h.Step();
  EXPECT_EQ(Camera(0).passes[1].name, "SimpleBlit") << "not before it is created again";
  pipeline.RecreateFeatures();
  h.Step();
  // Creating again copies the new event, and 450 sorts ahead of the fog's 500.
  EXPECT_EQ(Camera(0).passes[0].name, "SimpleBlit");
  EXPECT_EQ(Camera(0).passes[0].event, 450);
}

TEST_F(RenderFeatures, DepthNormalsDrawTheOpaqueDepthOnlyObjectsOfEveryLayerForEveryCamera) {
  pipeline.AddFeature(std::make_shared<DepthNormalsFeature>(pipeline));
  const CameraType types[] = {CameraType::Game, CameraType::SceneView, CameraType::Preview, CameraType::Reflection};
  // The loop index doubles as the depth, so Camera(i) below belongs to types[i] although the
  // cameras all share one name.
  for (std::size_t i = 0; i < std::size(types); ++i) AddCamera("Camera", types[i], static_cast<float>(i));
  const auto addRenderer = [&](const char* name, const char* shader, int layer) {
    engine::Object& object = e.CreateObject(name);
    object.SetLayer(layer);
    object.Add<engine::Renderer>().SetSharedMaterial(std::make_shared<engine::Material>(shaders.Find(shader)));
  };
  addRenderer("Wall", "Lit", 0);
  // Layer 31 needs the top bit of the 32-bit layer mask, which the pass's mask of -1 includes.
  addRenderer("Rock", "Lit", 31);
  addRenderer("Window", "Glass", 0);  // transparent
  addRenderer("Sign", "Unlit", 0);    // opaque without a depth-only pass
  h.Step();

  for (std::size_t i = 0; i < std::size(types); ++i) {
    SCOPED_TRACE(i);
    const engine::PassRecord& pass = Camera(i).passes.at(0);
    EXPECT_EQ(pass.event, 200);
    // Acquiring, targeting and clearing come from Configure, the draw from Execute and the release
    // from FrameCleanup, yet they all land in the record of the same pass.
    EXPECT_EQ(Kinds(pass), (std::vector<std::string>{"GetTemporary", "SetTarget", "Clear", "Draw", "Release"}));
    EXPECT_EQ(pass.commands[1].destination, DepthNormalsFeature::kTextureName);
    EXPECT_EQ(pass.commands[2].detail, "color depth 0.000000,0.000000,0.000000,1.000000");
    // Wall and Rock remain out of four: Window fails the queue range and Sign has no DepthOnly
    // pass.
    EXPECT_EQ(pass.commands[3].detail, "2 renderers");
    EXPECT_EQ(pass.commands[3].material, engine::kDepthNormalsShader);
  }
}

TEST_F(RenderFeatures, TheJournalWritesACamerasLineOnlyWhenItsFrameChanges) {
  AddFeatures(pipeline);
  JournalFrames(e);
  JournalFrames(e);
  AddCamera("Game", CameraType::Game, 0);
  const auto lines = [&] { return e.GetJournal().Count("render", "camera"); };
  h.Step(3);
  EXPECT_EQ(lines(), 1u) << "the same frame three times, one line, whatever JournalFrames was called twice";
  const std::vector<engine::JournalEntry> entries = e.GetJournal().Entries();
  // Searching backwards finds the newest render entry. The entries are kept in a local vector, so
  // the pointer taken below stays valid.
  const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                 [](const engine::JournalEntry& entry) { return entry.channel == "render"; });
  ASSERT_NE(last, entries.rend());
  const engine::JournalEntry* line = &*last;
  EXPECT_EQ(line->Field("type"), "Game");
  // The two passes at event 500 appear in the order in which AddFeatures added them.
  EXPECT_EQ(line->Field("passes"), "200:DepthNormals,500:AtmosphericFog,500:SimpleBlit");
  // Both copies are the fog's, out and back; the blit has no material and adds none.
  EXPECT_EQ(line->Field("copies"), "2");
  // The blit is set to publish its matrix by default, but it returns for want of a material before
  // it gets that far.
  EXPECT_EQ(line->Field("globals"), "none");

  AddCamera("Preview", CameraType::Preview, 1);
  h.Step();
  // The earlier line plus two new ones make three: the comparison covers the whole frame, so the
  // unchanged game camera is written again as well.
  EXPECT_EQ(lines(), 3u) << "a new camera writes the frame again, a line per camera";
}

}  // namespace
}  // namespace render
