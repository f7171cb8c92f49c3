// `InventoryRoutes`: the player's inventory and communities on the local
// backend, over the player store, each the asker's (the user of its
// token), as the game backend answers them:
//   POST "inventory/skills/{id}/craft"      the skill's plain card, made from one copy
//   POST "inventory/skills/{id}/levelup"    granted (the client spends the copies and price)
//   PUT  "inventory/skills/{id}/seen"       success
//   POST "inventory/skills/{id}/mint"       a mint id for the skill
//   PUT  "inventory/emotes/{id}/purchase"   the emote, its price taken
//   POST "inventory/heroes/{id}/level-up"   the hero a level up, the level's price taken
//   POST "communities/{id}/players"         the community's avatar unlocked
// A request that may not be granted (no copy to craft from, an emote owned
// or too dear, a hero not owned, a level the table lacks, a community the
// sample lacks) gets its backend code and changes nothing. Test
// infrastructure: the prices are the content's tables, no rule is added.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"
#include "backend/sample_content.h"

namespace local_backend {

class SessionRoutes;

class InventoryRoutes {
 public:
  // `backend`, `players` and `content` must outlive the requests the
  // backend answers.
  InventoryRoutes(LoopbackBackend& backend, SessionRoutes& players, std::shared_ptr<const SampleContent> content);
  InventoryRoutes(const InventoryRoutes&) = delete;
  InventoryRoutes& operator=(const InventoryRoutes&) = delete;

 private:
  std::optional<ScriptedReply> Answer(const LoggedRequest& request);
  ScriptedReply AnswerSkill(const std::string& skillId, const std::string& action, nlohmann::json& player) const;
  ScriptedReply LevelUpHero(const std::string& heroId, const nlohmann::json& body, nlohmann::json& player) const;
  ScriptedReply BuyEmote(const std::string& emoteId, nlohmann::json& player) const;
  ScriptedReply JoinCommunity(const std::string& communityId, nlohmann::json& player) const;

  SessionRoutes& players_;
  std::shared_ptr<const SampleContent> content_;
  // Last, so the handler leaves before the members it reads.
  LoopbackBackend::Registration handler_;
};

}  // namespace local_backend
