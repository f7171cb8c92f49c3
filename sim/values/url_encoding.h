// Encoding of a text for use as one query-string value: a space becomes a
// plus sign, letters, digits and - _ . ! * ( ) stay, every other byte of the
// UTF-8 text becomes %XX (upper-case hex).
#pragma once

#include <string>
#include <string_view>

namespace Raid {

std::string UrlEncodeQueryValue(std::string_view text);

}  // namespace Raid
