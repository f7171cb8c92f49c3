// The local backend's standing answers of the battle pass's start and of
// the battle pass and quest claims, rerolls and purchases, over a player
// document: the start of the current pass (a new state kept in the
// document, or the one held), the claim of a reached reward of a tier the
// player owns (or of the next cyclic reward past the last level), a level or
// a battle pass quest bought for hard currency, and the claims and rerolls
// of task, journey and battle pass quests, the bulk claims of the task
// quests and of the pass's quests too; a task or journey quest's claim
// grants its rewards for the player's best ELO when the content's tables
// are given, and answers them, and every quest's claim raises the
// experience of the pass the player holds by the quest's (a task or pass
// quest's answer carries the raised state, a journey quest's answer has no
// place for it).
// A request that may not be granted is answered BAD_REQUEST and changes
// nothing. A stand-in: the sample pass of the session defaults is the pass
// the player's state belongs to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/sample_content.h"
#include "backend/scripted_reply.h"

namespace local_backend {

// None for a request of another route; `query` is the request's query
// without its "?"; `player` is the stored document (none: USER_NOT_FOUND),
// changed by what is granted; `content` holds the quests' rewards and
// experience (none: a claim grants nothing).
std::optional<ScriptedReply> AnswerProgression(const std::string& method, const std::string& route,
                                               const std::string& query, const nlohmann::json& body,
                                               std::optional<nlohmann::json>& player, std::int64_t nowMs,
                                               const SampleContent* content = nullptr);

}  // namespace local_backend
