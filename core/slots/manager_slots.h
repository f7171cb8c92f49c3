// `ManagerSlots`: one set of slots per engine through which core reaches the
// managers of the layers above (see slot.h). The session fills the player,
// tracking, server data, authentication, private data and backend target;
// the app shell the input manager, audio, orientation, cameras and the server
// clock, and through its placeholders the popups, persistent UI and store
// currency; the fight client the fight playback; the menus their navigation;
// the content layer the status effect kinds; the app shell also the
// settings manager and the crash reporter of the platform services.
#pragma once

#include <string_view>

#include "core/settings/settings.h"
#include "core/slots/audio_playback.h"
#include "core/slots/authentication.h"
#include "core/slots/backend_target.h"
#include "core/slots/cameras.h"
#include "core/slots/fight_playback.h"
#include "core/slots/hero_voice_lines.h"
#include "core/slots/input_control.h"
#include "core/slots/menus_navigation.h"
#include "core/slots/orientation.h"
#include "core/slots/persistent_ui.h"
#include "core/slots/player_view.h"
#include "core/slots/popups.h"
#include "core/slots/private_data_source.h"
#include "core/slots/server_clock.h"
#include "core/slots/server_data_view.h"
#include "core/slots/slot.h"
#include "core/slots/status_effect_kinds.h"
#include "core/slots/store_currency.h"
#include "core/slots/tracking_sink.h"
#include "platform/tracking/crash_reporter.h"
#include "platform/web/browser.h"

namespace engine {
class Engine;
}

class ManagerSlots {
 public:
  explicit ManagerSlots(engine::Engine& engine) : engine_(engine) {}

  Slot<PlayerView> player;
  Slot<TrackingSink> tracking;
  Slot<Popups> popups;
  Slot<InputControl> input;
  Slot<AudioPlayback> audio;
  Slot<FightPlayback> fightPlayback;
  Slot<Orientation> orientation;
  Slot<Cameras> cameras;
  Slot<BackendTargetSource> backendTarget;
  Slot<ServerDataView> serverData;
  Slot<MenusNavigation> menus;
  Slot<PersistentUi> persistentUi;
  Slot<StoreCurrency> storeCurrency;
  Slot<ServerClock> serverClock;
  Slot<Authentication> authentication;
  Slot<StatusEffectKinds> statusEffectKinds;
  Slot<PrivateDataSource> privateData;
  Slot<Settings> settings;
  Slot<platform::CrashReporter> crashReporter;
  Slot<platform::Browser> browser;
  // Filled by the fight client while a fight is shown.
  Slot<ActiveHeroVoiceLines> heroVoiceLines;

  // The slot's implementation; for an empty slot one journal warning on
  // channel "core" naming the manager and what wanted it, then null. For
  // members that assume the manager is there.
  template <class I>
  I* Require(const Slot<I>& slot, std::string_view manager, std::string_view caller) {
    I* impl = slot.Get();
    if (impl == nullptr) WarnMissing(manager, caller);
    return impl;
  }

  engine::Engine& GetEngine() const { return engine_; }

 private:
  void WarnMissing(std::string_view manager, std::string_view caller);

  engine::Engine& engine_;
};

// The slots of an engine.
ManagerSlots& SlotsOf(engine::Engine& engine);
// The slots of the current engine (the newest one alive); null when no
// engine runs.
ManagerSlots* CurrentSlots();

// The implementation in one slot of the current engine; null when the slot
// is empty or no engine runs.
template <class I>
I* FindCurrent(Slot<I> ManagerSlots::*slot) {
  ManagerSlots* slots = CurrentSlots();
  return slots != nullptr ? (slots->*slot).Get() : nullptr;
}

// As FindCurrent, with ManagerSlots::Require's warning for an empty slot.
template <class I>
I* RequireCurrent(Slot<I> ManagerSlots::*slot, std::string_view manager, std::string_view caller) {
  ManagerSlots* slots = CurrentSlots();
  return slots != nullptr ? slots->Require(slots->*slot, manager, caller) : nullptr;
}
