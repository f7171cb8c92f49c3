/*
 * Turns presses on the main menu's header bar into section changes, popups and refusal banners,
 * and keeps its buttons, titles and counters in step. A press arrives through a call registered by
 * name, is checked against the player's progress where the section has a lock, and then asks the
 * menu shell for a section or shows a lock message. Titled sections go through RefreshSection to
 * Setup, which picks the phone layout, refreshes the locks and hands the labels to the base class.
 * CloseMenusOptions has to run before the section changes, because it reads the section being
 * left.
 */
#include "menus/header/main_menu_header_manager.h"

#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/navigation.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "menus/header/profile_overview_handler.h"
#include "menus/links/menus_shell_links.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/menu_header_button_handler.h"
#include "ui/toolkit/currency/currency_controller.h"

namespace menus {

namespace {

void Refuse(MenusShellLinks* shell, const std::string& textId) {
  if (shell != nullptr) shell->ShowRefusal(textId);
}

}  // namespace

namespace {

// The bar's own header part asks the shell it is handed.
MenusHeaderManagerServices HeaderPart(const MainMenuHeaderServices& services) {
  // Built from the constructor's argument because the MenusHeaderManager base is initialised
  // before the MainMenuHeaderServices base, so m_Shell cannot be read yet. Both bases end up
  // pointing at the same slot.
  MenusHeaderManagerServices part;
  part.m_MenusShell = services.m_Shell;
  return part;
}

}  // namespace

MainMenuHeaderManager::MainMenuHeaderManager(const MainMenuHeaderServices& services)
    : MenusHeaderManager(HeaderPart(services)), MainMenuHeaderServices(services) {
  RegisterCalls();
}

MenusShellLinks* MainMenuHeaderManager::Shell() const { return ui::kit::Seated(m_Shell); }

void MainMenuHeaderManager::RegisterCalls() {
  // The strings are separate from the method names, so renaming a method does not rename its call;
  // a layout that names a call must spell it the same way. ToggleSettings is inherited from the
  // base class.
  RegisterCall("OnHomeButtonClicked", &MainMenuHeaderManager::OnHomeButtonClicked);
  RegisterCall("OnBackClicked", &MainMenuHeaderManager::OnBackClicked);
  RegisterCall("OnCollectionButtonClicked", &MainMenuHeaderManager::OnCollectionButtonClicked);
  RegisterCall("OnStoreButtonClicked", &MainMenuHeaderManager::OnStoreButtonClicked);
  RegisterCall("OnEventButtonClicked", &MainMenuHeaderManager::OnEventButtonClicked);
  RegisterCall("OnGuildButtonClicked", &MainMenuHeaderManager::OnGuildButtonClicked);
  RegisterCall("OnBattlepassButtonClicked", &MainMenuHeaderManager::OnBattlepassButtonClicked);
  RegisterCall("OnNewsButtonClicked", &MainMenuHeaderManager::OnNewsButtonClicked);
  RegisterCall("OnECButtonClicked", &MainMenuHeaderManager::OnECButtonClicked);
  RegisterCall("OnRunesButtonClicked", &MainMenuHeaderManager::OnRunesButtonClicked);
  RegisterCall("ToggleSettings", &MainMenuHeaderManager::ToggleSettings);
}

void MainMenuHeaderManager::Setup(const std::string& title, const std::string& subtitle) {
  // On phones an empty title means home: the player data and its background show and the label
  // section is hidden. Setup("Heroes", "") swaps them the other way. Desktops skip this and keep
  // their containers as they are.
  if (GameUtils::IsMobile()) {
    const bool home = title.empty();
    ui::kit::SetShown(m_ContainerButtons, true);
    ui::kit::SetShown(m_ContainerPlayerData, home);
    ui::kit::SetShown(m_ContainerLabelSection, !home);
    ui::kit::SetShown(m_BackgroundLeft, home);
    ui::kit::SetShown(m_BackgroundLeftSection, !home);
  }
  ShowCurrencies(true);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const MenusShellLinks* shell = Shell();
  // A null shell counts as no tutorial running, and a missing hero unlock becomes an empty string,
  // which passes the comparison. A changed user name or an already seen highlight is enough to
  // keep the hint from being turned on.
  if (player != nullptr && m_ContainerFreeNameChange.Get() != nullptr &&
      player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED && !player->HasPendingMenusTutorial() &&
      (shell == nullptr || !shell->IsTutorialRunning()) &&
      player->PeekPendingHeroUnlock().value_or("") != "hero_0003" &&
      !player->GetAccountFlag(Model::AccountFlag::USERNAME_CHANGED) &&
      GetEngine().GetPrefs().GetInt("ChangeNicknameHighlightSeen") == 0) {
    ui::kit::SetShown(m_ContainerFreeNameChange, true);
  }
  RefreshMenuButtons();
  MenusHeaderManager::Setup(title, subtitle);
}

void MainMenuHeaderManager::ShowCurrencies(bool show) {
  // Pointers, so that the loop visits the refs themselves; a counter the layout did not set is
  // skipped.
  for (const auto* counter : {&m_CurrencySoft, &m_CurrencyHard, &m_CurrencyArenaTickets}) {
    if (ui::CurrencyController* controller = counter->Get()) controller->GetObject().SetActive(show);
  }
  // Off whatever `show` says, so ShowCurrencies(true) hides this counter too.
  if (ui::CurrencyController* tolk = m_CurrencyTolk.Get()) tolk->GetObject().SetActive(false);
}

// Without player data the collection counts as locked, and so does the store, since CanOpenShop
// asks here.
bool MainMenuHeaderManager::CanOpenCollection() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr && player->IsTutorialCompleted();
}

