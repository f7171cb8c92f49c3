/*
 * Runs the results panel from the end of a fight until the player dismisses it. Open shows the
 * panel and then fills it through Setup, or through SetupPVE, which wraps Setup. Setup reads the
 * names, scores and kills from the match and the simulator's board, hands them to the two
 * summaries, lays out the background and lists the unlocked perks. The perk flags set on the way
 * decide whether the opponent is shown at once and whether the first click closes the panel or
 * moves on from the perks. Missing links are tolerated throughout: a step without its object is
 * skipped, or warned about in the journal.
 */
#include "fight/results/combat_results_manager.h"

#include <iterator>
#include <string>
#include <vector>

#include "content/defs/perk_def.h"
#include "content/defs/raid_def.h"
#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tables/progression_rewards.h"
#include "core/audio/sound_id.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/perk_views.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/hud_screen_links.h"
#include "fight/links/match_side_links.h"
#include "fight/links/stage_spawn_links.h"
#include "fight/modes/weekly_raid.h"
#include "fight/results/match_result_name.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/geometry/rect_transform_helper.h"

namespace fight {

namespace {

// Any result other than a victory or a draw sounds as a defeat, running out of rounds included.
SoundId ResultSound(Raid::MatchResult result) {
  switch (result) {
    case Raid::MatchResult::VICTORY:
      return SoundId::COMBAT_RESULTS_VICTORY;
    case Raid::MatchResult::DRAW:
      return SoundId::COMBAT_RESULTS_DRAW;
    default:
      return SoundId::COMBAT_RESULTS_DEFEAT;
  }
}

void Play(const engine::Ref<ui::UIAnimationHandler>& handler) {
  if (ui::UIAnimationHandler* animation = handler.Get()) animation->PlaySequence();
}

// The match's players: the match manager's match when it holds one, else
// the simulator's.
const Raid::MatchData* MatchOf(const FightControllerLinks& game) {
  // The pointer is borrowed from whichever object holds the match and is null when neither has
  // one; SidesOf then keeps empty player records.
  if (const MatchSideLinks* match = game.FightMatchManager(); match != nullptr && match->GetMatchData() != nullptr)
    return match->GetMatchData();
  const Raid::Simulator* simulator = game.MatchSimulator();
  return simulator != nullptr ? simulator->m_MatchData.get() : nullptr;
}

// Holds copies, so the values Setup works with no longer depend on the match or the board.
struct Side {
  Raid::PlayerInfo info;
  Raid::PlayerScores scores;
  int kills = 0;
};

// The local player's side and the opponent's, by which player the local
// player plays.
std::pair<Side, Side> SidesOf(const FightControllerLinks& game) {
  Side player1;
  Side player2;
  if (const Raid::MatchData* match = MatchOf(game)) {
    player1.info = match->m_Player1Info.value_or(Raid::PlayerInfo());
    player2.info = match->m_Player2Info.value_or(Raid::PlayerInfo());
  }
  // Without a board the local player counts as player 1, with default scores and no kills.
  bool localIsPlayer1 = true;
  if (const Raid::Simulator* simulator = game.MatchSimulator(); simulator != nullptr && simulator->m_SimBoard) {
    const Raid::SimBoard& board = *simulator->m_SimBoard;
    localIsPlayer1 = board.m_Player1;
    player1.scores = board.m_ScoresPlayer1;
    player2.scores = board.m_ScoresPlayer2;
    player1.kills = board.m_KillCountPlayer1;
    player2.kills = board.m_KillCountPlayer2;
  }
  // Everything after this speaks of local and opponent. If player 1 dealt 90 damage, player 2
  // dealt 100 and the local player plays player 2, the first side of the pair holds the 100.
  return localIsPlayer1 ? std::pair{player1, player2} : std::pair{player2, player1};
}

}  // namespace

CombatResultsManager::CombatResultsManager(const CombatResultsServices& services) : CombatResultsServices(services) {
  RegisterCall(CombatResultsControls::kContinue, &CombatResultsManager::ClickToContinue);
}

// Show comes first because it activates the panel and restarts the click count. The flag only
// picks the entry point: Setup asks the simulator's configuration again whether the match is
// against the environment, so the two have to agree.
void CombatResultsManager::Open(Raid::MatchResult result, bool betweenPlayers) {
  Show(true);
  if (betweenPlayers) {
    Setup(result);
  } else {
    SetupPVE(result);
  }
}

std::string CombatResultsManager::ContinuePath() const {
  return ui::kit::PathOf(GetObject()) + "/" + CombatResultsControls::kContinue;
}

// Readies the two perks sequences; a handle that is not bound is skipped.
void CombatResultsManager::OnStart() {
  if (ui::UIAnimationHandler* close = m_CloseQuestAnimatorHandler.Get()) close->GenerateSequence();
  if (ui::UIAnimationHandler* show = m_ShowQuestAnimatorHandler.Get()) show->GenerateSequence();
}

// With no fight or no simulator the answer is false.
bool CombatResultsManager::IsPvE() const {
  const FightControllerLinks* game = ui::kit::Seated(m_Controller);
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  return simulator != nullptr && simulator->Config().IsPvE();
}

void CombatResultsManager::Show(bool open) {
  // The fight controller waits on this flag, and ClickToContinue ignores clicks once it is false.
  // That matters because the panel's object stays active after closing and its button can still be
  // pressed.
  m_IsOpen = open;
  if (open) {
    GetObject().SetActive(true);
    clicks_ = 0;
    return;
  }
  FightControllerLinks* game = ui::kit::Seated(m_Controller);
  if (const StageSpawnLinks* map = game != nullptr ? game->FightMap() : nullptr) {
    if (engine::Object* stage = map->EndMatchStage()) stage->SetActive(false);
  }
  if (engine::Camera* camera = GameUtils::GetUICamera()) camera->GetObject().SetActive(true);
  if (HudScreenLinks* screen = game != nullptr ? game->FightScreen() : nullptr) screen->IgnoreTab(true);
}

// Without a simulator this returns before changing anything, so the stored result and the perk
// state keep their earlier values.
void CombatResultsManager::Setup(Raid::MatchResult result) {
  FightControllerLinks* game = ui::kit::Seated(m_Controller);
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  if (simulator == nullptr) {
    GetEngine().GetJournal().Warning(kChannel, "results without a fight");
    return;
  }
  // The simulator was reached through game, so game cannot be null from here on.
  game->EndMatchSpawn(result);
  // Must be stored before SetupPVPLayout, which reads the member and takes no argument.
  m_MatchResult = result;
  const auto [local, opponent] = SidesOf(*game);
  const bool pve = simulator->Config().IsPvE();
  CombatResultSummaryHandler* player = m_PlayerSummary.Get();
  CombatResultSummaryHandler* enemy = m_EnemySummary.Get();
  if (player != nullptr) player->Setup(local.info, local.scores, local.kills);
  if (pve) {
    if (player != nullptr) {
      player->SetupRaidResult(result);
      SetupRaidBackground();
      ui::kit::SetShown(player->m_SkullContainer, false);
      // Highlights mark the better of two sides, and here there is no opposing player to compare
      // with.
      player->DisableHighlights();
    }
  } else {
    // Each side is compared with the other, so the arguments swap. With 300 against 200 damage, 50
    // against 50 healing and 20 against 40 shield, the local player gets the damage mark, the
    // opponent the shield mark, and nobody the healing mark.
    if (player != nullptr) player->SetHighlights(local.scores, opponent.scores);
    if (enemy != nullptr) {
      enemy->SetHighlights(opponent.scores, local.scores);
      enemy->Setup(opponent.info, opponent.scores, opponent.kills);
    }
    SetupPVPLayout();
  }
  // Has to run before the opponent's visibility and the journal line below, which both read the
  // perk state it sets.
  SetupUnlockedQuests();
  if (auto* animation = GetObject().Get<ui::UIAnimationHandler>()) animation->PlaySequence();
  GameUtils::PlaySound(ResultSound(result));
  // With unlocked perks the opponent is already filled in but stays hidden, because the perks
  // panel takes its half of the screen. OnPerkAnimationContinue activates it later.
  if (enemy != nullptr) enemy->GetObject().SetActive(!m_HasUnlockedPerks && !pve);

  if (player != nullptr) JournalSide("player", *player);
  std::vector<engine::JournalField> fields;
  if (pve) fields.push_back({"raid", fight::WeeklyRaidId(ui::kit::Seated(m_ServerData))});
  fields.push_back({"result", fight::MatchResultName(result)});
  fields.push_back({"perks", std::to_string(m_UnlockedPerkCount)});
  GetEngine().GetJournal().Info(kChannel, "results", std::move(fields));
  // The opponent is journaled when it becomes visible: here if it shows at once, otherwise after
  // the first click. The two cases exclude each other, so one Setup gives at most one such line.
  if (enemy != nullptr && enemy->GetObject().ActiveSelf()) JournalSide("opponent", *enemy);
}

void CombatResultsManager::SetupPVE(Raid::MatchResult result) {
  Setup(result);
  if (engine::Image* band = m_EnemyBackground.Get()) band->GetObject().SetActive(false);
  // Reads the perk state that Setup has just refreshed. Without perks the right half is empty and
  // the player's side is widened over it; with perks it keeps to the left half.
  if (!m_HasUnlockedPerks) {
    if (CombatResultSummaryHandler* player = m_PlayerSummary.Get()) player->SetPVEQuestAnchorPsoition();
  }
}

void CombatResultsManager::SetupRaidBackground() {
  const std::string id = fight::WeeklyRaidId(ui::kit::Seated(m_ServerData));
  const RaidDef* raid = fight::FindRaid(id);
  if (raid == nullptr) {
    // The panel keeps the background it has.
    GetEngine().GetJournal().Warning(kChannel, "no weekly raid definition for the background", {{"raid", id}});
    return;
  }
  // The sprite comes from the raid's definition.
  if (engine::Image* background = m_ImageBackground.Get()) background->SetSprite(raid->m_Image);
}

// Shrinks the loser and shapes the opponent's band by the result, then picks the arena's
// background. A draw or running out of rounds leaves both sides and the band as they are.
void CombatResultsManager::SetupPVPLayout() {
  engine::Image* band = m_EnemyBackground.Get();
  engine::RectNode* bandRect = band != nullptr ? band->GetObject().Get<engine::RectNode>() : nullptr;
  switch (m_MatchResult) {
    case Raid::MatchResult::DEFEAT:
      if (CombatResultSummaryHandler* player = m_PlayerSummary.Get()) player->SetLooserScale();
      if (bandRect != nullptr) {
        ui::RectTransformHelper::SetLeft(*bandRect, 0.0f);
        // The band grows past the middle after a defeat: its left edge moves from 0.5 to 0.35 of
        // the width, so on a 1920 wide panel it covers 1248 instead of 960.
        bandRect->SetAnchorMin({0.35f, 0.0f});
      }
      break;
    case Raid::MatchResult::VICTORY:
      if (CombatResultSummaryHandler* enemy = m_EnemySummary.Get()) enemy->SetLooserScale();
      if (bandRect != nullptr) {
        bandRect->SetAnchorMin({0.5f, 0.0f});
        ui::RectTransformHelper::SetLeft(*bandRect, 0.0f);
        // The negative y scale mirrors the band's image top to bottom.
        band->GetObject().GetTransform().SetLocalScale({1.0f, -1.0f, 1.0f});
      }
      break;
    default:
      break;
  }
  const Model::PlayerData* playerData = ui::kit::Seated(m_Player);
  const ProgressionRewardsDataSDef* road = GameUtils::GameData().GetProgressionRewardsData();
  // A missing player record counts as 0 ELO. The index is checked against the table before use,
  // and an index outside it leaves the background unchanged.
  const int index = GameUtils::GetArenaIndex(playerData != nullptr ? playerData->m_ELO : 0);
  if (road == nullptr || index < 0 || index >= static_cast<int>(road->m_Arenas.size())) {
    GetEngine().GetJournal().Warning(kChannel, "no arena for the background", {{"arena", std::to_string(index)}});
    return;
  }
  if (engine::Image* background = m_ImageBackground.Get())
    background->SetSprite(road->m_Arenas[static_cast<std::size_t>(index)].m_Background);
}

void CombatResultsManager::SetupUnlockedQuests() {
  engine::Object* content = m_QuestsContent.Get();
  if (content != nullptr) {
    for (std::size_t i = 0; i < content->ChildCount(); ++i) GetEngine().Destroy(content->Child(i));
  }
  // Flags and count start over on each call, so a second Setup does not add to the first one's
  // perks.
  m_HasUnlockedPerks = false;
  m_UnlockedPerkCount = 0;
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player != nullptr && player->m_PreviousPerks.empty()) {
    // A tournament's validation installs no new record, so nothing was
    // kept before the match: no perk counts as unlocked.
    GetEngine().GetJournal().Info(kChannel, "no perk list from before the match");
  }
  const auto current = player != nullptr ? player->GetTeamPerkUnlocks()
                                         : std::vector<std::pair<std::string, HeroVariantDef::HeroPerkUnlockInfo>>();
  const auto previous = player != nullptr ? player->m_PreviousPerks : decltype(current){};
  // A perk counts as unlocked by the match if it was locked before and the same hero variant now
  // has the same definition unlocked. Both must match, since one definition under another variant
  // is a different unlock. Definitions are compared by address.
  for (const auto& [variant, before] : previous) {
    // Skipping entries without a definition also guarantees that now.m_PerkDef is not null below,
    // as it must equal this one.
    if (before.m_IsUnlocked || before.m_PerkDef == nullptr) continue;
    for (const auto& [currentVariant, now] : current) {
      if (now.m_PerkDef != before.m_PerkDef || currentVariant != variant || !now.m_IsUnlocked) continue;
      m_HasUnlockedPerks = true;
      ++m_UnlockedPerkCount;
      if (content != nullptr) {
        // The count was raised before this, so the first entry sits at y 90, the second at -80 and
        // the third at -250. Entries are 150 high, which leaves a gap of 20.
        engine::Object& holder =
            ui::kit::Panel(*content, "Perk" + std::to_string(m_UnlockedPerkCount),
                           {0.0f, 260.0f - 170.0f * static_cast<float>(m_UnlockedPerkCount)}, {560.0f, 150.0f});
        if (fight::PerkEntryView* entry =
                fight::PerkWidgetIn<fight::PerkEntryView>(holder, fight::PerkTemplates::kPerkEntry)) {
          entry->SetupRaidShop(*now.m_PerkDef);
        } else {
          // The perk still counts; its holder just stays empty.
          GetEngine().GetJournal().Warning(kChannel, "no perk entry template", {{"perk", now.m_PerkDef->m_Id}});
        }
      }
      // One match per earlier entry is enough, and stopping here keeps a repeated entry in the
      // current list from being counted twice.
      break;
    }
  }
  if (m_HasUnlockedPerks) Play(m_ShowQuestAnimatorHandler);
  ui::kit::SetShown(m_QuestsContainer, m_HasUnlockedPerks);
  // Arms the extra click: while this is set, the first click between two players leaves the perks
  // instead of closing.
  m_PerkAnimationActive = m_HasUnlockedPerks;
}

