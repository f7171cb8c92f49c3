/*
 * Builds a running fight scene around a seeded simulator and drives the playback in it. The
 * constructor loads the content, builds the scene, hands the simulator to the controller and waits
 * for the character views. A test then calls Show to give the playback a snapshot it may edit,
 * runs a handler's task through SecondsToEnd and reads the journal with Lines or LastField. The
 * steps share the one harness, whose frames advance only when stepped here.
 */
#include "fight/testing/playback_scene.h"

#include <filesystem>
#include <stdexcept>

#include "content/catalogue/content_readers.h"
#include "content/convert/client_game_database.h"
#include "content/database/addressable_manager.h"
#include "content/lookup/game_data_lookup.h"
#include "core/utils/scene_checks.h"
#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "fight/gameplay_logic_scene.h"
#include "fight/local_server/local_match_server.h"
#include "fight/scene/battle_map.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/timeline_controller.h"
#include "fight/testing/fight_fixture.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"

namespace fight_testing {

PlaybackScene::PlaybackScene(const std::string& raidId, Raid::SimulationType type) {
  slots.orientation.mobile = false;
  slots.FillAll(h.GetEngine());
  SlotsOf(h.GetEngine()).settings.Fill(settings);
  engine::Assets& assets = h->Facility<engine::Assets>();
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  RegisterContentReaders(assets);
  AddressableManager& content = h->CreateObject("PersistentManagers").Add<AddressableManager>();
  engine::StartTask(content, content.Setup());
  // Giving up here leaves `loaded` false and the scene pointers null, so a test has to check
  // `loaded` before it uses anything else.
  if (!h.StepUntil([&] { return content.m_IsLoaded; }, 2000)) return;
  fight::RegisterCharacterViewTemplates(assets, fight::FindCharacterViewServices(h.GetEngine()));

  engine::Scenes& scenes = h->GetScenes();
  engine::Scene& scene = scenes.CreateEmpty(std::string(GameUtils::kGameplayDesktopScene));
  scenes.SetActive(scene);
  fight::BuildGameplayLogic(scene);
  fight::BuildBattleMap(scene, "map_0001");
  game = fight::GameManager::Instance();
  playback = game->m_VisualizationManager.Get();
  screen = game->m_RaidUIManager.Get();
  characters = game->m_CharacterManager.Get();
  // Without a tagged object `map` stays null, and the timeline step below is skipped.
  if (const engine::Object* tagged = h->FindByTag(fight::MapSetupHandler::kTag))
    map = tagged->Get<fight::MapSetupHandler>();
  game->m_MapSetupHandler = map;
  // The map is built here into a running scene, so its cutscene player
  // joined the controller only after the controller was enabled; enabling
  // it again lets the controller hear the player stop, as a loaded map's
  // does.
  if (fight::TimelineController* timelines = map != nullptr ? map->m_TimelineController.Get() : nullptr) {
    timelines->SetEnabled(false);
    timelines->SetEnabled(true);
  }

  auto simulator = SeededRaidSimulator(h.GetEngine(), raidId, type);
  // The simulator and raid definition are in place before the playback, screen and characters are
  // set up, the last of these from the simulator's board.
  game->m_Simulator = simulator;
  game->m_RaidDef = &GameUtils::GameData().GetRaidById(raidId);
  playback->Setup();
  // The screen's placed layouts are made at their first frame.
  h.Step();
  screen->Setup();
  screen->SetupAfterLoadingMemory();
  characters->Setup(*simulator->m_SimBoard);
  // Holds once no view is still loading. It is used again after the enemies are spawned, because
  // that call can start further loads.
  const auto viewsLoaded = [this] { return characters->m_LoadingCharacters < 1; };
  loaded = h.StepUntil(viewsLoaded, 400);
  if (!simulator->Config().IsPvP()) {
    // Against the environment the first stage's enemies wait as the next
    // stage's; they are brought on as its entry would.
    characters->SpawnStageEnemies(Raid::CharacterList());
    // The first result is kept in the condition: if the first wait failed, the second is not run
    // and cannot turn `loaded` back to true.
    loaded = loaded && h.StepUntil(viewsLoaded, 400);
  }
  // Everyone stands on the map, as the match start leaves them.
  for (const bool local : {true, false}) {
    for (fight::CharacterHandler* view : Views(local)) characters->SetCharacterActive(view, true, true);
  }
  // One more frame lets the activated views settle before the journal is emptied, so Lines and
  // LastField see only what the test itself causes.
  h.Step();
  h.GetJournal().Clear();
}

// Gives the playback a private copy of the fight's state. The characters are clones, so a test can
// change health or remove someone through the returned reference while the simulator's own list
// stays as it was. Each call replaces `shown`, so a reference from an earlier call no longer leads
// to what the playback shows.
Raid::SimulatorStateSnapshot& PlaybackScene::Show(Raid::SimulatorState state) {
  shown = std::make_shared<Raid::SimulatorStateSnapshot>();
  const Raid::Simulator& simulator = *game->m_Simulator;
  // Before the simulator has a snapshot, the copy starts from a default one.
  if (simulator.m_SimulatorStateSnapshot != nullptr) *shown = simulator.m_SimulatorStateSnapshot->Clone();
  shown->m_State = state;
  // The list that came with the clone is dropped in favour of the simulator's current characters.
  // Null entries are left out, which FirstOf relies on when it dereferences each one.
  shown->m_StageCharacters.clear();
  for (const Raid::CharacterPtr& character : simulator.m_StageCharacters) {
    if (character != nullptr) shown->m_StageCharacters.push_back(character->Clone());
  }
  // Combat effects carried over from the cloned snapshot are removed, so the handler meets only
  // those the test adds.
  shown->m_CombatStateSnapshots.reset();
  // The playback shares this object, so edits made after the call still reach it.
  playback->m_CurrentSnapshot = shown;
  return *shown;
}

float PlaybackScene::SecondsToEnd(engine::Task task, float limit, bool press) {
  return SecondsToEnd(engine::StartTask(*playback, std::move(task)), limit, press);
}

// Steps the harness frame by frame and adds up the frame times. The limit is checked before a
// step, so the result can pass it by up to one frame: with a limit of 1 and frames of 0.25, a
// fifth step runs at 1.0, and a task ending in it returns 1.25. A task that has already ended
// returns 0.
float PlaybackScene::SecondsToEnd(engine::TaskHandle task, float limit, bool press) {
  float elapsed = 0.0f;
  bool down = false;
  while (task.IsRunning() && elapsed <= limit) {
    // A press lasts one frame: down before one step, up before the next. If the fight is still
    // waiting, a new press comes on the third pass at the earliest, so two presses never merge
    // into one.
    if (down) {
      h.PointerUp(0);
      down = false;
    } else if (press && game->m_WaitingForAnyPress) {
      h.PointerDown(0, engine::Vec2{5.0f, 5.0f});
      down = true;
    }
    h.Step();
    elapsed += h.FrameTime();
  }
  // The task may end while the pointer is held; releasing it keeps the press from leaking into the
  // next call.
  if (down) h.PointerUp(0);
  return task.IsRunning() ? -1.0f : elapsed;
}

std::size_t PlaybackScene::Lines(const std::string& channel, const std::string& text) {
  return h.GetJournal().Count(channel, text);
}

// Takes the newest matching line; an empty string is also the answer when no line matches.
std::string PlaybackScene::LastField(const std::string& channel, const std::string& text, const std::string& key) {
  const std::vector<engine::JournalEntry> found = h.GetJournal().Find(channel, text);
  return found.empty() ? std::string() : std::string(found.back().Field(key));
}

engine::Object& PlaybackScene::ObjectOf(const engine::Component* component) {
  if (component == nullptr) throw std::logic_error("the fight scene lacks a component the test relies on");
  return component->GetObject();
}

std::vector<fight::CharacterHandler*> PlaybackScene::Views(bool local) const {
  std::vector<fight::CharacterHandler*> views;
  for (const fight::CharacterManager::View& view : local ? characters->m_PlayerViews : characters->m_EnemyViews) {
    views.push_back(view.handler.Get());
  }
  return views;
}

const Raid::Character& FirstOf(const Raid::SimulatorStateSnapshot& shown, bool player) {
  for (const Raid::CharacterPtr& character : shown.m_StageCharacters) {
    if (character->m_IsPlayer == player) return *character;
  }
  throw std::logic_error("the shown stage has nobody on that side");
}

// Only DAMAGE lowers the final health: a target at 30 ends at 25, while with another type it stays
// at 30. The value is 5 in both cases.
Raid::CombatStateSnapshot TriggeredEffect(Raid::CombatEffectType type, const char* status,
                                          const Raid::Character& target) {
  Raid::CombatStateSnapshot snapshot;
  snapshot.m_EffectType = type;
  // Without a status, the source id and the context keep their defaults, so the effect does not
  // count as triggered.
  if (status != nullptr) {
    snapshot.m_SourceStatusEffectId = status;
    snapshot.m_StatusEffectContext = Raid::StatusEffectContext::TRIGGERED;
  }
  snapshot.m_TargetId = target.m_Id;
  snapshot.m_Value = 5;
  // The maximum comes from `m_Health`, while the final health is worked out from `m_CurHP`.
  snapshot.m_MaxHealth = target.m_Health;
  snapshot.m_HealthFinal = type == Raid::CombatEffectType::DAMAGE ? target.m_CurHP - 5 : target.m_CurHP;
  return snapshot;
}

}  // namespace fight_testing
