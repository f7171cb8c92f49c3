/*
 * Fills the end-of-match popup for fights between players and plays its reveal. Setup prepares the
 * background, tournament change, cup and win-streak badge at once, then starts ResultSequence,
 * which uncovers quests, streak, trophies, skulls, rewards and finally the buttons. Trophy and
 * skull changes are found by comparing the present player data with the values remembered in
 * HomeValues. The skulls are counted by a second coroutine, FillSkulls, which shares
 * m_HasFinishedAnimation with the sequence; in PVP the buttons wait for that flag.
 */
#include "fight/results/popup_end_of_match_pvp_handler.h"
#include "fight/results/match_result_name.h"

#include <string>

#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/league_assets_configurator.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/ranking_data.h"
#include "content/tutorial/tutorial_data.h"
#include "core/slots/manager_slots.h"
#include "core/slots/menus_navigation.h"
#include "engine/core/engine.h"
#include "fight/cards/perk_views.h"
#include "fight/controller/game_manager.h"
#include "fight/modes/end_match_widgets.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/session_access.h"
#include "sim/match/simulator.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/animation/ui_animation_handler.h"
#include "ui/toolkit/progress/progression_widgets.h"
#include "ui/toolkit/toolkit_slots.h"

namespace fight {

namespace {

using Mode = Raid::SimulationType;

// "+12" or "-12" (the minus sign is the number's own).
std::string Signed(int delta) {
  std::string text = std::to_string(delta);
  // Zero is written as a gain, "+0".
  if (delta >= 0) text.insert(text.begin(), '+');
  return text;
}

}  // namespace

void PopupEndOfMatchPVPHandler::OnEnabled() {
  PopupVictoryScreenHandler::OnEnabled();
  // These blocks stay hidden until ResultSequence decides, from the mode and the streak, which of
  // them to uncover.
  ui::kit::SetShown(m_ProgressContainer, false);
  ui::kit::SetShown(m_SkullsContainer, false);
  ui::kit::SetShown(m_WinStreakContainer, false);
}

void PopupEndOfMatchPVPHandler::Setup(const std::optional<Model::PlayerOutcome>& outcome,
                                      const Model::MatchReward& reward, Raid::MatchResult result,
                                      Raid::SimulationType mode) {
  // Comes before the steps below, which read m_GameMode and the other stored results instead of
  // the arguments.
  SetupBase(outcome, reward, result, mode);
  m_ChestReveals = 0;
  // A raid that has its own tutorial configuration cannot be played again from here. When no
  // simulator or configuration is at hand, the fight counts as an ordinary one and the button is
  // shown.
  bool tutorialRaid = false;
  if (const fight::GameManager* game = ui::kit::Seated(m_Fight);
      game != nullptr && game->m_Simulator && game->m_Simulator->HasConfig()) {
    const TutorialData* data = GameUtils::GameData().GetTutorialData();
    const std::string raid = game->m_Simulator->Config().m_RaidDefId.value_or(std::string());
    tutorialRaid = data != nullptr && data->GetTutorialConfig(raid) != nullptr;
  }
  ui::kit::SetShown(m_PlayAgainButton, !tutorialRaid);
  SetArenaBackground();
  SetupTournament();
  SetCurrentCupImage();
  SetWinningStreak();
  engine::StartTask(*this, ResultSequence());
}

void PopupEndOfMatchPVPHandler::SetArenaBackground() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const ProgressionRewardsDataSDef* road = GameUtils::GameData().GetProgressionRewardsData();
  // The arena follows from the player's present trophies, so a fight that moved the player to
  // another arena already shows the new one. An index outside the list leaves the image as it is.
  const int index = GameUtils::GetArenaIndex(player != nullptr ? player->m_ELO : 0);
  if (road == nullptr || index < 0 || index >= static_cast<int>(road->m_Arenas.size())) return;
  if (engine::Image* background = m_ImageBackground.Get()) {
    background->SetSprite(road->m_Arenas[static_cast<std::size_t>(index)].m_Background);
  }
}

