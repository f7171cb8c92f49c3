// The match end: the result handlers with their tutorial steps, the shared
// end sequence (skull counters, freeze, result animations and jingle, end
// scene and timeline, statistics and achievements) and the last request.
#include "fight/playback/playback_end.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/log/game_log.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/utils/animation_wait.h"
#include "core/utils/player_names.h"
#include "engine/core/engine.h"
#include "engine/render/virtual_camera.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/scene/victory_defeat_controller.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "model/json/enum_names.h"
#include "model/player/player_data.h"
#include "net/endpoints/player_self_api.h"
#include "net/session/session_access.h"
#include "shell/achievements/achievement_ids.h"
#include "shell/achievements/achievements_manager.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/achievement_data.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"
#include "sim/records/tracking_data.h"

namespace fight {

namespace {

using Interruption = GameplayTutorialManager::InterruptionType;
// The first tutorial's victory lets the last blow be seen before its text.
constexpr float kFirstTutorialVictoryPause = 1.75f;
// Upper bound in seconds for the skull counter wait, so counters that never reach the final kills
// can't hold up the match end.
constexpr float kSkullWaitLimit = 5.0f;
// Compared with >= against the board's current round at the end: a victory in round 7 counts
// towards SD_WINS, one in round 6 does not.
constexpr int kSuddenDeathWinRound = 7;

// A value without a name is journaled as "UNKNOWN" instead of failing.
std::string ResultName(Raid::MatchResult result) {
  return std::string(Model::Json::EnumName(result).value_or("UNKNOWN"));
}

// Both conditions must hold: a training match whose tutorial id is 0 or lower sends no tutorial
// tracking event.
bool IsTutorial(fight::GameManager& game) { return game.IsAnyTraining() && game.GetTutorialId() > 0; }

// The match's statistics and achievements of a live ranked match or raid.
void RecordAchievements(const fight::GameManager& game, Raid::MatchResult result,
                        shell::AchievementsManager* achievements) {
  // The simulator, its config and its board are dereferenced here without a check; PlayMatchEnd
  // has tested all three before it gets this far, and another caller would have to do the same.
  const Raid::Simulator& simulator = *game.m_Simulator;
  const Raid::SimConfig& config = simulator.Config();
  const bool rankedPvP = config.m_SimulationType == Raid::SimulationType::PVP;
  const bool raid = config.m_SimulationType == Raid::SimulationType::RAID_PVE;
  // Replays and autoplayed matches leave the statistics untouched. A match without achievement
  // data is skipped as a whole, plain counters included, which is why the data can be dereferenced
  // further down.
  if ((!rankedPvP && !raid) || simulator.m_PlayReplay || game.m_Autoplay || !simulator.m_AchievementData) return;
  if (achievements == nullptr) return;
  int combos = 0;
  int damage = 0;
  int heal = 0;
  int shield = 0;
  // Only characters flagged as the player's and carrying a tracking record contribute. Being alive
  // is not asked for, so a fallen hero's damage and kills still count.
  for (const Raid::CharacterPtr& character : simulator.m_StageCharacters) {
    if (character == nullptr || !character->m_IsPlayer || character->m_Tracking == nullptr) continue;
    const Raid::TrackingData& tracking = *character->m_Tracking;
    // Records and kills are reported hero by hero, in ranked matches only, while the sums below
    // cover both match kinds. For two heroes with highest hits of 120 and 90 and damage of 300 and
    // 200, the record is offered 120 and then 90, and TOTAL_DAMAGE later gets one step of 500.
    if (rankedPvP) {
      achievements->ProgressStat(shell::AchievementStat::CRITS, tracking.GetStat(Raid::TrackingStat::CRITS), false);
      achievements->SetStatIfValueIsHigher(shell::AchievementStat::HIGHEST_DAMAGE_HIT,
                                           tracking.GetStat(Raid::TrackingStat::HIGHEST_DAMAGE));
      achievements->SetStatIfValueIsHigher(shell::AchievementStat::HIGHEST_HEAL,
                                           tracking.GetStat(Raid::TrackingStat::HIGHEST_HEAL));
      achievements->SetStatIfValueIsHigher(shell::AchievementStat::HIGHEST_SHIELD,
                                           tracking.GetStat(Raid::TrackingStat::HIGHEST_SHIELD));
      const int kills = tracking.GetStat(Raid::TrackingStat::KILLS);
      // Kills are booked under the hero's definition id; a character without one is booked under
      // an empty id rather than skipped.
      if (kills > 0) achievements->IncreaseKillCountOfHero(character->m_DefId.value_or(std::string()), kills);
    }
    combos += tracking.GetStat(Raid::TrackingStat::COMBOS);
    damage += tracking.GetStat(Raid::TrackingStat::DAMAGE);
    heal += tracking.GetStat(Raid::TrackingStat::HEAL);
    shield += tracking.GetStat(Raid::TrackingStat::SHIELD);
  }
  // Each total is sent once, after all heroes are summed, and a total of zero sends nothing.
  if (combos > 0) achievements->ProgressStat(shell::AchievementStat::COMBOS, combos, false);
  if (damage > 0) achievements->ProgressStat(shell::AchievementStat::TOTAL_DAMAGE, damage, false);
  if (heal > 0) achievements->ProgressStat(shell::AchievementStat::TOTAL_HEAL, heal, false);
  if (shield > 0) achievements->ProgressStat(shell::AchievementStat::TOTAL_SHIELD, shield, false);
  if (!raid) return;
  // As written, the match statistics and the arena achievements follow a
  // live raid, not a ranked match.
  achievements->ProgressStat(shell::AchievementStat::PVP_MATCHES, 1, false);
  if (result == Raid::MatchResult::VICTORY) {
    achievements->ProgressStat(shell::AchievementStat::PVP_WINS, 1, false);
    if (simulator.m_SimBoard->m_CurrentRound >= kSuddenDeathWinRound) {
      achievements->ProgressStat(shell::AchievementStat::SD_WINS, 1, false);
    }
  }
  const Raid::AchievementData& data = *simulator.m_AchievementData;
  // Each row ties a flag of the finished simulation to its achievement, so a new one needs just
  // another row. The loop looks at the flag alone and not at the result, and one match can earn
  // several.
  const std::pair<bool, shell::AchievementId> earned[] = {
      {data.m_Oneshot, shell::AchievementId::ARENA_ONESHOT_HERO},
      {data.m_SingleElementVictory, shell::AchievementId::ARENA_SAME_ELEMENT},
      {data.m_CritR1, shell::AchievementId::ARENA_CRIT_R1},
      {data.m_KillEnemyBeforeR6, shell::AchievementId::ARENA_THREE_KILLS_BEFORE_R6},
      {data.m_Domination, shell::AchievementId::ARENA_WIN_DOMINATION},
      {data.m_Turtle, shell::AchievementId::ARENA_WIN_TURTLE},
      {data.m_KillR1, shell::AchievementId::ARENA_KILL_R1},
      {data.m_ReflectKill, shell::AchievementId::ARENA_KILL_REFLECT},
      {data.m_UnderdogWin, shell::AchievementId::ARENA_WIN_UNDERLEVEL},
      {data.m_TripleKill, shell::AchievementId::ARENA_TRIPLE_KILL},
      {data.m_LessDamageWin, shell::AchievementId::ARENA_WIN_LESS_DAMAGE},
      {data.m_StunComboEnabler, shell::AchievementId::ARENA_STUN_COMBO},
      {data.m_VictoryMoribundHeroes, shell::AchievementId::ARENA_WIN_UNDER_10_HP},
      {data.m_VictoryAllGirls, shell::AchievementId::ARENA_WIN_ALL_GIRLS},
      {data.m_EndSameValues, shell::AchievementId::ARENA_END_EQUAL_DMG_HEAL_SHIELD},
      {data.m_BombOfHope, shell::AchievementId::ARENA_WIN_SD_BOMB},
  };
  for (const auto& [flag, id] : earned) {
    if (flag) achievements->EarnAchievement(id);
  }
}

}  // namespace

// Every result handler finishes with VisualizationCompleteCallback, on the early exit too, because
// the playback learns from it that this request is done. The steps before it are awaited in turn:
// tutorial text, tracking event, the shared end sequence, then the chest reminder.
engine::Task PlaybackEnd::PlayerWins() {
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->VisualizationCompleteCallback();
    co_return;
  }
  if (face_->IsTraining()) {
    // A training match may have no tutorial manager. Its text is then skipped, but the tracking
    // event below is still decided on its own.
    if (GameplayTutorialManager* tutorial = game->m_TutorialManager.Get()) {
      // A plain wait: it is kept with visuals off.
      if (game->GetTutorialId() == 1) co_await engine::Seconds(kFirstTutorialVictoryPause);
      // The interruption is queued first and then worked off; awaiting it keeps the end sequence
      // from starting underneath the tutorial.
      tutorial->AddInterruption(Interruption::VICTORY);
      co_await tutorial->HandleInterruptions();
    }
    if (IsTutorial(*game)) game->TrackTutorialStartOrEnd("TutorialEnded_Victory", false, false);
  }
  co_await PlayMatchEnd(Raid::MatchResult::VICTORY, TimelineKind::VICTORY, AnimState::VICTORY, AnimState::DEFEAT,
                        GameUtils::ToUpper(GameUtils::GetTranslation("GAMEPLAY/TID_VICTORY")));
  if (game->m_Simulator->Config().m_SimulationType == Raid::SimulationType::PVP) {
    Model::PlayerData* player = GameUtils::GetPlayerData();
    // The account flag makes this happen once: the first ranked win finds it unset, sets it
    // locally and raises the menu reminder, and later wins find it set. The request that stores it
    // on the account is not awaited, so the end of the match doesn't depend on its reply.
    if (player != nullptr && !player->GetAccountFlag(Model::AccountFlag::REMEMBER_OPEN_CHESTS)) {
      player->SetAccountFlag(Model::AccountFlag::REMEMBER_OPEN_CHESTS, true);
      player->m_ShowMenusRememberChestsTutorial = true;
      net::PlayerSelfApi::SetAccountFlag(Model::AccountFlag::REMEMBER_OPEN_CHESTS);
    }
  }
  face_->VisualizationCompleteCallback();
}

