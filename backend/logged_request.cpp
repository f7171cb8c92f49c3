#include "backend/logged_request.h"

#include <algorithm>
#include <cctype>

#include "engine/core/json_depth.h"

namespace local_backend {

std::optional<std::string> LoggedRequest::Header(std::string name) const {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto it = headers.find(name);
  if (it == headers.end()) return std::nullopt;
  return it->second;
}

std::string LoggedRequest::Route() const {
  std::string path = target.substr(0, target.find('?'));
  constexpr std::string_view kPrefix = "/api/";
  if (path.starts_with(kPrefix)) return path.substr(kPrefix.size());
  if (path == "/api") return "";
  return path;
}

nlohmann::json LoggedRequest::BodyJson() const {
  if (body.empty()) return nullptr;
  engine::JsonRead read = engine::ReadJsonText(body);
  return read.document ? std::move(*read.document) : nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace local_backend
