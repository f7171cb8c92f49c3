/*
 * Carries out the shell's section changes from the options registered for each section. SetSection
 * either hands over to a registered opener or starts OpenSection, which loads, switches and then
 * sets up the screen. SetCurrentSection makes the switch itself, and may refuse it, so callers
 * compare the shell's current section afterwards. OnGoBack closes the present screen, runs its
 * leave step and enters SetSection again with the destination. The current and previous section,
 * the objects, the screens and the sub-view all live in the shell, so the order in which they are
 * written matters to whatever reads them in between.
 */
#include "menus/frame/section_navigator.h"

#include <algorithm>
#include <string>

#include "content/memory/memory_manager.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/frame/menus_manager.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/links/section_screen.h"
#include "menus/playmodes/training_grounds_view.h"
#include "menus/section_registry.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "ui/popups/popup_rate_us_handler.h"
#include "ui/popups/popups_manager.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace menus {

namespace {

constexpr const char* kChannel = "menus";

// A section's enum value is its slot in the shell's object and screen arrays, so the enum and
// those arrays must stay in step.
std::size_t Index(SECTIONS section) { return static_cast<std::size_t>(section); }

std::string Name(SECTIONS section) { return std::string(SectionName(section)); }

void SendScreenEvent(net::TrackingService::TrackingEvent event) {
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) tracking->SendTrackingEvent(event);
}

// The player's pending rate-us text shows its popup, once.
void ShowPendingRateUs(ui::PopupsManager* popups) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || !player->m_RateUsPopupDescription) return;
  // The text is copied out before the reset empties it. The reset comes ahead of the popups check,
  // so the text is used up even when there is no manager to show it.
  const std::string text = *player->m_RateUsPopupDescription;
  player->m_RateUsPopupDescription.reset();
  if (popups != nullptr) popups->Show<ui::PopupRateUsHandler>(ui::PopupKind::RATE_US, text);
}

}  // namespace

void SectionNavigator::SetCurrentSection(SECTIONS section) {
  engine::Engine& engine = m_Shell.GetEngine();
  const SECTIONS from = m_Shell.m_CurrentSection;
  // A section that failed to load is not opened: the player stays where
  // they are (home is shown even without its screen).
  if (section != SECTIONS::HOME && m_Shell.m_SectionObjects[Index(section)].Get() == nullptr) {
    engine.GetJournal().Warning(kChannel, "section " + Name(section) + " is not loaded");
    return;
  }
  // The options are those of the section being left, and this runs after the refusal above, so a
  // switch that is turned down keeps the pictures.
  if (RegisteredOptions(engine, from).raidEntryAssets) {
    if (MemoryManager* memory = ui::kit::Seated(m_Services.m_Memory)) memory->OnRaidEntryUnload();
  }
  MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get();
  if (header != nullptr) {
    const SectionConfig* config = m_Shell.ConfigOf(section);
    // A section without a configuration counts as having no header top.
    header->ShowTop(config != nullptr && config->m_HasHeader);
  }
  m_Shell.m_PreviousSection = from;
  // The shell's current section is still the old one here, so this applies the old section's bar.
  // If the new section's bar is Kept, the call after the assignment changes nothing and this state
  // is what remains.
  ShowMenusHeader();
  if (const auto& event = RegisteredOptions(engine, section).screenEvent) SendScreenEvent(*event);
  if (section == SECTIONS::HOME) ShowPendingRateUs(ui::kit::Seated(m_Services.m_Popups));
  if (header != nullptr) header->RefreshSection(section);
  m_Shell.m_CurrentSection = section;
  ShowMenusHeader();
  // Slot 0 is passed over. The other objects are switched on or off by comparison with the new
  // section, so at most one of them ends up active, and empty slots are skipped.
  for (std::size_t i = 1; i < m_Shell.m_SectionObjects.size(); ++i) {
    if (engine::Object* object = m_Shell.m_SectionObjects[i].Get()) object->SetActive(i == Index(section));
  }
  m_Shell.Handle3DHeroesVisualization(false, false);
  // The sub-view is hidden but its reference stays set, which is why IsHomeSection and OnGoBack
  // also test ActiveSelf.
  if (engine::Object* sub = m_Shell.m_CurrentSubsectionGO.Get()) sub->SetActive(false);
  if (ui::InvalidActionMessageHandler* banner = m_Shell.m_InvalidActionMessage.Get()) banner->StopShowing();
  LogSection(from, section);
}

void SectionNavigator::LogSection(SECTIONS from, SECTIONS to) {
  const MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get();
  const std::string title = header != nullptr && header->IsTitleShown() ? header->Title() : std::string();
  m_Shell.GetEngine().GetJournal().Info(kChannel, "section " + Name(to), {{"from", Name(from)}, {"title", title}});
}

void SectionNavigator::ShowMenusHeader() {
  MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get();
  if (header == nullptr) return;
  switch (RegisteredOptions(m_Shell.GetEngine(), m_Shell.m_CurrentSection).headerBar) {
    case SectionHeaderBar::Shown:
      header->GetObject().SetActive(true);
      break;
    case SectionHeaderBar::Hidden:
      header->GetObject().SetActive(false);
      break;
    case SectionHeaderBar::Kept:
      break;
  }
}

