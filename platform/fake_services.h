// Every platform stand-in for one engine, over one in-memory cloud, for
// tests and the headless client. After an engine restart, make new ones over
// the same cloud: what the cloud and the device keep is still there.
// Must go before its engine.
#pragma once

#include "platform/cloud/fake_cloud.h"
#include "platform/cloud/fake_cloud_client.h"
#include "platform/notifications/fake_local_notifications.h"
#include "platform/support/fake_support_desk.h"
#include "platform/tracking/fake_analytics.h"
#include "platform/tracking/fake_attribution.h"
#include "platform/tracking/fake_crash_reporter.h"
#include "platform/tracking/fake_notification_permission.h"
#include "platform/tracking/fake_push_messaging.h"
#include "platform/web/fake_browser.h"
#include "platform/web/fake_clipboard.h"
#include "platform/web/fake_deep_links.h"

namespace engine {
class Engine;
}

namespace platform {

struct FakeServices {
  FakeServices(engine::Engine& engine, FakeCloud& sharedCloud, CloudAppOptions defaultAppOptions = {});

  FakeCloudClient cloud;
  FakeCloudAnalytics analytics;
  FakeEngineAnalytics engineAnalytics;
  FakeAttribution attribution;
  FakePushMessaging push;
  FakeNotificationPermission permission;
  FakeCrashReporter crashes;
  FakeBrowser browser;
  FakeCustomTabs customTabs;
  FakeDeepLinks deepLinks;
  FakeClipboard clipboard;
  FakeLocalNotifications notifications;
  FakeSupportDesk supportDesk;
};

}  // namespace platform