bool MainMenuHeaderManager::CanOpenShop() { return CanOpenCollection(); }

bool MainMenuHeaderManager::CanOpenEvents() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Level 3 is refused and level 4 is the first let in.
  return player != nullptr && player->m_Level > 3;
}

void MainMenuHeaderManager::RefreshMenuButtons() {
  // Only these three buttons follow a progress rule; the others keep their state. This sets the
  // look: a locked button still takes presses, and its click handler makes the same check again to
  // refuse.
  const std::pair<HeaderButton, bool> rules[] = {{HeaderButton::COLLECTION, CanOpenCollection()},
                                                 {HeaderButton::STORE, CanOpenShop()},
                                                 {HeaderButton::EVENTS, CanOpenEvents()}};
  for (const auto& [key, available] : rules) {
    const auto it = m_Buttons.find(key);
    if (it == m_Buttons.end()) continue;
    if (ui::MenuHeaderButtonHandler* button = it->second.Get()) button->SetActive(available);
  }
}

void MainMenuHeaderManager::RefreshSection(SECTIONS section) {
  const char* textId = nullptr;
  switch (section) {
    case SECTIONS::HOME:
      // Returns before Setup, so the last section's title text stays in the label.
      ui::kit::SetShown(m_ContainerTop, true);
      return;
    case SECTIONS::COLLECTION:
      textId = "GAMEPLAY/TID_BUTTON_COLLECTION";
      break;
    case SECTIONS::STORE:
      textId = "MAIN_MENU/TID_BUTTON_STORE";
      break;
    case SECTIONS::GUILD:
      textId = "MAIN_MENU/TID_TEXT_GUILD";
      break;
    // The events are a titled section too: without a title of their own
    // they would show the one of the section before them.
    case SECTIONS::EVENTS:
      textId = "MAIN_MENU/TID_BUTTON_EVENTS";
      break;
    case SECTIONS::PROFILE:
      textId = "INFO/TID_PROFILE_TAG";
      break;
    default:
      return;
  }
  // The empty subtitle clears what the last section left there. Setup refreshes the locks,
  // counters and profile as well, not just the title.
  Setup(GameUtils::GetTranslation(textId), "");
}

