/*
 * Drives the fight's summary tab, from its first set-up to the small changes sent in during play.
 * OnEnabled runs Setup once: it collects the character views, chooses the PvP or PvE arrangement
 * and pairs blocks with views by index, allies in m_SummaryP1 and enemies in m_SummaryP2, or a
 * boss in m_BossStats. Refresh redraws the same pairs and does nothing until Setup has finished.
 * The status, skill and power methods instead find their block by an id. Match settings, round and
 * stage are read afresh through the helpers below, which give a fallback when no fight is running.
 */
#include "fight/hud/tab_summary_handler.h"

#include "content/defs/enemy_def.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/slots/engine_slot.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/ui/canvas.h"
#include "fight/hud/definition_lookup.h"
#include "fight/hud/stats_labels.h"
#include "fight/hud/stats_summary_handler.h"
#include "fight/hud/status_effect_handler.h"
#include "fight/hud/tab_character_hud_handler.h"
#include "fight/links/character_views_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/hud_screen_links.h"
#include "fight/links/match_side_links.h"
#include "fight/scene/character_handler.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

using ui::kit::SetShown;

// Decides between SetupPvP and SetupPvE. TRAINING_ARENA counts as two players, while TRAINING, and
// UNDEFINED when there is no match configuration, fall to the PvE side.
bool IsTwoPlayerType(Raid::SimulationType type) {
  using T = Raid::SimulationType;
  return type == T::PVP || type == T::SANDBOX || type == T::FRIENDLY_PVP || type == T::TRAINING_ARENA ||
         type == T::TOURNAMENT;
}

// The pointer leads into the optional held by the match data, so it is good only while that data
// lives. Callers fetch it for each use and do not store it.
const Raid::SimConfig* Config() {
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  const Raid::MatchData* match = simulator != nullptr ? simulator->m_MatchData.get() : nullptr;
  return match != nullptr && match->m_SimConfig ? &*match->m_SimConfig : nullptr;
}

const Raid::SimulatorStateSnapshot* ShownSnapshot() {
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  // Playback is consulted only while there is a fight controller; without one there is no
  // snapshot, and the round and stage fall back to their defaults.
  const fight::FightPlaybackLinks* playback = game != nullptr ? fight::CurrentFightPlayback() : nullptr;
  return playback != nullptr ? playback->CurrentSnapshot() : nullptr;
}

int CurrentRound() {
  const Raid::SimulatorStateSnapshot* snapshot = ShownSnapshot();
  return snapshot != nullptr ? snapshot->m_CurrentRound : 0;
}

int ShownStage() {
  const Raid::SimulatorStateSnapshot* snapshot = ShownSnapshot();
  // The snapshot counts stages from 0 and the text from 1: a stored stage of 2 reads as 3, and no
  // snapshot reads as stage 1.
  return (snapshot != nullptr ? snapshot->m_CurrentStage : 0) + 1;
}

std::string RoundPart() {
  return GameUtils::GetTranslation("GAMEPLAY/TID_ROUND_LOG") + " " + std::to_string(CurrentRound());
}

std::string StagePart() {
  return GameUtils::GetTranslation("GAMEPLAY/TID_TEXT_STAGE") + " " + std::to_string(ShownStage());
}

bool PlayerHasPriority() {
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  // The board is tested before the simulator is asked, so a simulator without a board counts as
  // the player not having priority.
  return simulator != nullptr && simulator->m_SimBoard != nullptr && simulator->PlayerHasPriority();
}

// Views without a live handler are dropped and the rest close up, so a position in the result need
// not match the position in the source: from A, an empty view and C come A and C, and C lands in
// the second block.
std::vector<engine::Ref<CharacterHandler>> ViewsOf(const std::vector<CharacterView>& views) {
  std::vector<engine::Ref<CharacterHandler>> handlers;
  for (const CharacterView& view : views) {
    if (view.handler.Get() != nullptr) handlers.push_back(view.handler);
  }
  return handlers;
}

}  // namespace

void TabSummaryHandler::OnEnabled() {
  // The flag is raised at the end of Setup, so later activations neither collect the characters
  // again nor raise the canvas again.
  if (m_IsSetUp) return;
  Setup();
  SetCanvasSortingPriority(true);
}

// Calls fn for each index where both the block and the view are alive, stopping at the shorter
// list: four blocks and three views give at most three calls. A gap skips its own index and does
// not shift the pairs after it. The template body stands in this source file, so it can be
// instantiated only from here.
template <class F>
void TabSummaryHandler::ForBlocks(const std::vector<engine::Ref<StatsSummaryHandler>>& blocks,
                                  const std::vector<engine::Ref<CharacterHandler>>& views, F&& fn) {
  for (std::size_t i = 0; i < blocks.size() && i < views.size(); ++i) {
    StatsSummaryHandler* block = blocks[i].Get();
    CharacterHandler* view = views[i].Get();
    if (block != nullptr && view != nullptr) fn(*block, *view);
  }
}