void PopupEndOfMatchPVPHandler::SetupTournament() {
  const bool tournament = m_GameMode == Mode::TOURNAMENT;
  ui::kit::SetShown(m_DeltaTournamentTrophies, tournament);
  if (!tournament) return;
  const Model::TournamentPlayer* entrant = GameUtils::GetTournamentPlayer();
  const int before = HomeValues().tournamentELO;
  // The change is the present tournament trophies less the remembered ones: 135 now and 120 before
  // reads "+15". A negative remembered value counts as 0.
  const int delta = (entrant != nullptr ? entrant->m_ELO : 0) - (before >= 0 ? before : 0);
  ui::kit::SetText(m_DeltaTournamentTrophies, Signed(delta) + "<sprite name=trophy_event_icon>");
}

void PopupEndOfMatchPVPHandler::SetCurrentCupImage() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const RankingDataSDef* ranking = GameUtils::GameData().GetRankingData();
  const LeagueAssetsConfigurator* leagues = GameUtils::GameData().GetLeagueAssetsConfigurator();
  if (player == nullptr || ranking == nullptr || leagues == nullptr) return;
  // Starting values only; the ranking table writes the league and division for the player's
  // trophies into both.
  Raid::League league = Raid::League::BRONZE;
  Raid::Division division = Raid::Division::NONE;
  ranking->GetLeagueAndDivision(player->m_ELO, league, division);
  const LeagueAssetsConfigurator::LeagueSprites* sprites = leagues->m_LeagueSprites.Find(league);
  if (sprites == nullptr) return;
  if (engine::Image* cup = m_CupImage.Get()) cup->SetSprite(engine::Sprite::Make(sprites->m_CupSprite, 96.0f, 96.0f));
  // The medal is filled separately from the cup image, so either can be missing from the layout
  // without affecting the other.
  if (engine::Object* holder = m_Medal.Get()) {
    if (auto* medal = fight::PerkWidgetIn<fight::LeagueMedalView>(*holder, fight::EndMatchTemplates::kLeagueMedal)) {
      medal->SetUp(leagues, league, division);
    }
  }
}

// Only prepares the badge. Its container was hidden in OnEnabled and is shown by RevealWinStreak
// during the sequence.
void PopupEndOfMatchPVPHandler::SetWinningStreak() {
  engine::Object* holder = m_WinStreakContainer.Get();
  if (holder == nullptr) return;
  if (auto* badge = fight::PerkWidgetIn<ui::WinStreak>(*holder, fight::EndMatchTemplates::kWinStreak)) {
    // Raids have a streak of their own; every other mode, tournaments and training included, shows
    // the PVP one.
    badge->SetupCurrentWinStreak(m_GameMode == Mode::RAID_PVE ? Mode::RAID_PVE : Mode::PVP, false);
  }
}

// Uncovers the block only for a streak above 0; a missing player counts as no streak.
void PopupEndOfMatchPVPHandler::RevealWinStreak() {
  engine::Object* holder = m_WinStreakContainer.Get();
  if (holder == nullptr) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const bool shown = player != nullptr && player->GetWinStreak() > 0;
  holder->SetActive(shown);
  // The badge hides itself at a streak of 0 and leaves itself as it is for
  // a running one, so the block shows it again.
  for (std::size_t i = 0; i < holder->ChildCount(); ++i) holder->Child(i).SetActive(shown);
  if (auto* badge = holder->GetInChildren<ui::WinStreak>(true)) badge->PlaySequence();
}

