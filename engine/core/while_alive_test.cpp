/*
 * Binds a member function and a lambda to one tracked owner and calls both before and after its
 * destruction; a shared log shows which calls got through.
 */
#include "engine/core/while_alive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

struct TrackedOwner : Tracked {
  explicit TrackedOwner(Log& into) : log(&into) {}
  // Points at a log outside the owner, so it can still be read once the owner is gone.
  Log* log;
  void Named(int value, const std::string& text) { log->push_back(text + std::to_string(value)); }
};

TEST(WhileAliveTest, MemberAndLambdaFormsForwardArgumentsUntilTheOwnerIsDestroyed) {
  Log log;
  auto owner = std::make_unique<TrackedOwner>(log);
  const std::function<void(int, const std::string&)> member = WhileAlive(*owner, &TrackedOwner::Named);
  const std::function<void(int)> lambda =
      WhileAlive(*owner, [suffix = std::string("!")](TrackedOwner& o, int value) { o.Named(value, suffix); });
  member(1, "a");
  lambda(2);
  owner.reset();
  member(3, "b");
  lambda(4);
  EXPECT_EQ(log, (Log{"a1", "!2"}));
}

}  // namespace
}  // namespace engine
