/*
 * Keeps the hero models on the menus' pedestals in step with the player's team, and drives the
 * pedestals' hover visuals. Each visor's `m_VariantDef` records what it should show, and the
 * reloads compare against it, search by it and spawn from it. `m_LoadingHero` serves as a
 * per-pedestal lock: `SpawnHeroes` and `ReloadVisorTask` both wait for it to clear, set it, and
 * clear it once the models are in. `ReloadHeroes`, `ChangeHero` and `ReloadHero` only decide which
 * pedestals need work and start `ReloadVisorTask` for them.
 */
#include "menus/frame/hero_visors.h"

#include <optional>
#include <string>
#include <vector>

#include "content/database/addressable_manager.h"
#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/utils/manager_access.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "menus/frame/character_visor.h"
#include "menus/frame/menus_manager.h"
#include "menus/links/pending_selection.h"
#include "menus/section_registry.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {

namespace {

constexpr std::size_t kPedestals = 3;

const HeroVariantDef* SelectedVariant(const Model::PlayerData& player, const std::string& heroId) {
  return player.GetSelectedHeroVariant(heroId);
}

// A missing team becomes an empty list, so the caller's size check covers both cases.
std::vector<std::string> TeamOf(const Model::PlayerData& player) {
  std::optional<std::vector<std::string>> team = player.GetHeroTeam();
  return team ? *team : std::vector<std::string>{};
}

// Asked before each instantiation, because the waits that follow one end only through its
// callback.
bool HasModel(engine::Engine& engine, const HeroVariantDef* variant) {
  return variant != nullptr && !variant->m_PrefabReference.empty() &&
         engine.Facility<engine::Assets>().IsValidKey(variant->m_PrefabReference);
}

}  // namespace

engine::Task HeroVisors::SpawnHeroes() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || m_Shell.m_CharacterVisorHandlers.empty()) co_return;
  const std::vector<std::string> team = TeamOf(*player);
  // The first pedestal shows the last team slot: visor i shows slot 3 - i,
  // and a shorter team leaves the first pedestals empty.
  auto pending = std::make_shared<int>(0);
  AddressableManager* addressables = ui::kit::Seated(m_Services.m_Addressables);
  for (std::size_t i = 0; i < m_Shell.m_CharacterVisorHandlers.size() && i < kPedestals; ++i) {
    CharacterVisorHandler* visor = m_Shell.m_CharacterVisorHandlers[i].Get();
    if (visor == nullptr) continue;
    // The visor is fetched again on every poll, since it can disappear during the wait; a vanished
    // one ends the wait and is skipped below.
    co_await engine::Until([&] {
      visor = m_Shell.m_CharacterVisorHandlers[i].Get();
      return visor == nullptr || !visor->m_LoadingHero;
    });
    if (visor == nullptr) continue;
    // Counted from zero, visor 0 takes `team[2]` and visor 2 takes `team[0]`. A team of two has no
    // `team[2]`, so visor 0 gets a null variant and no model.
    const std::size_t slot = kPedestals - 1 - i;
    visor->m_VariantDef = slot < team.size() ? SelectedVariant(*player, team[slot]) : nullptr;
    visor->m_LoadingHero = true;
    if (addressables != nullptr && HasModel(m_Shell.GetEngine(), visor->m_VariantDef)) {
      // Counted before the request, so a callback that runs at once still finds its own entry to
      // take off. The counter is shared because callbacks can outlive this task.
      ++*pending;
      addressables->InstantiateAssetWithDelay(visor->m_VariantDef->m_PrefabReference, visor->m_HeroContainer.Get(),
                                              [pending](engine::Object&) { --*pending; });
    }
  }
  co_await engine::Until([&pending] { return *pending <= 0; });
  // The locks are dropped together after the last model, so a reload of a pedestal that filled
  // quickly still waits for the slowest one.
  for (const engine::Ref<CharacterVisorHandler>& ref : m_Shell.m_CharacterVisorHandlers) {
    if (CharacterVisorHandler* visor = ref.Get()) visor->m_LoadingHero = false;
  }
}

