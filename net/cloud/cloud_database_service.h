// `ICloudDatabaseService` and `CloudDatabaseService`: the cloud app's
// document database client, attaching a snapshot listener to a document
// and stopping it. Snapshots arrive on the main thread. The service keeps
// no state of its own.
#pragma once

#include "platform/cloud/cloud_database.h"

namespace net {

class ICloudDatabaseService {
 public:
  virtual ~ICloudDatabaseService() = default;

  // Null when no cloud app is set up.
  virtual platform::CloudDatabase* GetDatabase() const = 0;
  // The callback receives every snapshot of the document; an empty
  // registration when there is no database.
  virtual platform::ListenerRegistration Listen(const platform::DocumentRef& document,
                                                platform::CloudDatabase::SnapshotCallback callback) = 0;
  virtual void StopListening(platform::ListenerRegistration& registration) = 0;
};

class CloudDatabaseService : public ICloudDatabaseService {
 public:
  platform::CloudDatabase* GetDatabase() const override;
  platform::ListenerRegistration Listen(const platform::DocumentRef& document,
                                        platform::CloudDatabase::SnapshotCallback callback) override;
  void StopListening(platform::ListenerRegistration& registration) override;
};

// A service slot that declares no operations.
class ICloudPlaceholderService {
 public:
  virtual ~ICloudPlaceholderService() = default;
};

class CloudPlaceholderService : public ICloudPlaceholderService {};

}  // namespace net
