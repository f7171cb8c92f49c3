// `RoundTracker`: the top of the fight screen. The row of round or stage
// markers (fight, item, elite and boss, with tooltips), the phase label, the
// round banner (also the ready button's subtitle), the ready button's timer
// ring, the countdown of the last ten seconds, and the pulsing text shown
// while the opponent's actions are late. The fight screen forwards its
// round and timer operations here.
#pragma once

#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/hud/button_ready_handler.h"

namespace Raid {
class SimConfig;
}

namespace fight {

// What the tracker reads of the fight and asks of it.
class RoundTrackerFight {
 public:
  virtual ~RoundTrackerFight() = default;
  virtual const Raid::SimConfig& MatchConfig() const = 0;
  // The playback's current round (0 before the first round).
  virtual int CurrentRound() const = 0;
  // The last regular round of a two-player match.
  virtual int LastRoundPvp() const = 0;
  virtual int CurrentStage() const = 0;
  virtual bool IsInputPhaseActive() const = 0;
  virtual bool IsSuddenDeath() const = 0;
  // The controller runs its round without a timer to show.
  virtual bool CheckIgnoreTimer() const = 0;
  virtual void ClearShowingTimer() = 0;
  // Binds the listener of the player's notification document again.
  virtual void RebindNotificationListener() = 0;
};

class RoundTracker : public engine::Component {
 public:
  // The display runs this far ahead of the timer it is given.
  static constexpr float kTimerLead = 2.0f;
  // The ring is full from here up.
  static constexpr float kRingFullSeconds = 50.0f;
  static constexpr int kCountdownSeconds = 10;
  static constexpr int kRedSecond = 5;
  static constexpr float kWaitBeforeText = 2.0f;
  static constexpr float kWaitBeforeLongText = 15.0f;
  static constexpr float kDotsCycle = 4.0f;
  static constexpr float kPastMarkerAlpha = 0.25f;

  RoundTracker() = default;
  RoundTracker(const RoundTracker&) = default;

  std::vector<engine::Ref<engine::Image>> m_RoundsTypes;
  engine::SpritePtr m_FightSprite;
  engine::SpritePtr m_PowerSprite;
  engine::SpritePtr m_EliteSprite;
  engine::SpritePtr m_BossSprite;
  engine::Color m_RoundsTypesColor = engine::Color::White();
  engine::Ref<engine::Label> m_TextPhase;
  engine::Ref<engine::Image> m_ImagePhase;
  engine::SpritePtr m_SpritePreparing;
  engine::Ref<engine::Label> m_TextRound;
  engine::Ref<engine::Label> m_LastSecondsText;
  engine::Ref<engine::Image> m_LastSecondsFilled;
  engine::Ref<engine::Image> m_HUDTimerEffectImage;
  engine::Ref<engine::Label> m_WaitingText;
  engine::Ref<ButtonReadyHandler> m_ButtonReadyHandler;
  Slot<RoundTrackerFight> m_Fight;

  // Index of the current marker.
  int m_RoundTracker = 0;

  void UpdateRounds();
  void UpdateTimer(float secondsLeft, bool updateRing);
  void ShowTimer(bool show);
  void StartBlinkText();
  void StopBlinkText();

  bool IsCountdownRunning() const { return m_Countdown.IsRunning(); }
  bool IsWaitingTextRunning() const { return m_WaitingTask.IsRunning(); }

 private:
  // The banner of round r: the last-round or sudden-death banner, or the
  // round text against its bound.
  std::string Banner(const RoundTrackerFight& fight, int round) const;
  void PaintMarkers(const RoundTrackerFight& fight, int round);
  engine::Task LastSecondsCountdown();
  engine::Task WaitingText();
  bool InputOpen() const;

  engine::TaskHandle m_Countdown;
  engine::TaskHandle m_WaitingTask;
};

}  // namespace fight
