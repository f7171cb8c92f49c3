/*
 * Turns a simulator board into models on the map and later lines them up for the end of the match.
 * Setup clears the lists and walks the board; SpawnCharacter records a slot with a fresh load
 * number and starts an asynchronous load, and OnViewLoaded later finds that slot by the number and
 * fills it. Because of this gap, code that reads a slot has to expect an empty handler.
 * SpawnStageEnemies shifts the waiting enemies into the fighting list before it loads their
 * successors. The fight controller and the playback are looked up again on each use and may be
 * absent.
 */
#include "fight/scene/character_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/stage_spawn_links.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/spawn_point_handler.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"

namespace fight {

namespace {

// The model address of a definition; empty (with the error) when the
// definition is unknown.
template <class Def>
std::string PrefabOf(const Def& (GameDataLookup::*lookUp)(const std::string&) const, const std::string& id) {
  // The look-up throws for an unknown id. Catching it here lets one bad definition end as a failed
  // load of one slot instead of stopping the loop that spawns the rest of the team.
  try {
    return (GameUtils::GameData().*lookUp)(id).m_PrefabReference;
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError("No definition of the character " + id + ": " + error.what());
    return {};
  }
}

// A null container, a negative index and an index past the last child all give null, so callers
// can pass a missing map layout or a team larger than the layout without checking first.
engine::Object* ChildOf(const engine::Object* container, int index) {
  if (container == nullptr || index < 0 || static_cast<std::size_t>(index) >= container->ChildCount()) return nullptr;
  return &container->Child(static_cast<std::size_t>(index));
}

// How far along z an end-of-match point moves for some heroes.
float HeroOffset(const CharacterHandler& view, int index) {
  // The match is on the hero's own definition id, not on the variant's. A view without a hero
  // definition gets an empty id and falls through to 0. For example, hero_0008 moves by 3 at index
  // 1 and by 2 at index 0 or 2.
  const std::string id = view.m_CharacterDef != nullptr ? view.m_CharacterDef->m_Id : std::string();
  if (id == "hero_0008") return index == 1 ? 3.0f : 2.0f;
  if (id == "hero_0001" || id == "hero_0002") return index == 1 ? 2.0f : 1.0f;
  return 0.0f;
}

}  // namespace

StageSpawnLinks* CharacterManager::MapSetup() const {
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  return game != nullptr ? game->FightMap() : nullptr;
}

// Without a controller, a simulator or a configuration the answer is false, so SpawnBoard then
// takes the staged path and OnViewLoaded leaves new views hidden.
bool CharacterManager::IsPvP() const {
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  return game != nullptr && game->MatchSimulator() != nullptr && game->MatchSimulator()->HasConfig() &&
         game->MatchSimulator()->Config().IsPvP();
}

// The lists must be emptied before SpawnBoard, which appends to them. The journalled enemy count
// covers the current list alone, so a board of ordinary enemies reports 0 here: they are in the
// next-stage list.
void CharacterManager::Setup(const Raid::SimBoard& board) {
  m_PlayerViews.clear();
  m_EnemyViews.clear();
  m_NextStageViews.clear();
  m_LoadingCharacters = 0;
  SpawnBoard(board);
  GetEngine().GetJournal().Info(
      kChannel, "setup",
      {{"players", std::to_string(m_PlayerViews.size())}, {"enemies", std::to_string(m_EnemyViews.size())}});
}

// The board index picks the spawn point, and a null character is skipped without closing the gap.
// With allies A, null, C, the view of C is entry 1 of m_PlayerViews but stands on child 2 of the
// layout.
void CharacterManager::SpawnBoard(const Raid::SimBoard& board) {
  StageSpawnLinks* map = MapSetup();
  const int allies = static_cast<int>(board.m_AllyCharacters.size());
  const engine::Object* container = map != nullptr ? map->SetStageConfig(allies, true, false) : nullptr;
  for (int i = 0; i < allies; ++i) {
    const Raid::CharacterPtr& character = board.m_AllyCharacters[static_cast<std::size_t>(i)];
    if (character == nullptr) continue;
    const std::string variant = character->m_VariantDefId.value_or(std::string());
    SpawnCharacter(*character, variant, true, true, ChildOf(container, i), i,
                   PrefabOf(&GameDataLookup::GetHeroVariantById, variant));
  }
  // Outside a match between two players the opposing side comes in stages, so the whole enemy half
  // is left to SpawnStageEnemies. On the first call it has no views to promote and just starts
  // loading.
  if (!IsPvP()) {
    SpawnStageEnemies(board.m_EnemyCharacters);
    return;
  }
  const int enemies = static_cast<int>(board.m_EnemyCharacters.size());
  const engine::Object* enemyContainer = map != nullptr ? map->SetStageConfig(enemies, false, false) : nullptr;
  if (map != nullptr) map->ActivateCollidersForCurrentStage();
  for (int i = 0; i < enemies; ++i) {
    const Raid::CharacterPtr& character = board.m_EnemyCharacters[static_cast<std::size_t>(i)];
    if (character == nullptr) continue;
    const std::string variant = character->m_VariantDefId.value_or(std::string());
    SpawnCharacter(*character, variant, true, false, ChildOf(enemyContainer, i), i,
                   PrefabOf(&GameDataLookup::GetHeroVariantById, variant));
  }
}

void CharacterManager::SpawnStageEnemies(const Raid::CharacterList& enemies) {
  // A slot that is still loading has no object to destroy yet. Dropping its entry is enough: when
  // the load ends, OnViewLoaded finds no slot with its number and destroys the new object itself.
  for (View& view : m_EnemyViews) {
    if (engine::Object* object = view.object.Get()) GetEngine().Destroy(*object);
  }
  // The entries keep their load numbers as they move, so a model that finishes loading after the
  // promotion still reaches its slot. The clear matters because a moved-from vector has no
  // guaranteed content. Promotion does not show the views; that takes a call to
  // SetCharacterActive.
  m_EnemyViews = std::move(m_NextStageViews);
  m_NextStageViews.clear();
  StageSpawnLinks* map = MapSetup();
  if (map != nullptr) map->ActivateCollidersForCurrentStage();
  GetEngine().GetJournal().Info(
      kChannel, "stage enemies",
      {{"count", std::to_string(m_EnemyViews.size())}, {"next", std::to_string(enemies.size())}});
  // An empty list is valid and means that no stage follows. The waiting views have already been
  // promoted by this point.
  if (enemies.empty()) return;
  const int count = static_cast<int>(enemies.size());
  const engine::Object* container =
      map != nullptr ? map->SetStageConfig(count, false, Raid::SimBoard::HasBoss(enemies)) : nullptr;
  for (int i = 0; i < count; ++i) {
    const Raid::CharacterPtr& character = enemies[static_cast<std::size_t>(i)];
    if (character == nullptr) continue;
    // The id and the look-up below must branch on the same flag: heroes are found by variant id,
    // other enemies by definition id. A missing id becomes an empty string.
    const std::string id = character->m_IsHero ? character->m_VariantDefId.value_or(std::string())
                                               : character->m_DefId.value_or(std::string());
    const std::string reference = character->m_IsHero ? PrefabOf(&GameDataLookup::GetHeroVariantById, id)
                                                      : PrefabOf(&GameDataLookup::GetEnemyById, id);
    SpawnCharacter(*character, id, character->m_IsHero, false, ChildOf(container, i), i, reference);
  }
}

// Slots are found by load number because a pointer or an index would not survive the vectors
// growing or the entries moving from one list to another. The returned pointer has the same limit
// and should be used at once.
CharacterManager::View* CharacterManager::SlotOf(std::uint64_t load) {
  for (std::vector<View>* list : {&m_PlayerViews, &m_EnemyViews, &m_NextStageViews}) {
    for (View& view : *list) {
      if (view.load == load) return &view;
    }
  }
  return nullptr;
}

void CharacterManager::SpawnCharacter(const Raid::Character& character, const std::string& defId, bool isHero,
                                      bool isPlayer, engine::Object* spawnPoint, int index,
                                      const std::string& reference) {
  // The count goes up and the slot is listed before the load starts, so both are in place whenever
  // the completion runs, even if that is immediately.
  ++m_LoadingCharacters;
  // Players and enemy heroes fight at once; other enemies wait a stage.
  std::vector<View>& list = isPlayer ? m_PlayerViews : (isHero ? m_EnemyViews : m_NextStageViews);
  // The completion runs after this call has returned, so it gets its own copy of what it needs
  // rather than a reference to the character. The load number is raised before use and not reset
  // by Setup: after a board of six spawns numbered 1 to 6, the next board starts at 7, and a late
  // load from the first cannot take a slot of the second.
  Spawn spawn{character.m_Id,     defId,
              character.m_Health, isHero || isPlayer,
              isPlayer,           character.GetTotalStatChanges(),
              spawnPoint,         index,
              reference,          ++loads_};
  list.push_back(View{character.m_Id, isPlayer, {}, {}, spawn.load});
  GetEngine().GetJournal().Info(
      kChannel, "spawn",
      {{"id", character.m_Id}, {"side", isPlayer ? "player" : "enemy"}, {"slot", std::to_string(index)}});
  // The definition database instantiates through these same assets.
  const engine::Handle<engine::Object> handle =
      GetEngine().Facility<engine::Assets>().InstantiateAsync(reference, nullptr);
  handle.OnCompleted(
      engine::WhileAlive(*this, [spawn](CharacterManager& manager, const engine::Handle<engine::Object>& done) {
        // A failed load is passed on as null instead of being dropped, because OnViewLoaded also
        // lowers the loading count, and the set-up waits for that count to reach 0.
        manager.OnViewLoaded(spawn, done.Succeeded() ? done.Result() : nullptr);
      }));
}

void CharacterManager::OnViewLoaded(const Spawn& spawn, engine::Object* instance) {
  // A failed load leaves its slot empty and the set-up goes on.
  --m_LoadingCharacters;
  // An instance without a CharacterHandler counts as a failure too. It is destroyed below, since
  // no slot would ever refer to it.
  CharacterHandler* view = instance != nullptr ? instance->Get<CharacterHandler>() : nullptr;
  if (view == nullptr) {
    GameUtils::GameLog::LogError("Error when instantiating the character " + spawn.id, true);
    if (instance != nullptr) GetEngine().Destroy(*instance);
    return;
  }
  // The point is held through a Ref and read again here, as it may have gone during the load.
  // Without it the view stays where it was instantiated.
  if (const engine::Object* point = spawn.spawnPoint.Get()) view->CopyTransform(*point);
  view->Setup(spawn.id, spawn.defId, spawn.health, spawn.isHero, spawn.isPlayer, spawn.stats);
  // Outside a match between two players the heroes also start hidden, not just the enemies.
  // Passing immediate means that no entrance plays at load time.
  SetCharacterActive(view, IsPvP(), true);
  View* slot = SlotOf(spawn.load);
  if (slot == nullptr) {
    // Its stage ended while it loaded.
    GetEngine().Destroy(*instance);
    return;
  }
  slot->object = instance;
  slot->handler = view;
  engine::Object* point = spawn.spawnPoint.Get();
  SpawnPointHandler* spawnPoint = point != nullptr ? point->Get<SpawnPointHandler>() : nullptr;
  view->m_SpawnPoint = spawnPoint;
  if (spawnPoint != nullptr) spawnPoint->Setup(spawn.index, spawn.isPlayer);
}

// Hiding and showing share the first half: status effects are deleted before the object is
// switched off, and the idle flag is cleared in both directions. Only showing a view that has an
// animation controller goes on to the entrance.
void CharacterManager::SetCharacterActive(CharacterHandler* view, bool active, bool immediate) {
  if (view == nullptr) return;
  if (!active) view->DeleteAllStatusEffectVfx();
  view->GetObject().SetActive(active);
  AnimationController* controller = view->m_AnimationController.Get();
  const bool entrance = controller != nullptr && controller->HasEntranceAnimation();
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  const fight::FightPlaybackLinks* playback = game != nullptr ? ui::kit::Seated(m_Playback) : nullptr;
  const bool noVisuals = playback != nullptr && playback->IsNoVisuals();
  if (controller != nullptr) controller->SetBoolInAnimator("StayInIdle0", false);
  if (!active || controller == nullptr) return;
  // Playback without visuals forces the immediate path whatever the caller asked for. A model with
  // an entrance animation is put straight into its idle state so that the entrance is skipped, and
  // the shadow is switched on directly.
  if (noVisuals || immediate) {
    if (entrance) {
      controller->PlayAnimByStateName("idle_0", 0.0f);
    } else {
      controller->m_SpawnEffectDuration = -1.0f;
    }
    if (engine::Object* shadow = view->m_ShadowFX.Get()) shadow->SetActive(true);
  } else if (entrance) {
    controller->PlayEntranceAnimation();
  } else {
    engine::StartTask(*this, SpawnEffect(view));
  }
}

// The parameter is a Ref taken by value, so it lives in the coroutine's frame and can be tested
// for a view that has since gone. A raw pointer could dangle by the time the body runs.
engine::Task CharacterManager::SpawnEffect(engine::Ref<CharacterHandler> view) {
  CharacterHandler* handler = view.Get();
  AnimationController* controller = handler != nullptr ? handler->m_AnimationController.Get() : nullptr;
  if (controller != nullptr) co_await controller->PerformSpawnEffect(false, 1.0f);
}

// The side is part of the key, so equal ids on both teams stay apart. Unlike the handler look-ups,
// this one returns slots that are still loading and logs nothing on a miss. The pointer is valid
// only until the lists next change.
const CharacterManager::View* CharacterManager::Find(const std::string& id, bool isPlayer) const {
  for (const std::vector<View>* views : {&m_PlayerViews, &m_EnemyViews}) {
    for (const View& view : *views) {
      if (view.id == id && view.isPlayer == isPlayer) return &view;
    }
  }
  return nullptr;
}

bool CharacterManager::IsPlayerView(const CharacterHandler& view) const {
  return std::any_of(m_PlayerViews.begin(), m_PlayerViews.end(),
                     [&view](const View& entry) { return entry.handler.Get() == &view; });
}

// A slot that is still loading or has failed counts as not found, and a miss is logged as an
// error, so this is no quiet way to test whether a character exists.
CharacterHandler* CharacterManager::GetCharacterHandlerById(const std::string& id) const {
  for (const std::vector<View>* views : {&m_PlayerViews, &m_EnemyViews}) {
    for (const View& view : *views) {
      CharacterHandler* handler = view.handler.Get();
      if (handler != nullptr && handler->m_Id == id) return handler;
    }
  }
  GameUtils::GameLog::LogError("Character Handler not found with id " + id, true);
  return nullptr;
}

CharacterHandler* CharacterManager::GetCharacterHandlerByDefId(const std::string& defId) const {
  for (const std::vector<View>* views : {&m_PlayerViews, &m_EnemyViews}) {
    for (const View& view : *views) {
      CharacterHandler* handler = view.handler.Get();
      if (handler == nullptr) continue;
      // Heroes answer to two ids: a view spawned as hero_0002_variant_01 is found by that id and
      // also by hero_0002. Players are searched first, so when both teams field the same hero the
      // player's view is returned.
      const bool heroMatch =
          handler->m_IsHero && handler->m_CharacterDef != nullptr && handler->m_CharacterDef->m_Id == defId;
      if (heroMatch || handler->m_DefId == defId) return handler;
    }
  }
  GameUtils::GameLog::LogError("Character Handler not found with def id " + defId, true);
  return nullptr;
}

// The returned pointer belongs to the current snapshot, so it should not be kept once the playback
// moves on.
const Raid::Character* CharacterManager::GetCharacterById(const std::string& id) const {
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  const fight::FightPlaybackLinks* playback = game != nullptr ? ui::kit::Seated(m_Playback) : nullptr;
  const Raid::SimulatorStateSnapshot* snapshot = playback != nullptr ? playback->CurrentSnapshot() : nullptr;
  if (snapshot == nullptr) return nullptr;
  for (const Raid::CharacterPtr& character : snapshot->m_StageCharacters) {
    if (character != nullptr && character->m_Id == id) return character.get();
  }
  return nullptr;
}

void CharacterManager::ShowAllCharacterUI(bool show) {
  for (const std::vector<View>* views : {&m_PlayerViews, &m_EnemyViews}) {
    for (const View& view : *views) {
      if (CharacterHandler* handler = view.handler.Get()) handler->ShowHUD(show);
    }
  }
}

void CharacterManager::EndMatchSpawn(Raid::MatchResult outcome) {
  StageSpawnLinks* map = MapSetup();
  if (map == nullptr) return;
  if (engine::Object* stage = map->EndMatchStage()) stage->SetActive(true);
  // Only VICTORY counts as won. A draw or running out of rounds gives the players the defeat
  // animation and the enemies the victory one.
  const bool won = outcome == Raid::MatchResult::VICTORY;
  const AnimState players = won ? AnimState::VICTORY : AnimState::DEFEAT;
  const AnimState enemies = won ? AnimState::DEFEAT : AnimState::VICTORY;
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  const bool hasConfig = game != nullptr && game->MatchSimulator() != nullptr && game->MatchSimulator()->HasConfig();
  // The two flags differ on purpose: any match against the environment sends the enemies away, but
  // only a raid leaves out their animation. A training match therefore moves them and still
  // animates them.
  const bool pve = hasConfig && game->MatchSimulator()->Config().IsPvE();
  const bool raid = hasConfig && game->MatchSimulator()->Config().m_SimulationType == Raid::SimulationType::RAID_PVE;
  for (std::size_t i = 0; i < m_PlayerViews.size(); ++i) {
    CharacterHandler* view = m_PlayerViews[i].handler.Get();
    engine::Object* point = ChildOf(map->EndMatchSpawnPoints(true), static_cast<int>(i));
    if (view == nullptr || point == nullptr) continue;
    // The point itself is moved and the view then copies it, so the order matters. The step is
    // relative and stays on the point, so a second call would add it again.
    point->GetTransform().Translate({0.0f, 0.0f, HeroOffset(*view, static_cast<int>(i))}, engine::Space::World);
    view->CopyTransform(*point);
    engine::StartTask(*view, view->PlayAnim(players, {}, nullptr));
  }
  for (std::size_t i = 0; i < m_EnemyViews.size(); ++i) {
    CharacterHandler* view = m_EnemyViews[i].handler.Get();
    engine::Object* point = ChildOf(map->EndMatchSpawnPoints(false), static_cast<int>(i));
    if (view == nullptr || point == nullptr) continue;
    // Against the environment the enemies leave the stage.
    if (pve) point->GetTransform().Translate({1000.0f, 0.0f, 3.0f}, engine::Space::World);
    // This adds to the move above. Against the environment, an enemy hero_0008 at index 1 ends
    // 1000 along x and 3 + 3 = 6 along z from its original point.
    point->GetTransform().Translate({0.0f, 0.0f, HeroOffset(*view, static_cast<int>(i))}, engine::Space::World);
    view->CopyTransform(*point);
    if (!raid) engine::StartTask(*view, view->PlayAnim(enemies, {}, nullptr));
  }
}

}  // namespace fight
