#include "menus/hero_cheats/cheat_chain.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace menus {
namespace {

// A backend that applies every command but the refused one; the answers
// come when the test gives them.
struct RecordingBackend {
  std::vector<std::string> sent;
  std::vector<std::function<void()>> pending;
  std::string refused;

  CheatChain::Send Sender() {
    return [this](const std::string& command, std::function<void()> applied) {
      sent.push_back(command);
      if (command != refused) pending.push_back(std::move(applied));
    };
  }
  // Answers what is in flight, in order, until nothing is.
  void AnswerAll() {
    while (!pending.empty()) {
      std::function<void()> next = std::move(pending.front());
      pending.erase(pending.begin());
      next();
    }
  }
};

TEST(CheatChain, EachCommandWaitsForThePreviousAndARefusalEndsTheChain) {
  const struct {
    const char* refused;
    std::vector<std::string> sent;
    std::vector<std::string> followed;
  } cases[] = {
      {"", {"a", "b", "c"}, {"after a", "after c"}},
      {"b", {"a", "b"}, {"after a"}},
      {"a", {"a"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    RecordingBackend backend;
    backend.refused = c.refused;
    std::vector<std::string> followed;
    CheatChain::Run(
        backend.Sender(),
        {{"a", [&] { followed.push_back("after a"); }}, {"b", {}}, {"c", [&] { followed.push_back("after c"); }}});
    EXPECT_EQ(backend.sent, (std::vector<std::string>{"a"})) << "one command in flight at a time";
    backend.AnswerAll();
    EXPECT_EQ(backend.sent, c.sent);
    EXPECT_EQ(followed, c.followed);
  }
}

}  // namespace
}  // namespace menus
