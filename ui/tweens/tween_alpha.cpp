/*
 * Computes opacity afresh from the game clock on each update, so uneven frames cause no drift.
 */
#include "ui/tweens/tween_alpha.h"

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/ui/ui_group.h"
#include "ui/tweens/tween_phase.h"

namespace ui {

void TweenAlpha::OnUpdate() {
  engine::UiGroup* group = GetObject().Get<engine::UiGroup>();
  if (group == nullptr) {
    // Updates recur, so the flag limits this to one error; a group added later is still picked up.
    if (!reportedMissingGroup_) {
      reportedMissingGroup_ = true;
      GetEngine().GetJournal().Error("ui", "TweenAlpha on \"" + GetObject().Name() + "\" has no canvas group");
    }
    return;
  }
  m_Alpha = tweens::PulsePhase(GetEngine().GetTime().SinceStart(), m_Duration);
  group->SetAlpha(m_Alpha);
}

}  // namespace ui
