/*
 * Drives one tile's colours, tournament or raid state, countdown and click. Setup has to run after
 * the layout has set the mode and the refs, since it paints the background and picks the event or
 * raid branch from them; OnUpdate then keeps the countdown text current. Pointer clicks and the
 * registered ClickSlot call meet in Click, which first checks input, the tile's own flag and the
 * tutorial, then opens a section or popup or shows a refusal. The tournament is looked up anew
 * each time instead of being kept in the tile.
 */
#include "menus/playmodes/playmode_slot.h"

#include <algorithm>
#include <string>

#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/slots/server_data_view.h"
#include "core/text/text_id.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/modes/mode_popups.h"
#include "menus/badges/todo_handler.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/tile_colours.h"
#include "menus/playmodes/end_event_time.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "ui/kit/controls.h"
#include "ui/popups/popup_confirmation_options.h"
#include "ui/popups/popup_setup.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

// Null replaces the desaturating material when the image is not to be grey, so one call serves
// both directions.
void Grey(const engine::Ref<engine::Image>& ref, bool grey) {
  if (engine::Image* image = ref.Get()) image->SetMaterial(grey ? GameUtils::GetDesaturateMaterial() : nullptr);
}

// UTC milliseconds, the unit that the tournament's dates and GetEndEventTime work in.
std::int64_t NowMs(engine::Engine& engine) { return engine.GetClock().UtcNowMs(); }

// The weekly raid of the server configuration; null when none is named or
// loaded.
const RaidDef* WeeklyRaid(const ServerDataView* server) {
  if (server == nullptr) return nullptr;
  const std::string id = server->GetWeeklyRaidId();
  for (const RaidDef* raid : GameUtils::GameData().GetAllRaids()) {
    if (raid != nullptr && raid->m_Id == id) return raid;
  }
  return nullptr;
}

// With 12 minutes left the result is the translated text followed by ": 12m ".
std::string Countdown(const char* textId, std::int64_t remainingMs) {
  return GameUtils::GetTranslation(textId) + ": " + GetEndEventTime(remainingMs);
}

}  // namespace

// Registering in the constructor means the names exist before the layout creates the buttons that
// refer to them.
PlaymodeSlot::PlaymodeSlot(const PlaymodeSlotServices& services) : PlaymodeSlotServices(services) { RegisterCalls(); }

void PlaymodeSlot::RegisterCalls() {
  // Buttons refer to these calls by string, so a name changed here must be changed in the layout
  // too.
  RegisterCall("ClickSlot", &PlaymodeSlot::ClickSlot);
  RegisterCall("OnInfoButtonClicked", &PlaymodeSlot::OnInfoButtonClicked);
  RegisterCall("OnRankingButtonClicked", &PlaymodeSlot::OnRankingButtonClicked);
}

void PlaymodeSlot::Setup() {
  GetObject().SetActive(true);
  // The three colours start as Color::Clear(), so they must be set before the background is
  // painted and before MakeSelected or MakeHovered uses them.
  m_NormalColor = kTileIdleColour;
  m_SelectedColor = kTileSelectedColour;
  m_HoveredColor = kTileHoveredColour;
  if (engine::Image* background = m_ImageBackground.Get()) background->SetColor(m_NormalColor);
  if (m_Playmode == PlayMode::EVENT) SetTournamentSlot();
  if (m_Playmode == PlayMode::RAIDS) SetRaidSlot();
}

void PlaymodeSlot::MakeSelected(bool selected) {
  if (engine::Image* background = m_ImageBackground.Get())
    background->SetColor(selected ? m_SelectedColor : m_NormalColor);
  // MakeHovered reads this flag, so hovering cannot repaint a selected tile until it is
  // deselected.
  m_IsSelected = selected;
}

void PlaymodeSlot::MakeHovered(bool hovered) {
  if (m_IsSelected) return;
  if (engine::Image* background = m_ImageBackground.Get())
    background->SetColor(hovered ? m_HoveredColor : m_NormalColor);
}

