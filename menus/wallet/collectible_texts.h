// The wording of a collectible's change, shared by the wallet's slots and
// the marketplace banner: the change's term with the collectible's name and
// serial number in its places; and the reading of what a collectible
// notification is about from its payload.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/notifications/player_notification_instance_data.h"

namespace engine {
class Engine;
}

namespace menus {

inline constexpr const char* kNewCollectibleTerm = "WEB3/TID_NEW_COLLECTIBLE";
inline constexpr const char* kCollectibleMintedTerm = "WEB3/TID_COLLECTIBLE_MINTED";
inline constexpr const char* kCollectibleSoldTerm = "WEB3/TID_COLLECTIBLE_SOLD";

// The translation of `term` with {0} = `name` and {1} = `number` in
// decimal; "" for an empty term.
std::string CollectibleChangeText(std::string_view term, const std::string& name, std::int64_t number);

// What a skill, hero, hero-mint or emote notification names: the
// definition id and the collectible's serial number.
struct CollectibleSubject {
  std::string defId;
  std::int64_t number = 0;
};

using PlayerNotification = Model::PlayerNotificationInstanceData::Notification;

// The subject of a SKILL_*, EMOTE_*, HERO_ADD/REMOVE or HERO_MINT
// notification. A payload that does not parse, or that names no
// definition or no collectible, is a warning on "menus.treasure" naming the
// notification's type, and none is answered.
std::optional<CollectibleSubject> ReadCollectibleSubject(engine::Engine& engine,
                                                         const PlayerNotification& notification);

// A warning on "menus.treasure" that `notification` is left out, and why.
void WarnSkipped(engine::Engine& engine, const PlayerNotification& notification, const std::string& why);

}  // namespace menus
