// The rounds and the character turns: the planning phase's opening with its
// round banner, the start-of-round effects, each turn's opening and close.
#include "fight/playback/playback_round.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tutorial/tutorial_data.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/utils/animation_wait.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

using Interruption = GameplayTutorialManager::InterruptionType;
// Plays the opening of a round, its logged effects and the start and close of each character's
// turn. The routines run one at a time from the queue, read the snapshot it has made current
// through the manager, and lower m_VisualizationRunning as their last step. A round opens in a
// fixed order: the fallen heroes rise, the stage dialogue plays, the mana and round counters
// change, and then the banner shows. Effects go through the skill visualizer, either paced or all
// at once, and deaths are noted in m_ShownDead, which the whole fight shares.
constexpr int kRoundSixInterruption = 6;
// Compared with the shown snapshot's round in NextRoundTutorial: round 6 queues the ROUND_6
// interruption and round 7 the SUDDEN_DEATH one. They are shown only after the round banner.
constexpr int kSuddenDeathInterruption = 7;

// The local player's mana of a snapshot.
int LocalMana(const Raid::SimulatorStateSnapshot& shown, const fight::GameManager& game) {
  // With no simulator at hand the local player is taken to be player 1.
  const bool player1 = game.m_Simulator == nullptr || game.m_Simulator->m_SimBoard->m_Player1;
  return player1 ? shown.m_ManaPlayer1 : shown.m_ManaPlayer2;
}

// The hero views' parent hero ids, for the scripted raids' exceptions.
std::string ParentHeroOf(const CharacterHandler& view) {
  // The lookup can throw for a view whose id is no hero variant. The empty string then matches
  // none of the raid exceptions, so such a view is treated like any other.
  try {
    return GameUtils::GameData().GetHeroVariantById(view.m_DefId).m_ParentHero.m_Id;
  } catch (const std::exception&) {
    return std::string();
  }
}

}  // namespace

engine::Task PlaybackRound::NextRound() {
  // Counted before the early return, so each call moves the turn on by one. The number picks the
  // stage dialogue below, so this must run exactly once per round, here or in NextRoundTutorial.
  ++face_->m_CurrentTurnInThisStage;
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->m_VisualizationRunning = false;
    co_return;
  }
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  TabSummaryHandler* tab = screen != nullptr ? screen->m_TabSummaryHandler.Get() : nullptr;
  if (tab != nullptr) tab->Refresh();
  game->SetReadyButtonStatus(true);
  if (screen != nullptr) screen->ShowPredictionButton(true);
  face_->RefreshSkillDiscardStatus();
  if (GameplayHUDManager* hud = screen != nullptr ? screen->m_GameplayHUDManager.Get() : nullptr)
    hud->CloseAllOverviews();
  // The resurrections run on their own tasks; the pause gives them time to be seen and is skipped
  // when nobody rose.
  if (ReviveDeadHeroViews()) co_await face_->Pause(0.75f);
  face_->UpdateCharactersHUD(false);
  if (screen != nullptr) screen->IgnoreTab(false);
  face_->ApplyRemainingCombatSnapshots();
  if (tab != nullptr) tab->Refresh();
  co_await face_->WatchStageDialogue(
      face_->GetStageDialogue(face_->Shown().m_CurrentStage, face_->m_CurrentTurnInThisStage));
  // The dialogue can last as long as the player likes, so the screen is fetched again before it is
  // used.
  screen = game->m_RaidUIManager.Get();
  if (screen != nullptr) {
    const int mana = LocalMana(face_->Shown(), *game);
    // The refill is left out in round 1 and without visuals; the bar and the amount are set either
    // way.
    if (face_->Shown().m_CurrentRound != 1 && !face_->m_DebugNoVisuals) screen->RefillManaBar();
    screen->SetManaBar();
    screen->SetMana(mana, mana);
    // Without visuals the new amount is shown at once.
    if (ManaBallHandler* ball = screen->m_ManaBallHandler.Get()) ball->UpdateManaText();
    screen->UpdateRounds();
  }
  face_->RefreshSpeedToken();
  co_await HandleRoundMessage();
  // The skull highlights start after the banner has been awaited, so they do not compete with the
  // sudden death message.
  if (game->IsSuddenDeath()) {
    screen = game->m_RaidUIManager.Get();
    if (GameplayHUDManager* hud = screen != nullptr ? screen->m_GameplayHUDManager.Get() : nullptr) {
      hud->ActivateNextSkullHighlight(true, true);
      hud->StartSuddenDeathSkullsHighlight();
    }
  }
  ShowSmallCombatLog();
  face_->m_VisualizationRunning = false;
}

