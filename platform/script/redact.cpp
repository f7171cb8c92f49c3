#include "platform/script/redact.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

bool IsSecretName(std::string_view name) {
  // The device id is a guest account's only credential.
  static constexpr std::array<std::string_view, 16> kNames = {
      "token",  "access_token", "id_token", "refresh_token", "auth_token",    "authtoken", "key",      "api_key",
      "apikey", "password",     "secret",   "code",          "client_secret", "signature", "deviceid", "device_id"};
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kNames.begin(), kNames.end(), lower) != kNames.end();
}

// Redacts the values of "name=value" pairs in `part`, which are separated by
// '&', ';' or a stray '?'.
void RedactPairs(std::string_view part, std::string& out) {
  std::size_t start = 0;
  while (true) {
    std::size_t end = part.find_first_of("&;?", start);
    if (end == std::string_view::npos) end = part.size();
    std::string_view pair = part.substr(start, end - start);
    std::size_t eq = pair.find('=');
    if (eq != std::string_view::npos && IsSecretName(pair.substr(0, eq))) {
      out.append(pair.substr(0, eq + 1));
      out.append(Redacted(pair.substr(eq + 1)));
    } else {
      out.append(pair);
    }
    if (end == part.size()) return;
    out.push_back(part[end]);
    start = end + 1;
  }
}

// "scheme://user:password@host/..." keeps the user and hides the password.
std::string RedactUserInfo(std::string_view head) {
  const std::size_t scheme = head.find("://");
  if (scheme == std::string_view::npos) return std::string(head);
  const std::size_t authority = scheme + 3;
  const std::size_t authorityEnd = std::min(head.find('/', authority), head.size());
  const std::size_t at = head.rfind('@', authorityEnd);
  if (at == std::string_view::npos || at < authority) return std::string(head);
  const std::size_t colon = head.find(':', authority);
  if (colon == std::string_view::npos || colon > at) return std::string(head);
  std::string out(head.substr(0, colon + 1));
  out.append(Redacted(head.substr(colon + 1, at - colon - 1)));
  out.append(head.substr(at));
  return out;
}

}  // namespace

std::string Redacted(std::string_view secret) { return secret.empty() ? "<empty>" : "<redacted>"; }

std::string RedactUrl(std::string_view url) {
  const std::size_t first = url.find_first_of("?#");
  if (first == std::string_view::npos) return RedactUserInfo(url);
  std::string out = RedactUserInfo(url.substr(0, first + 1));
  std::string_view rest = url.substr(first + 1);
  // The fragment is redacted like the query: both may carry tokens.
  std::size_t start = 0;
  while (true) {
    std::size_t hash = rest.find('#', start);
    RedactPairs(rest.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start), out);
    if (hash == std::string_view::npos) return out;
    out.push_back('#');
    start = hash + 1;
  }
}

}  // namespace platform