void TabSummaryHandler::CollectCharacters() {
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  const CharacterViewsLinks* characters = game != nullptr ? game->FightCharacters() : nullptr;
  // Without a fight the lists from the last collection are kept, not cleared.
  if (characters == nullptr) return;
  m_AllyCharacters = ViewsOf(characters->PlayerViews());
  m_EnemyCharacters = ViewsOf(characters->EnemyViews());
  // Between stages there are no enemies on the board: the next stage's show.
  if (m_EnemyCharacters.empty()) m_EnemyCharacters = ViewsOf(characters->NextStageViews());
}

// Switches both tabs at once, so boss and enemy tabs are never left visible together by a call.
void TabSummaryHandler::ShowBossTab(bool boss) {
  SetShown(m_BossTab, boss);
  SetShown(m_EnemyTab, !boss);
}

void TabSummaryHandler::SetRoundText(const std::string& text) {
  if (StatsRoundsHandler* rounds = m_RoundAndStage.Get()) rounds->SetUp(text);
}

bool TabSummaryHandler::EnemySideHasBoss() const {
  for (const engine::Ref<CharacterHandler>& ref : m_EnemyCharacters) {
    const CharacterHandler* view = ref.Get();
    if (view == nullptr) continue;
    // GetEnemyById returns a reference and so cannot report an absent enemy with null;
    // FindDefinition wraps the call and may return null. An id without a definition counts as no
    // boss, and the search goes on to the next enemy.
    const EnemyDef* enemy = fight::FindDefinition("Enemy " + view->m_DefId, [&]() -> const EnemyDef& {
      return GameUtils::GameData().GetEnemyById(view->m_DefId);
    });
    if (enemy != nullptr && enemy->m_BossIdName != Raid::BossIdName::NONE) return true;
  }
  return false;
}

void TabSummaryHandler::Setup() {
  ShowBossTab(false);
  const Raid::SimConfig* config = Config();
  // The type is kept in a field because SetupPvP and SkillUsed read it later; it has to be set
  // before the branch below.
  m_GameType = config != nullptr ? config->m_SimulationType : Raid::SimulationType::UNDEFINED;
  // Must come before SetupPvP and SetupPvE, which both read m_EnemyCharacters, and before the loop
  // over the allies.
  CollectCharacters();
  const bool twoPlayers = IsTwoPlayerType(m_GameType);
  if (twoPlayers) {
    SetupPvP();
  } else {
    if (m_GameType == Raid::SimulationType::TRAINING) {
      const fight::FightControllerLinks* game = fight::CurrentFightController();
      fight::HudScreenLinks* screen = CurrentOf<fight::HudScreenLinks>();
      const bool noTab = game != nullptr && game->FightRaid() != nullptr &&
                         game->FightRaid()->m_Id == fight::HudScreenLinks::kRaidWithoutTab;
      // The call is made with false as well, so a training raid that does use the tab clears an
      // earlier request to ignore it.
      if (screen != nullptr) screen->IgnoreTab(noTab);
    }
    SetupPvE();
  }
  const int round = CurrentRound();
  for (std::size_t i = 0; i < m_SummaryP1.size(); ++i) {
    StatsSummaryHandler* block = m_SummaryP1[i].Get();
    if (block == nullptr) continue;
    // Blocks beyond the last ally are switched off: with two allies and four blocks, the third and
    // fourth disappear.
    CharacterHandler* ally = i < m_AllyCharacters.size() ? m_AllyCharacters[i].Get() : nullptr;
    if (ally != nullptr) block->SetUp(*ally, round, true, !twoPlayers);
    block->GetObject().SetActive(ally != nullptr);
  }
  // Set last, because Refresh returns early until the blocks have been filled.
  m_IsSetUp = true;
}

