// The operations the playback's routines share: HUD refreshes from the
// shown snapshot, the waits, the timeline callbacks, the result jingle and
// the mulligan panel.
#include "fight/playback/playback_views.h"

#include <string>
#include <utility>

#include "content/defs/enemy_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/settings/settings.h"
#include "core/text/translation.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/render/virtual_camera.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/definition_lookup.h"
#include "fight/hud/match_versus_handler.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/ultimate_visualization_handler.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "shell/audio/audio_manager.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

// The two scripted raids whose story keeps some heroes' bars untouched.
constexpr const char* kFirstTutorialRaid = "raid_0008";
// StartRaidTutorial compares against the same two ids when it marks heroes as fallen, so a renamed
// raid must be changed in both places.
constexpr const char* kSecondTutorialRaid = "raid_0013";

// An empty reference is ignored, so a map may lack either camera.
void SetCameraPriority(engine::Ref<engine::VirtualCamera>& camera, int priority) {
  if (engine::VirtualCamera* shown = camera.Get()) shown->priority = priority;
}

// The boss's name as its title shows it. The simulator's name of an enemy
// is its catalogue address, which has no translation: the enemy
// definition's name text is shown, and the address itself only when that
// has no translation either.
std::string BossTitleOf(const Raid::Character& boss) {
  const std::string defId = boss.m_DefId.value_or(std::string());
  // GetEnemyById returns a reference and has no null to give, so the lookup goes through
  // FindDefinition, whose pointer can be checked.
  const EnemyDef* enemy = fight::FindDefinition(
      "Enemy " + defId, [&]() -> const EnemyDef& { return GameUtils::GameData().GetEnemyById(defId); });
  if (enemy != nullptr) {
    std::string name = GameUtils::GetTranslation(enemy->m_NameTID);
    // An empty translation falls through to the simulator's name below.
    if (!name.empty()) return name;
  }
  return GameUtils::GetTranslationOrTerm(boss.m_Name);
}

}  // namespace

// Without visuals, or for zero or negative seconds, it returns without suspending, so a loop that
// pauses after each step then runs in one go.
engine::Task PlaybackViews::Pause(float seconds) {
  if (face_->m_DebugNoVisuals || seconds <= 0.0f) co_return;
  co_await engine::Seconds(seconds);
}

// Off when there are no settings, when the option was never set, or when its stored value isn't a
// bool: get_if gives null for another type instead of throwing.
bool PlaybackViews::QuickCombat() const {
  const Settings* settings = ui::kit::Seated(services_->m_Settings);
  if (settings == nullptr) return false;
  const std::optional<SettingValue> value = settings->GetSettings(SettingId::QUICK_COMBAT);
  const bool* on = value ? std::get_if<bool>(&*value) : nullptr;
  return on != nullptr && *on;
}

bool PlaybackViews::ShowCard() const { return !face_->m_DebugNoVisuals && !QuickCombat(); }

// Keeps the manager's order and its empty entries, so an index stays a hero's position;
// StartRaidTutorial relies on this for positions 0 and 2. Callers must expect null entries.
std::vector<CharacterHandler*> PlaybackViews::HeroViews() const {
  std::vector<CharacterHandler*> views;
  fight::GameManager* game = face_->GetGameManager();
  const CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (characters == nullptr) return views;
  for (const CharacterManager::View& view : characters->m_PlayerViews) views.push_back(view.handler.Get());
  return views;
}

// Same contract as HeroViews. The pointers are plain, so a routine that waits between uses must
// hold them as references, as ActivateCharactersOneByOne does.
std::vector<CharacterHandler*> PlaybackViews::EnemyViews() const {
  std::vector<CharacterHandler*> views;
  fight::GameManager* game = face_->GetGameManager();
  const CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (characters == nullptr) return views;
  for (const CharacterManager::View& view : characters->m_EnemyViews) views.push_back(view.handler.Get());
  return views;
}

