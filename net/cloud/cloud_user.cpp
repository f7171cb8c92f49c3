/*
 * Passes token and reload requests on to the wrapped user; without one, FailedAtOnce returns a
 * result that already carries the kNoUser error, so the caller's usual failure path handles it.
 */
#include "net/cloud/cloud_user.h"

namespace net {

namespace {

constexpr const char* kNoUser = "The cloud user has been disposed.";

template <class T>
engine::AsyncResult<T> FailedAtOnce() {
  engine::AsyncResult<T> result;
  result.Fail(kNoUser);
  return result;
}

}  // namespace

engine::AsyncResult<std::string> CloudUser::GetIdToken(bool forceRefresh) {
  return m_User ? m_User->GetIdToken(forceRefresh) : FailedAtOnce<std::string>();
}

engine::AsyncResult<engine::Unit> CloudUser::Reload() {
  return m_User ? m_User->Reload() : FailedAtOnce<engine::Unit>();
}

}  // namespace net
