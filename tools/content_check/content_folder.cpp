/*
 * Roots a private engine at the folder, starts the database's set-up as a task and steps frames
 * until it reports itself loaded or the frame limit is reached. The journal filled on the way is
 * then the one source of faults, which Faults filters and ErrorCount only counts.
 */
#include "tools/content_check/content_folder.h"

#include <string_view>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "engine/core/journal.h"

namespace tools {

namespace {

// The set-up takes a few frames per load; far more than a folder needs.
constexpr int kMaxFrames = 20000;
constexpr std::string_view kStackTracePrefix = "Stack trace:";

}  // namespace

ContentFolder::ContentFolder(const std::filesystem::path& folder) : folder_(folder) {
  engine::Assets& assets = harness_->Facility<engine::Assets>();
  assets.SetRoot(folder);
  RegisterContentReaders(assets);
  manager_ = &harness_->CreateObject("PersistentManagers").Add<AddressableManager>();
  engine::StartTask(*manager_, manager_->Setup());
  finished_ = harness_.StepUntil([this] { return manager_->m_IsLoaded; }, kMaxFrames);
}

ContentFolder::~ContentFolder() = default;

std::size_t ContentFolder::ErrorCount() { return harness_.GetJournal().CountAtLeast(engine::Level::Error); }

std::vector<std::string> ContentFolder::Faults(std::size_t from) {
  std::vector<std::string> faults;
  const std::vector<engine::JournalEntry> errors = harness_.GetJournal().AtLeast(engine::Level::Error);
  std::size_t index = 0;
  for (const engine::JournalEntry& entry : errors) {
    // The index moves on before a line is dropped, because ErrorCount counts dropped lines too; a
    // count taken earlier can therefore serve as `from`.
    if (index++ < from) continue;
    if (entry.text.rfind(kStackTracePrefix, 0) == 0) continue;
    if (entry.channel == "assets" && !entry.Field("address").empty()) continue;
    faults.push_back(entry.text);
  }
  return faults;
}

}  // namespace tools
