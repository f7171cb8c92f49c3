/*
 * Turns the fight's round, stage and timer values into what the tracker's widgets show.
 * UpdateRounds repaints label, banner and markers for a round, while UpdateTimer moves the ready
 * ring and starts a countdown task that then runs on engine frames by itself. A second task pulses
 * the waiting text until StopBlinkText ends it. `m_RoundTracker` carries the lit marker from one
 * paint to the next, and widgets may vanish between frames, so the tasks look them up again.
 */
#include "fight/widgets/round_tracker.h"

#include <cmath>

#include "core/audio/sound_id.h"
#include "core/text/translation.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/hud/round_text.h"
#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

namespace {

// The layout puts the bar of the current round in as child 0; a marker without children is left
// alone.
void ShowFirstChild(engine::Image& marker, bool shown) {
  engine::Object& object = marker.GetObject();
  if (object.ChildCount() > 0) object.Child(0).SetActive(shown);
}

// Without a text id only the enabled state changes and the old tag stays.
void SetTooltip(engine::Image& marker, bool on, const char* textId = nullptr) {
  ui::InfoTooltipProvider* tooltip = marker.GetObject().Get<ui::InfoTooltipProvider>();
  if (tooltip == nullptr) return;
  tooltip->SetEnabled(on);
  if (textId != nullptr) tooltip->m_TidTag = textId;
}

std::string BannerText(const char* textId) { return fight::UpperCase(GameUtils::GetTranslation(textId)); }

}  // namespace

bool RoundTracker::InputOpen() const {
  const RoundTrackerFight* fight = m_Fight.Get();
  return fight != nullptr && fight->IsInputPhaseActive();
}

// With a two-player bound of 10, round 9 shows its round text against 10, round 10 the last-round
// banner and round 11 sudden death. Outside two-player matches the bound is the configured maximum
// and sudden death is not considered.
std::string RoundTracker::Banner(const RoundTrackerFight& fight, int round) const {
  const Raid::SimConfig& config = fight.MatchConfig();
  int bound = config.GetMaxRounds();
  if (config.IsPvP()) {
    bound = fight.LastRoundPvp();
    if (round > bound) return BannerText("GAMEPLAY/TID_SUDDEN_DEATH_BANNER");
  }
  if (round == bound) return BannerText("GAMEPLAY/TID_LAST_ROUND_BANNER");
  return fight::UpperCase(fight::RoundText(round)) + "/<size=75%>" + std::to_string(bound);
}

void RoundTracker::UpdateRounds() {
  const RoundTrackerFight* fight = m_Fight.Get();
  if (fight == nullptr) return;
  const Raid::SimConfig& config = fight->MatchConfig();
  // Before the first round the fight reports 0, which is shown as round 1.
  const int round = std::max(fight->CurrentRound(), 1);

  ui::kit::SetText(m_TextPhase, GameUtils::GetTranslation("MISC/TID_PREPARING"));
  if (engine::Image* phase = m_ImagePhase.Get()) phase->SetSprite(m_SpritePreparing);

  const std::string banner = Banner(*fight, round);
  if (ButtonReadyHandler* ready = m_ButtonReadyHandler.Get()) ready->SetSubtitle(banner);
  ui::kit::SetText(m_TextRound, banner);

  const bool lastRound = config.IsPvP() ? round == fight->LastRoundPvp() : round == config.m_MaxRounds;
  // Each call made in the last round plays the warning again, so UpdateRounds belongs to round
  // changes, not to frame updates.
  if (lastRound) GameUtils::PlaySound(SoundId::LAST_ROUND_WARNING);

  PaintMarkers(*fight, round);
}