void TabSummaryHandler::SetupPvP() {
  SetRoundText(RoundPart());
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  // The running fight's own match manager goes first; the current match side is used when there is
  // no fight or the fight has no manager.
  const MatchSideLinks* match =
      game != nullptr && game->FightMatchManager() != nullptr ? game->FightMatchManager() : CurrentMatchSide();
  // With no match to ask, the local player is taken to be player 1.
  m_IsPlayer1 = match == nullptr || match->LocalIsPlayer1();
  SetShown(m_Player2, true);
  const Raid::MatchData* data = match != nullptr ? match->GetMatchData() : nullptr;
  const bool tournament = m_GameType == Raid::SimulationType::TOURNAMENT;
  if (data != nullptr) {
    // The m_Player1 header belongs to the local player, whichever side that is. When the local
    // player is player 2, m_Player2Info goes into the m_Player1 header and m_Player1Info into the
    // other.
    const std::optional<Raid::PlayerInfo>& own = m_IsPlayer1 ? data->m_Player1Info : data->m_Player2Info;
    const std::optional<Raid::PlayerInfo>& other = m_IsPlayer1 ? data->m_Player2Info : data->m_Player1Info;
    if (StatsPlayerHandler* header = m_Player1.Get(); header != nullptr && own) header->SetUp(*own, tournament);
    if (StatsPlayerHandler* header = m_Player2.Get(); header != nullptr && other) header->SetUp(*other, tournament);
  }
  SetRoundText(RoundPart());
  const int round = CurrentRound();
  // Only blocks that have an enemy are filled and switched on here; Refresh switches off those
  // without one.
  ForBlocks(m_SummaryP2, m_EnemyCharacters, [round](StatsSummaryHandler& block, CharacterHandler& enemy) {
    block.SetUp(enemy, round, false, false);
    block.GetObject().SetActive(true);
  });
}

void TabSummaryHandler::SetupPvE() {
  SetRoundText(RoundPart() + "\n" + StagePart());
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  const MatchSideLinks* match =
      game != nullptr && game->FightMatchManager() != nullptr ? game->FightMatchManager() : CurrentMatchSide();
  const Raid::MatchData* data = match != nullptr ? match->GetMatchData() : nullptr;
  // Unlike SetupPvP, no sides are swapped: the header takes m_Player1Info, and the second header
  // is hidden below.
  if (StatsPlayerHandler* header = m_Player1.Get(); header != nullptr && data != nullptr && data->m_Player1Info)
    header->SetUp(*data->m_Player1Info, false);
  SetShown(m_Player2, false);
  if (EnemySideHasBoss()) {
    ShowBossTab(true);
    StatsSummaryHandler* boss = m_BossStats.Get();
    CharacterHandler* first = m_EnemyCharacters.empty() ? nullptr : m_EnemyCharacters.front().Get();
    if (boss != nullptr && first != nullptr) boss->SetUpBoss(*first);
    // A boss uses its own block, so the enemy blocks in m_SummaryP2 are neither filled nor
    // switched in this case.
    return;
  }
  ShowBossTab(false);
  for (std::size_t i = 0; i < m_SummaryP2.size(); ++i) {
    StatsSummaryHandler* block = m_SummaryP2[i].Get();
    if (block == nullptr) continue;
    CharacterHandler* enemy = i < m_EnemyCharacters.size() ? m_EnemyCharacters[i].Get() : nullptr;
    if (enemy != nullptr) block->SetUpEnemy(*enemy);
    block->GetObject().SetActive(enemy != nullptr);
  }
}

