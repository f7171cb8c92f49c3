#include "backend/fbt_check.h"

#include "platform/cloud/fake_cloud.h"

namespace local_backend {

namespace {

bool IsOrUnder(std::string_view route, std::string_view base) {
  if (route.rfind(base, 0) != 0) return false;
  return route.size() == base.size() || route[base.size()] == '/';
}

}  // namespace

bool IsPlayerRoute(std::string_view route) {
  return !IsOrUnder(route, "public") && !IsOrUnder(route, "logs") && !IsOrUnder(route, "auth") &&
         !IsOrUnder(route, "oauth");
}

std::optional<std::string> IdTokenUser(const platform::FakeCloud* cloud, const LoggedRequest& request) {
  const std::optional<std::string> fbt = request.Header("FBT");
  if (cloud == nullptr || !fbt || fbt->empty()) return std::nullopt;
  std::optional<std::string> user = cloud->accounts.VerifyIdToken(*fbt);
  // An older token of the user no longer signs its requests.
  if (!user || cloud->accounts.CurrentIdToken(*user) != *fbt) return std::nullopt;
  return user;
}

}  // namespace local_backend
