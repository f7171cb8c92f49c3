/*
 * Runs the render pipeline for one frame and checks the commands it recorded. One feature copies
 * the camera colour through a material and back, the other draws depth into a target of its own.
 * The fixture registers the shaders; each test adds features and cameras, steps the harness and
 * then reads cameras, passes and commands from `LastFrame()`, by index and in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "engine/render/material.h"
#include "engine/render/render_pipeline.h"

namespace engine {
namespace {

// A full-screen effect the way game features are written: copy out through a
// material and back, only for game and scene-view cameras.
class CopyFeature : public RendererFeature {
 public:
  // The pipeline is kept by reference, so it must outlive the feature.
  explicit CopyFeature(RenderPipeline& p, MaterialRef m) : pipeline(p), material(std::move(m)) {}

  struct Pass : ScriptableRenderPass {
    // Set by `Create`; `Execute` uses it without a null check.
    CopyFeature* owner = nullptr;
    RenderTargetId source;
    // `Configure` asks for the temporary under this id, and both blits find it by the same id.
    int scratch = 0;
    std::string Name() const override { return "copy"; }
    // Does not look at the camera type, which is why cameras that `Execute` skips still record a
    // lone "GetTemporary".
    void Configure(CommandList& commands, const TargetDescriptor& descriptor) override {
      commands.GetTemporary(scratch, descriptor, FilterMode::Point);
    }
    void Execute(RenderContext& context, const CameraData& camera) override {
      // Returns before a list is taken from the pool, so there is none to give back.
      if (camera.type != CameraType::Game && camera.type != CameraType::SceneView) return;
      CommandList& list = owner->pipeline.GetCommandList("copy");
      owner->pipeline.SetGlobalMatrix("_InverseView", camera.cameraToWorld);
      // A blit cannot read and write one target, so the result goes to the temporary first and a
      // second blit without a material brings it back.
      list.Blit(source, CommandList::TemporaryTarget(scratch), owner->material.get(), 0);
      list.Blit(CommandList::TemporaryTarget(scratch), source);
      // The list is executed before its release, because a pooled list may be handed out again
      // once released.
      context.ExecuteCommandList(list);
      owner->pipeline.ReleaseCommandList(list);
    }
  };

  void Create() override {
    pass = std::make_unique<Pass>();
    pass->owner = this;
    pass->renderPassEvent = pass_event::kAfterRenderingTransparents;
    ++creations;
  }
  void AddRenderPasses(ScriptableRenderer& renderer, const CameraData&) override {
    // One pass object serves the cameras of a frame, so its source is set again for each; a stale
    // one would copy another camera's colour.
    pass->source = renderer.CameraColorTarget();
    renderer.EnqueuePass(*pass);
  }

  RenderPipeline& pipeline;
  MaterialRef material;
  std::unique_ptr<Pass> pass;
  int creations = 0;
};

// Draws the opaque renderers with a "DepthOnly" pass into a cleared target.
class DepthFeature : public RendererFeature {
 public:
  struct Pass : ScriptableRenderPass {
    // Not owned: the material must live as long as frames are drawn with it.
    Material* replacement = nullptr;
    int target = Material::PropertyToId("_DepthNormalsTexture");
    std::string Name() const override { return "depth"; }
    void Configure(CommandList& commands, const TargetDescriptor& descriptor) override {
      commands.GetTemporary(target, descriptor, FilterMode::Point);
      ConfigureTarget(CommandList::TemporaryTarget(target));
      ConfigureClear(true, true, Color::Black());
    }
    void Execute(RenderContext& context, const CameraData& camera) override {
      context.DrawRenderers(camera, DrawingSettings{{"DepthOnly"}, replacement}, FilteringSettings{});
    }
    // Pairs with the `GetTemporary` in `Configure` and is recorded as the closing "Release".
    void FrameCleanup(CommandList& commands) override { commands.ReleaseTemporary(target); }
  };
  explicit DepthFeature(Material* m) { pass.replacement = m; }
  void Create() override { pass.renderPassEvent = pass_event::kAfterRenderingPrePasses; }
  void AddRenderPasses(ScriptableRenderer& renderer, const CameraData&) override { renderer.EnqueuePass(pass); }
  Pass pass;
};

std::vector<std::string> Kinds(const PassRecord& pass) {
  std::vector<std::string> kinds;
  for (const RenderCommand& c : pass.commands) kinds.push_back(c.kind);
  return kinds;
}

class RenderRecording : public ::testing::Test {
 protected:
  RenderRecording() {
    // Fog has no "DepthOnly" pass, Lit has one at 2000 and Glass has one at 3000, so the depth
    // test covers both a renderer dropped for its missing pass and one dropped as transparent.
    shaders.Register(Shader{"Fog", {"Forward"}, 3000});
    shaders.Register(Shader{"Lit", {"Forward", "DepthOnly"}, 2000});
    shaders.Register(Shader{"Glass", {"Forward", "DepthOnly"}, 3000});
  }
  Camera& AddCamera(const char* name, CameraType type, float depth) {
    Camera& c = e.CreateObject(name).Add<Camera>();
    c.type = type;
    c.depth = depth;
    return c;
  }

  // Declaration order matters: `e` is taken from `h`, and the two facilities from `e`, as members
  // are initialised in this order.
  Harness h;
  Engine& e = h.GetEngine();
  ShaderLibrary& shaders = e.Facility<ShaderLibrary>();
  RenderPipeline& pipeline = e.Facility<RenderPipeline>();
};

TEST_F(RenderRecording, FogLikeCopyRunsOnlyForGameAndSceneCamerasEachOnItsOwnTarget) {
  auto fog = std::make_shared<Material>(shaders.Find("Fog"));
  auto feature = std::make_shared<CopyFeature>(pipeline, fog);
  pipeline.AddFeature(feature);
  AddCamera("Game", CameraType::Game, 0);
  AddCamera("Preview", CameraType::Preview, 1);
  AddCamera("Scene", CameraType::SceneView, 2);
  AddCamera("Reflection", CameraType::Reflection, 3);
  h.Step();

  const FrameRecord& frame = pipeline.LastFrame();
  ASSERT_EQ(frame.cameras.size(), 4u);
  const std::vector<std::string> copies{"GetTemporary", "Blit", "Blit"};
  const std::vector<std::string> noCopies{"GetTemporary"};
  EXPECT_EQ(Kinds(frame.cameras[0].passes.at(0)), copies);
  EXPECT_EQ(Kinds(frame.cameras[1].passes.at(0)), noCopies) << "the pass is enqueued but copies nothing";
  EXPECT_EQ(Kinds(frame.cameras[2].passes.at(0)), copies);
  EXPECT_EQ(Kinds(frame.cameras[3].passes.at(0)), noCopies);

  const RenderCommand& out = frame.cameras[2].passes[0].commands[1];
  EXPECT_EQ(out.source, "CameraColor:Scene");
  EXPECT_EQ(out.material, "Fog");
  EXPECT_EQ(out.pass, 0);
  EXPECT_EQ(frame.cameras[2].passes[0].commands[2].destination, "CameraColor:Scene");
  EXPECT_EQ(pipeline.ListsInUse(), 0u);
  EXPECT_EQ(pipeline.PooledListCount(), 1u) << "one pooled list served every camera";
  ASSERT_NE(pipeline.GlobalMatrix("_InverseView"), nullptr);
}

TEST_F(RenderRecording, PassesRunByEventAndDrawOnlyOpaqueRenderersWithTheTag) {
  Material replacement(shaders.Find(kDepthNormalsShader));
  // Added before the depth feature yet expected second, so the order must come from the events and
  // not from adding.
  pipeline.AddFeature(std::make_shared<CopyFeature>(pipeline, std::make_shared<Material>(shaders.Find("Fog"))));
  pipeline.AddFeature(std::make_shared<DepthFeature>(&replacement));
  AddCamera("Game", CameraType::Game, 0);
  auto addRenderer = [&](const char* name, const char* shader, int layer) {
    Object& o = e.CreateObject(name);
    o.SetLayer(layer);
    o.Add<Renderer>().SetSharedMaterial(std::make_shared<Material>(shaders.Find(shader)));
  };
  addRenderer("Wall", "Lit", 0);
  addRenderer("Rock", "Lit", 9);
  addRenderer("Window", "Glass", 0);  // transparent
  addRenderer("Mist", "Fog", 0);      // no DepthOnly pass
  h.Step();

  const CameraRecord& camera = pipeline.LastFrame().cameras.at(0);
  ASSERT_EQ(camera.passes.size(), 2u);
  EXPECT_EQ(camera.passes[0].name, "depth") << "event 200 before 500";
  EXPECT_EQ(Kinds(camera.passes[0]),
            (std::vector<std::string>{"GetTemporary", "SetTarget", "Clear", "Draw", "Release"}));
  const RenderCommand& draw = camera.passes[0].commands[3];
  // Wall and Rock are drawn, layer 9 passing the default filter; Window and Mist drop out, so 4 -
  // 2 = 2.
  EXPECT_EQ(draw.detail, "2 renderers");
  EXPECT_EQ(draw.material, kDepthNormalsShader);
  EXPECT_EQ(camera.passes[0].commands[1].destination, "_DepthNormalsTexture");
}

}  // namespace
}  // namespace engine
