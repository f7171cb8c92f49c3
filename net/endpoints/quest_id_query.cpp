/*
 * Joins quest ids into a request path, encoding each so its own characters cannot split the list.
 */
#include "net/endpoints/quest_id_query.h"

#include "net/rest/request_encoding.h"

namespace net {

std::string AppendQuestIds(std::string_view prefix, const std::vector<std::string>& questIds) {
  std::string path(prefix);
  for (std::size_t i = 0; i < questIds.size(); ++i) {
    // The prefix already names the first parameter, so only later ids need the name.
    if (i > 0) path += "&questIds=";
    path += EncodeQueryValue(questIds[i]);
  }
  return path;
}

}  // namespace net