// Trophies now less trophies remembered from before the fight: 1188 after 1200 reads "-12". The
// number is kept in m_TrophyDelta because the journal entry at the end of the sequence reports it
// too.
void PopupEndOfMatchPVPHandler::ShowTrophyDelta() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const int before = HomeValues().playerELO;
  // Without the snapshot taken at the fight's start, the answer's change.
  m_TrophyDelta = player != nullptr && before >= 0 ? player->m_ELO - before : m_PlayerOutcome.m_DeltaELO;
  ui::kit::SetText(m_TrophiesDelta, Signed(m_TrophyDelta) + "<sprite name=trophy_icon>");
}

void PopupEndOfMatchPVPHandler::InitializeTrophyBar() {
  engine::Object* holder = m_TrophiesProgressBar.Get();
  fight::TrophyBarView* bar =
      holder != nullptr ? fight::PerkWidgetIn<fight::TrophyBarView>(*holder, fight::EndMatchTemplates::kTrophyBar)
                        : nullptr;
  if (bar == nullptr) {
    GetEngine().GetJournal().Info(kChannel, "no trophy bar template");
    return;
  }
  // The arena to start from is looked for in order: the menus' last arena, then the remembered
  // index, then 0. A negative number means not known at each step.
  int arena = -1;
  if (const MenusNavigation* menus = ui::kit::Seated(m_Navigation)) arena = menus->GetLastArena();
  if (arena < 0) arena = HomeValues().indexOfLastArena;
  engine::StartTask(*this, bar->InitializeBar(arena < 0 ? 0 : arena));
}

// Used in place of InitializeTrophyBar once the season's best trophies have reached the Quillmar
// league.
void PopupEndOfMatchPVPHandler::SetQuillmarChest() {
  engine::Object* holder = m_TrophiesProgressBar.Get();
  if (holder == nullptr) return;
  if (auto* bar = fight::PerkWidgetIn<fight::TrophyBarView>(*holder, fight::EndMatchTemplates::kTrophyBar)) {
    bar->GetQuillmarChestELO(false);
  }
}

// Sets the range that FillSkulls counts through. With 13 skulls remembered and 2 now, the count
// has wrapped past 15, so the end becomes 2 + 15 = 17 and the fill passes the reward at 15.
// Without a remembered count both ends are equal and nothing is filled.
void PopupEndOfMatchPVPHandler::SetupSkullBar() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  m_SkullsAfter = player != nullptr ? player->m_SkullData.m_Skulls : 0;
  const int remembered = HomeValues().playerSkulls;
  m_SkullsBefore = remembered >= 0 ? remembered : m_SkullsAfter;
  // A count that went past the last reward starts again from 0.
  if (m_SkullsAfter < m_SkullsBefore) m_SkullsAfter += kSkullRewards[std::size(kSkullRewards) - 1];
  // The label starts at the old count; FillSkulls raises it from there.
  ui::kit::SetText(m_SkullCount, std::to_string(m_SkullsBefore));
}

// Called once for each reward count the fill reaches, so m_ChestReveals can go above 1 in one
// fight. The chest itself stays covered while its kind is unknown.
void PopupEndOfMatchPVPHandler::RevealChest() {
  ++m_ChestReveals;
  ui::kit::SetShown(m_ContainerRewards, m_HasReward);
  if (!m_ChestUnknown) Reveal(m_Chest);
}

// Only PVP holds the buttons back. In the training arena the skulls fill as well, but the sequence
// does not wait for them.
bool PopupEndOfMatchPVPHandler::IsWaitingForSkulls() const {
  return !m_HasFinishedAnimation && m_GameMode == Mode::PVP;
}

// Adds one skull every 0.2 seconds, starting after the old count, so that a reward already reached
// before the fight is not given again. From 13 to 17 takes four steps, 0.8 seconds. With equal
// ends the loop is skipped and the flag is set at once.
engine::Task PopupEndOfMatchPVPHandler::FillSkulls() {
  for (int count = m_SkullsBefore + 1; count <= m_SkullsAfter; ++count) {
    co_await engine::Seconds(kSkullSeconds);
    ui::kit::SetText(m_SkullCount, std::to_string(count));
    for (int reward : kSkullRewards) {
      if (count == reward) RevealChest();
    }
  }
  m_HasFinishedAnimation = true;
}

