// The optional argument of a call by name: none, a float, a string or an
// object (animation events, sequencer callbacks, designer events, delayed
// calls all pass one of these).
#pragma once

#include <string>
#include <variant>

namespace engine {

class Object;

using CallArg = std::variant<std::monostate, float, std::string, Object*>;

}  // namespace engine
