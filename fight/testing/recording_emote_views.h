// A stand-in for the emote widget of the menus layer: a view that keeps
// what it was set up with, shows its object and the emote's id, and the
// slot filler that puts one on an object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "fight/widgets/emote_view.h"

namespace fight_testing {

class RecordingEmoteView : public engine::Component, public fight::EmoteView {
 public:
  RecordingEmoteView() = default;
  RecordingEmoteView(const RecordingEmoteView&) = default;

  void Setup(const Raid::EmoteInstanceData& emote, const EmoteDef* def) override;
  const std::optional<Raid::EmoteInstanceData>& EmoteData() const override { return m_EmoteData; }
  const EmoteDef* GetEmoteDef() const override { return m_EmoteDef; }

  std::optional<Raid::EmoteInstanceData> m_EmoteData;
  const EmoteDef* m_EmoteDef = nullptr;
  // Whether each set-up came with a definition.
  std::vector<bool> setupsWithDefinition;
};

class RecordingEmoteViews : public fight::EmoteViews {
 public:
  fight::EmoteView& ViewOn(engine::Object& object) override;
};

}  // namespace fight_testing