engine::Task PlaybackRound::NextRoundTutorial() {
  ++face_->m_CurrentTurnInThisStage;
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) {
    face_->m_VisualizationRunning = false;
    co_return;
  }
  const int round = face_->Shown().m_CurrentRound;
  // Null outside training, which turns off the interruptions and the welcome below with a single
  // test.
  GameplayTutorialManager* tutorial = face_->IsTraining() ? game->m_TutorialManager.Get() : nullptr;
  if (tutorial != nullptr) {
    if (round == kSuddenDeathInterruption) tutorial->AddInterruption(Interruption::SUDDEN_DEATH);
    if (round == kRoundSixInterruption) tutorial->AddInterruption(Interruption::ROUND_6);
  }
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  if (screen != nullptr) {
    if (TabSummaryHandler* tab = screen->m_TabSummaryHandler.Get()) tab->Refresh();
    screen->ShowPredictionButton(true);
  }
  game->SetReadyButtonStatus(true);
  const std::string raid = face_->RaidId();
  // In raid_0008 the test stops at the name and ReviveDeadHeroViews is not even called, so its
  // fallen heroes stay down. The order of the two operands matters.
  if (raid != "raid_0008" && ReviveDeadHeroViews()) co_await face_->Pause(1.5f);
  const int stage = face_->Shown().m_CurrentStage;
  for (CharacterHandler* view : face_->HeroViews()) {
    if (view == nullptr) continue;
    const std::string parent = ParentHeroOf(*view);
    // These heroes keep the pose they have instead of going idle. In raid_0008 at stage 0 both
    // hero_0001 and hero_0004 are left alone; from stage 1 on only hero_0001 is.
    if (raid == "raid_0008" && (parent == "hero_0001" || (parent == "hero_0004" && stage < 1))) continue;
    if (raid == "raid_0013" && parent == "hero_0001" && stage < 0) continue;
    // Started on the view and not awaited, so the heroes fall into their idle pose together while
    // the round's opening goes on.
    engine::StartTask(*view, view->PlayAnim(AnimState::IDLE, {}, nullptr));
  }
  screen = game->m_RaidUIManager.Get();
  if (screen != nullptr) screen->IgnoreTab(raid == "raid_0008");
  face_->UpdateCharactersHUD(false);
  // The welcome plays once, in round 1, on a bare screen. The UI has to be turned on again
  // afterwards through a fresh pointer, or the rest of the round would stay without it.
  if (round == 1 && tutorial != nullptr) {
    if (screen != nullptr) screen->ShowUI(false);
    co_await tutorial->ShowRanWelcome();
    if (fight::RaidUIManager* shown = game->m_RaidUIManager.Get()) shown->ShowUI(true);
    ShowSmallCombatLog();
  }
  co_await face_->WatchStageDialogue(
      face_->GetStageDialogue(face_->Shown().m_CurrentStage, face_->m_CurrentTurnInThisStage));
  screen = game->m_RaidUIManager.Get();
  if (screen != nullptr) {
    const int mana = LocalMana(face_->Shown(), *game);
    screen->RefillManaBar();
    screen->SetManaBar();
    screen->SetMana(mana, mana);
    if (ManaBallHandler* ball = screen->m_ManaBallHandler.Get()) ball->UpdateManaText();
    screen->UpdateRounds();
  }
  const TutorialData* tutorials = GameUtils::GameData().GetTutorialData();
  const TutorialData::TutorialConfig* config = tutorials != nullptr ? tutorials->GetTutorialConfig(raid) : nullptr;
  // The coin is shown only for a raid whose tutorial config exists and does not hide it. A raid
  // without a config is handled like one that hides the coin.
  if (config != nullptr && !config->m_HidePriorityCoin && screen != nullptr) {
    if (PriorityTokenHandler* token = screen->PriorityToken()) co_await token->InitializeCoin();
  } else if (screen != nullptr) {
    // Without a toss to show, the phases that wait for its first
    // animation must not wait for ever.
    if (PriorityTokenHandler* token = screen->PriorityToken()) token->m_FirstAnimationFinished = true;
  }
  co_await HandleRoundMessage();
  // The interruptions queued at the top are shown here, after the banner and before the queue
  // moves on to the next phase.
  if (GameplayTutorialManager* shown = face_->IsTraining() ? game->m_TutorialManager.Get() : nullptr) {
    co_await shown->HandleInterruptions();
  }
  face_->ApplyRemainingCombatSnapshots();
  face_->m_VisualizationRunning = false;
}

