/*
 * Draws the skull bar and moves it from the remembered count to the player's current one. The
 * remembered count lives in the engine's HomeProgress, not in the component, so bars of one engine
 * share it. SetupBase draws the bar at rest, while Setup either draws at once or starts the
 * AnimateSkulls task, which goes through SkullStep for each skull. Segments, label and reward
 * marks are separate outputs, and an unbound handle among them is skipped.
 */
#include "menus/home/skull_bar_handler.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/slots/manager_slots.h"
#include "core/text/replace_all.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "core/utils/sound.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/home/home_progress.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace menus {

namespace {

// -1 means there is no player, which is kept apart from a real count of 0. Counts above the bar
// are cut, so 22 gives 15.
int CurrentSkulls() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? ClampSkulls(player->m_SkullData.m_Skulls) : -1;
}

constexpr std::string_view kTimeReset = "[timeReset]";

bool IsReward(int n) { return n == 3 || n == 8 || n == SkullBarHandler::kMaxSkulls; }

// Any number other than 3 or 8 falls to SKULL_15, so callers check IsReward first. The two
// functions must list the same thresholds.
SkullBarHandler::SkullReward RewardAt(int n) {
  switch (n) {
    case 3:
      return SkullBarHandler::SkullReward::SKULL_3;
    case 8:
      return SkullBarHandler::SkullReward::SKULL_8;
    default:
      return SkullBarHandler::SkullReward::SKULL_15;
  }
}

}  // namespace

int ClampSkulls(int count) { return std::clamp(count, 0, SkullBarHandler::kMaxSkulls); }

void SkullBarSegmentHandler::Setup(bool active) {
  // Stored even when no image is bound, so IsActive still answers for the segment.
  m_Active = active;
  if (engine::Image* image = m_Image.Get()) image->SetColor(active ? m_ActiveColor : m_DisabledColor);
}

void SkullBarSegmentHandler::PlayAnimation() { GameUtils::PlaySound(SoundId::SKULLBAR_XP_FILL); }

int SkullBarHandler::PlayerSkulls(engine::Engine& engine) { return HomeProgress::Of(engine).m_PlayerSkulls; }

void SkullBarHandler::SetPlayerSkulls(engine::Engine& engine, int skulls) {
  // A negative count is kept as -1, not clamped to 0, because 0 would read as a known empty bar.
  HomeProgress::Of(engine).m_PlayerSkulls = skulls < 0 ? -1 : ClampSkulls(skulls);
}

void SkullBarHandler::SetupBase(bool refresh) {
  engine::Engine& engine = GetEngine();
  const int current = CurrentSkulls();
  // With no player even a refresh leaves the remembered count alone, so a known count isn't
  // replaced by -1.
  if ((refresh || PlayerSkulls(engine) == -1) && current != -1) SetPlayerSkulls(engine, current);
  // The tooltip goes by the player's current count, while the bar below shows the remembered one;
  // the two can differ until the animation has run.
  if (m_InfoTooltipProvider.Get() != nullptr) SetupTooltip(current);
  const int shown = std::max(PlayerSkulls(engine), 0);
  MarkClaimedRewards(shown);
  RefreshBar(shown);
}

void SkullBarHandler::SetupTooltip(int count) {
  std::string text = GameUtils::GetTranslationOrTerm(AreSkullsFromToday(count) ? m_TooltipTID1 : m_TooltipTID2);
  if (text.find(kTimeReset) != std::string::npos) {
    const std::string left =
        "<color=#00A1EF>" + TolkDate(TolkDate::GetNextDayStartEpochMs(), false).GetRemainingTimeText() + "</color>";
    GameUtils::ReplaceAll(text, kTimeReset, left);
  }
  if (ui::InfoTooltipProvider* provider = m_InfoTooltipProvider.Get()) provider->m_TidTag = text;
}

bool SkullBarHandler::AreSkullsFromToday(int count) const {
  if (count < 1) return true;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return true;
  constexpr std::int64_t kMsPerSecond = 1000;
  // The first skull's time is in seconds and the day's start in milliseconds. The 64-bit factor
  // keeps the product from overflowing 32 bits: 1,700,000,000 s becomes 1,700,000,000,000 ms.
  return TolkDate::GetTodayStartEpochMs() <= player->m_SkullData.m_FirstSkullTime * kMsPerSecond;
}

void SkullBarHandler::RefreshBar(int count) {
  // The segments follow the remembered count, but the label and the next mark follow `count`.
  // Callers therefore store the new count before calling this, or the two would disagree.
  SetSkullsSegments(PlayerSkulls(GetEngine()));
  ui::kit::SetText(m_TextValue, std::to_string(count) + " / " + std::to_string(kMaxSkulls));
  MarkNextReward(count);
}

void SkullBarHandler::SetSkullsSegments(int count) {
  for (std::size_t i = 0; i < m_Segments.size(); ++i) {
    if (SkullBarSegmentHandler* segment = m_Segments[i].Get()) segment->Setup(static_cast<int>(i) < count);
  }
}

void SkullBarHandler::SetMark(SkullReward reward, const char* parameter, bool value) {
  // NONE is 0, so subtracting 1 wraps to the largest size_t and the bounds check below rejects it.
  const auto index = static_cast<std::size_t>(reward) - 1;
  if (index >= m_SkullRewards.size()) return;
  if (engine::Animator* mark = m_SkullRewards[index].Get()) mark->SetBool(parameter, value);
}

