#include "tools/client/client_view.h"

#include <gtest/gtest.h>

#include <string>

#include "core/utils/animation_wait.h"

namespace {

engine::JournalEntry Entry(const std::string& channel, engine::Level level = engine::Level::Info) {
  engine::JournalEntry entry;
  entry.channel = channel;
  entry.text = "line";
  entry.level = level;
  return entry;
}

TEST(ClientView, ShowsTheTutorialsStepsButItsPointersOnlyWhenAsked) {
  const struct {
    const char* channel;
    std::vector<std::string> extra;
    bool quiet;
    bool shown;
  } cases[] = {
      {"tutorial", {}, false, true},
      {"tutorial.ui", {}, false, false},
      {"tutorial.ui", {"tutorial.ui"}, false, true},
      {"tutorial", {}, true, false},
      {"fight", {}, true, true},
      {"fight.tutorial", {}, false, false},
      {"fight.results", {}, true, true},
  };
  for (const auto& c : cases) {
    tools::ClientViewOptions options;
    options.extraChannels = c.extra;
    options.quiet = c.quiet;
    EXPECT_EQ(tools::ClientViewLine(Entry(c.channel), options).has_value(), c.shown)
        << c.channel << (c.quiet ? " quiet" : "");
  }
  tools::ClientViewOptions quiet;
  quiet.quiet = true;
  EXPECT_TRUE(tools::ClientViewLine(Entry("tutorial.ui", engine::Level::Error), quiet).has_value())
      << "errors of any channel";
}

TEST(ClientView, ShowsTheChestRoomAndWalletLinesOutsideTheQuietView) {
  const struct {
    bool quiet;
    bool shown;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    tools::ClientViewOptions options;
    options.quiet = c.quiet;
    EXPECT_EQ(tools::ClientViewLine(Entry("menus.treasure"), options).has_value(), c.shown)
        << (c.quiet ? "quiet" : "default");
  }
}

TEST(ClientView, ShowsAnAnimationWaitThatGaveUpInEveryView) {
  for (const bool quiet : {false, true}) {
    tools::ClientViewOptions options;
    options.quiet = quiet;
    EXPECT_TRUE(
        tools::ClientViewLine(Entry(GameUtils::kAnimationWaitChannel, engine::Level::Warning), options).has_value())
        << (quiet ? "quiet" : "default");
  }
}

}  // namespace
