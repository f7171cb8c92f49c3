// `ChestRoutes`: the chest claim on the local backend. POST
// "inventory/chests/claim" with {"m_PlayerChest": {"m_ChestId", …}} answers
// the chest's loot as the game backend does: an envelope whose payload is
// the loot's JSON text ({"m_ChestId", "m_LootItems"}). Without a script the
// items are the chest's fixed loot (chest_loot.h); `ScriptLoot` gives a
// chest other items, `ScriptNext` answers the next claim with a code, a
// failure or a delay (one past the client's time-out is an answer that
// never comes). A body without a chest id, or a chest the table lacks, is
// refused with BAD_REQUEST. A stand-in: nothing is rolled.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"

namespace local_backend {

class ChestRoutes {
 public:
  static constexpr const char* kRoute = "inventory/chests/claim";

  // Answers through `backend`, which must outlive the requests it answers.
  explicit ChestRoutes(LoopbackBackend& backend);
  ChestRoutes(const ChestRoutes&) = delete;
  ChestRoutes& operator=(const ChestRoutes&) = delete;

  void ScriptNext(ScriptedReply reply);
  // From now on a claim of `chestId` gives these items.
  void ScriptLoot(const std::string& chestId, nlohmann::json items);
  // The chest ids claimed and answered with a loot, in order.
  std::vector<std::string> Claimed() const;

 private:
  std::optional<ScriptedReply> Answer(const LoggedRequest& request);

  LoopbackBackend& backend_;
  mutable std::mutex mutex_;
  std::map<std::string, nlohmann::json> scripted_;
  std::vector<std::string> claimed_;
  // Last, so the handler leaves before the members it reads.
  LoopbackBackend::Registration handler_;
};

}  // namespace local_backend
