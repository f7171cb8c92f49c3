/*
 * Runs the renderer features' passes for each camera and stores what they would draw as text
 * commands. Passes write to command lists or to the context, which appends to the record of the
 * pass now running. Render builds a whole new frame record, cameras first and then lines, and
 * swaps it in at the end. Command lists are pooled, and passes are borrowed from the features, so
 * their state is reset before each use.
 */
#include "engine/render/render_pipeline.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace engine {

// --- Command lists -----------------------------------------------------------

RenderTargetId CommandList::TemporaryTarget(int nameId) {
  const std::string& name = Material::PropertyName(nameId);
  // An id without a registered name still gets a usable label, such as "_Temporary7" for id 7.
  return RenderTargetId{nameId, name.empty() ? "_Temporary" + std::to_string(nameId) : name};
}

void CommandList::GetTemporary(int nameId, const TargetDescriptor& d, FilterMode filter) {
  RenderCommand c;
  c.kind = "GetTemporary";
  c.destination = TemporaryTarget(nameId).name;
  // Reads like "640x360 ARGB32 depth 24 samples 1 bilinear".
  c.detail = std::to_string(d.width) + "x" + std::to_string(d.height) + " " + d.format + " depth " +
             std::to_string(d.depthBits) + " samples " + std::to_string(d.samples) +
             (filter == FilterMode::Point ? " point" : " bilinear");
  c.targetId = nameId;
  commands_.push_back(std::move(c));
}

void CommandList::ReleaseTemporary(int nameId) {
  RenderCommand c;
  c.kind = "Release";
  c.destination = TemporaryTarget(nameId).name;
  c.targetId = nameId;
  commands_.push_back(std::move(c));
}

void CommandList::Blit(const RenderTargetId& source, const RenderTargetId& destination, const Material* material,
                       int pass) {
  RenderCommand c;
  c.kind = "Blit";
  c.source = source.name;
  c.destination = destination.name;
  if (material != nullptr) {
    // The shader's name is preferred, and the material's own name stands in when it has no shader.
    // A plain copy leaves the material blank and the pass at -1.
    c.material = material->GetShader() ? material->GetShader()->name : material->Name();
    c.pass = pass;
  }
  commands_.push_back(std::move(c));
}

void CommandList::SetRenderTarget(const RenderTargetId& target) {
  RenderCommand c;
  c.kind = "SetTarget";
  c.destination = target.name;
  commands_.push_back(std::move(c));
}

void CommandList::ClearRenderTarget(bool depth, bool color, Color background) {
  RenderCommand c;
  c.kind = "Clear";
  // Colours are written with six decimals, so clearing both to opaque black gives "color depth
  // 0.000000,0.000000,0.000000,1.000000".
  c.detail = std::string(color ? "color" : "") + (depth ? " depth" : "") + " " + std::to_string(background.r) + "," +
             std::to_string(background.g) + "," + std::to_string(background.b) + "," + std::to_string(background.a);
  commands_.push_back(std::move(c));
}

// --- Context -----------------------------------------------------------------

void RenderContext::ExecuteCommandList(const CommandList& commands) {
  // Commands count only while the pipeline has a pass set, because they are stored in that pass's
  // record.
  if (pass_ == nullptr) return;
  for (const RenderCommand& c : commands.Commands()) {
    pass_->commands.push_back(c);
    if (c.kind == "GetTemporary") pipeline_.temporaries_.push_back(c.targetId);
    // Removes every entry of this id, so one release undoes repeated gets of the same target.
    if (c.kind == "Release") std::erase(pipeline_.temporaries_, c.targetId);
  }
}

