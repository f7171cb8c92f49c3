// The shell's side of the hero details: opening the section on a hero,
// the details' 3D model, and the menus coming back after it closes.
#include <memory>
#include <string>

#include "content/database/addressable_manager.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/collection/character_popups.h"
#include "menus/collection/popup_character_details_handler.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/shell/character_visor.h"
#include "menus/shell/menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {

// Picks the variant the player has selected for this hero, or the hero's default when there is no
// player, no selected hero id or no selected variant. This is settled before the section changes,
// so a hero with nothing to show leaves the current section as it was.
void MenusManager::SetCharacterDetailsSection(const HeroDef& hero, bool eventMode) {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) {
    header->SetHeaderButtonSelected(MainMenuHeaderManager::HeaderButton::COLLECTION, true);
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::optional<Model::HeroId> selected =
      player != nullptr ? player->GetSelectedHeroId(hero.m_Id) : std::optional<Model::HeroId>();
  const HeroVariantDef* variant = selected && player != nullptr ? player->GetSelectedHeroVariant(hero.m_Id) : nullptr;
  if (variant == nullptr) variant = hero.m_DefaultVariant.Get();
  if (variant == nullptr) {
    GetEngine().GetJournal().Error("menus", "hero " + hero.m_Id + " has no variant to show");
    return;
  }
  SetCurrentSection(SECTIONS::CHARACTER_DETAILS);
  // The hero's address is kept here, so the definition must stay alive until
  // AfterClosingCharacterDetailsCaller clears it.
  m_3DHeroDisplayed = &hero;
  engine::Object* popup = ShowPopupCharacterDetails(GetEngine(), *variant);
  PopupCharacterDetailsHandler* details = popup != nullptr ? popup->Get<PopupCharacterDetailsHandler>() : nullptr;
  if (details == nullptr) {
    GetEngine().GetJournal().Error("menus", "the hero details popup is not loaded");
    return;
  }
  m_CharacterDetailsManager = details;
  // The hero's scene stands beside the menus already (built in code).
  m_CharacterBackgroundLoaded = true;
  engine::StartTask(*details, details->Setup(variant, selected, eventMode));
}

engine::Task MenusManager::PrepareAndPlayCharacterCollectionCutscene(const HeroDef& hero) {
  m_3DHeroDisplayed = &hero;
  co_return;
}

// Swaps the model in three steps: record the variant id, strip the old model, then instantiate the
// new prefab and wait for it. The id is set before the prefab is checked, so DetailsModelVariantId
// names this variant even when no model can be loaded.
engine::Task MenusManager::ChangeCharacterDetailsPopupModel(const HeroVariantDef& variant) {
  engine::Object* container = m_3DHeroDetailsContainer.Get();
  if (container == nullptr) co_return;
  m_DetailsModelVariantId = variant.m_Id;
  GetEngine().GetJournal().Info("menus", "details model " + variant.m_Id);
  // The model is the container's third child: the ones before it stay.
  while (container->ChildCount() > kDetailsModelIndex) {
    // Children go from the end, and detaching is what lowers ChildCount for the loop test. With
    // kDetailsModelIndex at 2 and four children, indices 3 and 2 go and the loop stops at a count
    // of 2.
    engine::Object& old = container->Child(container->ChildCount() - 1);
    old.SetParent(nullptr);
    GetEngine().Destroy(old);
  }
  auto* addressables = GetEngine().FindFirst<AddressableManager>();
  // The old model is already gone here, so an empty or unknown key leaves the container without a
  // model.
  if (addressables == nullptr || variant.m_PrefabReference.empty() ||
      !GetEngine().Facility<engine::Assets>().IsValidKey(variant.m_PrefabReference)) {
    co_return;
  }
  // The callback holds its own share of the flag, so it can still write to it if this coroutine
  // has gone before the asset arrives.
  auto done = std::make_shared<bool>(false);
  addressables->InstantiateAssetWithDelay(variant.m_PrefabReference, container,
                                          [done](engine::Object&) { *done = true; });
  co_await engine::Until([&done] { return *done; });
}

void MenusManager::Set3DHeroDetailsVisibility(bool shown) {
  if (engine::Object* container = m_3DHeroDetailsContainer.Get()) container->SetActive(shown);
}

// The model itself is hidden, not destroyed; the next ChangeCharacterDetailsPopupModel removes it.
void MenusManager::AfterClosingCharacterDetailsCaller() {
  Set3DHeroDetailsVisibility(false);
  m_3DHeroDisplayed = nullptr;
  m_DetailsModelVariantId.clear();
}

// Matches pedestals by hero, whatever variant they show, and skips those without a visor or a
// variant. The index in the list is the pedestal number ChangeHero takes.
void MenusManager::ReloadHero(const std::string& heroDefId, const std::string& /*variantId*/) {
  for (std::size_t i = 0; i < m_CharacterVisorHandlers.size(); ++i) {
    const CharacterVisorHandler* visor = m_CharacterVisorHandlers[i].Get();
    if (visor != nullptr && visor->m_VariantDef != nullptr && visor->m_VariantDef->m_ParentHero.m_Id == heroDefId) {
      ChangeHero(static_cast<int>(i), heroDefId);
    }
  }
}

void MenusManager::PlayHeroMintAnimation() {
  GetEngine().GetJournal().Info("menus", "hero mint animation " + m_DetailsModelVariantId);
  engine::Object* container = m_3DHeroDetailsContainer.Get();
  // A count equal to the index means the model's place is still empty, for example while its
  // prefab is loading.
  if (container == nullptr || container->ChildCount() <= kDetailsModelIndex) return;
  if (auto* animator = container->Child(kDetailsModelIndex).GetInChildren<engine::Animator>(true)) {
    animator->SetBool("Minted", true);
  }
}

std::string MenusManager::DetailsModelVariantId() const { return m_DetailsModelVariantId; }

}  // namespace menus
