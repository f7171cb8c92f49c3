#include "menus/frame/menus_manager.h"

#include <string>

#include "content/database/addressable_manager.h"
#include "content/database/release_on_destroy.h"
#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/header/profile_overview_handler.h"
#include "menus/home/events_handler.h"
#include "menus/home/home_handler.h"
#include "menus/links/section_screen.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_rate_us_handler.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/menu_header_button_handler.h"
#include "ui/toolkit/toolkit_slots.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace menus {

namespace {

constexpr const char* kChannel = "menus";

std::size_t Index(SECTIONS section) { return static_cast<std::size_t>(section); }

void SendScreenEvent(net::TrackingService::TrackingEvent event) {
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) tracking->SendTrackingEvent(event);
}

}  // namespace

MenusManager::MenusManager() = default;
MenusManager::MenusManager(const MenusManager& other) = default;

MenusManager* MenusManager::Instance(engine::Engine& engine) { return engine.FindFirst<MenusManager>(); }

MenusManager* MenusManager::Current() {
  ManagerSlots* slots = CurrentSlots();
  return slots != nullptr ? dynamic_cast<MenusManager*>(slots->menus.Get()) : nullptr;
}

void MenusManager::OnCreate() { FillSlots(); }

bool MenusManager::IsTutorialRunning() const {
  const TutorialMenusManager* tutorial = m_TutorialManager.Get();
  return tutorial != nullptr && tutorial->TutorialInProgress();
}

void MenusManager::ProgressTutorial() {
  if (TutorialMenusManager* tutorial = m_TutorialManager.Get()) tutorial->ProgressTutorial();
}

void MenusManager::SetHeaderButtonsInteractable(bool interactable) {
  const MainMenuHeaderManager* header = m_HeaderManager.Get();
  if (header == nullptr) return;
  for (const auto& [kind, handler] : header->m_Buttons) {
    const ui::MenuHeaderButtonHandler* button = handler.Get();
    if (engine::Button* control = button != nullptr ? button->m_Button.Get() : nullptr)
      control->SetInteractable(interactable);
  }
}

void MenusManager::FillSlots() {
  engine::Engine& engine = GetEngine();
  SlotsOf(engine).menus.Fill(*this);
  shell::MenusSceneSlot(engine).Fill(*this);
  fight::ModeSectionsSlot(engine).Fill(*this);
  MenusShellSlot(engine).Fill(*this);
  DetailsViewSlot(engine).Fill(*this);
  ShopShellSlot(engine).Fill(*this);
  MenusRefreshSlot(engine).Fill(*this);
  BattlePassShellSlot(engine).Fill(*this);
  HeroShellSlot(engine).Fill(*this);
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(engine)) popups->m_Menus.Fill(*this);
  if (auto* persistentUi = engine.FindFirst<ui::PersistentUIManager>()) persistentUi->m_Menus.Fill(*this);
}

void MenusManager::OnDestroyed() {
  Slot<MenusShellLinks>& links = MenusShellSlot(GetEngine());
  if (links.Get() == this) links.Clear();
  // The persistent canvas comes back once the menus are gone.
  if (auto* persistentUi = GetEngine().FindFirst<ui::PersistentUIManager>()) persistentUi->ShowCanvas(true);
}

const SectionConfig* MenusManager::ConfigOf(SECTIONS section) const {
  for (const auto& [type, config] : m_SectionsConfiguration) {
    if (type == section) return &config;
  }
  return nullptr;
}

engine::Object* MenusManager::GetContainerToInstantiate(const SectionConfig& config) const {
  if (!config.m_HasBar) return m_ContainerSectionsNoBar.Get();
  return config.m_HasHeader ? m_ContainerSections.Get() : m_ContainerSectionsNoHeader.Get();
}

const std::string& MenusManager::GetPlatformAssetReference(const SectionConfig& config) const {
  return GameUtils::IsMobile() ? config.m_MobileAssetReference : config.m_DesktopAssetReference;
}

