/*
 * Shows the waiting popup of a match search, counts its seconds and lets the player cancel. Setup
 * stores the caller's routines, restarts Timer and fills the texts; Timer then ticks once a
 * second, makes the periodic call and ends in ShowStop once m_ServerStopOrder is set. Pressing
 * cancel goes through ClosePopup to ClickCancel, which runs the caller's cancel routine but does
 * not close the window itself. CancelRefused returns to searching, and HardClosePopup closes
 * without asking. The flags m_Closing, m_CancelStarted and m_Cancelling keep these paths from
 * overlapping.
 */
#include "fight/results/popup_find_match_handler.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/defs/avatar_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/tips_system.h"
#include "core/errors/error_texts.h"
#include "core/slots/manager_slots.h"
#include "core/slots/menus_navigation.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "fight/matchmaking/match_launch.h"
#include "model/player/player_data.h"
#include "model/server/server_config_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "platform/web/clipboard.h"
#include "shell/root/ui_notifications.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popup_layouts.h"

namespace fight {

namespace {

using Type = PopupFindMatchHandler::MatchSearchType;

constexpr engine::Color kBackgroundColour{0.55f, 0.55f, 0.6f, 0.35f};

// "12", or "2.5" for a part of a second.
std::string Seconds(float seconds) {
  // A whole number is printed without a decimal point. The timer passes only whole seconds, so
  // this is its usual way out.
  if (seconds == std::floor(seconds)) return std::to_string(static_cast<long long>(seconds));
  // The conversion writes six decimals, "2.500000", and the zeros at the end are then cut to leave
  // "2.5".
  std::string text = std::to_string(seconds);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

// The queue's time limit in seconds, or 0 when there is no server manager or no configuration yet.
int QueueSeconds(const net::ServerDataManager* server) {
  const Model::ServerConfigData* config = server != nullptr ? server->GetServerConfigData() : nullptr;
  return config != nullptr ? config->m_QueuePVPTime : 0;
}

}  // namespace

PopupFindMatchHandler::PopupFindMatchHandler(const PopupFindMatchServices& services)
    : PopupFindMatchServices(services) {
  // The names registered here have to match the ones BuildFindMatchLayout gives its buttons, as a
  // press is passed on by name.
  RegisterCall(FindMatchControls::kCancel, &PopupFindMatchHandler::CloseButton);
  RegisterCall(FindMatchControls::kCopy, &PopupFindMatchHandler::CopyToClipboard);
}

// Prepares the popup for a new search, and can be called again on the same popup. The period is in
// seconds, and 0 turns the periodic call off.
void PopupFindMatchHandler::Setup(MatchSearchType matchType, CancelRoutine cancelRoutine, int callbackPeriod,
                                  std::function<void()> periodicCallback, std::optional<std::string> code) {
  m_MatchType = matchType;
  m_CancelRoutine = std::move(cancelRoutine);
  m_CallbackPeriod = callbackPeriod;
  m_NoPeriodicCallback = callbackPeriod == 0;
  m_PeriodicCallback = std::move(periodicCallback);
  m_SecondsElapsed = 0;
  // A cancelled or closed search leaves these flags set. If they stayed so, ClosePopup would turn
  // every call away and ClickCancel would return at once.
  m_Closing = false;
  m_CancelStarted = false;
  m_Cancelling = false;
  // Two timers running together would both raise m_SecondsElapsed, and the clock would go twice as
  // fast.
  if (m_TimerTask.IsRunning()) engine::StopTask(*this, m_TimerTask);
  GetObject().SetActive(true);
  m_TimerTask = engine::StartTask(*this, Timer());
  // Without a new code the earlier one is kept. This has to come before SetupBase, which builds
  // the friendly match text from m_Code.
  if (code) m_Code = std::move(*code);
  SetupBase();
}

// Fills everything that depends on the player and the kind of search. Each missing piece of data
// or unbound control is passed over, so the popup still opens with the rest.
void PopupFindMatchHandler::SetupBase() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr && player->m_AvatarId) {
    if (engine::Image* avatar = m_AvatarImage.Get()) {
      if (const AvatarDef* def = GameUtils::GameData().FindAvatarById(*player->m_AvatarId)) {
        avatar->SetSprite(def->m_Image);
      } else {
        GetEngine().GetJournal().Warning(kChannel, "no avatar definition", {{"avatar", *player->m_AvatarId}});
      }
    }
  }
  // Before the home screen has placed the player, the first arena.
  const MenusNavigation* menus = ui::kit::Seated(m_Navigation);
  const int arena = menus != nullptr ? menus->GetLastArena() : -1;
  const ProgressionRewardsDataSDef* road = GameUtils::GameData().GetProgressionRewardsData();
  if (road != nullptr && !road->m_Arenas.empty()) {
    // An arena outside the list falls back to the first: with 5 arenas, both -1 and 7 give index
    // 0. The list was found not to be empty above, so index 0 exists.
    const std::size_t index =
        arena >= 0 && arena < static_cast<int>(road->m_Arenas.size()) ? static_cast<std::size_t>(arena) : 0;
    if (engine::Image* background = m_ImageBackgound.Get()) background->SetSprite(road->m_Arenas[index].m_Background);
  }
  if (const AddressableManager* database = ui::kit::Seated(m_Definitions)) {
    if (const TipsSystem* tips = database->GetTipsSystem()) ui::kit::SetText(m_TipText, tips->GetRandomTip());
  }
  // Only a friendly match has a code to copy. The cancel button is shown again because an earlier
  // cancel may have hidden it.
  ui::kit::SetShown(m_ButtonCopy, m_MatchType == Type::FRIENDLY_MATCH);
  ui::kit::SetShown(m_ButtonCancel, true);
  // Ends in a line break, so the running seconds stand on a line of their own under the text.
  const std::string searching = GameUtils::GetTranslation("POPUPS/TID_SEARCHING_OPPONENT") + ":\n";
  switch (m_MatchType) {
    case Type::PVP:
      ui::kit::SetText(m_SearchingMatchText, GameUtils::GetTranslation("POPUPS/TID_TEXT_SEARCHING_PVP"));
      ui::kit::SetText(m_EloText, std::to_string(player != nullptr ? player->m_ELO : 0) + "<sprite name=trophy_icon>");
      m_TimerPrefix = searching;
      break;
    case Type::TOURNAMENT: {
      ui::kit::SetText(m_SearchingMatchText, GameUtils::GetTranslation("POPUPS/TID_TEXT_SEARCHING_TOURNAMENT"));
      const Model::TournamentPlayer* entrant = GameUtils::GetTournamentPlayer();
      ui::kit::SetText(m_EloText,
                       std::to_string(entrant != nullptr ? entrant->m_ELO : 0) + "<sprite name=trophy_event_icon>");
      m_TimerPrefix = searching;
      break;
    }
    case Type::FRIENDLY_MATCH:
      ui::kit::SetText(m_SearchingMatchText, GameUtils::GetTranslation("POPUPS/TID_VS_FRIENDS_TITLE"));
      // Cleared, since an earlier search on this popup may have left a trophy count here.
      ui::kit::SetText(m_EloText, "");
      // The code becomes part of the prefix because SetTimerText shows nothing but the prefix for
      // a friendly match.
      m_TimerPrefix = GameUtils::GetTranslation("POPUPS/TID_VS_FRIENDS_SEND_CODE") + " \n" +
                      GameUtils::GetTranslation("MISC/TID_CODE") + ": " + m_Code + "\n";
      break;
  }
  // Shows 0 seconds right away; the timer writes its first text only after a full second.
  SetTimerText(m_TimerPrefix, 0.0f);
}

