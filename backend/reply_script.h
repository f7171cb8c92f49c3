// The scripted replies of the local backend by method and path: one-shot
// replies are used in the order given, then the standing one. A path is the
// route below "/api/" ("quests/claim"), or the route with its query to
// script only that query. Thread-safe.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "backend/scripted_reply.h"

namespace local_backend {

class ReplyScript {
 public:
  void Once(std::string method, std::string path, ScriptedReply reply);
  void Always(std::string method, std::string path, ScriptedReply reply);
  void Forget(const std::string& method, const std::string& path);

  // The reply for a request of this route and query, if one is scripted.
  std::optional<ScriptedReply> Next(const std::string& method, const std::string& route, const std::string& query);

 private:
  using Key = std::pair<std::string, std::string>;
  std::optional<ScriptedReply> Take(const Key& key);

  std::mutex mutex_;
  std::map<Key, std::deque<ScriptedReply>> once_;
  std::map<Key, ScriptedReply> always_;
};

}  // namespace local_backend