// The shown snapshot decides which characters are refreshed, but the numbers come from each view's
// own HudValues. The views must therefore be brought up to date before this is called.
void PlaybackViews::UpdateCharactersHUD(bool animateRedBar) {
  fight::GameManager* game = face_->GetGameManager();
  const CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (characters == nullptr) return;
  const Raid::SimConfig* config = face_->Config();
  const bool training = config != nullptr && config->IsTraining();
  const std::string raid = face_->RaidId();
  const Raid::SimulatorStateSnapshot& shown = face_->Shown();
  for (std::size_t i = 0; i < shown.m_StageCharacters.size(); ++i) {
    const Raid::CharacterPtr& character = shown.m_StageCharacters[i];
    if (character == nullptr) continue;
    // In the first scripted raid the first character's bar is left alone at each stage and the
    // third's until stage 1: at stage 0 positions 0 and 2 are skipped, at stage 1 just position 0.
    if (training && raid == kFirstTutorialRaid && (i == 0 || (i == 2 && shown.m_CurrentStage < 1))) continue;
    if (training && raid == kSecondTutorialRaid && i == 0 && shown.m_CurrentStage < 0) continue;
    CharacterHandler* view = characters->GetCharacterHandlerById(character->m_Id);
    CharacterHUDHandler* hud = view != nullptr ? view->m_HUD.Get() : nullptr;
    // A hidden bar starts nothing.
    if (hud == nullptr || !hud->GetObject().ActiveInTree()) continue;
    HudCharacterValues values = view->HudValues();
    hud->UpdateHUD(values, animateRedBar, false);
  }
}

// Unlike the bars above, the charges are taken straight from the snapshot's character, with no
// exceptions for the scripted raids.
void PlaybackViews::UpdateCharactersHUDUltimate() {
  fight::GameManager* game = face_->GetGameManager();
  const CharacterManager* characters = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
  if (characters == nullptr) return;
  for (const Raid::CharacterPtr& character : face_->Shown().m_StageCharacters) {
    if (character == nullptr) continue;
    if (CharacterHandler* view = characters->GetCharacterHandlerById(character->m_Id)) {
      view->UpdateUltimateCharges(*character);
    }
  }
}

// Brings the screen to the end of the shown combat in one step: the bars first, without the red
// bar's animation, then the combat snapshots not yet visualized.
void PlaybackViews::ApplyRemainingCombatSnapshots() {
  UpdateCharactersHUD(false);
  fight::GameManager* game = face_->GetGameManager();
  SkillVisualizerManager* skills = game != nullptr ? game->m_SkillVisualizerManager.Get() : nullptr;
  if (skills == nullptr) return;
  const Raid::SimulatorStateSnapshot& shown = face_->Shown();
  // A snapshot without combat states hands over an empty list, so the ones set earlier don't stay
  // in place to be visualized again.
  skills->SetCombatStateSnapshots(shown.m_CombatStateSnapshots.value_or(std::vector<Raid::CombatStateSnapshot>()));
  skills->InstantlyVisualizeAllRemainingCombatStateSnapshots();
}

// Reads the simulator's current piles, not the shown snapshot, and covers the player's characters
// alone.
void PlaybackViews::RefreshSkillDiscardStatus() {
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  TabSummaryHandler* tab = screen != nullptr ? screen->m_TabSummaryHandler.Get() : nullptr;
  if (tab == nullptr || game->m_Simulator == nullptr) return;
  for (const Raid::CharacterPtr& character : game->m_Simulator->m_StageCharacters) {
    if (character == nullptr || !character->m_IsPlayer) continue;
    const auto mark = [&](const Raid::SkillList& skills, bool discarded) {
      for (const Raid::SkillPtr& skill : skills) {
        if (skill != nullptr) tab->SetSkillDiscardStatus(*skill, character->m_Id, discarded);
      }
    };
    // Each pile is rewritten, not just the discard, so a skill that has returned to the deck or
    // hand loses its mark.
    mark(character->m_Hand, false);
    mark(character->m_Deck, false);
    mark(character->m_Discard, true);
  }
}

void PlaybackViews::RefreshSpeedToken() {
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  if (screen == nullptr || game->m_Simulator == nullptr) return;
  // Priority comes from the simulator but the round from the shown snapshot. The second argument
  // is true for rounds 0 and 1 and false from round 2 on.
  screen->UpdateSpeedToken(game->m_Simulator->PlayerHasPriority(), face_->Shown().m_CurrentRound < 2);
}

void PlaybackViews::RefreshSkillButtons() {
  fight::GameManager* game = face_->GetGameManager();
  if (game == nullptr) return;
  game->ShowControllableSkillButtons();
}

