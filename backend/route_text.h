// Reading a request's path and query on the local backend: the
// segments of a route, a percent-encoded text decoded, the query's values
// by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/logged_request.h"

namespace local_backend {

// "a/b/c" gives a, b, c; an empty text one empty part.
std::vector<std::string> Split(const std::string& text, char separator);
// "%C3%B1+x" gives "ñ x"; a "%" without two hex digits stays as it is.
std::string PercentDecoded(const std::string& text);
// The query's values by name, decoded; the last value of a repeated name.
std::map<std::string, std::string> QueryOf(const LoggedRequest& request);

}  // namespace local_backend