void RenderContext::DrawRenderers(const CameraData& camera, const DrawingSettings& drawing,
                                  const FilteringSettings& filtering) {
  if (pass_ == nullptr) return;
  int drawn = 0;
  for (Renderer* r : pipeline_.renderers_.Snapshot()) {
    if (!r->IsActiveAndEnabled() || !r->visible || !r->DrawnMaterial()) continue;
    const Material& m = *r->DrawnMaterial();
    const int queue = m.RenderQueue();
    const int layer = r->GetObject().Layer();
    // Both ends are included: the default range 0 to 2500 takes queue 2500 and leaves out 3000,
    // the UI shaders' queue.
    if (queue < filtering.queueMin || queue > filtering.queueMax) continue;
    // The range check comes first because shifting a 32-bit value by a negative amount or by 32 or
    // more is undefined. Layer 5 tests bit 32 of the mask, and a mask of -1 has all bits set.
    if (layer < 0 || layer > 31 || (static_cast<unsigned>(filtering.layerMask) & (1u << layer)) == 0) continue;
    if (!drawing.shaderTags.empty()) {
      const ShaderRef& shader = m.GetShader();
      // One shared tag is enough. A material without a shader has no tags, so it is skipped
      // whenever tags are asked for.
      const bool tagged =
          shader && std::any_of(drawing.shaderTags.begin(), drawing.shaderTags.end(), [&](const auto& t) {
            return std::find(shader->passTags.begin(), shader->passTags.end(), t) != shader->passTags.end();
          });
      if (!tagged) continue;
    }
    ++drawn;
  }
  // One command stands for the whole draw and is recorded even when the count is 0.
  RenderCommand c;
  c.kind = "Draw";
  c.source = camera.camera != nullptr ? camera.camera->GetObject().Name() : std::string();
  // The override changes only the recorded material; the filters above still use each renderer's
  // own queue and tags.
  if (drawing.overrideMaterial != nullptr && drawing.overrideMaterial->GetShader()) {
    c.material = drawing.overrideMaterial->GetShader()->name;
    c.pass = 0;
  }
  c.detail = std::to_string(drawn) + " renderers";
  pass_->commands.push_back(std::move(c));
}

// --- Pipeline ----------------------------------------------------------------

RenderPipeline::RenderPipeline(Engine& engine)
    : engine_(engine), passId_(engine.AddPass(FrameStep::Render, "render pipeline", [this] { Render(); })) {}

// The registered pass calls back into this object, so it must be gone before the object is.
RenderPipeline::~RenderPipeline() { engine_.RemovePass(passId_); }

void RenderPipeline::AddFeature(std::shared_ptr<RendererFeature> feature) {
  if (!feature) return;
  // Created before it is listed, so Render never meets a feature that has not been set up.
  feature->Create();
  features_.push_back(std::move(feature));
}

void RenderPipeline::RecreateFeatures() {
  for (auto& f : features_) f->Create();
}

CommandList& RenderPipeline::GetCommandList(std::string name) {
  std::unique_ptr<CommandList> list;
  if (!free_.empty()) {
    list = std::move(free_.back());
    free_.pop_back();
  } else {
    list = std::make_unique<CommandList>();
  }
  list->SetName(std::move(name));
  // The list lives on the heap, so this reference stays good when the owning pointer moves between
  // the vectors.
  CommandList& ref = *list;
  taken_.push_back(std::move(list));
  ++inUse_;
  return ref;
}

void RenderPipeline::ReleaseCommandList(CommandList& list) {
  for (auto i = taken_.begin(); i != taken_.end(); ++i) {
    // Matched by address. A list that is not taken, such as one released twice, matches nothing,
    // so the count cannot drop below zero.
    if (i->get() == &list) {
      // Emptied on return, so the next taker starts without old commands.
      list.Clear();
      free_.push_back(std::move(*i));
      taken_.erase(i);
      --inUse_;
      return;
    }
  }
}

void RenderPipeline::SetGlobalMatrix(std::string_view name, const Mat4& value) {
  for (auto& g : globals_) {
    if (g.first == name) {
      // Overwritten in place, which keeps the order in which names were first set.
      g.second = value;
      return;
    }
  }
  globals_.emplace_back(std::string(name), value);
}

const Mat4* RenderPipeline::GlobalMatrix(std::string_view name) const {
  for (const auto& g : globals_) {
    // The pointer leads into the vector, so adding a new name may invalidate it; use it at once or
    // copy the matrix.
    if (g.first == name) return &g.second;
  }
  return nullptr;
}

// Labels come from OnGui, after this frame's passes ran.
void RenderPipeline::Label(Rect rect, std::string text) { last_.labels.push_back(GuiLabel{rect, std::move(text)}); }

