/*
 * Sets up the renderer's features and reports what they did. AddFeatures registers three features
 * with the pipeline, and JournalFrames installs an end-of-frame pass that turns the pipeline's
 * last frame record into text fields, one set per camera. That text is compared with the text last
 * written, so a steady scene stays quiet in the journal.
 */
#include "render/render_features.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/render/render_pipeline.h"
#include "render/atmospheric_fog_render_feature.h"
#include "render/depth_normals_feature.h"
#include "render/simple_blit.h"

namespace render {

void AddFeatures(engine::RenderPipeline& pipeline) {
  pipeline.AddFeature(std::make_shared<DepthNormalsFeature>(pipeline));
  auto fog = std::make_shared<AtmosphericFogRenderFeature>(pipeline);
  // Without a settings object the fog records no copies, so it gets one before it joins the
  // pipeline.
  fog->settings = std::make_shared<AtmosphericFogRenderFeature::Settings>();
  pipeline.AddFeature(fog);
  pipeline.AddFeature(std::make_shared<SimpleBlit>(pipeline));
}

namespace {

const char* TypeName(engine::CameraType type) {
  switch (type) {
    case engine::CameraType::Game:
      return "Game";
    case engine::CameraType::SceneView:
      return "SceneView";
    case engine::CameraType::Preview:
      return "Preview";
    case engine::CameraType::VR:
      return "VR";
    case engine::CameraType::Reflection:
      return "Reflection";
  }
  // Reached only by a value outside the listed enumerators.
  return "Unknown";
}

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  // The comma depends on the text so far, not on the position: "a" and "b" give "a,b", but an
  // empty first item leaves no trace.
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text.empty() ? "none" : text;
}

std::vector<engine::JournalField> DescribeCamera(const engine::CameraRecord& camera, const std::string& globals) {
  std::vector<std::string> passes;
  std::vector<std::string> scratch;
  int copies = 0;
  for (const engine::PassRecord& pass : camera.passes) {
    passes.push_back(std::to_string(pass.event) + ":" + pass.name);
    for (const engine::RenderCommand& command : pass.commands) {
      if (command.kind == "Blit") ++copies;
      // An empty destination is written as "0", since Joined would drop it at the front of the
      // list.
      if (command.kind == "GetTemporary") scratch.push_back(command.destination.empty() ? "0" : command.destination);
    }
  }
  return {{"name", camera.camera},    {"type", TypeName(camera.type)},
          {"passes", Joined(passes)}, {"copies", std::to_string(copies)},
          {"globals", globals},       {"scratch", Joined(scratch)}};
}

// Writes the frame's lines when they differ from the last frame written.
class FrameJournal {
 public:
  // The callback holds this object's address, so the destructor must remove the pass and copying
  // is deleted.
  explicit FrameJournal(engine::Engine& engine)
      : engine_(engine), pass_(engine.AddPass(engine::FrameStep::EndOfFrame, "render journal", [this] { Write(); })) {}
  ~FrameJournal() { engine_.RemovePass(pass_); }
  FrameJournal(const FrameJournal&) = delete;
  FrameJournal& operator=(const FrameJournal&) = delete;

 private:
  void Write() {
    const engine::RenderPipeline& pipeline = engine_.Facility<engine::RenderPipeline>();
    std::vector<std::string> names;
    for (const auto& [name, matrix] : pipeline.GlobalMatrices()) names.push_back(name);
    const std::string globals = Joined(names);
    std::vector<std::vector<engine::JournalField>> lines;
    for (const engine::CameraRecord& camera : pipeline.LastFrame().cameras) {
      lines.push_back(DescribeCamera(camera, globals));
    }
    std::string seen;
    for (const std::vector<engine::JournalField>& fields : lines) {
      for (const engine::JournalField& field : fields) seen += field.key + "=" + field.value + " ";
      seen += "\n";
    }
    // With no cameras the text is empty, which equals the initial last_, so nothing is written.
    if (seen == last_) return;
    last_ = std::move(seen);
    for (const std::vector<engine::JournalField>& fields : lines) engine_.GetJournal().Info("render", "camera", fields);
  }

  engine::Engine& engine_;
  std::uint64_t pass_;
  std::string last_;
};

}  // namespace

// Called for its effect: constructing FrameJournal registers the pass. A repeated call must reach
// the same instance, or each line would appear twice.
void JournalFrames(engine::Engine& engine) { engine.Facility<FrameJournal>(); }

}  // namespace render
