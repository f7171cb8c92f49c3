/*
 * Stands in for the emote widget by storing what it is given and showing the emote's id as text.
 */
#include "fight/testing/recording_emote_views.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace fight_testing {

void RecordingEmoteView::Setup(const Raid::EmoteInstanceData& emote, const EmoteDef* def) {
  m_EmoteData = emote;
  m_EmoteDef = def;
  setupsWithDefinition.push_back(def != nullptr);
  if (engine::Label* label = GetObject().GetInChildren<engine::Label>(true)) label->SetText(emote.m_DefId.value_or(""));
  GetObject().SetActive(true);
}

fight::EmoteView& RecordingEmoteViews::ViewOn(engine::Object& object) {
  // An object keeps one view, so its recorded set-ups add up over repeated calls.
  if (RecordingEmoteView* view = object.Get<RecordingEmoteView>()) return *view;
  return object.Add<RecordingEmoteView>();
}

}  // namespace fight_testing
