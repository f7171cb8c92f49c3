// The render pipeline, recorded (frame step 10). For each enabled camera, by
// depth, the renderer features enqueue their passes; the passes run by
// event value (stable), each configured with the camera target's descriptor
// and then executed; after the camera, each pass cleans up and the
// camera's temporary targets are released. What the passes do (copies
// through materials, clears, draws of the visible renderers, temporary
// targets) is recorded per pass in the frame record, which tests read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/device_profile.h"
#include "engine/core/quat.h"
#include "engine/core/registered_components.h"
#include "engine/render/camera.h"

namespace engine {

class Engine;
class Material;
class Renderer;

// The pipeline's ordering values of passes.
namespace pass_event {
inline constexpr int kBeforeRendering = 0;
inline constexpr int kBeforeRenderingPrePasses = 150;
inline constexpr int kAfterRenderingPrePasses = 200;
inline constexpr int kBeforeRenderingOpaques = 250;
inline constexpr int kAfterRenderingOpaques = 300;
inline constexpr int kBeforeRenderingTransparents = 450;
inline constexpr int kAfterRenderingTransparents = 500;
inline constexpr int kAfterRenderingPostProcessing = 600;
inline constexpr int kAfterRendering = 1000;
}  // namespace pass_event

struct RenderTargetId {
  int id = 0;
  std::string name;
  friend bool operator==(const RenderTargetId& a, const RenderTargetId& b) { return a.id == b.id; }
};

struct TargetDescriptor {
  int width = 0;
  int height = 0;
  std::string format = "ARGB32";
  int depthBits = 24;
  int samples = 1;
};

enum class FilterMode { Point, Bilinear };

struct RenderCommand {
  std::string kind;  // "GetTemporary", "Blit", "Clear", "SetTarget", "Draw", "Release", ...
  std::string source;
  std::string destination;
  std::string material;
  int pass = -1;
  std::string detail;
  int targetId = 0;  // of a temporary target
};

class CommandList {
 public:
  explicit CommandList(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // A temporary target named by a property id, held until the camera ends.
  void GetTemporary(int nameId, const TargetDescriptor& descriptor, FilterMode filter);
  void ReleaseTemporary(int nameId);
  // A full-screen copy, through one pass of a material when given.
  void Blit(const RenderTargetId& source, const RenderTargetId& destination, const Material* material = nullptr,
            int pass = -1);
  void SetRenderTarget(const RenderTargetId& target);
  void ClearRenderTarget(bool depth, bool color, Color background);
  void Clear() { commands_.clear(); }
  const std::vector<RenderCommand>& Commands() const { return commands_; }

  // The target a temporary's property id names.
  static RenderTargetId TemporaryTarget(int nameId);

 private:
  std::string name_;
  std::vector<RenderCommand> commands_;
};

struct DrawingSettings {
  std::vector<std::string> shaderTags;
  const Material* overrideMaterial = nullptr;
};

struct FilteringSettings {
  int queueMin = 0;
  int queueMax = 2500;  // the opaque range
  int layerMask = -1;
  std::uint32_t renderingLayerMask = 0xffffffffu;
};

struct CameraData {
  Camera* camera = nullptr;
  CameraType type = CameraType::Game;
  RenderTargetId colorTarget;
  TargetDescriptor descriptor;
  Mat4 cameraToWorld;
};

class RenderContext;

class ScriptableRenderPass {
 public:
  virtual ~ScriptableRenderPass() = default;
  virtual std::string Name() const { return "pass"; }

  int renderPassEvent = pass_event::kAfterRenderingOpaques;

  virtual void Configure(CommandList& /*commands*/, const TargetDescriptor& /*descriptor*/) {}
  virtual void Execute(RenderContext& context, const CameraData& camera) = 0;
  virtual void FrameCleanup(CommandList& /*commands*/) {}

 protected:
  // Recorded by the pipeline before the pass executes.
  void ConfigureTarget(const RenderTargetId& target) { target_ = target; }
  void ConfigureClear(bool color, bool depth, Color background) {
    clear_ = true;
    clearColor_ = color;
    clearDepth_ = depth;
    background_ = background;
  }