void HeroVisors::ReloadHeroes(bool tournamentTeam) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  // Team place i goes to pedestal i here: team selection reads them in order.
  const std::vector<std::string> team = OwnerHeroTeam(tournamentTeam, ui::kit::Seated(m_Services.m_TournamentPlayer));
  // The loop stops at the shorter of the two lists, so pedestals beyond the team keep what they
  // show.
  for (std::size_t i = 0; i < m_Shell.m_CharacterVisorHandlers.size() && i < team.size(); ++i) {
    const CharacterVisorHandler* visor = m_Shell.m_CharacterVisorHandlers[i].Get();
    if (visor == nullptr) continue;
    const HeroVariantDef* shown = visor->m_VariantDef;
    // Both tests are needed. The same hero with a newly selected variant passes this one but
    // differs in the variant pointer, and an empty pedestal whose hero has no selected variant has
    // equal null pointers but fails here.
    const bool sameHero = shown != nullptr && shown->m_ParentHero.m_Id == team[i];
    if (!sameHero || shown != SelectedVariant(*player, team[i])) ChangeHero(static_cast<int>(i), team[i]);
  }
}

// The new variant is recorded at once, ahead of the model, so another `ReloadHeroes` during the
// load finds the pedestal up to date and starts nothing. The empty id makes the task spawn from
// that record.
void HeroVisors::ChangeHero(int index, const std::string& heroId) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // The sign is checked before the cast, which would turn a negative index into a huge one.
  if (player == nullptr || index < 0 || static_cast<std::size_t>(index) >= m_Shell.m_CharacterVisorHandlers.size())
    return;
  CharacterVisorHandler* visor = m_Shell.m_CharacterVisorHandlers[static_cast<std::size_t>(index)].Get();
  if (visor == nullptr) return;
  visor->m_VariantDef = SelectedVariant(*player, heroId);
  engine::StartTask(m_Shell, ReloadVisorTask(index, ""));
}

// Only the first pedestal recorded with this hero is reloaded. A given `variantId` picks the model
// to spawn but does not change the pedestal's record.
void HeroVisors::ReloadHero(const std::string& heroDefId, const std::string& variantId) {
  for (std::size_t i = 0; i < m_Shell.m_CharacterVisorHandlers.size(); ++i) {
    const CharacterVisorHandler* visor = m_Shell.m_CharacterVisorHandlers[i].Get();
    if (visor != nullptr && visor->m_VariantDef != nullptr && visor->m_VariantDef->m_ParentHero.m_Id == heroDefId) {
      engine::StartTask(m_Shell, ReloadVisorTask(static_cast<int>(i), variantId));
      return;
    }
  }
}

// An explicit id wins. Otherwise a signed-in player's current selection for the recorded hero is
// used, so a variant changed since the record was made is picked up; without a sign-in the record
// itself is spawned. The result may be null.
const HeroVariantDef* HeroVisors::VariantToSpawn(const CharacterVisorHandler& visor,
                                                 const std::string& variantId) const {
  if (!variantId.empty()) return &GameUtils::GameData().GetHeroVariantById(variantId);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (visor.m_VariantDef != nullptr && player != nullptr && GameUtils::IsUserAuthenticated()) {
    return SelectedVariant(*player, visor.m_VariantDef->m_ParentHero.m_Id);
  }
  return visor.m_VariantDef;
}

// `variantId` is taken by value because the coroutine outlives the caller's string, which is a
// temporary where "" is passed. `index` is not checked here: callers must pass one within the
// handlers.
engine::Task HeroVisors::ReloadVisorTask(int index, std::string variantId) {
  const auto at = static_cast<std::size_t>(index);
  co_await engine::Until([&] {
    const CharacterVisorHandler* visor = m_Shell.m_CharacterVisorHandlers[at].Get();
    return visor == nullptr || !visor->m_LoadingHero;
  });
  CharacterVisorHandler* visor = m_Shell.m_CharacterVisorHandlers[at].Get();
  if (visor == nullptr) co_return;
  // Set before the next wait, so a spawn or reload that polls from now on holds off until the flag
  // is cleared at the end.
  visor->m_LoadingHero = true;
  engine::Object* container = visor->m_HeroContainer.Get();
  if (container != nullptr && container->ChildCount() > 0) m_Shell.GetEngine().Destroy(container->Child(0));
  // Chosen after the wait, so a reload that was held up spawns what the pedestal's record says
  // now, not what it said when the task began.
  const HeroVariantDef* variant = VariantToSpawn(*visor, variantId);
  AddressableManager* addressables = ui::kit::Seated(m_Services.m_Addressables);
  // A variant without a model ends the spawn at once, the pedestal empty.
  if (addressables != nullptr && HasModel(m_Shell.GetEngine(), variant)) {
    auto done = std::make_shared<bool>(false);
    addressables->InstantiateAssetWithDelay(variant->m_PrefabReference, container,
                                            [done](engine::Object&) { *done = true; });
    co_await engine::Until([&done] { return *done; });
  }
  // Fetched again by index, as the visor may have gone while its model was loading.
  if (CharacterVisorHandler* still = m_Shell.m_CharacterVisorHandlers[at].Get()) {
    still->DeactivateAllModelColliders();
    still->m_LoadingHero = false;
  }
}