// Runs like PlayerWins with the animations swapped: the heroes play DEFEAT and the enemies
// VICTORY. There is no pause before the tutorial text, and a surrender takes this same path.
engine::Task PlaybackEnd::PlayerLoses() {
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->VisualizationCompleteCallback();
    co_return;
  }
  if (face_->IsTraining()) {
    if (GameplayTutorialManager* tutorial = game->m_TutorialManager.Get()) {
      tutorial->AddInterruption(Interruption::DEFEAT);
      co_await tutorial->HandleInterruptions();
    }
    if (IsTutorial(*game)) {
      // The surrender flag picks both the event name and the last argument, so the two can't
      // disagree.
      game->TrackTutorialStartOrEnd(game->m_Surrender ? "TutorialEnded_Surrender" : "TutorialEnded_Defeat", false,
                                    game->m_Surrender);
    }
  }
  co_await PlayMatchEnd(Raid::MatchResult::DEFEAT, TimelineKind::DEFEAT, AnimState::DEFEAT, AnimState::VICTORY,
                        GameUtils::ToUpper(GameUtils::GetTranslation("POPUPS/TID_DEFEAT")));
  face_->VisualizationCompleteCallback();
}

// There is no check of the game here: PlayMatchEnd makes its own, logs and returns, and the
// callback still runs. Nobody has won, so both sides play the defeat animation and the defeat
// timeline is used.
engine::Task PlaybackEnd::PlayerOutOfRounds() {
  co_await PlayMatchEnd(Raid::MatchResult::OUT_OF_ROUNDS, TimelineKind::DEFEAT, AnimState::DEFEAT, AnimState::DEFEAT,
                        GameUtils::ToUpper(GameUtils::GetTranslation("POPUPS/TID_OUT_OF_ROUNDS")));
  face_->VisualizationCompleteCallback();
}