void RoundTracker::PaintMarkers(const RoundTrackerFight& fight, int round) {
  const Raid::SimConfig& config = fight.MatchConfig();
  const int markers = static_cast<int>(m_RoundsTypes.size());
  if (markers == 0) return;

  // This must come before the index moves, because `m_RoundTracker` is the only record of which
  // marker is lit.
  if (engine::Image* old = m_RoundsTypes[static_cast<std::size_t>(m_RoundTracker % markers)].Get()) {
    old->SetColor(m_RoundsTypesColor.WithAlpha(kPastMarkerAlpha));
    ShowFirstChild(*old, false);
  }
  // The round counts from 1 and is shifted to an index, while the stage is used as it is. In a row
  // of 12 markers, round 13 gives 12 % 12 = 0 and wraps to the first.
  m_RoundTracker = (config.IsPvP() ? round - 1 : fight.CurrentStage()) % markers;
  // In C++ the remainder keeps the sign: -1 among 12 markers stays -1 and becomes 11 here.
  if (m_RoundTracker < 0) m_RoundTracker += markers;

  const int count = config.IsPvP() ? config.GetMaxRounds() : config.GetStageCount();
  for (int n = 1; n <= markers; ++n) {
    engine::Image* marker = m_RoundsTypes[static_cast<std::size_t>(n - 1)].Get();
    if (marker == nullptr) continue;
    if (n > count) {
      marker->SetColor(engine::Color::Black());
      continue;
    }
    // Sprites and tooltips are chosen while the round is 1 and stay for later rounds, which only
    // recolour the markers.
    if (round == 1) {
      marker->SetSprite(m_FightSprite);
      SetTooltip(*marker, false);
      if (config.IsPvP()) {
        if (n >= 2 && n <= 4) {
          marker->SetSprite(m_PowerSprite);
          SetTooltip(*marker, true, "GAMEPLAY/TID_ITEM_ROUND");
        }
      } else if (n % 6 == 0) {
        marker->SetSprite(m_BossSprite);
        SetTooltip(*marker, true, "GAMEPLAY/TID_BOSS_STAGE");
      } else if (n % 3 == 0) {
        marker->SetSprite(m_EliteSprite);
        SetTooltip(*marker, true, "GAMEPLAY/TID_ELITE_STAGE");
      }
    }
    // `n` counts from 1 and the index from 0: with index 4, markers 1 to 4 are dimmed and 5 onward
    // get the full colour.
    marker->SetColor(n > m_RoundTracker ? m_RoundsTypesColor : m_RoundsTypesColor.WithAlpha(kPastMarkerAlpha));
  }
  // Comes after the loop, which colours this marker too and would overwrite the white.
  if (engine::Image* current = m_RoundsTypes[static_cast<std::size_t>(m_RoundTracker)].Get()) {
    ShowFirstChild(*current, true);
    current->SetColor(engine::Color::White());
  }
}

void RoundTracker::UpdateTimer(float secondsLeft, bool updateRing) {
  const float t = secondsLeft - kTimerLead;
  const engine::Image* fill = m_LastSecondsFilled.Get();
  const bool fillShown = fill != nullptr && fill->GetObject().ActiveSelf();
  // The ceiling is 10 for t above 9 and up to 10, that is, for 11 to 12 seconds left. Updates keep
  // arriving within that second, so a shown fill or a running task blocks a second start.
  if (std::ceil(t) == static_cast<float>(kCountdownSeconds) && !fillShown && !m_Countdown.IsRunning())
    m_Countdown = engine::StartTask(*this, LastSecondsCountdown());
  if (!updateRing) return;
  if (ButtonReadyHandler* ready = m_ButtonReadyHandler.Get())
    ready->SetTimerValue(t > kRingFullSeconds ? 1.0f : 1.0f - (kRingFullSeconds - t) / kRingFullSeconds);
}

void RoundTracker::ShowTimer(bool show) {
  // Only hiding has an effect, and a fight that ignores the timer keeps its state.
  if (show) return;
  RoundTrackerFight* fight = m_Fight.Get();
  if (fight != nullptr && !fight->CheckIgnoreTimer()) fight->ClearShowingTimer();
}