void PlaymodeSlot::SetTournamentSlot() {
  const Model::Tournament* tournament = GameUtils::GetCurrentTournament();
  const std::int64_t now = NowMs(GetEngine());
  const bool none = tournament == nullptr;
  // Without a tournament both flags are false: picture and banner go grey and the three parts
  // below are hidden.
  const bool running = !none && tournament->IsRunning(now);
  const bool started = !none && tournament->HasStarted(now);
  Grey(m_Image, !running);
  Grey(m_TitleBanner, !running);
  // Started but not running means ended, the one state of an existing tournament in which the
  // countdown is hidden.
  ui::kit::SetShown(m_TimeLeftContainer, !none && (running || !started));
  // While the tournament runs, the button needs a tournament player; without one, a click on the
  // tile itself leads to the information or to the registration warning.
  ui::kit::SetShown(m_InfoButton, !none && (!started || (running && GameUtils::GetTournamentPlayer() != nullptr)));
  ui::kit::SetShown(m_RankingButton, !none && started);
}

void PlaymodeSlot::SetRaidSlot() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Tickets outside 0 to 7 are taken as the nearest bound.
  const int tickets = player != nullptr ? std::clamp(player->m_RaidTickets, 0, kRaidTickets) : kRaidTickets;
  // With 5 tickets, 7 - 5 = 2, so marks 0 and 1 are shown. A missing player counts as having all
  // tickets and shows none, and the size check keeps a tile laid out without marks in range.
  for (int i = 0; i < kRaidTickets - tickets && static_cast<std::size_t>(i) < m_Tickets.size(); ++i) {
    ui::kit::SetShown(m_Tickets[static_cast<std::size_t>(i)], true);
  }
  const RaidDef* raid = WeeklyRaid(ui::kit::Seated(m_ServerData));
  // When no raid matches or the raid has no image, the picture keeps the sprite it already has.
  if (engine::Image* image = m_Image.Get(); image != nullptr && raid != nullptr && raid->m_Image) {
    image->SetSprite(raid->m_Image);
  }
}

// Another button than the left one still closes the header's options and is tracked, but opens
// nothing.
void PlaymodeSlot::OnPointerClick(engine::PointerEvent& event) { Click(event.button == engine::PointerButton::Left); }
void PlaymodeSlot::OnPointerEnter(engine::PointerEvent& /*event*/) { MakeHovered(true); }
void PlaymodeSlot::OnPointerExit(engine::PointerEvent& /*event*/) { MakeHovered(false); }
void PlaymodeSlot::ClickSlot() { Click(true); }

