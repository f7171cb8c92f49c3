// `MainMenuHeaderManager`: the header bar along the top of the main menu:
// the section buttons (which look locked, which one selected), the title a
// section shows, the home and section layouts of phones, the shortcut
// buttons and the lock messages of sections the player cannot open yet.
#pragma once

#include <map>
#include <string>

#include "core/slots/menus_screens.h"
#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/badges/todo_handler.h"
#include "menus/header/menus_header_manager.h"
#include "menus/header/menus_options_handler.h"
#include "menus/header/profile_overview_handler.h"
#include "menus/links/sections.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace ui {
class MenuHeaderButtonHandler;
}

namespace menus {

// The header's section buttons.
enum class MainMenuHeaderButton : int {
  COLLECTION = 1,
  STORE = 3,
  EVENTS = 4,
  GUILD = 8,
  HOME = 9,
  HERO = 10,
  SKINS = 11,
  SKILLS = 12,
  LORE = 13,
};

// What the layout sets, in one value: the header's copy (a template's
// instance) copies every one of them.
struct MainMenuHeaderRefs : ui::kit::Refs<MainMenuHeaderRefs> {
  engine::Ref<engine::Object> m_ContainerButtons;
  engine::Ref<engine::Object> m_ContainerLabelSection;
  engine::Ref<engine::Object> m_BackgroundLeft;
  engine::Ref<engine::Object> m_BackgroundLeftSection;
  engine::Ref<engine::Object> m_ContainerPlayerData;
  engine::Ref<engine::Object> m_ContainerTop;
  engine::Ref<engine::Object> m_ContainerFreeNameChange;
  engine::Ref<engine::Object> m_HomeBar;
  std::map<MainMenuHeaderButton, engine::Ref<ui::MenuHeaderButtonHandler>> m_Buttons;
};

// What the menus' header bar uses of the rest of the game; its options
// menu gets its part through the layout.
struct MainMenuHeaderServices : ui::kit::Services<MainMenuHeaderServices> {
  // The popups its buttons close or open.
  ui::PopupsManager* m_Popups = nullptr;
  // The sections its buttons open, the refusal banner and the shell's own
  // tasks, while the menus are loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // What the layout hands on to the options menu and the profile panel.
  MenusOptionsServices m_Options;
  ProfileOverviewServices m_Profile;
  // What the layout hands on to the options' and the collection's badges.
  ToDoServices m_Badges;
};

class MainMenuHeaderManager : public MenusHeaderManager,
                              public MainMenuHeader,
                              public MainMenuHeaderRefs,
                              public MainMenuHeaderServices {
 public:
  using HeaderButton = MainMenuHeaderButton;

  explicit MainMenuHeaderManager(const MainMenuHeaderServices& services = {});

  void Setup(const std::string& title, const std::string& subtitle) override;
  void ShowCurrencies(bool show);
  void RefreshMenuButtons();
  // The title of a titled section (collection, store, events, guild,
  // profile); home shows the top strip and keeps the title.
  void RefreshSection(SECTIONS section);
  void SetHeaderButtonSelected(HeaderButton button, bool selected);
  void UnselectAllHeaderButtons();
  void CloseMenusOptions();
  void ReturnToMainMenu() override;
  static bool CanOpenCollection();
  static bool CanOpenShop();
  static bool CanOpenEvents();

  // What the shell shows and hides of the header.
  void ShowTop(bool shown);
  void SetOptionsButtonShown(bool shown);
  void SetProfileOverviewShown(bool shown);
  bool IsTitleShown() const;

  // MainMenuHeader
  void UpdateUsername() override { UpdateUsernameOf(nullptr); }
  void UpdateAvatar() override { UpdateProfile(nullptr); }
  ProfileOverview* GetProfileOverview() const override;

  // The buttons' calls.
  void OnHomeButtonClicked();
  void OnBackClicked() { ReturnToMainMenu(); }
  void OnCollectionButtonClicked();
  void OnStoreButtonClicked();
  void OnEventButtonClicked();
  void OnGuildButtonClicked();
  void OnBattlepassButtonClicked();
  void OnNewsButtonClicked();
  // The store shortcuts: each runs its task on the menu shell.
  void OnECButtonClicked();
  void OnRunesButtonClicked();
  // Refused before the tutorial's end and during the menus tutorial; else
  // the hero details are left first, then the store opens on its tab.
  engine::Task OnECButtonClickedCoroutine();
  engine::Task OnRunesButtonClickedCoroutine();

 private:
  // The shell while the menus are loaded; null otherwise.
  MenusShellLinks* Shell() const;
  void RegisterCalls();
  // What both shortcuts do before their store opens; `mayOpen` tells
  // whether it may.
  engine::Task LeaveForStore(bool& mayOpen);
};

}  // namespace menus