bool PlaybackViews::IsUltimateAnimating() const {
  const UltimateVisualizationHandler* ultimate = face_->m_UltimateVisualizationHandler.Get();
  return ultimate != nullptr && ultimate->m_Animating;
}

// A press of any kind makes this false for that frame even if the animation is still running; that
// is how a tap skips the versus screen. It must be asked each frame, or a press in between goes
// unnoticed.
bool PlaybackViews::IsVersusAnimationPlaying() const {
  const MatchVersusHandler* versus = face_->m_VersusAnimationContainer.Get();
  return versus != nullptr && versus->IsPlayingAnimation() && !GameUtils::WasAnyInputPressedThisFrame();
}

// True as long as the token's finished flag is unset, whether or not its animation has begun.
// Without a token there is nothing to wait for.
bool PlaybackViews::IsPriorityTokenIntroPlaying() const {
  fight::GameManager* game = face_->GetGameManager();
  const fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  const PriorityTokenHandler* token = screen != nullptr ? screen->PriorityToken() : nullptr;
  return token != nullptr && !token->m_FirstAnimationFinished;
}

// Registers on the map's timeline what its events run for this kind of cutscene. Call it before
// StartTimeline and after the snapshot has moved to the stage to be announced, as the title and
// the exit stage are read here. The callbacks hold this object, which must outlive them.
void PlaybackViews::SetupTimelineCallbacks(VisualizationManager::TimelineKind kind) {
  fight::GameManager* game = face_->GetGameManager();
  MapSetupHandler* map = game != nullptr ? game->m_MapSetupHandler.Get() : nullptr;
  TimelineController* timeline = map != nullptr ? map->m_TimelineController.Get() : nullptr;
  if (timeline == nullptr) return;
  fight::RaidUIManager* screen = game->m_RaidUIManager.Get();
  // Registers the entry twice: one view after another at the interval, and all together with no
  // interval. Heroes appear instantly in both. The inner callbacks copy their values, because this
  // helper is gone by the time they run.
  const auto entry = [this, timeline](bool heroes, float interval, bool instantEnemies) {
    timeline->SetCallback(
        CallbackEventType::CHARACTERS_ENTRY,
        [this, heroes, interval, instantEnemies] {
          return face_->ActivateCharactersOneByOne(heroes, true, interval, true, instantEnemies);
        },
        [this, heroes] { return face_->ActivateCharactersAtOnce(heroes, true); });
  };
  // Without a screen no title is registered. The text is copied into the callback, as the caller's
  // string won't live until the event fires.
  const auto title = [this, timeline, screen](std::string text, float seconds, bool boss) {
    if (screen == nullptr) return;
    timeline->SetCallback(CallbackEventType::TITLE,
                          [this, text, seconds, boss] { return ShowTitle(text, seconds, boss); });
  };
  // Built before the switch because both the stage change and a boss entrance without a boss use
  // it. The number is fixed now and doesn't follow a later snapshot.
  const std::string stageTitle = GameUtils::GetTranslation("GAMEPLAY/TID_TEXT_STAGE") + " " +
                                 std::to_string(face_->GetVisualizationStage(face_->Shown().m_CurrentStage));
  const Raid::SimConfig* config = face_->Config();
  switch (kind) {
    case TimelineKind::INTRO:
      timeline->SetCallback(
          CallbackEventType::VERSUS_SCREEN, [this] { return face_->SetVersusAnimation(true); },
          [this] { return face_->SetVersusAnimation(false); });
      // An interval of 0 makes Pause return at once, so both sides appear together.
      entry(true, 0.0f, true);
      break;
    case TimelineKind::STAGE_CHANGE:
      // Reverses the priorities a boss entrance sets, so the stage after a boss is not left with
      // the boss camera's settings.
      SetCameraPriority(map->m_BossCamera, 0);
      SetCameraPriority(map->m_MainCamera, 1);
      // Without a configuration, or in a match of another type, the stage changes with no title.
      if (config != nullptr && (config->IsRaidPvE() || config->IsEndlessPvE())) title(stageTitle, 0.5f, false);
      // The heroes are left out and just the enemies enter: three of them take 3 × 0.15 = 0.45 s.
      entry(false, 0.15f, true);
      break;
    case TimelineKind::BOSS_ENTRANCE: {
      // The first character with a boss id wins. The pointer is borrowed from the snapshot and
      // used only within this case; the callback gets a copy of the name.
      const Raid::Character* boss = nullptr;
      for (const Raid::CharacterPtr& character : face_->Shown().m_StageCharacters) {
        if (character != nullptr && character->m_BossIdName != Raid::BossIdName::NONE) {
          boss = character.get();
          break;
        }
      }
      if (boss != nullptr) {
        SetCameraPriority(map->m_BossCamera, 1);
        SetCameraPriority(map->m_MainCamera, 0);
        title(BossTitleOf(*boss), 2.0f, true);
      } else {
        // With no boss on the stage this falls back to the short stage title and leaves the camera
        // priorities alone.
        title(stageTitle, 0.5f, false);
      }
      // The last argument is false, so these enemies don't appear instantly as they do in the
      // other entries.
      entry(false, 0.15f, false);
      break;
    }
    case TimelineKind::VICTORY:
    case TimelineKind::DEFEAT: {
      // Copied now, so the exit clears the stage shown at registration even if the snapshot has
      // moved on when the event fires.
      const int stage = face_->Shown().m_CurrentStage;
      timeline->SetCallback(CallbackEventType::ENEMIES_EXIT,
                            [this, stage] { return face_->DeactivateStageCharacters(stage, false, false); });
      break;
    }
  }
}