// A draw sends its tracking event but queues no tutorial interruption. It borrows the victory
// timeline, and with it the victory controller, and both sides play VICTORY; only the text, the
// sound and the recorded result tell it from a win.
engine::Task PlaybackEnd::PlayerDraw() {
  fight::GameManager* game = face_->GetGameManager();
  if (game != nullptr && face_->IsTraining() && IsTutorial(*game)) {
    game->TrackTutorialStartOrEnd("TutorialEnded_Draw", false, false);
  }
  co_await PlayMatchEnd(Raid::MatchResult::DRAW, TimelineKind::VICTORY, AnimState::VICTORY, AnimState::VICTORY,
                        GameUtils::ToUpper(GameUtils::GetTranslation("POPUPS/TID_DRAW")));
  face_->VisualizationCompleteCallback();
}

// Shared by the four result handlers. The result selects the sound, the journal entry and the
// statistics, while the timeline kind separately selects the cutscene and the controller that
// shows the text, which lets a draw run in the victory scene. It never calls the completion
// callback; that stays with the handlers.
engine::Task PlaybackEnd::PlayMatchEnd(Raid::MatchResult matchResult, VisualizationManager::TimelineKind timeline,
                                       AnimState anim, AnimState animEnemies, std::string displayedText) {
  fight::GameManager* game = face_->GetGameManager();
  // Everything the sequence dereferences unconditionally later on is tested here, in an order that
  // checks each pointer before reading through it.
  if (game == nullptr || game->m_Simulator == nullptr || game->m_Simulator->m_SimBoard == nullptr ||
      !game->m_Simulator->HasConfig()) {
    GameUtils::GameLog::LogError("[VisualizationManager] A match end without a started match: nothing to show");
    co_return;
  }
  const Raid::SimConfig& config = game->m_Simulator->Config();
  const Raid::SimBoard& board = *game->m_Simulator->m_SimBoard;
  // The board counts by player slot, the screen by local and other side. With m_Player1 false and
  // counts of 2 and 3, localKills is 3 and otherKills is 2.
  const int localKills = board.m_Player1 ? board.m_KillCountPlayer1 : board.m_KillCountPlayer2;
  const int otherKills = board.m_Player1 ? board.m_KillCountPlayer2 : board.m_KillCountPlayer1;
  face_->Journal("end", {{"result", ResultName(matchResult)}, {"text", displayedText}});
  if (config.IsPvP()) {
    // The skull counters catch up with the final kills as the death effects
    // land on them, 5 s at most.
    const auto hudNow = [game] {
      // Looked up afresh on each call, since the wait runs over many frames and the screen may be
      // gone before it ends.
      fight::RaidUIManager* shown = game->m_RaidUIManager.Get();
      return shown != nullptr ? shown->m_GameplayHUDManager.Get() : nullptr;
    };
    const auto caughtUp = [hudNow, localKills, otherKills] {
      const GameplayHUDManager* hud = hudNow();
      // A missing HUD counts as caught up, so its disappearance ends the wait. The kills of the
      // other side are compared with the enemy counter, those of the local side with the player
      // counter, and both must match exactly.
      return hud == nullptr ||
             (hud->m_VisualizationKillCountEnemy == otherKills && hud->m_VisualizationKillCountPlayer == localKills);
    };
    if (const GameplayHUDManager* hud = hudNow()) {
      co_await GameUtils::WaitForAnimation(hud->GetObject(), "skull_counters", kSkullWaitLimit, caughtUp);
    }
    // Tested again because the wait may also have ended by its time limit; the extra second to
    // read the final counters is given only when they are right.
    if (caughtUp()) co_await face_->Pause(1.0f);
  }
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  if (screen != nullptr) {
    screen->ShowUI(false);
    if (PriorityTokenHandler* token = screen->PriorityToken()) token->PermanentHide();
  }
  if (CharacterManager* characters = game->m_CharacterManager.Get()) characters->ShowAllCharacterUI(false);
  // Set before the result animations and the pause after them, so these run at base speed whatever
  // speed the fight ended at.
  face_->m_PlaySpeed = VisualizationManager::BASE_SPEED;
  // The local side's list, then the other side's: both sides play their
  // result animation.
  for (int side = 0; side < 2; ++side) {
    for (CharacterHandler* view : side == 0 ? face_->HeroViews() : face_->EnemyViews()) {
      if (view == nullptr) continue;
      const Raid::Character* character = view->GetRaidCharacter();
      if (character != nullptr && character->m_IsAlive) {
        // Started without being awaited, so that all survivors animate together. The animation
        // follows the character's own m_IsPlayer flag and not the list it was found in. Dead
        // characters get no animation, but their status effect visuals are removed below all the
        // same.
        engine::StartTask(*view, view->PlayAnim(character->m_IsPlayer ? anim : animEnemies, {}, nullptr));
      }
      view->DeleteAllStatusEffectVfx();
    }
  }
  face_->PlaySound(matchResult);
  // Nothing above waits for the animations or the sound; this pause is what gives them time before
  // the cut to the end scene.
  co_await face_->Pause(2.0f);
  // Must come before StartTimeline, so the callbacks are in place when the cutscene begins.
  face_->SetupTimelineCallbacks(timeline);
  MapSetupHandler* map = game->m_MapSetupHandler.Get();
  if (map != nullptr) {
    // The end camera takes over by priority, 1 against 0. The boss and main cameras are lowered as
    // well, since either could still hold a priority that competes with it.
    if (engine::VirtualCamera* end = map->m_EndCamera.Get()) end->priority = 1;
    if (engine::VirtualCamera* boss = map->m_BossCamera.Get()) boss->priority = 0;
    if (engine::VirtualCamera* main = map->m_MainCamera.Get()) main->priority = 0;
    VictoryDefeatController* controller =
        timeline == TimelineKind::VICTORY ? map->m_VictoryController.Get() : map->m_DefeatController.Get();
    // With an empty text the controller is not set up at all. PvE needs only the text; the other
    // match kinds also get the kills and both names.
    if (controller != nullptr && !displayedText.empty()) {
      if (config.IsPvE()) {
        controller->SetupPvE(displayedText);
      } else {
        const Raid::MatchData* data = game->m_Simulator->m_MatchData.get();
        const std::optional<Raid::PlayerInfo>* local = nullptr;
        const std::optional<Raid::PlayerInfo>* other = nullptr;
        if (data != nullptr) {
          // Swapped by the same m_Player1 test as the kill counts, so each name stays beside its
          // own side's kills.
          local = board.m_Player1 ? &data->m_Player1Info : &data->m_Player2Info;
          other = board.m_Player1 ? &data->m_Player2Info : &data->m_Player1Info;
        }
        const auto name = [](const std::optional<Raid::PlayerInfo>* info) {
          // Covers both gaps, no match data at all and match data without this player's info;
          // either gives an empty name.
          if (info == nullptr || !*info) return std::string();
          return GameUtils::GetPlayerDisplayName((*info)->m_Id.value_or(std::string()),
                                                 (*info)->m_Username.value_or(std::string()), false);
        };
        controller->Setup(matchResult, game->m_Surrender, localKills, otherKills, displayedText, name(local),
                          name(other));
      }
    }
  }
  if (TimelineController* timelines = map != nullptr ? map->m_TimelineController.Get() : nullptr) {
    co_await timelines->StartTimeline(timeline, face_->PlaysTimelines(), true);
    // Without visuals the result's scene stands as at the cutscene's end,
    // with no press to wait for.
    if (face_->m_DebugNoVisuals && face_->ShowTimelinesOfMap() && timelines->CanPlay(timeline)) {
      timelines->ShowResultOverlay(timeline);
    }
  }
  // The screen is fetched again because the cutscene was awaited since its last use. PvP matches
  // keep their tab handling as it is.
  if (config.IsPvE() || config.IsRaidPvE()) {
    if (fight::RaidUIManager* shown = game->m_RaidUIManager.Get()) shown->IgnoreTab(true);
  }
  // Comes last, so statistics are recorded only once the end sequence has run through. The
  // achievements service may be absent, which the function accepts.
  RecordAchievements(*game, matchResult, ui::kit::Seated(services_->m_Achievements));
}