void PopupFindMatchHandler::SetTimerText(const std::string& prefix, float seconds) {
  if (m_MatchType == Type::FRIENDLY_MATCH) {
    ui::kit::SetText(m_SearchingTimeText, prefix);
    return;
  }
  ui::kit::SetText(m_SearchingTimeText,
                   prefix + Seconds(seconds) + " " + GameUtils::GetTranslation("OPTIONS/TID_TEXT_SECONDS"));
}

engine::Task PopupFindMatchHandler::Timer() {
  float elapsed = 0.0f;
  // Skips the frame in which the search was started, whose time passed before it.
  co_await engine::NextFrame();
  while (true) {
    elapsed += GetEngine().GetTime().Delta();
    while (elapsed >= 1.0f) {
      ++m_SecondsElapsed;
      // With a period of 5 the call comes at 5, 10, 15 seconds and so on. The test for a period
      // above 0 must stand before the remainder, which is undefined for 0.
      if (m_PeriodicCallback && !m_NoPeriodicCallback && m_CallbackPeriod > 0 &&
          m_SecondsElapsed % m_CallbackPeriod == 0) {
        GetEngine().GetJournal().Info(kChannel, "search",
                                      {{"seconds", std::to_string(m_SecondsElapsed)}, {"poke", "true"}});
        m_PeriodicCallback();
      }
      // Looked at after the periodic call, so a stop order set during that call is shown in the
      // same tick. An order arriving between ticks waits for the next full second.
      if (m_ServerStopOrder) {
        ShowStop();
        // The task ends by itself here, so its handle is let go; the next Setup starts a new one.
        m_TimerTask = {};
        co_return;
      }
      // The clock keeps running while a cancel is under way, and only the text before the seconds
      // changes.
      SetTimerText(m_Cancelling ? GameUtils::GetTranslation("POPUPS/TID_CANCELLING") + "\n" : m_TimerPrefix,
                   static_cast<float>(m_SecondsElapsed));
      elapsed -= 1.0f;
    }
    co_await engine::NextFrame();
  }
}

