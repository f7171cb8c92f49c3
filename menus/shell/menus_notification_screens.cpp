#include "menus/shell/menus_notification_screens.h"

#include "menus/collection/popup_character_details_handler.h"
#include "menus/shell/menus_manager.h"

namespace menus {

bool MenusNotificationScreens::IsMenusSceneLoaded() const {
  const MenusManager* shell = MenusManager::Instance(engine_);
  return shell != nullptr && shell->m_IsLoaded;
}

bool MenusNotificationScreens::IsHeroDetailsOpen() const {
  const MenusManager* shell = MenusManager::Instance(engine_);
  return IsMenusSceneLoaded() && shell->m_CurrentSection == SECTIONS::CHARACTER_DETAILS;
}

}  // namespace menus

namespace menus {

PopupCharacterDetailsHandler* MenusNotificationScreens::OpenDetails() const {
  MenusManager* shell = MenusManager::Instance(engine_);
  if (!IsHeroDetailsOpen()) return nullptr;
  return shell->m_CharacterDetailsManager.Get();
}

void MenusNotificationScreens::ReloadHeroDetails() {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->ReloadPopup();
}

void MenusNotificationScreens::SetupMintButton() {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->SetupMintButton();
}

std::optional<std::string> MenusNotificationScreens::ShownHeroInstanceId() const {
  const PopupCharacterDetailsHandler* details = OpenDetails();
  if (details == nullptr || !details->m_CurrentHero) return std::nullopt;
  return details->m_CurrentHero->m_Id;
}

std::optional<std::string> MenusNotificationScreens::SelectedSkinInstanceId() const {
  const PopupCharacterDetailsHandler* details = OpenDetails();
  if (details == nullptr || !details->m_SelectedSkin) return std::nullopt;
  return details->m_SelectedSkin->m_Id;
}

void MenusNotificationScreens::SetSelectedSkin(const Model::HeroId& skin) {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->m_SelectedSkin = skin;
}

void MenusNotificationScreens::PlayHeroMintAnimation() {
  if (OpenDetails() == nullptr) return;
  MenusManager::Instance(engine_)->PlayHeroMintAnimation();
}

void MenusNotificationScreens::SetupSkinSlots() {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->SetupSkinSlots();
}

void MenusNotificationScreens::ShowSkinInstances() {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->ShowSkinInstances();
}

void MenusNotificationScreens::ReloadOnMint(const Model::HeroId& collectible) {
  if (PopupCharacterDetailsHandler* details = OpenDetails()) details->ReloadOnMint(collectible);
}

}  // namespace menus
