/*
 * Checks what the journal stores, prints and hands to its sink, using the journal of a harness
 * engine. One test compares the stored view with the live one; the other has the sink change the
 * journal while it is still reading an entry.
 */
#include "engine/core/journal.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/harness.h"

namespace engine {
namespace {

TEST(JournalTest, EntriesCarryFrameChannelTextAndFieldsAndPrintFiltered) {
  Harness h;
  // Two frames, so that the entries below carry frame 2 and not the initial 0.
  h.Step(2);
  Journal& j = h.GetJournal();
  j.Info("audio", "PlayOneShot", {{"clip", "click"}});
  j.Warning("ui", "Missing sprite");
  j.Error("net", "Timeout");
  std::vector<std::string> live;
  j.SetSink([&](const JournalEntry& e) { live.push_back(Journal::Format(e)); }, JournalFilter{{}, Level::Warning});
  // Below the sink's minimum level: it is stored and printed later, but does not reach `live`.
  j.Info("audio", "quiet");
  j.Error("net", "again");

  // The text is matched by part, the channel as a whole.
  const auto audio = j.Find("audio", "PlayOne");
  ASSERT_EQ(audio.size(), 1u);
  EXPECT_EQ(audio[0].frame, 2);
  EXPECT_EQ(audio[0].Field("clip"), "click");
  EXPECT_EQ(audio[0].Field("none"), "");
  std::ostringstream out;
  j.Print(out, JournalFilter{{"audio", "net"}, Level::Info});
  EXPECT_EQ(out.str(),
            "[2] audio: PlayOneShot clip=click\n[2] net error: Timeout\n[2] audio: quiet\n[2] net error: again\n");
  EXPECT_EQ(live, (std::vector<std::string>{"[2] net error: again"}));

  j.SetCapacity(2);
  const auto kept = j.Entries();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].text, "quiet");
  EXPECT_EQ(kept[1].text, "again");
}

TEST(JournalTest, ASinkReadsItsEntryWholeWhileItWritesTrimsOrClears) {
  Harness h;
  Journal& j = h.GetJournal();
  // With room for one entry, the first write from inside the sink already pushes the outer entry
  // out.
  j.SetCapacity(1);
  std::vector<std::string> seen;
  j.SetSink([&](const JournalEntry& e) {
    if (e.channel == "outer") {
      // Trims the entry being handed over out of the journal, then clears.
      j.Info("inner", "written from the sink", {{"depth", "1"}});
      j.Clear();
      j.Info("inner", "after the clear");
    }
    // Appended after the nested writes have run the sink themselves, so the outer line comes last
    // in `seen` although it was written first.
    seen.push_back(Journal::Format(e));
  });
  j.Info("outer", "a text longer than any short string buffer", {{"key", "a value longer than a short buffer"}});

  EXPECT_EQ(seen, (std::vector<std::string>{
                      "[0] inner: written from the sink depth=1",
                      "[0] inner: after the clear",
                      "[0] outer: a text longer than any short string buffer key=a value longer than a short buffer",
                  }));
  const auto kept = j.Entries();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].text, "after the clear");
}

}  // namespace
}  // namespace engine
