/*
 * Answers chest claims through one handler on the backend: it checks the body, takes scripted
 * items before the fixed table and records the chest id. The mutex guards the scripts and the
 * record, which the handler and the owner's calls share. A one-off reply does not pass through
 * here, as the backend keeps it.
 */
#include "backend/chest_routes.h"

#include <utility>

#include "backend/chest_loot.h"

namespace local_backend {

ChestRoutes::ChestRoutes(LoopbackBackend& backend) : backend_(backend) {
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

void ChestRoutes::ScriptNext(ScriptedReply reply) { backend_.Once("POST", kRoute, std::move(reply)); }

void ChestRoutes::ScriptLoot(const std::string& chestId, nlohmann::json items) {
  std::lock_guard lock(mutex_);
  scripted_[chestId] = std::move(items);
}

std::vector<std::string> ChestRoutes::Claimed() const {
  std::lock_guard lock(mutex_);
  return claimed_;
}

std::optional<ScriptedReply> ChestRoutes::Answer(const LoggedRequest& request) {
  if (request.method != "POST" || request.Route() != kRoute) return std::nullopt;
  const nlohmann::json body = request.BodyJson();
  const nlohmann::json* chest = body.is_object() && body.contains("m_PlayerChest") ? &body["m_PlayerChest"] : nullptr;
  if (chest == nullptr || !chest->is_object() || !chest->contains("m_ChestId") || !(*chest)["m_ChestId"].is_string()) {
    return ScriptedReply::Unreadable("a player chest with its id is expected");
  }
  const std::string id = (*chest)["m_ChestId"].get<std::string>();
  std::lock_guard lock(mutex_);
  const auto scripted = scripted_.find(id);
  nlohmann::json items = scripted != scripted_.end() ? scripted->second : FixtureChestLoot(id);
  // Refused before the id is recorded, so Claimed lists just the chests that got a loot. Items
  // scripted as JSON null are refused the same way.
  if (items.is_null()) return ScriptedReply::Unreadable("unknown chest");
  claimed_.push_back(id);
  const nlohmann::json loot = {{"m_ChestId", id}, {"m_LootItems", std::move(items)}};
  return ScriptedReply::Success(loot.dump());
}

}  // namespace local_backend