bool PlaybackRound::ReviveDeadHeroViews() {
  bool found = false;
  // The call stands on the left of the || on purpose: with found first, the evaluation would stop
  // after the first risen hero and leave the others dead.
  for (CharacterHandler* view : face_->HeroViews()) found = ReviveIfDeadHero(view) || found;
  for (CharacterHandler* view : face_->EnemyViews()) found = ReviveIfDeadHero(view) || found;
  return found;
}

// Returns true when a resurrection was started, not when it has finished, so the callers add a
// pause of their own. Views that are empty, alive or not heroes are left alone.
bool PlaybackRound::ReviveIfDeadHero(CharacterHandler* view) {
  if (view == nullptr || !view->m_IsHero || !view->m_IsDead) return false;
  if (AnimationController* controller = view->m_AnimationController.Get()) {
    // The colliders are enabled again before the visuals start, so the hero can be hit by pointer
    // or physics queries from the beginning of its return.
    if (engine::BoxCollider* box = controller->GetBoxCollider()) box->SetEnabled(true);
    if (engine::CapsuleCollider* capsule = controller->GetCapsuleCollider()) capsule->SetEnabled(true);
  }
  engine::StartTask(*view, view->PerformResurrectionVisuals());
  return true;
}

void PlaybackRound::ShowSmallCombatLog() {
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  CombatLogManager* log = screen != nullptr ? screen->m_CombatLogManager.Get() : nullptr;
  if (log == nullptr) return;
  // Despite the name this can also hide the log: its visibility follows UseDesktopLog each time.
  if (engine::Object* small = log->m_ContainerCombatLogSmall.Get()) small->SetActive(log->UseDesktopLog());
}

engine::Task PlaybackRound::HandleRoundMessage() {
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr) co_return;
  const Raid::SimConfig& config = game->m_Simulator->Config();
  const int lastPvP = game->m_Simulator->m_SimBoard->m_LastRoundPVP;
  const int round = face_->Shown().m_CurrentRound;
  const bool pvp = config.IsPvP();
  // With a last PvP round of 6 and a maximum of 9, PvP round 5 shows the plain counter, round 6
  // the last-round banner and rounds 7 and up the sudden death banner. A PvE fight with the same
  // maximum keeps the counter up to round 8, since only the maximum counts there.
  const bool lastPhase = round >= config.GetMaxRounds() || (pvp && round >= lastPvP);
  const bool suddenDeath = pvp && round >= lastPvP + 1;
  const bool firstSuddenDeath = pvp && round == lastPvP + 1;
  std::string text;
  bool red = false;
  bool extraWait = false;
  std::string kind = "round";
  if (lastPhase) {
    kind = suddenDeath ? "sudden" : "last";
    text = "<size=150%>" +
           GameUtils::ToUpper(GameUtils::GetTranslation(suddenDeath ? "GAMEPLAY/TID_SUDDEN_DEATH_BANNER"
                                                                    : "GAMEPLAY/TID_LAST_ROUND_BANNER")) +
           "</size>";
    red = true;
    // The first sudden death round goes without the extra wait, because a second message follows
    // it straight away below. The last regular round and later sudden death rounds have the wait
    // instead.
    extraWait = !firstSuddenDeath;
  } else {
    // The count after the slash is always 6; the stray closer is kept.
    text = "<size=150%>" + GameUtils::GetTranslation("GAMEPLAY/TID_ROUND_LOG") + " " + std::to_string(round) +
           "<size=100%>/6 </size></size></size>";
  }
  co_await face_->ShowMessage(text, red, extraWait, kind);
  if (firstSuddenDeath)
    co_await face_->ShowGenericMessage(GameUtils::GetTranslation("GAMEPLAY/TID_NEXT_SKULL_WINS"), true, false);
}

