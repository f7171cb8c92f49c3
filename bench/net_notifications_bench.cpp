// A player document's notification list handed to the notification manager:
// 500 notifications it already holds and 1 new one.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "model/player/player_data.h"
#include "net/notifications/notification_manager.h"
#include "net/session/backend_manager.h"

namespace {

using Notification = net::NotificationManager::Notification;

void KnownPlusOneNew(benchmark::State& state) {
  engine::Harness harness;
  engine::Object& object = harness->CreateObject("Managers");
  auto& backend = object.Add<net::BackendManager>();
  backend.SetPlayerData(std::make_shared<Model::PlayerData>(), false);
  auto& manager = object.Add<net::NotificationManager>();

  // The 500 known entries differ in id, "shop_0" to "shop_499", and in timestamp, each one higher
  // than the last; all share one type.
  std::vector<Notification> known;
  for (int i = 0; i < 500; ++i) {
    Notification notification;
    notification.m_Timestamp = 1767225600000 + i;
    notification.m_Type = Model::NotificationType::PURCHASE;
    notification.m_Id = "shop_" + std::to_string(i);
    known.push_back(notification);
  }
  // The snapshot repeats all 500 known entries and puts the new one last, so 501 go in. The new
  // entry's timestamp lies above the highest known one, 1767225600499, and its id is left unset.
  std::vector<Notification> snapshot = known;
  Notification fresh;
  fresh.m_Timestamp = 1767225700000;
  fresh.m_Type = Model::NotificationType::UNDEFINED;
  snapshot.push_back(fresh);

  for (auto _ : state) {
    state.PauseTiming();
    // Hands the manager the known list again outside the timing, since the call below gave it the
    // new entry in the iteration before.
    manager.Initialize(known);
    state.ResumeTiming();
    manager.AddNotification(snapshot);
    benchmark::DoNotOptimize(manager.m_Notifications.data());
  }
}
BENCHMARK(KnownPlusOneNew)->Unit(benchmark::kMicrosecond);

}  // namespace
