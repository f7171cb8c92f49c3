/*
 * Returns the raid channel's journal lines written since the previous call, by counting the
 * entries already handed out.
 */
#include "fight/testing/raid_widgets_fixture.h"

#include "engine/core/journal.h"
#include "fight/scene/raid_journal.h"

namespace fight_testing {

std::vector<std::string> RaidWidgetsFixture::TakeRaidLines() {
  std::vector<std::string> lines;
  std::size_t seen = 0;
  for (const engine::JournalEntry& entry : h.GetJournal().Entries()) {
    if (entry.channel != fight::kRaidChannel) continue;
    if (seen++ < raidLinesSeen_) continue;
    const std::string line = engine::Journal::Format(entry);
    // Cuts through the first ": ", so a later colon in the message itself is kept.
    lines.push_back(line.substr(line.find(": ") + 2));
  }
  raidLinesSeen_ = seen;
  return lines;
}

}  // namespace fight_testing
