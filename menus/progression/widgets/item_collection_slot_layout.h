// The item tile's layout (`ItemCollectionSlot`: frame, picture and name),
// shared by the collection's item grid and the other screens that list
// items.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace menus {

class ItemCollectionSlot;
struct ItemCollectionSlotServices;

inline constexpr engine::Vec2 kItemCollectionSlotSize{170.0f, 210.0f};

// A tile of `kItemCollectionSlotSize` under `parent`; the tile itself takes
// the click.
ItemCollectionSlot& BuildItemCollectionSlot(engine::Object& parent, const std::string& id, engine::Vec2 at, bool active,
                                            const ItemCollectionSlotServices& services);

}  // namespace menus