// Collects the views first and then switches them off one after another. They are held as Refs
// because a view may be destroyed during the pauses, and a raw pointer would then dangle.
engine::Task PlaybackEnd::DeactivateStageCharacters(int /*stage*/, bool deactivateHeroes, bool deactivateEnemies) {
  std::vector<engine::Ref<CharacterHandler>> views;
  if (deactivateHeroes) {
    for (CharacterHandler* view : face_->HeroViews()) views.emplace_back(view);
  }
  if (deactivateEnemies) {
    for (CharacterHandler* view : face_->EnemyViews()) views.emplace_back(view);
  }
  // The game and its manager are looked up in each pass since every pass awaits. A view that has
  // vanished is skipped but still costs its pause: six views always take 6 x 0.15 = 0.9 s.
  for (std::size_t i = 0; i < views.size(); ++i) {
    fight::GameManager* game = face_->GetGameManager();
    CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
    if (characters != nullptr && views[i].Get() != nullptr) characters->SetCharacterActive(views[i].Get(), false, true);
    co_await face_->Pause(0.15f);
  }
}

// Unlike the result handlers, this one clears the running flag itself instead of going through the
// callback.
engine::Task PlaybackEnd::EndOfGame() {
  fight::GameManager* game = face_->GetGameManager();
  if (fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr) {
    screen->ShowUI(false);
    if (PriorityTokenHandler* token = screen->PriorityToken()) token->PermanentHide();
  }
  // The flag stays up for one more frame, so the request never finishes within the frame that hid
  // the screen.
  co_await engine::NextFrame();
  face_->m_VisualizationRunning = false;
}

}  // namespace fight
