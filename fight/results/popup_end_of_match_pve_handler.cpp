/*
 * Fills the end-of-match popup for fights against the environment and plays its reveal. Setup
 * hands the result to the base class, looks up the weekly raid, sets the background and starts
 * ResultSequence, a coroutine that uncovers the blocks one after another with pauses between them.
 * Score and gold are shown as an earned part and a bonus for unused rounds. That bonus is read
 * from the fight's simulator while the sequence runs, so it counts as 0 if the simulator is gone
 * by then. The power card handler at the end works apart from the popup.
 */
#include "fight/results/popup_end_of_match_pve_handler.h"
#include "fight/results/match_result_name.h"

#include <string>

#include "content/defs/power_def.h"
#include "content/defs/raid_def.h"
#include "content/describe/description_text_builder.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "fight/cards/card_text_format.h"
#include "fight/cards/power_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/modes/raid_path_handler.h"
#include "fight/modes/weekly_raid.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/toolkit_slots.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

namespace {

using Mode = Raid::SimulationType;

// Does nothing when the counter is not bound or has no tooltip provider. The callers pass text
// that is already translated and filled in, although the field it goes to is named for a tag.
void SetTooltip(const engine::Ref<ui::ContainerCurrencyIncreaseHandler>& container, const std::string& text) {
  const ui::ContainerCurrencyIncreaseHandler* counter = container.Get();
  if (counter == nullptr) return;
  if (auto* tooltip = counter->GetObject().Get<ui::InfoTooltipProvider>()) tooltip->m_TidTag = text;
}

}  // namespace

void PopupEndOfMatchPVEHandler::OnEnabled() {
  PopupVictoryScreenHandler::OnEnabled();
  // Both blocks start hidden so that ResultSequence can uncover them at their own moments.
  ui::kit::SetShown(m_ContainerRaidPath, false);
  ui::kit::SetShown(m_ContainerScore, false);
}

void PopupEndOfMatchPVEHandler::Setup(const std::optional<Model::PlayerOutcome>& outcome,
                                      const Model::MatchReward& reward, Raid::MatchResult result,
                                      Raid::SimulationType mode) {
  // Runs first, because the sequence started below works from members such as m_MatchOutcome and
  // m_PlayerOutcome, not from these arguments.
  SetupBase(outcome, reward, result, mode);
  // The popup always shows the week's raid, whichever raid was fought.
  m_Raid = fight::WeeklyRaid(ui::kit::Seated(m_ServerData));
  // A missing definition is logged and the popup goes on: SetBackground leaves the image as it is,
  // and the path handler is given a null raid.
  if (m_Raid == nullptr) {
    GetEngine().GetJournal().Warning(kChannel, "no weekly raid definition",
                                     {{"raid", fight::WeeklyRaidId(ui::kit::Seated(m_ServerData))}});
  }
  SetBackground();
  if (RaidPathHandler* path = m_RaidPathHandler.Get()) path->Setup(m_Raid);
  engine::StartTask(*this, ResultSequence());
}

void PopupEndOfMatchPVEHandler::SetBackground() {
  if (m_Raid == nullptr) return;
  if (engine::Image* background = m_ImageBackground.Get()) background->SetSprite(m_Raid->m_Image);
}

// Maximum rounds less the current round: a limit of 10 with round 7 on the board gives 3. Without
// a game, simulator, configuration or board the answer is 0, which also makes both bonuses 0.
int PopupEndOfMatchPVEHandler::RoundsLeft() const {
  const fight::GameManager* game = ui::kit::Seated(m_Fight);
  if (game == nullptr || !game->m_Simulator || !game->m_Simulator->HasConfig() || !game->m_Simulator->m_SimBoard) {
    return 0;
  }
  return game->m_Simulator->Config().m_MaxRounds - game->m_Simulator->m_SimBoard->m_CurrentRound;
}

int PopupEndOfMatchPVEHandler::ScoreBonus() const {
  if (m_MatchOutcome != Raid::MatchResult::VICTORY) return 0;
  const fight::GameManager* game = ui::kit::Seated(m_Fight);
  const int stage = game != nullptr && game->m_Simulator && game->m_Simulator->m_SimBoard
                        ? game->m_Simulator->m_SimBoard->m_CurrentStage
                        : 0;
  // The division is between integers, so the rate rises by 100 once every six stages: stages 0 to
  // 5 pay 500 a round, 6 to 11 pay 600. Stage 13 with 3 rounds left gives (2 * 100 + 500) * 3 =
  // 2100.
  return (stage / 6 * 100 + 500) * RoundsLeft();
}

// One gold for each round left, whatever the stage.
int PopupEndOfMatchPVEHandler::GoldBonus() const {
  return m_MatchOutcome == Raid::MatchResult::VICTORY ? RoundsLeft() : 0;
}