// Replaces the clock with the reason the search ended. The window stays open until it is closed
// through ClosePopup.
void PopupFindMatchHandler::ShowStop() {
  std::vector<engine::JournalField> fields = {{"seconds", std::to_string(m_SecondsElapsed)}, {"stopped", "true"}};
  if (m_StopFailure) {
    // The server's failure, not the queue's limit, ended it: the player and
    // the journal say which.
    ui::kit::SetText(m_SearchingTimeText, GameUtils::GetTranslation("POPUPS/TID_MATCHMAKING_FAILED") + "\n" +
                                              GameUtils::GetErrorText(*m_StopFailure));
    fields.push_back({"failure", BackendResponseCodeName(*m_StopFailure)});
  } else {
    // A stop in the last 5 seconds before the limit, or later, counts as running out of time. With
    // a limit of 60, a stop at 55 reads as the time limit and one at 54 as a cancelled queue.
    const bool late =
        static_cast<double>(QueueSeconds(ui::kit::Seated(m_ServerData)) - 5) <= static_cast<double>(m_SecondsElapsed);
    ui::kit::SetText(m_SearchingTimeText, GameUtils::GetTranslation(late ? "INFO/TID_TIME_LIMIT_EXCEEDED"
                                                                         : "POPUPS/TID_PVP_QUEUE_CANCELLED"));
  }
  GetEngine().GetJournal().Info(kChannel, "search", std::move(fields));
}

// Returns true only when the window was really closed. Calls from the registry are refused, and so
// are calls made while a close or cancel is already under way.
bool PopupFindMatchHandler::ClosePopup(bool fromRegistry, bool requested) {
  if (fromRegistry || m_Closing) return false;
  m_Closing = true;
  // After a server stop there is no search left to cancel, so the window closes at once. The order
  // and its failure are cleared here, as Setup does not do it, and the play button is enabled
  // again.
  if (m_ServerStopOrder) {
    m_ServerStopOrder = false;
    m_StopFailure.reset();
    if (fight::HeroPicker* picker = ui::kit::Seated(m_HeroPicker)) picker->EnablePlayButton(true);
    ui::PopupHandler::ClosePopup(false, false);
    return true;
  }
  // The player's request only starts the cancel. The popup stays open and false is returned,
  // because the cancel routine has yet to finish.
  if (requested) {
    engine::StartTask(*this, ClickCancel());
    return false;
  }
  ui::PopupHandler::ClosePopup(false, false);
  return true;
}

void PopupFindMatchHandler::CloseButton() { ClosePopup(false, true); }

engine::Task PopupFindMatchHandler::ClickCancel() {
  // The mark stays set after the routine has ended, so one search is cancelled at most once unless
  // CancelRefused or a new Setup clears it.
  if (m_CancelStarted) co_return;
  // Both buttons go away while the cancel is pending; CancelRefused brings them back.
  ui::kit::SetShown(m_ButtonCopy, false);
  ui::kit::SetShown(m_ButtonCancel, false);
  m_Cancelling = true;
  m_CancelStarted = true;
  GetEngine().GetJournal().Info(kChannel, "search cancel pressed");
  if (m_CancelRoutine) {
    const engine::TaskHandle routine = engine::StartTask(*this, m_CancelRoutine());
    // The condition may refer to the local handle, since the coroutine's frame keeps it alive
    // across the wait.
    co_await engine::Until([&routine] { return routine.IsDone(); });
  }
  // Lets a later ClosePopup call through again; with the flag still set it would be turned away.
  m_Closing = false;
}

