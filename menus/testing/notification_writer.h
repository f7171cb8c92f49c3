// Writes one player notification into the signed-in guest's notification
// document of the cloud stand-in, as the backend writes it, for the menus'
// tests of the session's notification reactions.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/session_defaults.h"
#include "engine/core/engine.h"
#include "platform/cloud/fake_cloud.h"
#include "shell/root/persistent_managers.h"

namespace menus_testing {

inline ::testing::AssertionResult WriteNotification(platform::FakeCloud& cloud, engine::Engine& engine,
                                                    const std::string& uid, std::int64_t timestamp, int type,
                                                    const nlohmann::json& payload) {
  nlohmann::json document =
      local_backend::DefaultNotificationDocument(engine.GetDevice().deviceId, shell::PersistentManagers::BUILD);
  document["m_Notifications"] = {{{"m_Timestamp", timestamp}, {"m_Type", type}, {"m_Payload", payload.dump()}}};
  if (cloud.documents.Set(local_backend::NotificationPath(BackendTarget::PROD, uid), document).Ok()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the notification document was not written";
}

}  // namespace menus_testing
