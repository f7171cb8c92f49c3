// `DatabaseManager`: the persistent manager of the cloud document database:
// the database client and the two document listeners, the server
// configuration ("<prefix>server_data/--server_config--", every snapshot to
// the server data manager) and the signed-in player's notification document
// ("<prefix>notifications/<cloud user id>"), whose handler drives the
// forced log-out and the ban notice, the queue and match transitions, new
// rounds, the opponent's surrender, the notification list and received
// emotes. It also holds the tracking service. Snapshots arrive on the main
// thread; only the first read's continuation is handed over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/manager.h"
#include "engine/core/tracked.h"
#include "model/notifications/player_notification_instance_data.h"
#include "platform/cloud/cloud_database.h"

namespace net {

class TrackingService;

class DatabaseManager : public Manager {
 public:
  static constexpr const char* kServerDataCollection = "server_data";
  static constexpr const char* kServerConfigDocument = "--server_config--";
  static constexpr const char* kNotificationsCollection = "notifications";
  static constexpr int kMatchTries = 20;

  platform::CloudDatabase* m_Database = nullptr;
  // Set in the scene; else the tracking service on the manager's object.
  engine::Ref<TrackingService> trackingService;
  platform::ListenerRegistration m_PlayerNotificationListener;
  platform::ListenerRegistration m_ServerConfigListener;

  void OnCreate() override;
  void OnDestroyed() override;

  // One frame; the real set-up is `Init`.
  engine::Task Setup() override;

  // Obtains the database client, switches its persistence off and binds
  // the server configuration listener.
  void Init();
  // A first read of the server configuration, then its listener, attached
  // once however often this runs.
  void BindListenerServer();
  // (Re)binds the listener of the signed-in player's notification document.
  void BindListenerPlayerNotification();
  // Forgets the stored document and stops the player listener.
  void HandleLogout();

  void OnPlayerNotificationValueChange(const platform::DocumentSnapshot& snapshot);

  bool m_DatabaseClientInitialized() const { return databaseClientInitialized_; }
  bool m_DatabaseInitialized() const { return databaseInitialized_; }
  TrackingService* m_TrackingService() const;
  std::int64_t m_DisconnectionTime() const { return disconnectionTime_; }
  // Null before the first document and after a log-out.
  const Model::PlayerNotificationInstanceData* m_Notification() const { return notification_.get(); }
  bool m_PlayerNotificationReceived() const { return notification_ != nullptr; }

 private:
  void AttachServerConfigListener(const platform::DocumentRef& document);
  // The forced log-out of steps of another session or a ban; true when it
  // happened.
  bool ForcedLogout(const Model::PlayerNotificationInstanceData& received);
  void QueueAndMatchRules(const Model::PlayerNotificationInstanceData& stored,
                          const Model::PlayerNotificationInstanceData& received);
  engine::Task WaitForMatchAndStart(std::string matchId);
  void StartNotifiedMatch();
  void Track(std::string_view name, int category);

  bool databaseClientInitialized_ = false;
  bool databaseInitialized_ = false;
  std::int64_t disconnectionTime_ = 0;
  std::shared_ptr<const Model::PlayerNotificationInstanceData> notification_;
};

}  // namespace net
