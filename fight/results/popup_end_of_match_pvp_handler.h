// `PopupEndOfMatchPVPHandler`: the end-of-match popup of every fight that is
// not against the environment (and of the tutorial's last fight). Beside
// the shared parts it shows the trophy change with the league's cup and the
// trophy bar, the skulls filling one by one (a skull reward reached reveals
// the chest), the tournament trophy change and the end-of-tutorial block.
#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/results/popup_victory_screen_handler.h"
#include "ui/kit/refs.h"

namespace fight {

struct EndOfMatchPvpControls {
  static constexpr const char* kProgress = "EndMatchProgress";
  static constexpr const char* kTrophiesDelta = "EndMatchTrophiesDelta";
  static constexpr const char* kCup = "EndMatchCup";
  static constexpr const char* kTrophyBar = "EndMatchTrophyBar";
  static constexpr const char* kMedal = "EndMatchMedal";
  static constexpr const char* kWinStreak = "EndMatchWinStreak";
  static constexpr const char* kSkulls = "EndMatchSkulls";
  static constexpr const char* kSkullCount = "EndMatchSkullCount";
  static constexpr const char* kSkullHighlight = "EndMatchSkullHighlight";
  static constexpr const char* kTournamentDelta = "EndMatchTournamentDelta";
  static constexpr const char* kTutorialRan = "EndMatchTutorialRan";
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PopupEndOfMatchPVPRefs : ui::kit::Refs<PopupEndOfMatchPVPRefs> {
  engine::Ref<engine::Object> m_TrophiesProgressBar;
  engine::Ref<engine::Label> m_TrophiesDelta;
  engine::Ref<engine::Image> m_CupImage;
  // The place of the league medal.
  engine::Ref<engine::Object> m_Medal;
  // The win-streak block: the badge is made under it from its template.
  engine::Ref<engine::Object> m_WinStreakContainer;
  engine::Ref<engine::Label> m_SkullCount;
  engine::Ref<engine::Object> m_ProgressContainer;
  engine::Ref<engine::Object> m_SkullsContainer;
  engine::Ref<engine::Object> m_TutorialRanContainer;
  engine::Ref<engine::Object> m_SkullHighlightContainer;
  engine::Ref<engine::Label> m_DeltaTournamentTrophies;
  engine::Ref<engine::Object> m_PlayAgainButton;
};

class PopupEndOfMatchPVPHandler : public PopupVictoryScreenHandler, public PopupEndOfMatchPVPRefs {
 public:
  using PopupVictoryScreenHandler::PopupVictoryScreenHandler;

  // The skull counts whose reaching gives a skull reward.
  static constexpr int kSkullRewards[] = {3, 8, 15};
  static constexpr float kSkullSeconds = 0.2f;

  void Setup(const std::optional<Model::PlayerOutcome>& outcome, const Model::MatchReward& reward,
             Raid::MatchResult result, Raid::SimulationType mode) override;
  void SetupTournament();
  void SetCurrentCupImage();
  // The badge with the player's current streak, left hidden until the
  // reveal shows it.
  void SetWinningStreak();
  void SetArenaBackground();
  void ShowTrophyDelta();
  void InitializeTrophyBar();
  void SetQuillmarChest();
  void SetupSkullBar();
  // A skull reward reached: the chest block appears.
  void RevealChest();
  bool IsWaitingForSkulls() const;
  bool ClosePopup(bool fromRegistry, bool requested) override;
  void OnEnabled() override;
  void SetTutorial(bool tutorial) override { m_Tutorial = tutorial; }

  bool m_Tutorial = false;
  // The skull fill has reached the player's count.
  bool m_HasFinishedAnimation = true;
  int m_ChestReveals = 0;
  int m_SkullsBefore = 0;
  int m_SkullsAfter = 0;

 private:
  engine::Task ResultSequence();
  engine::Task FillSkulls();
  void RevealWinStreak();
  int m_TrophyDelta = 0;
};

// The popup's layout (registered for END_MATCH_PVP).
void BuildEndOfMatchPvpLayout(engine::Object& root, const PopupVictoryScreenServices& services);

}  // namespace fight