bool SkullBarHandler::Mark(SkullReward reward, const char* parameter) const {
  const auto index = static_cast<std::size_t>(reward) - 1;
  const engine::Animator* mark = index < m_SkullRewards.size() ? m_SkullRewards[index].Get() : nullptr;
  return mark != nullptr && mark->GetBool(parameter);
}

bool SkullBarHandler::IsClaimed(SkullReward reward) const { return Mark(reward, "Claimed"); }
bool SkullBarHandler::IsClose(SkullReward reward) const { return Mark(reward, "Close"); }

bool SkullBarHandler::SegmentActive(int index) const {
  const SkullBarSegmentHandler* segment = index >= 0 && static_cast<std::size_t>(index) < m_Segments.size()
                                              ? m_Segments[static_cast<std::size_t>(index)].Get()
                                              : nullptr;
  return segment != nullptr && segment->IsActive();
}

// Only ever sets marks: a count of 9 claims 3 and 8, and a later lower count clears neither.
// Clearing is left to ResetClaimedAnimation.
void SkullBarHandler::MarkClaimedRewards(int count) {
  if (count >= 3) SetMark(SkullReward::SKULL_3, "Claimed", true);
  if (count >= 8) SetMark(SkullReward::SKULL_8, "Claimed", true);
  if (count >= kMaxSkulls) SetMark(SkullReward::SKULL_15, "Claimed", true);
}

// Marks the first reward still ahead: 3 skulls give the mark at 8, and a full bar gives none.
// Marks set earlier are not cleared here.
void SkullBarHandler::MarkNextReward(int count) {
  if (count < 3) {
    SetMark(SkullReward::SKULL_3, "Close", true);
  } else if (count < 8) {
    SetMark(SkullReward::SKULL_8, "Close", true);
  } else if (count < kMaxSkulls) {
    SetMark(SkullReward::SKULL_15, "Close", true);
  }
}

void SkullBarHandler::ResetClaimedAnimation() {
  for (SkullReward reward : {SkullReward::SKULL_3, SkullReward::SKULL_8, SkullReward::SKULL_15}) {
    SetMark(reward, "Close", false);
    SetMark(reward, "Claimed", false);
  }
}

void SkullBarHandler::Setup() {
  const int current = CurrentSkulls();
  if (PlayerSkulls(GetEngine()) == -1 && current == -1) return;
  // Leaving here keeps the remembered count, so a later call on an active bar can still animate
  // the difference.
  if (!GetObject().ActiveInTree()) return;
  if (PlayerSkulls(GetEngine()) == -1) {
    // Nothing remembered: the current count shows at once.
    SetPlayerSkulls(GetEngine(), current);
    RefreshBar(current);
    return;
  }
  engine::StartTask(*this, AnimateSkulls(current));
}

// Shows skull `n` alone and relies on the earlier segments being lit already. For 8 it raises the
// event, writes "8 / 15", lights segment index 7 and claims the mark at 8. It doesn't store the
// remembered count; that is up to the caller.
void SkullBarHandler::SkullStep(int n) {
  if (IsReward(n)) m_OnSkullReached.Invoke();
  ui::kit::SetText(m_TextValue, std::to_string(n) + " / " + std::to_string(kMaxSkulls));
  if (n >= 1 && static_cast<std::size_t>(n) <= m_Segments.size()) {
    if (SkullBarSegmentHandler* segment = m_Segments[static_cast<std::size_t>(n - 1)].Get()) {
      segment->Setup(true);
      segment->PlayAnimation();
    }
  }
  if (IsReward(n)) {
    GameUtils::PlaySound(SoundId::SKULLBAR_REWARD_REACHED);
    SetMark(RewardAt(n), "Claimed", true);
  } else {
    GameUtils::PlaySound(SoundId::SKULLBAR_XP_FILL);
  }
}

// From 2 to 4 it takes two steps, 0.6 s at the default interval. From 13 to 2 it shows 14 and 15,
// empties the bar, then shows 1 and 2: four waits, 1.2 s. Equal counts reach the end without
// waiting.
engine::Task SkullBarHandler::AnimateSkulls(int target) {
  engine::Engine& engine = GetEngine();
  target = ClampSkulls(target);
  m_HasFinishedAnimation = false;
  // An unknown count of -1 is animated from 0.
  int remembered = ClampSkulls(PlayerSkulls(engine));
  if (target > remembered) {
    // The remembered count keeps its old value during these steps and changes only after the loop.
    for (int n = remembered + 1; n <= target; ++n) {
      co_await engine::Seconds(m_ProgressBarUpdateTime);
      SkullStep(n);
    }
  } else if (target < remembered) {
    // A bar already at 15 skips this loop and is emptied at once, with no event or sound.
    while (remembered < kMaxSkulls) {
      co_await engine::Seconds(m_ProgressBarUpdateTime);
      ++remembered;
      SetPlayerSkulls(engine, remembered);
      SkullStep(remembered);
    }
    // Stored before the redraw, because RefreshBar lights the segments from the remembered count
    // and would otherwise leave all 15 lit.
    SetPlayerSkulls(engine, 0);
    RefreshBar(0);
    ResetClaimedAnimation();
    for (int n = 1; n <= target; ++n) {
      co_await engine::Seconds(m_ProgressBarUpdateTime);
      SkullStep(n);
    }
  }
  // Brings the remembered count up to the target on both paths, since neither counting-up loop
  // stores it.
  SetPlayerSkulls(engine, target);
  m_HasFinishedAnimation = true;
}

}  // namespace menus
