// `SkullBarHandler`: the player's skull count from 0 to 15 as 15 segments,
// the "N / 15" label and reward marks at 3, 8 and 15. At rest it shows the
// remembered count (the engine-wide one, from before the last fight); its
// animation steps from the remembered count to a new one, one skull at a
// time, wrapping through 15 when the count went down. Its tooltip explains
// the bar and counts down to the next 00:00 UTC.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/home/skull_bar_segment_handler.h"
#include "ui/kit/refs.h"

namespace engine {
class Animator;
class Label;
class Object;
}  // namespace engine

namespace ui {
class InfoTooltipProvider;
}

namespace menus {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct SkullBarRefs : ui::kit::Refs<SkullBarRefs> {
  engine::Ref<engine::Label> m_TextValue;
  // Segment i stands for skull i + 1.
  std::vector<engine::Ref<SkullBarSegmentHandler>> m_Segments;
  // The reward marks, each with the bools "Close" and "Claimed".
  std::array<engine::Ref<engine::Animator>, 3> m_SkullRewards;
  engine::Ref<ui::InfoTooltipProvider> m_InfoTooltipProvider;
};

class SkullBarHandler : public engine::Component, public SkullBarRefs {
 public:
  static constexpr int kMaxSkulls = 15;

  enum class SkullReward : int { NONE = 0, SKULL_3 = 1, SKULL_8 = 2, SKULL_15 = 3 };

  float m_ProgressBarUpdateTime = 0.3f;
  bool m_HasFinishedAnimation = true;
  engine::Event<> m_OnSkullReached;
  // The tooltip while the count is 0 or its first skull came today, and
  // otherwise; "[timeReset]" in either becomes the time to the day's end.
  std::string m_TooltipTID1;
  std::string m_TooltipTID2;

  // The engine-wide remembered count; -1 while unknown.
  static int PlayerSkulls(engine::Engine& engine);
  static void SetPlayerSkulls(engine::Engine& engine, int skulls);

  // Takes the player's count as the remembered one when `refresh` (or when
  // none is remembered), then draws the bar with it.
  void SetupBase(bool refresh);
  void RefreshBar(int count);
  // Writes the provider's text for the count.
  void SetupTooltip(int count);
  // True for no skull, or for a first skull won at or after today's 00:00
  // UTC by the server's clock.
  bool AreSkullsFromToday(int count) const;
  // Animates to the player's current count.
  void Setup();
  engine::Task AnimateSkulls(int target);

  bool IsClaimed(SkullReward reward) const;
  bool IsClose(SkullReward reward) const;
  bool SegmentActive(int index) const;

 private:
  void SetSkullsSegments(int count);
  void MarkClaimedRewards(int count);
  void MarkNextReward(int count);
  void ResetClaimedAnimation();
  void SkullStep(int n);
  void SetMark(SkullReward reward, const char* parameter, bool value);
  bool Mark(SkullReward reward, const char* parameter) const;
};

// The count shown: within 0 to 15.
int ClampSkulls(int count);

}  // namespace menus
