// The phone log-in screen's layout: its controls' names, which the screen,
// its tests and the input scripts use, and the builder that puts the screen
// on the log-in scene's phone canvas.
#pragma once

namespace engine {
class Object;
}

namespace account {

struct MobileAuthServices;

struct MobileControls {
  static constexpr const char* kScreen = "MobileAuth";
  static constexpr const char* kButtons = "LoginButtons";
  static constexpr const char* kTolkButton = "TolkButton";
  static constexpr const char* kGuestButton = "GuestButton";
  static constexpr const char* kAlert = "AlertText";
  static constexpr const char* kLoginFields = "LoginFields";
  static constexpr const char* kReconnecting = "ReconnectingText";
  // The calls the buttons make on the screen.
  static constexpr const char* kShowLoginFields = "ShowLoginPasswordUISection";
  static constexpr const char* kPlayAsGuest = "OnKeepPlayingGuestClicked";
};

// The screen and its `MobileAuthManager` under `canvas`, filled into the
// controller's phone flow.
// The screen on `canvas`, its flow handed `services` and filled into the
// log-in controller's seat for it.
void BuildMobileScreen(engine::Object& canvas, const MobileAuthServices& services);

}  // namespace account
