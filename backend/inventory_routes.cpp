#include "backend/inventory_routes.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "backend/player_grants.h"
#include "backend/route_text.h"
#include "backend/session_routes.h"

namespace local_backend {

namespace {

using nlohmann::json;

ScriptedReply Refused(BackendResponseCode code, const char* why) { return ScriptedReply::Code(code, why); }

std::string Text(const json& object, const char* key) {
  const auto found = object.is_object() ? object.find(key) : object.end();
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The owned hero (skin) of that instance id; null for none.
json* HeroOf(json& player, const std::string& heroId) {
  json& heroes = player["m_Heroes"];
  if (!heroes.is_array()) return nullptr;
  const auto found =
      std::find_if(heroes.begin(), heroes.end(), [&](const json& hero) { return Text(hero, "m_Id") == heroId; });
  return found != heroes.end() ? &*found : nullptr;
}

bool Unlocked(const json& player, const std::string& avatarId) {
  const json avatars = player.value("m_UnlockedAvatars", json::array());
  return Text(player, "m_AvatarId") == avatarId ||
         (avatars.is_array() && std::find(avatars.begin(), avatars.end(), json(avatarId)) != avatars.end());
}

}  // namespace

InventoryRoutes::InventoryRoutes(LoopbackBackend& backend, SessionRoutes& players,
                                 std::shared_ptr<const SampleContent> content)
    : players_(players), content_(std::move(content)) {
  handler_ = backend.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

std::optional<ScriptedReply> InventoryRoutes::Answer(const LoggedRequest& request) {
  const std::vector<std::string> parts = Split(request.Route(), '/');
  const std::string& method = request.method;
  const bool community = parts.size() == 3 && parts[0] == "communities" && parts[2] == "players" && method == "POST";
  const bool item = parts.size() == 4 && parts[0] == "inventory" && !parts[2].empty();
  if (!community && !item) return std::nullopt;
  const std::string id = PercentDecoded(parts[community ? 1 : 2]);
  std::function<ScriptedReply(json&)> answer;
  if (community) {
    answer = [&](json& player) { return JoinCommunity(id, player); };
  } else if (parts[1] == "skills") {
    const std::string& action = parts[3];
    const bool seen = action == "seen";
    const bool known = seen || action == "craft" || action == "levelup" || action == "mint";
    if (!known || method != (seen ? "PUT" : "POST")) return std::nullopt;
    answer = [&](json& player) { return AnswerSkill(id, action, player); };
  } else if (parts[1] == "emotes" && parts[3] == "purchase" && method == "PUT") {
    answer = [&](json& player) { return BuyEmote(id, player); };
  } else if (parts[1] == "heroes" && parts[3] == "level-up" && method == "POST") {
    answer = [&](json& player) { return LevelUpHero(id, request.BodyJson(), player); };
  } else {
    return std::nullopt;
  }
  return players_.WithPlayer(players_.CallerOf(request), answer);
}

ScriptedReply InventoryRoutes::AnswerSkill(const std::string& skillId, const std::string& action, json& player) const {
  if (action == "seen" || action == "levelup") return ScriptedReply::Success();
  if (action == "mint") return ScriptedReply::Success({{"mintId", "mint-" + skillId}, {"inGameId", skillId}});
  json& skills = player["m_SkillData"];
  json* held = skills.is_object() && skills.contains(skillId) ? &skills[skillId] : nullptr;
  if (held == nullptr || WholeNumber(*held, "m_Copies") < 1) {
    return Refused(BackendResponseCode::NOT_ENOUGH_SKILL_COPIES, "a copy to craft from");
  }
  if (held->contains("m_Base") && !(*held)["m_Base"].is_null()) {
    return Refused(BackendResponseCode::BAD_REQUEST, "the plain card is owned already");
  }
  const json card = {{"m_Collectible", nullptr},
                     {"m_DefId", skillId},
                     {"m_Level", 1},
                     {"m_CosmeticLevel", 0},
                     {"m_Stats", json::object()}};
  (*held)["m_Base"] = card;
  (*held)["m_Copies"] = WholeNumber(*held, "m_Copies") - 1;
  return ScriptedReply::Success(card);
}

ScriptedReply InventoryRoutes::LevelUpHero(const std::string& heroId, const json& body, json& player) const {
  json* hero = HeroOf(player, heroId);
  if (hero == nullptr) return Refused(BackendResponseCode::HERO_NOT_FOUND, "a hero the player owns");
  const auto level = static_cast<std::int32_t>(WholeNumber(*hero, "m_Level"));
  if (WholeNumber(body, "lvl") != level + 1) return Refused(BackendResponseCode::BAD_REQUEST, "the next level");
  const std::optional<HeroLevelCost> cost = content_->HeroLevel(Text(*hero, "m_DefId"), level);
  if (!cost) return Refused(BackendResponseCode::BAD_REQUEST, "a level the table has");
  if (Balance(player, Raid::CurrencyType::HERO_FRAGMENT).value_or(0) < cost->fragments ||
      Balance(player, Raid::CurrencyType::SOFT).value_or(0) < cost->softCurrency) {
    return Refused(BackendResponseCode::NOT_ENOUGH_CURRENCY, "the level's price");
  }
  Pay(player, Raid::CurrencyType::HERO_FRAGMENT, cost->fragments);
  Pay(player, Raid::CurrencyType::SOFT, cost->softCurrency);
  (*hero)["m_Level"] = level + 1;
  player["m_Experience"] = WholeNumber(player, "m_Experience") + cost->experience;
  return ScriptedReply::Success({{"hero", *hero},
                                 {"fragments", cost->fragments},
                                 {"softCurrency", cost->softCurrency},
                                 {"experience", cost->experience}});
}

ScriptedReply InventoryRoutes::BuyEmote(const std::string& emoteId, json& player) const {
  const std::optional<EmotePrice> price = content_->Emote(emoteId);
  if (!price) return Refused(BackendResponseCode::BAD_REQUEST, "an emote for sale");
  const json collection = player.value("m_Emotes", json::object()).value("m_Collection", json::array());
  const bool owned = std::any_of(collection.begin(), collection.end(),
                                 [&](const json& emote) { return Text(emote, "m_DefId") == emoteId; });
  if (owned) return Refused(BackendResponseCode::BAD_REQUEST, "an emote not owned yet");
  if (!Pay(player, price->currency, price->amount)) {
    return Refused(BackendResponseCode::NOT_ENOUGH_CURRENCY, "the emote's price");
  }
  Grant(player, Raid::ItemType::EMOTE, 1, emoteId, std::string());
  return ScriptedReply::Success({{"m_Collectible", nullptr}, {"m_DefId", emoteId}});
}

ScriptedReply InventoryRoutes::JoinCommunity(const std::string& communityId, json& player) const {
  const auto community = content_->communityAvatars.find(communityId);
  if (community == content_->communityAvatars.end())
    return ScriptedReply::Code(BackendResponseCode::COMMUNITY_NOT_FOUND);
  if (Unlocked(player, community->second))
    return ScriptedReply::Code(BackendResponseCode::PLAYER_ALREADY_JOINED_COMMUNITY);
  Grant(player, Raid::ItemType::AVATAR, 1, community->second, std::string());
  return ScriptedReply::Success({{"avatarId", community->second}});
}

}  // namespace local_backend