// If either force flag is set, `forceShow` alone decides: hide only gives hidden, and both
// together give shown. With neither, the current section's `showsTeam` option is used.
void HeroVisors::Handle3DHeroesVisualization(bool forceHide, bool forceShow) {
  engine::Object* heroes = m_Shell.m_3DHeroesContainer.Get();
  if (heroes == nullptr) return;
  const bool shown = RegisteredOptions(m_Shell.GetEngine(), m_Shell.m_CurrentSection).showsTeam;
  heroes->SetActive(forceHide || forceShow ? forceShow : shown);
}

// Null stands both for an index out of range and for a visor that is gone, so callers need a
// single check.
CharacterVisorHandler* HeroVisors::GetCharacterVisors(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_Shell.m_CharacterVisorHandlers.size()) return nullptr;
  return m_Shell.m_CharacterVisorHandlers[static_cast<std::size_t>(index)].Get();
}

// A null `except` leaves no pedestal out. The team selection's visor choice is cleared whether
// locking or unlocking.
void HeroVisors::LockAllBasesVisuals(bool lock, const CharacterVisorHandler* except) {
  for (const engine::Ref<CharacterVisorHandler>& ref : m_Shell.m_CharacterVisorHandlers) {
    CharacterVisorHandler* visor = ref.Get();
    if (visor == nullptr || visor == except) continue;
    // The lock goes first: locking keeps the visuals as they are, unlocking
    // puts them out.
    visor->m_HoveredVisualsLocked = lock;
    visor->ActivateBaseHoveredVisuals(lock);
  }
  if (TeamSelectionLinks* selection = m_Shell.m_CharacterSelectionManager.Get()) selection->ClearVisorSelection();
}

void HeroVisors::SwapHeroVisors(int first, int second, const std::string& editedHeroId) {
  CharacterVisorHandler* a = GetCharacterVisors(first);
  CharacterVisorHandler* b = GetCharacterVisors(second);
  if (a == nullptr || b == nullptr) return;
  // Swapped before the reloads because `ReloadHero` finds a pedestal by its recorded hero. With X
  // on the first and Y on the second, reloading X after the swap finds the second pedestal and
  // spawns X there.
  std::swap(a->m_VariantDef, b->m_VariantDef);
  LockAllBasesVisuals(false, a);
  for (const CharacterVisorHandler* visor : {a, b}) {
    if (const HeroVariantDef* variant = visor->m_VariantDef) ReloadHero(variant->m_ParentHero.m_Id, "");
  }
  // The edited hero's pedestal stays lit and locked; the other goes out.
  for (CharacterVisorHandler* visor : {a, b}) {
    const bool edited = visor->m_VariantDef != nullptr && visor->m_VariantDef->m_ParentHero.m_Id == editedHeroId;
    // The first pedestal was left out of the unlocking above and may still be locked, so the
    // visuals are set past the lock before the lock gets its new value.
    visor->ActivateBaseHoveredVisualsIgnoreLock(edited);
    visor->m_HoveredVisualsLocked = edited;
  }
}

void HeroVisors::ResetHeroVisorHovers() {
  for (const engine::Ref<CharacterVisorHandler>& ref : m_Shell.m_CharacterVisorHandlers) {
    CharacterVisorHandler* visor = ref.Get();
    if (visor == nullptr) continue;
    visor->ActivateBaseHoveredVisualsIgnoreLock(false);
    visor->m_HoveredVisualsLocked = false;
  }
  if (TeamSelectionLinks* selection = m_Shell.m_CharacterSelectionManager.Get()) selection->ClearVisorSelection();
}

// A pedestal with no visor or variant gives "-" instead of being left out, so entry i belongs to
// pedestal i.
std::vector<std::string> HeroVisors::VisorVariantIds() const {
  std::vector<std::string> ids;
  for (const engine::Ref<CharacterVisorHandler>& ref : m_Shell.m_CharacterVisorHandlers) {
    const CharacterVisorHandler* visor = ref.Get();
    ids.push_back(visor != nullptr && visor->m_VariantDef != nullptr ? visor->m_VariantDef->m_Id : "-");
  }
  return ids;
}

}  // namespace menus