engine::Task PlaybackRound::StartRound() {
  co_await PlayLoggedEffects(CustomLogKind::START_OF_ROUND);
  face_->VisualizationCompleteCallback();
}

// Plays the shown snapshot's combat snapshots under a log entry of the given kind; the kind
// changes only that entry. Without snapshots it returns before anything is logged or paused. It
// does not free the queue, so StartRound does that after awaiting it.
engine::Task PlaybackRound::PlayLoggedEffects(CustomLogKind kind) {
  const Raid::SimulatorStateSnapshot& shown = face_->Shown();
  if (!shown.m_CombatStateSnapshots || shown.m_CombatStateSnapshots->empty()) co_return;
  // Read once, so the log entry and the choice between paced and immediate playback agree even if
  // the setting changes during the pauses.
  const bool showCard = face_->ShowCard();
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  if (CombatLogManager* log = screen != nullptr ? screen->m_CombatLogManager.Get() : nullptr) {
    log->AddCustomLogEntry(kind, shown, showCard);
  }
  if (showCard) {
    co_await face_->Pause(0.5f);
    co_await PlayCombatSnapshotsWithPauses(0.2f, 1.0f);
    if (fight::RaidUIManager* ui = game != nullptr ? game->m_RaidUIManager.Get() : nullptr)
      ui->CancelPreviousLastCardPlayed();
  } else {
    face_->ApplyRemainingCombatSnapshots();
  }
  // Deaths are journalled after either branch, once the effects that caused them have been shown
  // or applied.
  JournalDeaths();
}

// The first duration goes to the visualizer for the pauses between snapshots, the second is a
// single wait after the last one. A waitDuration of 0 leaves that wait out.
engine::Task PlaybackRound::PlayCombatSnapshotsWithPauses(float pauseDuration, float waitDuration) {
  face_->UpdateCharactersHUD(false);
  fight::GameManager* game = face_->GetGameManager();
  if (SkillVisualizerManager* skills = game != nullptr ? game->m_SkillVisualizerManager.Get() : nullptr) {
    // The visualizer gets a list even when the snapshot has none: the empty vector replaces what
    // it held from an earlier request, which would otherwise be played again.
    skills->SetCombatStateSnapshots(
        face_->Shown().m_CombatStateSnapshots.value_or(std::vector<Raid::CombatStateSnapshot>()));
    co_await skills->VisualizeCombatStateSnapshotsWithPauses(pauseDuration);
  }
  if (waitDuration > 0.0f) co_await face_->Pause(waitDuration);
}

engine::Task PlaybackRound::StartCharacterTurn() {
  fight::GameManager* game = face_->GetGameManager();
  if (SkillVisualizerManager* skills = game != nullptr ? game->m_SkillVisualizerManager.Get() : nullptr) {
    skills->SetCombatStateSnapshots(
        face_->Shown().m_CombatStateSnapshots.value_or(std::vector<Raid::CombatStateSnapshot>()));
    // Whatever changed at the start of the turn is applied without pauses, after the list was
    // replaced above.
    skills->InstantlyVisualizeAllRemainingCombatStateSnapshots();
  }
  // One frame passes before the queue is freed, so the applied state can be drawn before the next
  // request begins.
  co_await engine::NextFrame();
  face_->VisualizationCompleteCallback();
}

