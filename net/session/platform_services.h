// `PlatformServices`: the outside services the session works with (the
// cloud services client, analytics, attribution, push messages, the
// notification permission, crash reports, the browser and its in-app
// tabs, the clipboard and the phone's local reminders), one set per engine. The client
// and the tests put in the stand-ins of `platform::FakeServices`; a service
// that was not put in reads null and its callers skip it.
#pragma once

namespace engine {
class Engine;
}

namespace platform {
class Attribution;
class Browser;
class CloudAnalytics;
class Clipboard;
class CloudServicesClient;
class CrashReporter;
class CustomTabs;
class EngineAnalytics;
class LocalNotifications;
class NotificationPermission;
class PushMessaging;
struct FakeServices;
}  // namespace platform

namespace net {

struct PlatformServices {
  explicit PlatformServices(engine::Engine& /*engine*/) {}

  // Every service of `fakes`, which must outlive their use.
  void Use(platform::FakeServices& fakes);

  platform::CloudServicesClient* cloud = nullptr;
  platform::CloudAnalytics* analytics = nullptr;
  platform::EngineAnalytics* engineAnalytics = nullptr;
  platform::Attribution* attribution = nullptr;
  platform::PushMessaging* push = nullptr;
  platform::NotificationPermission* permission = nullptr;
  platform::CrashReporter* crashes = nullptr;
  // The system browser and the in-app browser tabs of the log-in page.
  platform::Browser* browser = nullptr;
  platform::CustomTabs* customTabs = nullptr;
  platform::Clipboard* clipboard = nullptr;
  // The phone's local reminders.
  platform::LocalNotifications* notifications = nullptr;
};

PlatformServices& ServicesOf(engine::Engine& engine);
// The services of the current engine; null when no engine runs.
PlatformServices* CurrentServices();

}  // namespace net