 private:
  friend class RenderPipeline;
  RenderTargetId target_{};
  bool clear_ = false;
  bool clearColor_ = false;
  bool clearDepth_ = false;
  Color background_{};
};

class ScriptableRenderer {
 public:
  void EnqueuePass(ScriptableRenderPass& pass) { passes_.push_back(&pass); }
  const RenderTargetId& CameraColorTarget() const { return colorTarget_; }

 private:
  friend class RenderPipeline;
  std::vector<ScriptableRenderPass*> passes_;
  RenderTargetId colorTarget_;
};

class RendererFeature {
 public:
  virtual ~RendererFeature() = default;
  // When the pipeline creates (or re-creates) the feature.
  virtual void Create() = 0;
  // For each camera, before it renders.
  virtual void AddRenderPasses(ScriptableRenderer& renderer, const CameraData& camera) = 0;
};

struct PassRecord {
  std::string name;
  int event = 0;
  std::vector<RenderCommand> commands;
};

struct CameraRecord {
  std::string camera;
  CameraType type = CameraType::Game;
  std::vector<PassRecord> passes;
};

struct GuiLabel {
  Rect rect;
  std::string text;
};

// A line renderer as it was at the frame's render step.
struct LineRecord {
  std::string object;
  std::vector<Vec3> positions;
  float startWidth = 0.0f;
  float endWidth = 0.0f;
  Color startColor;
  Color endColor;
  bool castShadows = false;
  std::string material;  // the drawn material's name
  std::string sortingLayer;
};

struct FrameRecord {
  std::int64_t frame = 0;
  std::vector<CameraRecord> cameras;
  std::vector<GuiLabel> labels;
  // The active and enabled line renderers, in the order they were enabled.
  std::vector<LineRecord> lines;
};

class RenderContext {
 public:
  // The list's commands, recorded for the running pass.
  void ExecuteCommandList(const CommandList& commands);
  // Draws the camera's visible renderers that pass the filter and have a
  // pass with one of the tags (any pass when no tags are asked for).
  void DrawRenderers(const CameraData& camera, const DrawingSettings& drawing, const FilteringSettings& filtering);

 private:
  friend class RenderPipeline;
  explicit RenderContext(class RenderPipeline& pipeline) : pipeline_(pipeline) {}
  RenderPipeline& pipeline_;
  PassRecord* pass_ = nullptr;
};

class RenderPipeline {
 public:
  explicit RenderPipeline(Engine& engine);
  ~RenderPipeline();
  RenderPipeline(const RenderPipeline&) = delete;
  RenderPipeline& operator=(const RenderPipeline&) = delete;

  // Creates the feature and renders with it from the next frame.
  void AddFeature(std::shared_ptr<RendererFeature> feature);
  void RecreateFeatures();

  // Pooled command lists: taken and given back by passes.
  CommandList& GetCommandList(std::string name);
  void ReleaseCommandList(CommandList& list);
  std::size_t PooledListCount() const { return free_.size(); }
  std::size_t ListsInUse() const { return inUse_; }

  void SetGlobalMatrix(std::string_view name, const Mat4& value);
  const Mat4* GlobalMatrix(std::string_view name) const;
  // Every global matrix set so far, in the order first set.
  const std::vector<std::pair<std::string, Mat4>>& GlobalMatrices() const { return globals_; }

  // The engine the pipeline renders for: its shaders, its journal.
  Engine& GetEngine() const { return engine_; }

  // An immediate-mode label of this frame.
  void Label(Rect rect, std::string text);

  void AddRenderer(Renderer& r) { renderers_.Add(&r); }
  void RemoveRenderer(Renderer& r) { renderers_.Remove(&r); }

  const FrameRecord& LastFrame() const { return last_; }

 private:
  friend class RenderContext;
  void Render();
  void RenderCamera(Camera& camera, std::size_t index, FrameRecord& record);
  void RecordLines(FrameRecord& record) const;

  Engine& engine_;
  std::uint64_t passId_;
  std::vector<std::shared_ptr<RendererFeature>> features_;
  std::vector<std::unique_ptr<CommandList>> free_;
  std::vector<std::unique_ptr<CommandList>> taken_;
  std::size_t inUse_ = 0;
  std::vector<std::pair<std::string, Mat4>> globals_;
  RegisteredComponents<Renderer> renderers_;
  std::vector<int> temporaries_;
  PassRecord* current_ = nullptr;
  FrameRecord last_;
};

}  // namespace engine
