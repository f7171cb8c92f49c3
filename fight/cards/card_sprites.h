// The pictures and materials a card takes from the content by address
// (frames, runes, square pictures, keyword icons, rarity markers, mask
// materials). Each address is loaded once per engine and shared by every
// card that shows it; an image gets its sprite at once when it is loaded,
// else when the load completes. The last address given to an image wins,
// also over an earlier load that completes later.
#pragma once

#include <memory>
#include <string>

#include "engine/core/tracked.h"

namespace engine {
class Engine;
class Image;
class Material;
}  // namespace engine

namespace fight {

// An empty address clears the image's sprite; one the catalogue lacks
// leaves the image without a sprite.
void SetCardSprite(engine::Image& image, const std::string& address);
// The same through a screen's handle: nothing when the image is missing or
// destroyed.
void SetCardSprite(const engine::Ref<engine::Image>& image, const std::string& address);
// The material of an address, one per engine; none for the empty address.
std::shared_ptr<engine::Material> CardMaterial(engine::Engine& engine, const std::string& address);

}  // namespace fight