engine::Task RoundTracker::LastSecondsCountdown() {
  if (!InputOpen()) co_return;
  engine::Image* fill = m_LastSecondsFilled.Get();
  engine::Image* effect = m_HUDTimerEffectImage.Get();
  engine::Label* text = m_LastSecondsText.Get();
  if (fill == nullptr || text == nullptr) co_return;

  fill->GetObject().SetActive(true);
  fill->SetFillAmount(1.0f);
  fill->SetColor(engine::Color::White());
  if (effect != nullptr) {
    effect->SetAlpha(1.0f);
    effect->SetEnabled(true);
  }
  text->SetColor(engine::Color::White());
  // Read before the pulse starts, because each frame scales from it, up to three times the size,
  // and the end restores it.
  const float fontSize = text->FontSize();

  int second = kCountdownSeconds;
  while (true) {
    // Reached when the count runs out or input closes. Hiding the fill here is also what lets
    // UpdateTimer start the next countdown.
    if (!InputOpen() || second < 1) {
      if (effect != nullptr) {
        effect->SetAlpha(1.0f);
        const RoundTrackerFight* fight = m_Fight.Get();
        // In sudden death the effect image stays on after the countdown.
        effect->SetEnabled(fight != nullptr && fight->IsSuddenDeath());
      }
      fill->SetFillAmount(0.0f);
      text->SetFontSize(fontSize);
      text->SetAlpha(1.0f);
      text->SetText("");
      fill->GetObject().SetActive(false);
      co_return;
    }
    text->SetText(std::to_string(second));
    if (second == kRedSecond) {
      fill->SetColor(engine::Color::Red());
      text->SetColor(engine::Color::Red());
    }
    // `u` runs from 0 to 1 in about a second of engine time; at 0.5 the number is half faded and
    // twice its size.
    for (float u = 0.0f; u < 1.0f && InputOpen();) {
      if (effect != nullptr) effect->SetAlpha(1.0f - u);
      text->SetAlpha(1.0f - u);
      text->SetFontSize(fontSize * (1.0f + 2.0f * u));
      const float delta = GetEngine().GetTime().Delta();
      // Losing 0.1 a second empties a full ring in the ten seconds.
      fill->SetFillAmount(fill->FillAmount() - 0.1f * delta);
      co_await engine::NextFrame();
      // The widgets are looked up again after each wait: one may be gone.
      fill = m_LastSecondsFilled.Get();
      effect = m_HUDTimerEffectImage.Get();
      text = m_LastSecondsText.Get();
      if (fill == nullptr || text == nullptr) co_return;
      u += GetEngine().GetTime().Delta();
    }
    // Seconds 10 to 7 end with one sound, 6 to 1 with the other.
    GameUtils::PlaySound(second >= 7 ? SoundId::END_OF_ROUND_TIMER : SoundId::LAST_END_OF_ROUND_TIMER);
    --second;
  }
}

void RoundTracker::StartBlinkText() {
  if (m_WaitingTask.IsRunning()) return;
  m_WaitingTask = engine::StartTask(*this, WaitingText());
}

void RoundTracker::StopBlinkText() {
  // The task can stop at any point of its pulse, so the text is hidden explicitly afterwards.
  GetEngine().StopTask(m_WaitingTask);
  if (engine::Label* text = m_WaitingText.Get()) text->SetAlpha(0.0f);
}

engine::Task RoundTracker::WaitingText() {
  // Waiting before touching the label means that a stop within two seconds shows nothing.
  co_await engine::Seconds(kWaitBeforeText);
  engine::Label* text = m_WaitingText.Get();
  if (text == nullptr) co_return;
  text->SetText(GameUtils::GetTranslation("GAMEPLAY/TID_WAIT_FOR_OPPONENT"));
  const std::string longText = GameUtils::GetTranslation("GAMEPLAY/TID_OPPPONENT_LONG_RECONNECT");
  float timer = kWaitBeforeLongText;
  bool switched = false;
  bool rising = false;
  // After a stop this is 0; the first frame then steps below zero, is clamped and turns to rising.
  float alpha = text->GetColor().a;
  while (true) {
    co_await engine::NextFrame();
    text = m_WaitingText.Get();
    if (text == nullptr) co_return;
    const float delta = GetEngine().GetTime().Delta();
    if (!switched) {
      timer -= delta;
      // Happens once, 15 seconds after the first text; the timer restarts at 0 as the clock for
      // the dots.
      if (timer <= 0.0f) {
        switched = true;
        timer = 0.0f;
        text->SetText(longText);
        if (RoundTrackerFight* fight = m_Fight.Get()) fight->RebindNotificationListener();
      }
    } else {
      timer += delta;
      if (timer > kDotsCycle) timer -= kDotsCycle;
      // Whole seconds give 0, 1, 2 and 3 dots; the cap covers a timer of exactly 4.
      const int dots = std::min(static_cast<int>(timer), 3);
      text->SetText(longText + std::string(static_cast<std::size_t>(dots), '.'));
    }
    // Two units a second make half a second each way.
    alpha += (rising ? 2.0f : -2.0f) * delta;
    if (alpha < 0.0f) {
      alpha = 0.0f;
      rising = true;
    } else if (alpha > 1.0f) {
      alpha = 1.0f;
      rising = false;
    }
    text->SetAlpha(alpha);
  }
}

}  // namespace fight