void MainMenuHeaderManager::SetHeaderButtonSelected(HeaderButton button, bool selected) {
  // Clearing first leaves at most one button selected. It runs before the lookup, so selecting a
  // key the map lacks logs an error and leaves none selected; with `selected` false the other
  // buttons are untouched.
  if (selected) UnselectAllHeaderButtons();
  const auto it = m_Buttons.find(button);
  if (it == m_Buttons.end()) {
    GetEngine().GetJournal().Error("menus", "the header has no button " + std::to_string(static_cast<int>(button)));
    return;
  }
  if (ui::MenuHeaderButtonHandler* handler = it->second.Get()) handler->SetButtonSelected(selected);
}

void MainMenuHeaderManager::UnselectAllHeaderButtons() {
  for (auto& [key, ref] : m_Buttons) {
    if (ui::MenuHeaderButtonHandler* handler = ref.Get()) handler->SetButtonSelected(false);
  }
}

void MainMenuHeaderManager::CloseMenusOptions() {
  ShowOptions(false);
  const MenusShellLinks* shell = Shell();
  // The shell must still report the section being left, so call this before asking for a new one.
  // Leaving home also closes the last shown popup; leaving the store, for example, does not.
  if (shell != nullptr && shell->CurrentSection() == SECTIONS::HOME) {
    if (m_Popups != nullptr) m_Popups->CloseLastShownPopup();
  }
}

void MainMenuHeaderManager::ReturnToMainMenu() {
  MenusShellLinks* shell = Shell();
  // Already at home, or without a shell, nothing happens, so OnBackClicked has no effect there.
  if (shell == nullptr || shell->CurrentSection() == SECTIONS::HOME) return;
  shell->SetHomeSection(false);
  RefreshSection(SECTIONS::HOME);
}

void MainMenuHeaderManager::ShowTop(bool shown) { ui::kit::SetShown(m_ContainerTop, shown); }

void MainMenuHeaderManager::SetOptionsButtonShown(bool shown) { ui::kit::SetShown(m_MenusOptionsButton, shown); }

void MainMenuHeaderManager::SetProfileOverviewShown(bool shown) {
  if (ProfileOverviewHandler* overview = m_ProfileOverview.Get()) overview->GetObject().SetActive(shown);
}

bool MainMenuHeaderManager::IsTitleShown() const {
  // A layout without a label section is judged by the header alone; otherwise both have to be
  // active in the tree.
  const engine::Object* section = m_ContainerLabelSection.Get();
  return GetObject().ActiveInTree() && (section == nullptr || section->ActiveInTree());
}

ProfileOverview* MainMenuHeaderManager::GetProfileOverview() const { return m_ProfileOverview.Get(); }

void MainMenuHeaderManager::OnHomeButtonClicked() {
  ReturnToMainMenu();
  GameUtils::PlaySound(SoundId::BUTTON_1);
  ui::PopupsManager* popups = m_Popups;
  // The open popups close before the reward popup is asked for; in the other order it would be
  // closed along with them.
  if (popups != nullptr) popups->CloseAllPopups();
  engine::Prefs& prefs = GetEngine().GetPrefs();
  // A one-time request: 1 leads to the reward popup and is written back to 0, so the next home
  // press does not ask for it again.
  if (prefs.GetInt("Show_TolkID_Popup") == 1) {
    if (popups != nullptr) popups->ShowTolkIdRewardPopup();
    prefs.SetInt("Show_TolkID_Popup", 0);
  }
}

void MainMenuHeaderManager::OnCollectionButtonClicked() {
  // Refuses before the options close and before the sound, so a locked press leaves the options as
  // they are and plays nothing. The store's handler does both even when it refuses.
  if (!CanOpenCollection()) {
    Refuse(Shell(), TutorialLockTextId());
    return;
  }
  CloseMenusOptions();
  if (MenusShellLinks* shell = Shell()) shell->SetCollectionSection();
  RefreshSection(SECTIONS::COLLECTION);
  GameUtils::PlaySound(SoundId::BUTTON_1);
}

