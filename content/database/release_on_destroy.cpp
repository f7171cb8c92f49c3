/*
 * Passes the destroyed object to the definition database, or logs its name when there is none.
 */
#include "content/database/release_on_destroy.h"

#include "content/database/addressable_manager.h"
#include "content/locator/content_locator.h"
#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

void ReleaseOnDestroy::OnDestroyed() {
  // The cast gives null both for an empty slot and for a database of another class.
  auto* database = dynamic_cast<AddressableManager*>(ContentOf(GetEngine()).database.Get());
  if (database == nullptr) {
    GameUtils::GameLog::Log("Could not release the addressable (" + GetObject().Name() +
                            ") because no addressable manager was found.");
    return;
  }
  database->ReleaseInstance(GetObject());
}
