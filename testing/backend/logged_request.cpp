/*
 * Reads a logged request's headers by name and reduces its target to the route that the handlers
 * compare.
 */
#include "testing/backend/logged_request.h"

#include <algorithm>
#include <cctype>

namespace local_backend {

// The name is taken by value and lowercased, so "FBT" looks up "fbt"; the match relies on the keys
// of headers being lowercase.
std::optional<std::string> LoggedRequest::Header(std::string name) const {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto it = headers.find(name);
  if (it == headers.end()) return std::nullopt;
  return it->second;
}

// "/api/public/ip?x=1" gives "public/ip" and "/api" gives an empty route, while a path outside the
// prefix keeps its leading slash.
std::string LoggedRequest::Route() const {
  std::string path = target.substr(0, target.find('?'));
  constexpr std::string_view kPrefix = "/api/";
  if (path.starts_with(kPrefix)) return path.substr(kPrefix.size());
  if (path == "/api") return "";
  return path;
}

}  // namespace local_backend
