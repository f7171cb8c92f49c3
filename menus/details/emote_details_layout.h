// The emote details popup's layout: the rarity header with the collectible
// badge, the emote's picture, its number out of the supply, title,
// description, where it is obtained, and the buy button of a shop emote.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PopupEmoteDetailsServices;

// Names of their own: no other screen's control ends with them.
struct EmoteDetailsControls {
  static constexpr const char* kBadge = "EmoteBadge";
  static constexpr const char* kBadgeNumber = "EmoteBadge/Number";
  static constexpr const char* kSupply = "EmoteSupply";
  static constexpr const char* kTitle = "EmoteTitle";
  static constexpr const char* kDescription = "EmoteDescription";
  static constexpr const char* kSource = "EmoteSource";
  static constexpr const char* kBuy = "EmoteBuy";
  static constexpr const char* kClose = "EmoteClose";
};

void BuildEmoteDetailsLayout(engine::Object& root, const PopupEmoteDetailsServices& services);

}  // namespace menus
