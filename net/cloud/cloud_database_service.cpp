/*
 * Passes listener calls on to the document database of the current cloud app. The app is looked up
 * again on every call, so no pointer held here can go stale when SetUpApp picks another one.
 */
#include "net/cloud/cloud_database_service.h"

#include "net/cloud/cloud_services.h"
#include "platform/cloud/cloud_client.h"

namespace net {

platform::CloudDatabase* CloudDatabaseService::GetDatabase() const {
  platform::CloudApp* app = CloudServices::App();
  return app != nullptr ? &app->Database() : nullptr;
}

platform::ListenerRegistration CloudDatabaseService::Listen(const platform::DocumentRef& document,
                                                            platform::CloudDatabase::SnapshotCallback callback) {
  platform::CloudDatabase* database = GetDatabase();
  return database != nullptr ? database->Listen(document, std::move(callback)) : platform::ListenerRegistration();
}

void CloudDatabaseService::StopListening(platform::ListenerRegistration& registration) {
  if (platform::CloudDatabase* database = GetDatabase()) {
    database->StopListening(registration);
  } else {
    // With no database to go through, the registration is still ended, by its own Stop.
    registration.Stop();
  }
}

}  // namespace net