void MainMenuHeaderManager::OnStoreButtonClicked() {
  CloseMenusOptions();
  if (CanOpenShop()) {
    if (MenusShellLinks* shell = Shell()) shell->SetStoreSection(ShopTab::FEATURED);
    RefreshSection(SECTIONS::STORE);
  } else {
    Refuse(Shell(), TutorialLockTextId());
  }
  GameUtils::PlaySound(SoundId::BUTTON_1);
}

void MainMenuHeaderManager::OnEventButtonClicked() {
  CloseMenusOptions();
  if (CanOpenEvents()) {
    // SetEventsSection returns a task that the shell runs, so the section may change after this
    // handler has returned. The tracking event is sent only when the events may open.
    if (MenusShellLinks* shell = Shell()) shell->RunTask(shell->SetEventsSection());
    if (net::TrackingService* tracking = GameUtils::GetTrackingService()) {
      tracking->SendScreenGameModeEvent(Raid::SimulationType::RAID_PVE);
    }
  } else {
    Refuse(Shell(), "MAIN_MENU/TID_EVENTS_LOCKED");
  }
  GameUtils::PlaySound(SoundId::BUTTON_1);
}

void MainMenuHeaderManager::OnGuildButtonClicked() { Refuse(Shell(), "POPUPS/TID_AVAILABLE_SOON"); }

void MainMenuHeaderManager::OnBattlepassButtonClicked() {
  CloseMenusOptions();
  // Without an active battle pass the press ends here with no banner and no sound, though the
  // options have already closed.
  if (!GameUtils::HasActiveBattlepass()) return;
  if (CanOpenShop()) {
    if (MenusShellLinks* shell = Shell()) shell->SetBattlepassSection();
    GameUtils::PlaySound(SoundId::BUTTON_1);
  } else {
    Refuse(Shell(), TutorialLockTextId());
  }
}

void MainMenuHeaderManager::OnNewsButtonClicked() {
  if (m_Popups != nullptr) m_Popups->ShowPopup(ui::PopupKind::PATCH_NOTES, true);
}

void MainMenuHeaderManager::OnECButtonClicked() {
  // The shell runs the coroutine, so without a shell the task is not even created.
  if (MenusShellLinks* shell = Shell()) shell->RunTask(OnECButtonClickedCoroutine());
}

void MainMenuHeaderManager::OnRunesButtonClicked() {
  if (MenusShellLinks* shell = Shell()) shell->RunTask(OnRunesButtonClickedCoroutine());
}

engine::Task MainMenuHeaderManager::OnECButtonClickedCoroutine() {
  // Lives in this coroutine's frame, which stays alive while LeaveForStore is awaited, so the
  // reference it writes through remains valid. A refusal leaves it false.
  bool open = false;
  co_await LeaveForStore(open);
  if (open) GameUtils::OpenECStore();
}

engine::Task MainMenuHeaderManager::OnRunesButtonClickedCoroutine() {
  bool open = false;
  co_await LeaveForStore(open);
  if (open) GameUtils::OpenRuneStore();
}

engine::Task MainMenuHeaderManager::LeaveForStore(bool& mayOpen) {
  CloseMenusOptions();
  const MenusShellLinks* shell = Shell();
  // A missing shell does not count as a running tutorial; it is caught at the end, where mayOpen
  // stays false.
  if (!CanOpenShop() || (shell != nullptr && shell->IsTutorialRunning())) {
    Refuse(Shell(), TutorialLockTextId());
    co_return;
  }
  // The hero details close one back step per frame until another section
  // is current.
  while (MenusShellLinks* open = Shell()) {
    // The shell is fetched again on each pass because it may be gone after the wait. With details
    // two back steps deep, the loop goes back, waits a frame, does both once more, then finds
    // another section and breaks.
    if (open->CurrentSection() != SECTIONS::CHARACTER_DETAILS) break;
    open->OnGoBack();
    co_await engine::NextFrame();
  }
  // No shop item's purchase popup exists yet, so no purchase can be under
  // way here.
  mayOpen = Shell() != nullptr;
}

}  // namespace menus
