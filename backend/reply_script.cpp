/*
 * Keeps scripted replies in two tables keyed by method and path and picks one for a request. A
 * one-shot reply is used up when taken, while a standing one is copied and stays until replaced or
 * forgotten.
 */
#include "backend/reply_script.h"

namespace local_backend {

void ReplyScript::Once(std::string method, std::string path, ScriptedReply reply) {
  std::lock_guard lock(mutex_);
  once_[{std::move(method), std::move(path)}].push_back(std::move(reply));
}

void ReplyScript::Always(std::string method, std::string path, ScriptedReply reply) {
  std::lock_guard lock(mutex_);
  always_[{std::move(method), std::move(path)}] = std::move(reply);
}

void ReplyScript::Forget(const std::string& method, const std::string& path) {
  std::lock_guard lock(mutex_);
  once_.erase({method, path});
  always_.erase({method, path});
}

// Takes no lock, so the caller must hold the mutex. A used-up queue stays in the map, hence the
// check for an empty one.
std::optional<ScriptedReply> ReplyScript::Take(const Key& key) {
  if (auto it = once_.find(key); it != once_.end() && !it->second.empty()) {
    ScriptedReply reply = std::move(it->second.front());
    it->second.pop_front();
    return reply;
  }
  if (auto it = always_.find(key); it != always_.end()) return it->second;
  return std::nullopt;
}

std::optional<ScriptedReply> ReplyScript::Next(const std::string& method, const std::string& route,
                                               const std::string& query) {
  std::lock_guard lock(mutex_);
  // Even a standing reply for the exact query wins over a one-shot reply for the bare route.
  if (!query.empty()) {
    if (auto reply = Take({method, route + "?" + query})) return reply;
  }
  return Take({method, route});
}

}  // namespace local_backend
