// The trail effects a card's element look names by address. A trail is a
// record of the content (type "CardTrail": its duration, whether it loops,
// its colour), made into a template of the engine's store the first time a
// card asks for it; a template a builder registered under the address
// serves as it is.
#pragma once

#include <string>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace fight {

inline constexpr const char* kCardTrailType = "CardTrail";

// Null when the address names neither a template nor a trail record.
const engine::Object* CardTrailTemplate(engine::Engine& engine, const std::string& address);

}  // namespace fight
