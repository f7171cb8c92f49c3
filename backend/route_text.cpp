/*
 * Turns the text of a request target into route parts and decoded query values; QueryOf cuts the
 * query at "&" with Split and passes each name and value through PercentDecoded.
 */
#include "backend/route_text.h"

#include <cctype>
#include <cstdlib>

namespace local_backend {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The bound includes text.size(), so a trailing separator still gives a last empty part: "a/"
  // ends with start at 2 and yields "a" and "".
  while (start <= text.size()) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out.push_back(static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i] == '+' ? ' ' : text[i]);
    }
  }
  return out;
}

std::map<std::string, std::string> QueryOf(const LoggedRequest& request) {
  std::map<std::string, std::string> query;
  const std::size_t mark = request.target.find('?');
  if (mark == std::string::npos) return query;
  for (const std::string& pair : Split(request.target.substr(mark + 1), '&')) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) continue;
    // Decoding follows the cutting, so an encoded separator stays inside its value: "a=b%26c"
    // gives a the value "b&c".
    query[PercentDecoded(pair.substr(0, equals))] = PercentDecoded(pair.substr(equals + 1));
  }
  return query;
}

}  // namespace local_backend