// Redraws from the views collected by Setup; it does not collect them again. The match
// configuration picks the branch each time: online PvP and sandbox show kill counters, the rest,
// including a match without configuration, show the player's lives.
void TabSummaryHandler::Refresh() {
  if (!m_IsSetUp) return;
  ShowBossTab(false);
  for (std::size_t i = 0; i < m_SummaryP1.size(); ++i) {
    StatsSummaryHandler* block = m_SummaryP1[i].Get();
    if (block == nullptr) continue;
    const CharacterHandler* ally = i < m_AllyCharacters.size() ? m_AllyCharacters[i].Get() : nullptr;
    if (ally != nullptr) {
      block->UpdateHUD(*ally);
    } else {
      // A view that has gone since Setup makes its handle null, so its block is hidden instead of
      // keeping old numbers.
      block->GetObject().SetActive(false);
    }
  }
  const Raid::SimConfig* config = Config();
  if (config != nullptr && (config->IsOnlinePvP() || config->IsSandbox())) {
    SetRoundText(RoundPart());
    SetShown(m_ContainerPlayerLives, false);
    SetShown(m_ContainerEnemyLives, false);
    SetShown(m_ContainerPlayerKills, true);
    SetShown(m_ContainerEnemyKills, true);
    for (std::size_t i = 0; i < m_SummaryP2.size(); ++i) {
      StatsSummaryHandler* block = m_SummaryP2[i].Get();
      if (block == nullptr) continue;
      const CharacterHandler* enemy = i < m_EnemyCharacters.size() ? m_EnemyCharacters[i].Get() : nullptr;
      if (enemy != nullptr) {
        block->UpdateHUD(*enemy);
      } else {
        block->GetObject().SetActive(false);
      }
    }
  } else {
    SetShown(m_ContainerPlayerLives, true);
    SetShown(m_ContainerEnemyLives, false);
    SetShown(m_ContainerPlayerKills, false);
    SetShown(m_ContainerEnemyKills, false);
    const bool training = config != nullptr && config->IsTraining();
    // Training shows the stage alone; the other modes of this branch put the round on a first line
    // and the stage on a second.
    SetRoundText(training ? StagePart() : RoundPart() + "\n" + StagePart());
    const CharacterHandler* first = m_EnemyCharacters.empty() ? nullptr : m_EnemyCharacters.front().Get();
    // The first view is tested as well, since the lines below read its definition id and hand it
    // to the boss block.
    if (EnemySideHasBoss() && first != nullptr) {
      ShowBossTab(true);
      const EnemyDef* enemy = fight::FindDefinition("Enemy " + first->m_DefId, [&]() -> const EnemyDef& {
        return GameUtils::GameData().GetEnemyById(first->m_DefId);
      });
      if (engine::Label* name = m_BossName.Get(); name != nullptr && enemy != nullptr)
        name->SetText(GameUtils::GetTranslation(enemy->m_NameTID));
      if (StatsSummaryHandler* boss = m_BossStats.Get()) boss->UpdateHUD(*first);
    } else {
      ShowBossTab(false);
      for (std::size_t i = 0; i < m_SummaryP2.size(); ++i) {
        StatsSummaryHandler* block = m_SummaryP2[i].Get();
        if (block == nullptr) continue;
        const CharacterHandler* enemy = i < m_EnemyCharacters.size() ? m_EnemyCharacters[i].Get() : nullptr;
        if (enemy != nullptr) block->UpdatePVEHUD(*enemy);
        // Visibility is set both ways here, so a block hidden earlier comes back once its place
        // has an enemy.
        block->GetObject().SetActive(enemy != nullptr);
      }
    }
  }
  // Round 1 forces the token to be set again on each refresh; in later rounds it changes only when
  // the priority does.
  UpdateSpeedToken(PlayerHasPriority(), CurrentRound() == 1);
}

void TabSummaryHandler::UpdateSpeedToken(bool hasPriority, bool force) {
  // The first update always shows a token: before it the image holds none,
  // and a match whose opponent leads would otherwise never show one.
  if (!force && m_SpeedTokenShown && hasPriority == m_HasPriority) return;
  m_HasPriority = hasPriority;
  m_SpeedTokenShown = true;
  if (engine::Image* token = m_SpeedToken.Get()) token->SetSprite(hasPriority ? m_SpeedTokenFirst : m_SpeedTokenSecond);
}

void TabSummaryHandler::UpdatePlayerLivesAndKillCounters(const Raid::SimulatorStateSnapshot& snapshot) {
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  // The board tells which side is the local one; without a simulator or board the snapshot is read
  // from player 1's side.
  const bool player1 = simulator == nullptr || simulator->m_SimBoard == nullptr || simulator->m_SimBoard->m_Player1;
  // Own and other follow the local side: if player 1 has 3 lives and player 2 has 1, the local
  // player 2 sees 1 as their own and 3 for the opponent. The kill counters below are swapped in
  // the same way.
  const int ownLives = player1 ? snapshot.m_LivesPlayer1 : snapshot.m_LivesPlayer2;
  const int otherLives = player1 ? snapshot.m_LivesPlayer2 : snapshot.m_LivesPlayer1;
  const auto fill = [this](const std::vector<engine::Ref<engine::Image>>& icons, int lives) {
    // Counts down from the last icon, and testing k before lowering it keeps the unsigned index
    // from wrapping below 0, even with no icons. With three icons and 2 lives, icon 2 turns empty
    // and icons 1 and 0 are filled.
    for (std::size_t k = std::min(icons.size(), kLifeIcons); k-- > 0;) {
      if (engine::Image* icon = icons[k].Get())
        icon->SetSprite(static_cast<int>(k) < lives ? m_FilledLive : m_EmptyLive);
    }
  };
  fill(m_PlayerLives, ownLives);
  fill(m_EnemyLives, otherLives);
  if (engine::Label* kills = m_PlayerKills.Get())
    kills->SetText(std::to_string(player1 ? snapshot.m_KillCountPlayer1 : snapshot.m_KillCountPlayer2));
  if (engine::Label* kills = m_EnemyKills.Get())
    kills->SetText(std::to_string(player1 ? snapshot.m_KillCountPlayer2 : snapshot.m_KillCountPlayer1));
}

