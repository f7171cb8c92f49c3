/*
 * Shows one hero as a collection tile and opens the hero's details on a click. `Setup` binds the
 * hero, lets `Refresh` fill in picture, name and badge, and then applies the locked look.
 * `Refresh` can be called again later to update the badge, but ownership is read only in `Setup`,
 * so a newly unlocked hero needs `Setup` again.
 */
#include "menus/collection/hero_collection_slot.h"

#include <string>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/defs/skill_instance.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/badges/todo_handler.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

// The only step of the menus tutorial at which a hero tile opens.
constexpr int kTutorialStepOpeningHeroes = 2;

}  // namespace

HeroCollectionSlot::HeroCollectionSlot(const HeroCollectionSlotServices& services)
    : HeroCollectionSlotServices(services) {
  // Registers the click under a string name; whatever refers to it by that name has to match it
  // exactly.
  RegisterCall("OnClick", &HeroCollectionSlot::OnClick);
}

void HeroCollectionSlot::Setup(const HeroDef* hero) {
  if (hero == nullptr) return;
  m_Hero = hero;
  Refresh();
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Without player data the hero counts as locked, so the material and the unlock text are shown.
  const bool owned = player != nullptr && player->HasHero(hero->m_Id);
  if (engine::Image* image = m_HeroImage.Get()) image->SetMaterial(owned ? nullptr : m_LockedMaterial);
  if (engine::Label* text = m_UnlockText.Get()) {
    text->GetObject().SetActive(!owned);
    text->SetText(GameUtils::GetTranslation("MAIN_MENU/TID_UNLOCKS_AT") + "\n" + std::to_string(hero->m_UnlockELO) +
                  "<sprite name=trophy_icon>");
  }
}

void HeroCollectionSlot::Refresh() {
  // Runs before the null check so that a tile without a hero still gets its badge set, to 0.
  SetupNotification();
  if (m_Hero == nullptr) return;
  if (engine::Image* image = m_HeroImage.Get()) image->SetSprite(m_Hero->m_Image);
  if (engine::Label* name = m_HeroName.Get()) {
    name->SetText(GameUtils::GetTranslation(PopupCharacterDetailsHandler::HeroTerm(*m_Hero, "_NAME")));
  }
}

void HeroCollectionSlot::SetupNotification() {
  m_ToDoAmount = GetNotificationAmount();
  if (ToDoHandler* badge = m_ToDo.Get()) badge->SetUp(m_ToDoAmount);
}

// Each skill of the hero that can level up adds one: three skills with two ready give a badge of
// 2.
int HeroCollectionSlot::GetNotificationAmount() const {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || m_Hero == nullptr) return 0;
  int amount = 0;
  for (const SkillInstance& skill : player->GetHeroSkillInstances(m_Hero->m_Id, std::nullopt)) {
    amount += skill.CanLevelUp() ? 1 : 0;
  }
  return amount;
}

void HeroCollectionSlot::OnClick() {
  if (!GameUtils::CanProcessInput() || m_Hero == nullptr) return;
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  HeroShellLinks* heroes = ui::kit::Seated(m_Heroes);
  if (shell == nullptr || heroes == nullptr) return;
  const TutorialMenusManager* tutorial = shell->MenusTutorial();
  // A missing or finished tutorial lets the click through; while one runs, only stage 2 does.
  if (tutorial != nullptr && tutorial->TutorialInProgress() &&
      tutorial->GetTutorialStage() != kTutorialStepOpeningHeroes) {
    return;
  }
  heroes->SetCharacterDetailsSection(*m_Hero, false);
}

void HeroCollectionSlot::Highlight(bool on) { ui::kit::SetShown(m_HighlightAsset, on); }

void HeroCollectionSlot::PaintFrame(engine::Color colour) {
  if (engine::Image* frame = m_ImageFrame.Get()) frame->SetColor(colour);
}

void HeroCollectionSlot::OnStart() { PaintFrame(kFrameColor); }
// A tile disabled under the pointer may get no exit event, so the hover colour is cleared here.
void HeroCollectionSlot::OnDisabled() { PaintFrame(kFrameColor); }
void HeroCollectionSlot::OnPointerEnter(engine::PointerEvent& /*event*/) { PaintFrame(kFrameHoverColor); }
void HeroCollectionSlot::OnPointerExit(engine::PointerEvent& /*event*/) { PaintFrame(kFrameColor); }

}  // namespace menus