void RenderPipeline::RenderCamera(Camera& camera, std::size_t index, FrameRecord& record) {
  CameraData data;
  data.camera = &camera;
  data.type = camera.type;
  // Camera targets count down from -1 (camera 0 is -1, camera 1 is -2), while property ids start
  // at 0. The two kinds cannot clash, which matters because targets are compared by id alone.
  data.colorTarget = RenderTargetId{-1 - static_cast<int>(index), "CameraColor:" + camera.GetObject().Name()};
  const Rect r = camera.PixelRect();
  data.descriptor.width = static_cast<int>(r.width);
  data.descriptor.height = static_cast<int>(r.height);
  data.cameraToWorld = camera.CameraToWorld();

  ScriptableRenderer renderer;
  renderer.colorTarget_ = data.colorTarget;
  for (auto& f : features_) f->AddRenderPasses(renderer, data);
  // The sort must be stable: two passes at event 300 run in the order the features added them.
  std::stable_sort(renderer.passes_.begin(), renderer.passes_.end(),
                   [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
                     return a->renderPassEvent < b->renderPassEvent;
                   });

  CameraRecord cameraRecord{camera.GetObject().Name(), camera.type, {}};
  // Sized in full before the loop, because the context keeps a pointer to an element and growing
  // the vector would leave it dangling.
  cameraRecord.passes.resize(renderer.passes_.size());
  RenderContext context(*this);
  CommandList configure("configure");
  for (std::size_t i = 0; i < renderer.passes_.size(); ++i) {
    ScriptableRenderPass& pass = *renderer.passes_[i];
    PassRecord& passRecord = cameraRecord.passes[i];
    passRecord.name = pass.Name();
    passRecord.event = pass.renderPassEvent;
    context.pass_ = &passRecord;
    configure.Clear();
    // The same pass object serves several cameras and frames, so a target or clear from an earlier
    // run must not carry over.
    pass.target_ = {};
    pass.clear_ = false;
    pass.Configure(configure, data.descriptor);
    // Id 0 is also the first property id, so the target counts as unset only when its name is
    // empty too.
    if (pass.target_.id != 0 || !pass.target_.name.empty()) configure.SetRenderTarget(pass.target_);
    // ClearRenderTarget takes depth before colour, the reverse of ConfigureClear.
    if (pass.clear_) configure.ClearRenderTarget(pass.clearDepth_, pass.clearColor_, pass.background_);
    context.ExecuteCommandList(configure);
    pass.Execute(context, data);
  }
  // Cleanup waits until all passes have executed, so a later pass can still read a temporary
  // target made by an earlier one. Each release is recorded under the pass that asks for it.
  for (std::size_t i = 0; i < renderer.passes_.size(); ++i) {
    context.pass_ = &cameraRecord.passes[i];
    configure.Clear();
    renderer.passes_[i]->FrameCleanup(configure);
    context.ExecuteCommandList(configure);
  }
  // The camera's temporary targets go with it.
  temporaries_.clear();
  record.cameras.push_back(std::move(cameraRecord));
}

void RenderPipeline::RecordLines(FrameRecord& record) const {
  for (Renderer* r : renderers_.Snapshot()) {
    // Lines share the list with all other renderers, so the cast picks them out.
    const auto* line = dynamic_cast<const LineRenderer*>(r);
    if (line == nullptr || !line->IsActiveAndEnabled()) continue;
    const MaterialRef& material = line->DrawnMaterial();
    // Fields are copied by value, so later changes to the line do not alter the record.
    record.lines.push_back(LineRecord{line->GetObject().Name(), line->positions, line->startWidth, line->endWidth,
                                      line->startColor, line->endColor, line->castShadows,
                                      material ? material->Name() : std::string(), line->sortingLayerName});
  }
}

void RenderPipeline::Render() {
  FrameRecord record;
  record.frame = engine_.GetTime().FrameCount();
  const std::vector<Camera*> cameras = Camera::AllByDepth(engine_);
  for (std::size_t i = 0; i < cameras.size(); ++i) RenderCamera(*cameras[i], i, record);
  RecordLines(record);
  // Until this point LastFrame gives the previous frame. Replacing the record also drops that
  // frame's labels, and new ones are then added to this one.
  last_ = std::move(record);
}

}  // namespace engine