void SectionNavigator::SetSection(SECTIONS section) {
  // An opener replaces the whole default path, including the load on demand and the screen's
  // Setup. It may start a task of its own, so the section need not have changed when this returns.
  if (const SectionAction& opener = RegisteredOptions(m_Shell.GetEngine(), section).open) {
    opener(m_Shell);
    return;
  }
  engine::StartTask(m_Shell, OpenSection(section));
}

engine::Task SectionNavigator::OpenSection(SECTIONS section) {
  // A section without a configuration is treated as already loaded and goes straight to the
  // switch, which still checks for its object.
  if (const SectionConfig* config = m_Shell.ConfigOf(section); config != nullptr && config->m_LoadOnDemand) {
    co_await m_Shell.LoadOnDemandSectionTask(section);
    // A load that brought nothing in ends the task here, leaving the player in the present
    // section.
    if (!m_Shell.IsOnDemandLoaded(section)) co_return;
  }
  m_Shell.SetCurrentSection(section);
  // SetCurrentSection reports a refusal only by leaving the current section as it was. Without
  // this check, Setup would run on a screen that is not being shown.
  if (m_Shell.m_CurrentSection != section) co_return;
  if (SectionScreen* screen = ScreenOf(section)) screen->Setup();
}

SectionScreen* SectionNavigator::ScreenOf(SECTIONS section) const {
  return m_Shell.m_SectionScreens[Index(section)].Get();
}

bool SectionNavigator::CloseScreen(SECTIONS section) const {
  // The battle pass section is the frame behind its screen, a popup above
  // the sections, which closes in its place.
  if (section == SECTIONS::BATTLEPASS) {
    BattlePassScreenLinks* battlePass = m_Shell.m_BattlepassManager.Get();
    // With no battle pass screen registered there is nothing to wait for, so the section counts as
    // closed, as it does for a null screen below.
    return battlePass == nullptr || battlePass->CloseBattlepass();
  }
  SectionScreen* screen = ScreenOf(section);
  return screen == nullptr || screen->Close();
}

void SectionNavigator::ShowTolkIdPopupOnce() {
  engine::Engine& engine = m_Shell.GetEngine();
  engine::Prefs& prefs = engine.GetPrefs();
  if (prefs.GetInt("Show_TolkID_Popup") != 1) return;
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Services.m_Popups)) popups->ShowTolkIdRewardPopup();
  // Cleared whether or not a popups manager was there to show the reward, so the request is
  // dropped after one attempt.
  prefs.SetInt("Show_TolkID_Popup", 0);
}

bool SectionNavigator::IsHomeSection() const {
  const engine::Object* sub = m_Shell.m_CurrentSubsectionGO.Get();
  // Home with its sub-view open does not count as home. A sub-view reference that is set but
  // inactive does.
  return m_Shell.m_CurrentSection == SECTIONS::HOME && (sub == nullptr || !sub->ActiveSelf());
}

void SectionNavigator::OpenTrainingGrounds() {
  engine::Object* home = m_Shell.m_SectionObjects[Index(SECTIONS::HOME)].Get();
  if (m_Shell.m_CurrentSection != SECTIONS::HOME || home == nullptr) return;
  engine::Object* view = home->FindChild(TrainingGroundsViewControls::kView);
  if (view == nullptr) return;
  // Recorded so that OnGoBack can close the view before leaving home, and SetCurrentSection can
  // hide it on a switch.
  m_Shell.m_CurrentSubsectionGO = view;
  view->SetActive(true);
  m_Shell.GetEngine().GetJournal().Info(kChannel, "training grounds");
}

void SectionNavigator::OnGoBack() {
  engine::Journal& journal = m_Shell.GetEngine().GetJournal();
  const SECTIONS from = m_Shell.m_CurrentSection;
  // An open sub-view of the section (the home's training grounds) closes
  // first.
  if (engine::Object* sub = m_Shell.m_CurrentSubsectionGO.Get(); sub != nullptr && sub->ActiveSelf()) {
    sub->SetActive(false);
    journal.Info(kChannel, "back " + Name(from) + " closed " + sub->Name());
    // One back action closes the sub-view and nothing more; leaving the section takes a second
    // one.
    return;
  }
  const SectionBack& back = RegisteredOptions(m_Shell.GetEngine(), from).back;
  const bool leads = back.to != SECTIONS::UNDEFINED || !back.toPrevious.empty();
  // CloseScreen acts on the screen, so it is reached only once the section is known to lead
  // somewhere. A false result from it also keeps the player here.
  if (!leads || !CloseScreen(from)) {
    journal.Info(kChannel, "back " + Name(from) + " refused");
    return;
  }
  if (back.leave) back.leave(m_Shell);
  // Read after the leave step, so a section switch made there is taken into account.
  const SECTIONS previous = m_Shell.m_PreviousSection;
  const bool toPrevious = std::find(back.toPrevious.begin(), back.toPrevious.end(), previous) != back.toPrevious.end();
  // For example, if toPrevious lists STORE and the player came from STORE, back returns to STORE;
  // coming from HOME, it goes to back.to instead.
  m_Shell.SetSection(toPrevious ? previous : back.to);
  if (!toPrevious && back.tolkIdReward) ShowTolkIdPopupOnce();
  // The destination is read at once. When SetSection has started a task that is still loading,
  // this can still name the section being left.
  journal.Info(kChannel, "back " + Name(from) + " -> " + Name(m_Shell.m_CurrentSection));
}

}  // namespace menus
