// `PopupFindMatchHandler`: the popup shown while the player waits in a
// matchmaking queue (ranked, tournament, or a friendly match waiting for a
// friend's code). It shows the player's avatar, trophies, last arena and a
// random tip, and counts the seconds of waiting, calling the caller's
// periodic callback every `m_CallbackPeriod` seconds. Its close button runs
// the caller's cancel routine; the popups manager never closes it; the
// match manager closes it with `HardClosePopup` or, once the matchmaker
// stopped the queue on its own or failed, marks it `m_ServerStopOrder` and
// the player closes it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/slots/slot.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/matchmaking/search_popups.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class AddressableManager;
class MenusNavigation;

namespace net {
class ServerDataManager;
}  // namespace net

namespace platform {
class Clipboard;
}  // namespace platform

namespace shell {
class UiNotifications;
}  // namespace shell

namespace fight {

class HeroPicker;

// What the popup uses of the rest of the game, handed in by its
// registration (`RegisterResultPopups`).
struct PopupFindMatchServices : ui::kit::Services<PopupFindMatchServices> {
  // The server configuration: the queue's time limit.
  ui::kit::Source<net::ServerDataManager> m_ServerData;
  // The menus' navigation: the last arena, whose background shows.
  Slot<MenusNavigation>* m_Navigation = nullptr;
  // The definitions' tips, one shown while the search runs.
  ui::kit::Source<const AddressableManager> m_Definitions;
  // The pre-match hero selection, whose play button comes back when the
  // matchmaker stopped the search.
  Slot<HeroPicker>* m_HeroPicker = nullptr;
  // The clipboard the friendly match's code is copied to, and the
  // notification that says so.
  ui::kit::Source<platform::Clipboard> m_Clipboard;
  ui::kit::Source<shell::UiNotifications> m_Notifications;
};

struct FindMatchControls {
  static constexpr const char* kBackground = "SearchBackground";
  static constexpr const char* kTitle = "SearchTitle";
  static constexpr const char* kTime = "SearchTime";
  static constexpr const char* kTip = "SearchTip";
  static constexpr const char* kAvatar = "SearchAvatar";
  static constexpr const char* kElo = "SearchElo";
  static constexpr const char* kButtons = "SearchButtons";
  static constexpr const char* kCopy = "SearchCopy";
  static constexpr const char* kCancel = "SearchCancel";
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PopupFindMatchRefs : ui::kit::Refs<PopupFindMatchRefs> {
  engine::Ref<engine::Image> m_ImageBackgound;
  engine::Ref<engine::Label> m_SearchingMatchText;
  engine::Ref<engine::Label> m_SearchingTimeText;
  engine::Ref<engine::Object> m_ButtonContainer;
  engine::Ref<engine::Object> m_ButtonCopy;
  engine::Ref<engine::Object> m_ButtonCancel;
  engine::Ref<engine::Label> m_TipText;
  engine::Ref<engine::Image> m_AvatarImage;
  engine::Ref<engine::Label> m_EloText;
};

class PopupFindMatchHandler : public MatchSearchPopup, public PopupFindMatchRefs, public PopupFindMatchServices {
 public:
  static constexpr const char* kChannel = "fight.results";

  explicit PopupFindMatchHandler(const PopupFindMatchServices& services = {});

  void Setup(MatchSearchType matchType, CancelRoutine cancelRoutine, int callbackPeriod,
             std::function<void()> periodicCallback, std::optional<std::string> code) override;
  void StopByServer() override { m_ServerStopOrder = true; }
  void StopByFailure(BackendResponseCode code) override {
    m_ServerStopOrder = true;
    m_StopFailure = code;
  }
  void SetupBase();
  void SetTimerText(const std::string& prefix, float seconds);
  // Refuses the popups manager's closes and repeated requests; a requested
  // close starts the cancel unless the matchmaker stopped the search.
  bool ClosePopup(bool fromRegistry, bool requested) override;
  void CloseButton();
  engine::Task ClickCancel();
  void HardClosePopup() override;
  // The close button comes back with the refused cancel, so the player is
  // not left without a way out.
  void CancelRefused() override;
  void CopyToClipboard();

  ui::PopupTexts ShownTexts() const override;

  MatchSearchType m_MatchType = MatchSearchType::PVP;
  bool m_ServerStopOrder = false;
  // Why the search was stopped when the matchmaker failed; none when the
  // backend ended the queue.
  std::optional<BackendResponseCode> m_StopFailure;
  std::string m_Code;
  std::function<void()> m_PeriodicCallback;
  CancelRoutine m_CancelRoutine;
  std::string m_TimerPrefix;
  bool m_Closing = false;
  bool m_CancelStarted = false;
  int m_SecondsElapsed = 0;
  int m_CallbackPeriod = 0;
  bool m_Cancelling = false;
  bool m_NoPeriodicCallback = false;
  engine::TaskHandle m_TimerTask;

 private:
  engine::Task Timer();
  // The end of a stopped search: its text and journal line.
  void ShowStop();
};

// The popup's layout (registered for SEARCHING_MATCH).
void BuildFindMatchLayout(engine::Object& root, const PopupFindMatchServices& services);

}  // namespace fight