engine::Task PlaybackRound::EndCharacterTurn() {
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  if (TabSummaryHandler* tab = screen != nullptr ? screen->m_TabSummaryHandler.Get() : nullptr) tab->Refresh();
  face_->UpdateCharactersHUD(false);
  const Raid::CharacterList& stage = face_->Shown().m_StageCharacters;
  JournalDeaths();
  // Looks for a living character that is not on the player's side; empty entries are ignored. A
  // stage whose list holds only players or dead enemies counts as won.
  const bool enemiesLeft = std::any_of(stage.begin(), stage.end(), [](const Raid::CharacterPtr& character) {
    return character != nullptr && !character->m_IsPlayer && character->m_IsAlive;
  });
  if (!enemiesLeft && game != nullptr) {
    // Without visuals there is no death animation to wait for. The screen is told that the next
    // stage is finished only while a stage is being skipped.
    if (face_->m_DebugNoVisuals) {
      if (face_->m_SkippingStage && screen != nullptr) screen->OnNextStageFinished();
    } else if (const CharacterManager* characters = game->m_CharacterManager.Get()) {
      // The last enemy fell: its death plays out before the stage moves on.
      std::vector<engine::Ref<AnimationController>> dying;
      for (const Raid::CharacterPtr& character : stage) {
        // Only the dead are considered, whichever side they are on, so a hero who fell in the same
        // turn is waited for too. Views out of the active tree, or no longer in the DIE state, are
        // passed over.
        if (character == nullptr || character->m_IsAlive) continue;
        CharacterHandler* view = characters->GetCharacterHandlerById(character->m_Id);
        if (view == nullptr || !view->GetObject().ActiveInTree()) continue;
        AnimationController* controller = view->m_AnimationController.Get();
        if (controller != nullptr && controller->m_AnimState == AnimState::DIE) {
          dying.emplace_back(controller);
        }
      }
      // The waits follow one another but the animations run side by side. If one death needs 1
      // second and the next 3, the second wait lasts only the 2 seconds that remain.
      for (const engine::Ref<AnimationController>& controller : dying) co_await WaitForDeathOf(controller);
    }
  }
  if (GameplayTutorialManager* tutorial =
          face_->IsTraining() && game != nullptr ? game->m_TutorialManager.Get() : nullptr) {
    co_await tutorial->HandleInterruptions();
  }
  face_->m_VisualizationRunning = false;
}

// The reference is taken by value, so it lives in the coroutine's frame and the condition below
// can capture it by reference for the whole wait.
engine::Task PlaybackRound::WaitForDeathOf(engine::Ref<AnimationController> controller) {
  const AnimationController* dying = controller.Get();
  if (dying == nullptr) co_return;
  co_await GameUtils::WaitForAnimation(dying->GetObject(), "death", VisualizationManager::kDeathWaitLimit,
                                       [&controller] {
                                         const AnimationController* now = controller.Get();
                                         // A controller destroyed meanwhile counts as finished, so
                                         // the turn does not wait on a view that no longer exists.
                                         return now == nullptr || now->m_DyingAnimationHasFinished;
                                       });
}

// Writes one entry per death, not one per call. An insert that finds the id already there reports
// false and stays silent, and a living character is taken out of the set again: dead, dead, alive,
// dead gives two entries.
void PlaybackRound::JournalDeaths() {
  for (const Raid::CharacterPtr& character : face_->Shown().m_StageCharacters) {
    if (character == nullptr) continue;
    if (character->m_IsAlive) {
      face_->m_ShownDead.erase(character->m_Id);
    } else if (face_->m_ShownDead.insert(character->m_Id).second) {
      face_->Journal("death", {{"id", character->m_Id}});
    }
  }
}

// The second half of the END_CHARACTER_TURN pair, playing on the same snapshot as
// EndCharacterTurn. It refreshes the HUD and gives it one frame before the queue goes on.
engine::Task PlaybackRound::NextCharacterTurn() {
  face_->UpdateCharactersHUD(false);
  co_await engine::NextFrame();
  face_->m_VisualizationRunning = false;
}

}  // namespace fight
