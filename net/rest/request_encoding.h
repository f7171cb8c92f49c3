// How values go into a request's address: a path segment or a query value
// is percent-encoded outside the unreserved set (letters, digits, "-", "_",
// ".", "~"), so an id of those characters goes in unchanged while a text the
// player typed can never add a segment or a parameter. Enumerations go into
// a query by member name, booleans as "True" / "False".
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "model/json/enum_names.h"

namespace net {

std::string EncodePathSegment(std::string_view value);
std::string EncodeQueryValue(std::string_view value);
std::string_view QueryBool(bool value);

template <class E>
requires std::is_enum_v<E> std::string QueryEnum(E value) { return EncodeQueryValue(Model::Json::EnumText(value)); }

}  // namespace net