engine::Task PopupEndOfMatchPVPHandler::ResultSequence() {
  Reveal(m_AvatarContainer);
  co_await engine::Seconds(0.5f);
  CollectQuestProgress();
  RefreshPageButtons();
  if (!m_ProgressedQuests.empty()) Reveal(m_QuestsContainer);
  co_await engine::Seconds(0.5f);
  RevealWinStreak();
  const fight::GameManager* game = ui::kit::Seated(m_Fight);
  // Trophy progress is shown in PVP and in the training arena, except for tutorial 3. In the
  // training arena a missing game also hides it.
  const bool progress =
      m_GameMode == Mode::PVP || (m_GameMode == Mode::TRAINING_ARENA && game != nullptr && game->GetTutorialId() != 3);
  if (progress) {
    Reveal(m_ProgressContainer);
  } else {
    ui::kit::SetShown(m_ProgressContainer, false);
  }
  ShowTrophyDelta();
  // The season's best decides, not the present trophies, so dropping back below the league does
  // not bring the ordinary bar back.
  if (HomeValues().playerSeasonalMaxELO < GameUtils::GetQuillmarLeagueElo()) {
    InitializeTrophyBar();
  } else {
    SetQuillmarChest();
  }
  co_await engine::Seconds(1.0f);
  const bool skulls = m_GameMode == Mode::PVP || m_GameMode == Mode::TRAINING_ARENA;
  ui::kit::SetShown(m_SkullsContainer, skulls);
  // Runs in every mode, even with the skull block hidden, because the journal entry below reports
  // both counts.
  SetupSkullBar();
  if (skulls) Reveal(m_SkullsContainer);
  // The end-of-tutorial block and the skull highlight go together: without the tutorial flag both
  // are hidden.
  ui::kit::SetShown(m_TutorialRanContainer, m_Tutorial);
  if (m_Tutorial) {
    Reveal(m_TutorialRanContainer);
  } else {
    ui::kit::SetShown(m_SkullHighlightContainer, false);
  }
  ShowChestReward(m_Reward);
  ShowSoftCurrencyReward(m_Reward);
  if (engine::Object* rewards = m_ContainerRewards.Get(); rewards != nullptr && rewards->ActiveSelf()) {
    Reveal(m_ContainerRewards);
  }
  GetEngine().GetJournal().Info(kChannel, "end",
                                {{"result", fight::MatchResultName(m_MatchOutcome)},
                                 {"trophies", Signed(m_TrophyDelta)},
                                 {"skulls", std::to_string(m_SkullsBefore) + "->" + std::to_string(m_SkullsAfter)}});
  JournalRewards();
  // Cleared before FillSkulls is started. With nothing to count, that task sets the flag without
  // waiting, and clearing it afterwards would leave the loop below waiting for good in PVP.
  m_HasFinishedAnimation = false;
  if (skulls) {
    engine::StartTask(*this, FillSkulls());
  } else {
    // No fill runs in these modes, so nothing else would set the flag again.
    m_HasFinishedAnimation = true;
  }
  while (IsWaitingForSkulls()) co_await engine::NextFrame();
  co_await engine::Seconds(0.25f);
  Reveal(m_ButtonContainer);
}

// The request flag is ignored and the base class is told that the close was requested. The
// tutorial mark is dropped whatever the base class answers, so the next fight does not show the
// end-of-tutorial block unless SetTutorial is called again.
bool PopupEndOfMatchPVPHandler::ClosePopup(bool fromRegistry, bool /*requested*/) {
  const bool closed = PopupVictoryScreenHandler::ClosePopup(fromRegistry, true);
  ui::kit::SetShown(m_TutorialRanContainer, false);
  m_Tutorial = false;
  return closed;
}

}  // namespace fight