void CombatResultsManager::ClickToContinue() {
  if (!m_IsOpen) return;
  ++clicks_;
  // Against the environment there is no opponent to bring in, so one click closes even with perks
  // listed. Between two players with perks, click 1 is journaled as closed=false and click 2 as
  // closed=true.
  if (m_PerkAnimationActive && !IsPvE()) {
    GetEngine().GetJournal().Info(kChannel, "results", {{"click", std::to_string(clicks_)}, {"closed", "false"}});
    OnPerkAnimationContinue();
    return;
  }
  GetEngine().GetJournal().Info(kChannel, "results", {{"click", std::to_string(clicks_)}, {"closed", "true"}});
  Show(false);
}

void CombatResultsManager::OnPerkAnimationContinue() {
  // Cleared first, so the next click closes the panel.
  m_PerkAnimationActive = false;
  if (CombatResultSummaryHandler* enemy = m_EnemySummary.Get()) {
    enemy->GetObject().SetActive(true);
    JournalSide("opponent", *enemy);
  }
  // The perks panel is faded out here but not deactivated, while the opponent's side, activated
  // above, fades in over the same half.
  Play(m_CloseQuestAnimatorHandler);
  Play(m_ShowEnemyAnimatorHandler);
}

// Closing the panel switches only the interface camera back on; the main camera stays off until
// someone else activates it.
void CombatResultsManager::DesactivateCameras() {
  if (engine::Camera* camera = GameUtils::GetMainCamera()) camera->GetObject().SetActive(false);
  if (engine::Camera* camera = GameUtils::GetUICamera()) camera->GetObject().SetActive(false);
}

// Names and totals are read back from the labels, so the journal holds what the player sees, not
// the raw scores. A label that is not bound gives an empty text.
void CombatResultsManager::JournalSide(const char* side, const CombatResultSummaryHandler& summary) {
  const auto text = [](const engine::Ref<engine::Label>& label) {
    const engine::Label* shown = label.Get();
    return shown != nullptr ? shown->Text() : std::string();
  };
  GetEngine().GetJournal().Info(kChannel, "results",
                                {{"side", side},
                                 {"name", text(summary.m_TextName)},
                                 {"damage", text(summary.m_TextDamage)},
                                 {"heal", text(summary.m_TextHeal)},
                                 {"shield", text(summary.m_TextShield)},
                                 {"kills", std::to_string(summary.m_KillCount)},
                                 {"best", summary.BestSkillId()},
                                 {"highlight", summary.HighlightNames()}});
}

}  // namespace fight
