// The check of a code the player types to join something (a community, a
// friend's match): the translated reason it is refused, or "" when it is
// accepted. Only ASCII letters and digits pass: the code becomes a segment
// of a request's path.
#pragma once

#include <cstddef>
#include <string>

namespace menus {

std::string JoinCodeRefusal(const std::string& code, std::size_t maxLength);

}  // namespace menus
