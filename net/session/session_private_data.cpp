/*
 * Copies the account data the backend manager holds into core's own struct, and starts the
 * manager's request for that data as an engine task.
 */
#include "net/session/session_private_data.h"

#include <utility>

#include "engine/core/engine.h"
#include "model/account/user_models.h"
#include "net/session/backend_manager.h"

namespace net {

std::optional<PrivateUserData> SessionPrivateData::GetPrivateData() const {
  const Model::GetUserResponse* held = owner_.GetUserPrivate();
  // Keeps "no data held" apart from a held record whose fields are all empty.
  if (held == nullptr) return std::nullopt;
  PrivateUserData data;
  data.email = held->email.value_or("");
  data.name = held->name.value_or("");
  data.surname = held->surname.value_or("");
  data.birthYear = held->birthYear.value_or("");
  data.birthMonth = held->birthMonth.value_or("");
  data.birthDay = held->birthDay.value_or("");
  data.country = held->country.value_or("");
  return data;
}

void SessionPrivateData::RequestPlayerPrivate(std::function<void(BackendResponseCode)> done) {
  // The callback is moved into the request, so this object keeps nothing of it.
  engine::StartTask(owner_, owner_.RequestPlayerPrivate(std::move(done)));
}

}  // namespace net