// Takes up the search again after a cancel that did not go through. Once the server has ordered a
// stop it does nothing, because there is no search to return to.
void PopupFindMatchHandler::CancelRefused() {
  if (m_ServerStopOrder) return;
  m_Cancelling = false;
  m_CancelStarted = false;
  m_Closing = false;
  ui::kit::SetShown(m_ButtonCancel, true);
  ui::kit::SetShown(m_ButtonCopy, m_MatchType == Type::FRIENDLY_MATCH);
}

// Closes at once, whatever the flags say, and without running the cancel routine.
void PopupFindMatchHandler::HardClosePopup() {
  m_Closing = true;
  ui::PopupHandler::ClosePopup(false, false);
}

void PopupFindMatchHandler::CopyToClipboard() {
  if (platform::Clipboard* clipboard = ui::kit::Seated(m_Clipboard)) clipboard->SetText(m_Code);
  if (shell::UiNotifications* notifications = ui::kit::Seated(m_Notifications)) {
    // The notice appears at the copy button, or at the zero position when that button is not
    // bound.
    const engine::Object* copy = m_ButtonCopy.Get();
    const engine::Vec3 at = copy != nullptr ? copy->GetTransform().Position() : engine::Vec3{};
    notifications->ShowNotification(GameUtils::GetTranslation("WEB3/TID_COPIED"), at, 200.0f, 0.5f, false, false,
                                    false);
  }
}

// Reads the texts back from the labels, so the answer is what stands on screen at that moment; an
// unbound label leaves its entry at the default.
ui::PopupTexts PopupFindMatchHandler::ShownTexts() const {
  ui::PopupTexts texts;
  if (const engine::Label* title = m_SearchingMatchText.Get()) texts.title = title->Text();
  if (const engine::Label* time = m_SearchingTimeText.Get()) texts.text = time->Text();
  return texts;
}

// Builds the window and binds each control to the handler's handles. The handler is added before
// the buttons, which need it as the receiver of their presses.
void BuildFindMatchLayout(engine::Object& root, const PopupFindMatchServices& services) {
  using C = FindMatchControls;
  namespace kit = ui::kit;
  ui::BuildPopupWindow(root);
  auto& h = root.Add<PopupFindMatchHandler>(services);
  h.m_PopupType = ui::PopupKind::SEARCHING_MATCH;
  engine::Image& background = kit::Image(root, C::kBackground, {0.0f, 0.0f}, {1000.0f, 640.0f});
  background.SetColor(kBackgroundColour);
  h.m_ImageBackgound = &background;
  // The title is only a starting text; SetupBase replaces it according to the kind of search. The
  // labels created empty below are filled there too.
  engine::Label& title = kit::Label(root, C::kTitle, "POPUPS/TID_TEXT_SEARCHING_PVP", {0.0f, 250.0f}, {900.0f, 80.0f});
  title.SetFontSize(44.0f);
  title.SetAlignment(engine::TextAlign::Center);
  h.m_SearchingMatchText = &title;
  h.m_AvatarImage = &kit::Image(root, C::kAvatar, {-330.0f, 100.0f}, {160.0f, 160.0f});
  engine::Label& elo = kit::Label(root, C::kElo, "", {-330.0f, -20.0f}, {260.0f, 60.0f});
  elo.SetAlignment(engine::TextAlign::Center);
  h.m_EloText = &elo;
  engine::Label& time = kit::Label(root, C::kTime, "", {120.0f, 80.0f}, {640.0f, 200.0f});
  time.SetAlignment(engine::TextAlign::Center);
  h.m_SearchingTimeText = &time;
  engine::Label& tip = kit::Label(root, C::kTip, "", {0.0f, -120.0f}, {900.0f, 90.0f});
  tip.SetAlignment(engine::TextAlign::Center);
  h.m_TipText = &tip;
  engine::Object& buttons = kit::Panel(root, C::kButtons, {0.0f, -240.0f}, {900.0f, 100.0f});
  h.m_ButtonContainer = &buttons;
  // The handle keeps the button's whole object, not the button component, because SetupBase and
  // ClickCancel show and hide it and CopyToClipboard reads its position.
  h.m_ButtonCopy =
      &kit::Button(buttons, C::kCopy, "MISC/TID_CODE", {-200.0f, 0.0f}, {300.0f, 90.0f}, h, C::kCopy).GetObject();
  h.m_ButtonCancel =
      &kit::Button(buttons, C::kCancel, "MISC/TID_BUTTON_CANCEL", {200.0f, 0.0f}, {300.0f, 90.0f}, h, C::kCancel)
           .GetObject();
}

}  // namespace fight