void TabSummaryHandler::UpdateCharacterStatusEffects(const std::string& characterId, bool isPlayer, bool isBoss,
                                                     const std::vector<StatusEffectHandler*>& statuses) {
  const auto update = [&](StatsSummaryHandler& block) {
    if (TabCharacterHUDHandler* tab = block.m_CharacterHUD.Get()) tab->UpdateStatus(statuses);
  };
  // There is a single boss block, so it is updated without comparing ids; isBoss has no effect for
  // a player's character.
  if (!isPlayer && isBoss) {
    if (StatsSummaryHandler* boss = m_BossStats.Get()) update(*boss);
    return;
  }
  // The block's id decides: the HUD that calls may show a character the
  // tab has not collected yet.
  for (const engine::Ref<StatsSummaryHandler>& ref : isPlayer ? m_SummaryP1 : m_SummaryP2) {
    StatsSummaryHandler* block = ref.Get();
    // The search does not stop at a match, so each block carrying this id gets the icons.
    if (block != nullptr && block->m_Id == characterId) update(*block);
  }
}

// Only the local side's blocks are searched, and an id that belongs to no ally block changes
// nothing.
void TabSummaryHandler::SetSkillDiscardStatus(const Raid::Skill& skill, const std::string& characterId,
                                              bool discarded) {
  ForBlocks(m_SummaryP1, m_AllyCharacters, [&](StatsSummaryHandler& block, CharacterHandler&) {
    if (block.m_Id == characterId) block.SetSkillDiscardStatus(skill, discarded);
  });
}

void TabSummaryHandler::SkillUsed(const std::shared_ptr<const Raid::Skill>& skill, const std::string& characterId) {
  using T = Raid::SimulationType;
  // Skills are revealed on use only against another player. The test reads the type stored by
  // Setup, so it follows the arrangement the tab was built with.
  if (m_GameType == T::RAID_PVE || m_GameType == T::TRAINING || m_GameType == T::ENDLESS_PVE) return;
  // Ultimates are left out, and the null test must stand first because the flag is read through
  // the pointer.
  if (skill == nullptr || skill->m_IsUltimate) return;
  ForBlocks(m_SummaryP2, m_EnemyCharacters, [&](StatsSummaryHandler& block, CharacterHandler& enemy) {
    if (block.m_Id == characterId) block.DiscoverSkill(skill, enemy);
  });
}

void TabSummaryHandler::SetPower(const std::string& powerId, const std::string& targetDefId, bool ownSide) {
  const Raid::SimConfig* config = Config();
  const bool twoPlayers = config != nullptr && (config->IsOnlinePvP() || config->IsSandbox());
  // Outside two-player matches, powers go to the allies' blocks whatever ownSide says; the
  // enemies' blocks are searched only for an opponent's power.
  const auto& blocks = twoPlayers && !ownSide ? m_SummaryP2 : m_SummaryP1;
  bool placed = false;
  for (const engine::Ref<StatsSummaryHandler>& ref : blocks) {
    const StatsSummaryHandler* block = ref.Get();
    TabCharacterHUDHandler* tab = block != nullptr ? block->m_CharacterHUD.Get() : nullptr;
    // Blocks are matched by definition id, not by character id, and the loop ends at the first
    // match. If two blocks show the same definition, the earlier one receives the power.
    if (tab == nullptr || tab->GetDefId() != targetDefId) continue;
    tab->AddItem(powerId, twoPlayers);
    // Records that a block matched; AddItem returns nothing, so this does not tell whether a slot
    // took the item.
    placed = true;
    break;
  }
  GetEngine().GetJournal().Info(kChannel, "summary power",
                                {{"power", powerId},
                                 {"target", targetDefId},
                                 {"own", ownSide ? "true" : "false"},
                                 {"placed", placed ? "true" : "false"}});
}

void TabSummaryHandler::SetCanvasSortingPriority(bool raised) {
  engine::Canvas* canvas = GetObject().Get<engine::Canvas>();
  if (canvas == nullptr) return;
  // The canvas needs its own sorting switched on for the order below to count apart from its
  // parent's.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(raised ? kRaisedSortingOrder : kRestingSortingOrder);
}

// Resets the blocks of both sides but leaves m_IsSetUp and the collected views as they are, so
// this call alone does not make OnEnabled run Setup again.
void TabSummaryHandler::ResetData() {
  for (const auto* side : {&m_SummaryP1, &m_SummaryP2}) {
    for (const engine::Ref<StatsSummaryHandler>& ref : *side) {
      if (StatsSummaryHandler* block = ref.Get()) block->ResetData();
    }
  }
}

}  // namespace fight