void PlaymodeSlot::Click(bool primary) {
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  const bool tutorial = shell != nullptr && shell->IsTutorialRunning();
  // A click stopped here leaves no trace: no banner, no section and no tracking event. During the
  // menus tutorial only the arena tile gets further.
  if (!GameUtils::CanProcessInput() || !m_Interactable || (tutorial && m_Playmode != PlayMode::ARENA)) return;
  if (shell != nullptr) {
    if (MainMenuHeaderManager* header = shell->HeaderBar()) header->CloseMenusOptions();
  }
  // Stays UNDEFINED for modes other than EVENT and RAIDS, and the tracking event at the end is
  // sent with it all the same.
  Raid::SimulationType mode = Raid::SimulationType::UNDEFINED;
  if (primary && m_Playmode == PlayMode::EVENT) {
    const Model::Tournament* tournament = GameUtils::GetCurrentTournament();
    const std::int64_t now = NowMs(GetEngine());
    ui::PopupsManager* popups = m_Popups;
    // The order of the cases matters: the later ones use the tournament and rely on null having
    // been ruled out first, and the joining cases rely on it running.
    if (tournament == nullptr) {
      if (shell != nullptr) shell->ShowRefusal("POPUPS/TID_NO_CURRENT_TOURNAMENT");
    } else if (!tournament->IsRunning(now)) {
      if (shell != nullptr) {
        shell->ShowRefusal(tournament->HasStarted(now) ? "POPUPS/TID_TOURNAMENT_ENDED"
                                                       : "POPUPS/TID_TOURNAMENT_NOT_STARTED");
      }
    } else if (GameUtils::GetTournamentPlayer() != nullptr) {
      if (shell != nullptr) shell->SetCharacterSelectionSection(PlayMode::EVENT);
    } else if (const Model::PlayerData* player = GameUtils::GetPlayerData();
               !tournament->m_TolkIdRequired || (player != nullptr && player->IsTolk())) {
      // Reached when the tournament requires no ID or the player passes IsTolk(); a missing player
      // gets here only in the first case.
      OnInfoButtonClicked();
    } else if (popups != nullptr) {
      ui::PopupConfirmationOptions options;
      options.title = GameUtils::TextId{"POPUPS/TID_ATTENTION"};
      options.text = GameUtils::TextId{"POPUPS/TID_NEED_TO_REGISTER_Tolk_ID"};
      options.confirmText = GameUtils::TextId{"LOGIN/TID_REGISTER"};
      // The callbacks run later, when the player answers, so they reach the manager through
      // WhileAlive instead of capturing its pointer.
      options.onConfirm =
          engine::WhileAlive(*popups, [](ui::PopupsManager& p) { p.ShowPopup(ui::PopupKind::ACCOUNT); });
      options.cancelText = GameUtils::TextId{"MISC/TID_BUTTON_CANCEL"};
      options.onCancel = engine::WhileAlive(*popups, [](ui::PopupsManager& p) { p.CloseLastShownPopup(); });
      popups->ShowPopupConfirmation(std::move(options));
    }
    // Runs after each primary click on the event tile that passed the checks, even one that ended
    // in a refusal.
    ToDoHandler::Refresh(ToDoType::TOURNAMENT);
    mode = Raid::SimulationType::TOURNAMENT;
  } else if (primary && m_Playmode == PlayMode::RAIDS) {
    // Opening the raid section is a task, so the tracking event below does not wait for the
    // section to be shown.
    if (shell != nullptr) engine::StartTask(*this, shell->SetRaidEntrySection());
    mode = Raid::SimulationType::RAID_PVE;
  } else if (primary && m_Playmode == PlayMode::TRAINING) {
    if (shell != nullptr) shell->OpenTrainingGrounds();
  }
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) tracking->SendScreenGameModeEvent(mode);
}

// Serves the information button and also Click, for a running tournament the player has not joined
// but may.
void PlaymodeSlot::OnInfoButtonClicked() { fight::ShowPopupEventInfo(m_Popups, GameUtils::GetCurrentTournament()); }

void PlaymodeSlot::OnRankingButtonClicked() {
  // The tournament's ranking popup, shown and set up by its kind.
  if (ui::PopupsManager* popups = m_Popups)
    popups->ShowAs<ui::PlainPopupSetup>(ui::PopupsManager::ShowForm::Plain, ui::PopupKind::RANKING_TOURNAMENT);
}

void PlaymodeSlot::OnUpdate() {
  engine::Label* text = m_TextTimeLeft.Get();
  if (text == nullptr) return;
  const std::int64_t now = NowMs(GetEngine());
  if (m_Playmode == PlayMode::RAIDS) {
    text->SetText(Countdown("MISC/TID_ENDS_IN", TolkDate::GetNextMondayEpochMs() - now));
  } else if (m_Playmode == PlayMode::EVENT) {
    const Model::Tournament* tournament = GameUtils::GetCurrentTournament();
    // The last text stays when there is no tournament, and likewise after its end;
    // SetTournamentSlot hides the container in both states when it runs.
    if (tournament == nullptr) return;
    if (tournament->IsRunning(now)) {
      text->SetText(Countdown("MISC/TID_ENDS_IN", tournament->m_EndDate - now));
    } else if (!tournament->HasStarted(now)) {
      text->SetText(Countdown("MISC/TID_STARTS_IN", tournament->m_StartDate - now));
    }
  }
}

}  // namespace menus