void PopupEndOfMatchPVEHandler::ShowScore() {
  const int bonus = ScoreBonus();
  const int before = HomeValues().playerRaidScore;
  // The score change already contains the bonus, so it is taken out to show the two apart: a
  // change of 2600 with a bonus of 2100 leaves a gain of 500.
  const int gain = m_PlayerOutcome.m_DeltaScore - bonus;
  if (ui::ContainerCurrencyIncreaseHandler* score = m_ScoreContainer.Get()) {
    // A negative remembered score means there is none, and counting starts from 0.
    score->Setup(before >= 0 ? before : 0, gain, bonus);
    engine::StartTask(*this, score->AnimatedMultipleValues());
  }
  SetTooltip(m_ScoreContainer,
             fight::FormatCardText("RAIDS/TID_SCORE_SUMMARY", GameUtils::GetTranslation("RAIDS/TID_SCORE_SUMMARY"),
                                   {std::to_string(gain), std::to_string(bonus)}));
}

void PopupEndOfMatchPVEHandler::ShowGold() {
  const int gain = m_PlayerOutcome.m_DeltaGold;
  const int bonus = GoldBonus();
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // This total already holds the fight's gold, so the counter's start is worked out backwards: 50
  // now, with a gain of 10 and a bonus of 3, starts at 37. Unlike the score change, the gold
  // change is taken as not containing the bonus.
  const int gold = player != nullptr ? player->m_RaidProgress.m_Gold : 0;
  if (ui::ContainerCurrencyIncreaseHandler* counter = m_GoldContainer.Get()) {
    counter->Setup(gold - gain - bonus, gain, bonus);
    engine::StartTask(*this, counter->AnimatedMultipleValues());
  }
  SetTooltip(m_GoldContainer,
             fight::FormatCardText("RAIDS/TID_GOLD_SUMMARY", GameUtils::GetTranslation("RAIDS/TID_GOLD_SUMMARY"),
                                   {std::to_string(gain), std::to_string(bonus)}));
}

// Experience belongs to raids only. In other modes the block is hidden and the rewards container
// is left untouched.
void PopupEndOfMatchPVEHandler::ShowExperience() {
  if (m_GameMode != Mode::RAID_PVE) {
    ui::kit::SetShown(m_ExperienceContainer, false);
    return;
  }
  ui::kit::SetShown(m_ContainerRewards, m_HasReward);
  std::string gained = std::to_string(m_PlayerOutcome.m_ExperienceGained);
  gained.insert(gained.begin(), '+');
  ui::kit::SetText(m_ExperienceDelta, gained);
  ui::kit::SetShown(m_ExperienceContainer, true);
  RequestFlight(ui::HomeFlight::EXPERIENCE, m_PlayerOutcome.m_ExperienceGained, false);
}

// The waits add up to 3 seconds, and the buttons are uncovered last, after every other block has
// had its turn.
engine::Task PopupEndOfMatchPVEHandler::ResultSequence() {
  Reveal(m_AvatarContainer);
  co_await engine::Seconds(0.5f);
  // Has to come before the test below, which uncovers the quest block only when some quest has
  // progressed.
  CollectQuestProgress();
  RefreshPageButtons();
  if (!m_ProgressedQuests.empty()) Reveal(m_QuestsContainer);
  co_await engine::Seconds(0.5f);
  Reveal(m_ContainerRaidPath);
  co_await engine::Seconds(0.5f);
  Reveal(m_ContainerScore);
  ShowScore();
  ShowGold();
  GetEngine().GetJournal().Info(kChannel, "end",
                                {{"result", fight::MatchResultName(m_MatchOutcome)},
                                 {"score", std::to_string(m_PlayerOutcome.m_DeltaScore)},
                                 {"gold", std::to_string(m_PlayerOutcome.m_DeltaGold)},
                                 {"bonus", std::to_string(ScoreBonus()) + "," + std::to_string(GoldBonus())}});
  co_await engine::Seconds(0.5f);
  ShowExperience();
  ShowChestReward(m_Reward);
  ShowSoftCurrencyReward(m_Reward);
  // Tested only now, because the steps above decide whether there is a reward to show.
  if (engine::Object* rewards = m_ContainerRewards.Get(); rewards != nullptr && rewards->ActiveSelf()) {
    Reveal(m_ContainerRewards);
  }
  JournalRewards();
  co_await engine::Seconds(1.0f);
  Reveal(m_ButtonContainer);
}

// An unknown power is logged and the card keeps whatever it showed before.
void PowerChosenHandler::Setup(const std::string& powerId, int level) {
  const PowerDef* power = GameUtils::GameData().FindPowerById(powerId);
  if (power == nullptr) {
    GetEngine().GetJournal().Warning("fight.results", "no power definition", {{"power", powerId}});
    return;
  }
  if (PowerHandler* card = m_Power.Get()) card->Setup(*power);
  ui::kit::SetText(m_PowerName, GameUtils::GetTranslation(power->m_NameTID));
  // A power's text is its translated description at the level; its plain
  // description field is empty in the content.
  ui::kit::SetText(m_PowerDesc,
                   DescriptionTextBuilder::FormatPowerDescription(*power, level, power->GetDescription(level)));
}

}  // namespace fight
