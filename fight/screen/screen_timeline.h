// `ScreenTimeline`: the layout of the fight screen's timeline of chosen
// cards. A card joining or leaving it takes a slot of the screen's pool
// and slides the timeline by a card's step (the wider one where the two
// kinds of card start or stop sharing it), the panel behind it shows while
// it holds a card, and a reset puts everything back at rest. The played
// cards themselves are the card widgets'; the timeline's answers about
// combos and mana are the fight controller's.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/core/vector_math.h"
#include "fight/screen/screen_part.h"
#include "sim/combat/character_fwd.h"

namespace fight {

class SkillChosenHandler;

class ScreenTimeline : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  // Where the container rests, read from it at the fight's set-up.
  void SetupTimelineRest();
  void AddCardChosen(const std::string& casterId, const Raid::SkillPtr& skill, engine::Vec3 worldPosition);
  void DeleteCardChosen(const std::string& skillDefId);
  void ResetCardsChosen();
  void ResetChosenContainers();
  void HideChosenCard(bool hide);
  // The combo marks and costs of the played cards, in timeline order.
  void RefreshCardChosenComboIndicators();
  // The chosen card of that skill on the timeline; null when none.
  fight::SkillChosenHandler* GetChosenCard(const std::string& skillDefId) const;

  int NormalCardsCount() const { return m_NormalCount; }
  int InstantCardsCount() const { return m_InstantCount; }
  // Where the container slides to, or rests at.
  float TimelineTargetHeight() const { return m_TargetHeight; }
  bool IsTimelineSliding() const { return m_TimelineSlide.IsRunning(); }

 private:
  // The timeline's slide by `delta` from wherever the container is.
  void SlideTimeline(float delta);
  engine::Task Slide(float delta);
  // The layout side of a card joining (+1) or leaving (-1) the timeline.
  void CountChosen(bool instant, int change);
  void ResetTimeline();

  engine::TaskHandle m_TimelineSlide;
  float m_RestHeight = 0.0f;
  float m_TargetHeight = 0.0f;
  int m_NormalCount = 0;
  int m_InstantCount = 0;
  int m_TotalCount = 0;
};

}  // namespace fight
