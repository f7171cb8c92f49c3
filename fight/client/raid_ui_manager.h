// `RaidUIManager`: the fight screen. What stands here is the least the card
// faces read of it: the default trail of a fight card, the particle effect
// of a released card and the summary tab. The fight screen's work
// completes this class.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/render/particle.h"
#include "fight/client/round_tracker.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/hud/tab_summary_handler.h"

class HandHandler;
class SkillChosenHandler;
class PredictionModeManager;

class RaidUIManager : public engine::Component {
 public:
  RaidUIManager() = default;
  RaidUIManager(const RaidUIManager&) = default;

  // Template of the trail a fight card shows when its element has none.
  engine::Ref<engine::Object> m_DefaultTrail;
  // Played at a card when it is released.
  engine::Ref<engine::ParticleSystem> m_ReleaseSpellVFX;
  engine::Ref<TabSummaryHandler> m_TabSummaryHandler;
  // The hands of the local side's three heroes.
  engine::Ref<HandHandler> m_HandCharacter1;
  engine::Ref<HandHandler> m_HandCharacter2;
  engine::Ref<HandHandler> m_HandCharacter3;
  engine::Ref<PredictionModeManager> m_PredictionModeManager;
  // The pool of played cards, in timeline order (instant slots first).
  std::vector<engine::Ref<SkillChosenHandler>> m_ChosenCards;
  engine::Ref<RoundTracker> m_RoundTracker;
  engine::Ref<ButtonReadyHandler> m_ButtonReadyHandler;

  // The round timer, forwarded to the round tracker (journalled on
  // "fight.screen" either way).
  void ShowTimer(bool show);
  void UpdateTimer(float secondsLeft, bool updateRing);
  void StartBlinkText();
  void StopBlinkText();
  // The ready button's press state and its done glow.
  void SetReadyButtonClickable(bool clickable);
  void SetReadyButtonDone(bool done);
};