// The text is taken by value because the coroutine may outlive the caller's string. The journal
// line comes first: it needs the text before it is moved away, and it records the banner even when
// nothing is drawn.
engine::Task PlaybackViews::ShowTitle(std::string text, float seconds, bool boss) {
  face_->Journal("banner", {{"kind", boss ? "boss" : "stage"}, {"text", text}});
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  // Without visuals the title would come and go at once.
  if (screen == nullptr || face_->m_DebugNoVisuals) co_return;
  if (boss) {
    co_await screen->VisualizeBossTitle(std::move(text), seconds);
  } else {
    co_await screen->VisualizeTitle(std::move(text), seconds);
  }
}

// Stops the raid's song before starting the result's, so the two don't play over each other.
// Running out of rounds sounds like a defeat.
void PlaybackViews::PlaySound(Raid::MatchResult result) {
  shell::AudioManager* audio = ui::kit::Seated(services_->m_Audio);
  if (audio == nullptr) return;
  audio->StopPlayingRaidSong();
  switch (result) {
    case Raid::MatchResult::VICTORY:
      audio->PlaySound(audio->m_VictoryScreenSong);
      break;
    case Raid::MatchResult::DEFEAT:
    case Raid::MatchResult::OUT_OF_ROUNDS:
      audio->PlaySound(audio->m_DefeatScreenSong);
      break;
    case Raid::MatchResult::DRAW:
      audio->PlaySound(audio->m_DrawScreenSong);
      break;
  }
}

// Switches the panel alone; the button that opens it is handled by OnShowMulliganButtonClicked.
void PlaybackViews::ShowMulligan(bool show) {
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  if (screen == nullptr) return;
  if (engine::Object* container = screen->m_MulliganContainer.Get()) container->SetActive(show);
}

// Button and panel are kept opposite: opening the panel hides the button, closing it brings the
// button back.
void PlaybackViews::OnShowMulliganButtonClicked(bool show) {
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  if (screen != nullptr) {
    if (engine::Object* button = screen->m_ShowMulliganButton.Get()) button->SetActive(!show);
  }
  ShowMulligan(show);
}

// Matches the snapshot's characters to hero views by id, not by position, so the enemies in the
// same list find no view and are passed over. It changes the views' numbers but refreshes no bar.
void PlaybackViews::CopyHealthToHeroViews() {
  for (const Raid::CharacterPtr& character : face_->Shown().m_StageCharacters) {
    if (character == nullptr) continue;
    for (CharacterHandler* view : HeroViews()) {
      if (view == nullptr || view->m_Id != character->m_Id) continue;
      // In the simulator's character m_Health is the maximum and m_CurHP what is left: a hero at
      // 80 of 100 has m_Health 100 and m_CurHP 80.
      view->m_MaxHealth = character->m_Health;
      view->m_CurrentHp = character->m_CurHP;
      view->m_ExtraStats = character->GetTotalStatChanges();
    }
  }
}

}  // namespace fight