void MenusManager::SetCurrentSection(SECTIONS section) {
  const SECTIONS from = m_CurrentSection;
  // A section that failed to load is not opened: the player stays where
  // they are (home is shown even without its screen).
  if (section != SECTIONS::HOME && m_SectionObjects[Index(section)].Get() == nullptr) {
    GetEngine().GetJournal().Warning(kChannel, "section " + std::string(SectionName(section)) + " is not loaded");
    return;
  }
  if (from == SECTIONS::RAID_ENTRY || from == SECTIONS::EVENTS) {
    if (MemoryManager* memory = GetEngine().FindFirst<MemoryManager>()) memory->OnRaidEntryUnload();
  }
  MainMenuHeaderManager* header = m_HeaderManager.Get();
  if (header != nullptr) {
    const SectionConfig* config = ConfigOf(section);
    header->ShowTop(config != nullptr && config->m_HasHeader);
  }
  m_PreviousSection = from;
  ShowMenusHeader();
  switch (section) {
    case SECTIONS::HOME:
      SendScreenEvent(net::TrackingService::TrackingEvent::SCREEN_HOME);
      if (Model::PlayerData* player = GameUtils::GetPlayerData();
          player != nullptr && player->m_RateUsPopupDescription) {
        const std::string text = *player->m_RateUsPopupDescription;
        player->m_RateUsPopupDescription.reset();
        if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine()))
          popups->Show<ui::PopupRateUsHandler>(ui::PopupKind::RATE_US, text);
      }
      break;
    case SECTIONS::COLLECTION:
      SendScreenEvent(net::TrackingService::TrackingEvent::SCREEN_COLLECTION);
      break;
    case SECTIONS::STORE:
      SendScreenEvent(net::TrackingService::TrackingEvent::SCREEN_SHOP);
      break;
    case SECTIONS::GUILD:
      SendScreenEvent(net::TrackingService::TrackingEvent::SCREEN_GUILD);
      break;
    default:
      break;
  }
  if (header != nullptr) header->RefreshSection(section);
  m_CurrentSection = section;
  ShowMenusHeader();
  for (std::size_t i = 1; i < m_SectionObjects.size(); ++i) {
    if (engine::Object* object = m_SectionObjects[i].Get()) object->SetActive(i == Index(section));
  }
  Handle3DHeroesVisualization(false, false);
  if (engine::Object* sub = m_CurrentSubsectionGO.Get()) sub->SetActive(false);
  if (ui::InvalidActionMessageHandler* banner = m_InvalidActionMessage.Get()) banner->StopShowing();
  LogSection(from, section);
}

void MenusManager::LogSection(SECTIONS from, SECTIONS to) {
  const MainMenuHeaderManager* header = m_HeaderManager.Get();
  const std::string title = header != nullptr && header->IsTitleShown() ? header->Title() : std::string();
  GetEngine().GetJournal().Info(kChannel, "section " + std::string(SectionName(to)),
                                {{"from", std::string(SectionName(from))}, {"title", title}});
}

void MenusManager::ShowMenusHeader() {
  MainMenuHeaderManager* header = m_HeaderManager.Get();
  if (header == nullptr) return;
  const int value = static_cast<int>(m_CurrentSection);
  if (value >= 1 && value <= 5) header->GetObject().SetActive(true);
  if (value >= 6 && value <= 11) header->GetObject().SetActive(false);
}

void MenusManager::ReleaseSection(engine::Object& object) {
  if (auto* addressables = GetEngine().FindFirst<AddressableManager>()) {
    addressables->ReleaseInstance(object);
  } else {
    GetEngine().Facility<engine::Assets>().ReleaseInstance(object);
  }
}

void MenusManager::DestroyOnDemandSection(int section) {
  const auto it = m_OnDemandSectionsReferencesList.find(static_cast<SECTIONS>(section));
  if (it == m_OnDemandSectionsReferencesList.end()) return;
  if (engine::Object* object = it->second.Get()) ReleaseSection(*object);
  m_OnDemandSectionsReferencesList.erase(it);
}

void MenusManager::UnloadMenusAssets() {
  for (auto& [section, ref] : m_SectionsReferencesList) {
    if (engine::Object* object = ref.Get()) ReleaseSection(*object);
  }
  m_SectionsReferencesList.clear();
}

engine::Object* MenusManager::ProgressionButton() const {
  const HomeHandler* home = m_HomeManager.Get();
  return home != nullptr ? home->m_ProgressionButton.Get() : nullptr;
}

MainMenuHeader* MenusManager::HeaderManager() const { return m_HeaderManager.Get(); }

ProfileSection* MenusManager::ProfileManager() const {
  return m_ProfileComponent.Get() != nullptr ? m_ProfileManager : nullptr;
}

bool MenusManager::IsOptionsPanelOpen() const {
  const MainMenuHeaderManager* header = m_HeaderManager.Get();
  return header != nullptr && header->IsOptionsShown();
}

void MenusManager::ToggleOptionsPanel() {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->ToggleSettings();
}

void MenusManager::CloseOptionsPanel() {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->CloseMenusOptions();
}

void MenusManager::RefreshHeader() {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->RefreshAll(nullptr);
}

void MenusManager::AfterBattlepassShown() {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->ReturnToMainMenu();
}

void MenusManager::ShowRefusal(const std::string& textId, float seconds) {
  ShowRefusalText(GameUtils::GetTranslation(textId), seconds);
}

void MenusManager::ShowRefusalText(const std::string& text, float seconds) {
  if (ui::InvalidActionMessageHandler* banner = m_InvalidActionMessage.Get()) {
    banner->ShowMessage(text, seconds);
  }
}

void MenusManager::SetHeaderVisibility(bool shown) {
  if (engine::Object* container = m_ContainerHeader.Get()) container->SetActive(shown);
}

void MenusManager::SetSectionsVisibility(bool shown) {
  if (engine::Object* container = m_ContainerSections.Get()) container->SetActive(shown);
}

}  // namespace menus
