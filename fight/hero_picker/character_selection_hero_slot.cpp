/*
 * Shows one hero in the selection list and turns a click into a pick. Setup binds the hero and
 * must come before a click can have effect, since without a hero SelectCharacter stops short of
 * the picker. Two separate flags block a pick: m_HeroUnlocked, which also decides the rating text,
 * and m_IsLocked, which drives the lock picture.
 */
#include "fight/hero_picker/character_selection_hero_slot.h"

#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_sprites.h"
#include "fight/matchmaking/hero_picker_tutorial.h"
#include "fight/matchmaking/match_launch.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

constexpr const char* kUnlocksAtTextId = "MAIN_MENU/TID_UNLOCKS_AT";
constexpr const char* kTrophySprite = "<sprite name=trophy_icon>";

}  // namespace

CharacterSelectionHeroSlot::CharacterSelectionHeroSlot(const CharacterSelectionHeroSlotServices& services)
    : CharacterSelectionHeroSlotServices(services) {
  // The name is what a button's click is bound to, so it has to match the binding.
  RegisterCall("SelectCharacter", &CharacterSelectionHeroSlot::SelectCharacter);
}

bool CharacterSelectionHeroSlot::IsTutorialHero() const {
  return m_HeroDef != nullptr && m_HeroDef->m_Id == kTutorialHeroId;
}

void CharacterSelectionHeroSlot::Setup(const std::string& heroId, bool unlocked) {
  // Keeps a pointer into the game data, which therefore has to outlive the slot's use of it.
  m_HeroDef = &GameUtils::GameData().GetHeroById(heroId);
  m_HeroUnlocked = unlocked;
  ui::kit::SetShown(m_ContainerElo, !unlocked);
  if (engine::Label* text = m_TextEloNeeded.Get()) {
    text->SetText(GameUtils::GetTranslationOrTerm(kUnlocksAtTextId) + "\n" + std::to_string(m_HeroDef->m_UnlockELO) +
                  kTrophySprite);
  }
  // Relies on m_HeroDef being set above. The tutorial receives this slot's rectangle as its
  // target.
  if (IsTutorialHero()) {
    if (fight::HeroPickerTutorial* tutorial = ui::kit::Seated(m_Tutorial))
      tutorial->SetNewHeroSlot(GetObject().Get<engine::RectNode>());
  }
  Refresh();
}

void CharacterSelectionHeroSlot::Refresh() {
  const HeroVariantDef* variant = m_HeroDef != nullptr ? m_HeroDef->m_DefaultVariant.Get() : nullptr;
  engine::Image* portrait = m_HeroImage.Get();
  if (portrait != nullptr && variant != nullptr) fight::SetCardSprite(*portrait, variant->m_Cosmetics.m_ImageRound);
  if (engine::Image* lock = m_ImageLocked.Get()) {
    lock->GetObject().SetActive(m_IsLocked);
    // The portrait is switched off only where a lock picture is bound to take its place.
    if (portrait != nullptr) portrait->SetEnabled(!m_IsLocked);
  }
}

void CharacterSelectionHeroSlot::SelectCharacter() {
  if (!GameUtils::CanProcessInput()) return;
  fight::HeroPickerTutorial* tutorial = ui::kit::Seated(m_Tutorial);
  const bool tutorialRuns = tutorial != nullptr && tutorial->TutorialInProgress();
  // Comes before the options panel is closed, so a click refused by the tutorial changes nothing.
  if (tutorialRuns && !IsTutorialHero()) return;
  const ui::PopupsManager* popups = m_Popups;
  // Runs ahead of the lock checks, so clicking a locked hero still closes the panel.
  if (ui::MenusUiSlot* menus = popups != nullptr ? popups->m_Menus.Get() : nullptr) menus->CloseOptionsPanel();
  if (m_IsLocked || !m_HeroUnlocked || m_HeroDef == nullptr) return;
  if (fight::HeroPicker* picker = ui::kit::Seated(m_Picker)) picker->OnHeroSlotClicked(m_HeroDef->m_Id);
  m_IsClicked = true;
  // Uses the answer read before the pick, so whatever the pick sets off cannot change whether the
  // tutorial advances. A true value also implies the pointer is not null.
  if (tutorialRuns) tutorial->ProgressTutorial();
  Refresh();
}

void CharacterSelectionHeroSlot::OnEnabled() { ui::kit::SetShown(m_ImageHighlight, false); }

}  // namespace fight
