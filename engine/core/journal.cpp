/*
 * Keeps log entries in order behind one mutex, answers queries with copies and passes chosen
 * entries to a sink. Info, Warning and Error all go through Write, which stamps the frame, stores
 * the entry, picks the sink and trims the oldest entries in one locked step, then calls the sink
 * unlocked. Stored entries are immutable and shared, so one being handed over survives its removal
 * from the queue. Print and the sink use the same filter type.
 */
#include "engine/core/journal.h"

#include <algorithm>
#include <ostream>

namespace engine {

namespace {

const char* LevelName(Level level) {
  switch (level) {
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "info";
}

bool Matches(const JournalEntry& e, std::string_view channel, std::string_view textPart) {
  return e.channel == channel && (textPart.empty() || e.text.find(textPart) != std::string::npos);
}

}  // namespace

// The first field with the key wins. The view points into the entry, so it must not outlive it.
std::string_view JournalEntry::Field(std::string_view key) const {
  for (const auto& f : fields) {
    if (f.key == key) return f.value;
  }
  return {};
}

bool JournalFilter::Accepts(const JournalEntry& entry) const {
  // Levels compare by their order in the enum: Info, then Warning, then Error.
  if (entry.level < minLevel) return false;
  if (channels.empty()) return true;
  return std::find(channels.begin(), channels.end(), entry.channel) != channels.end();
}

void Journal::Write(Level level, std::string channel, std::string text, std::vector<JournalField> fields) {
  auto made =
      std::make_shared<JournalEntry>(JournalEntry{0, level, std::move(channel), std::move(text), std::move(fields)});
  // A local share of the sink: SetSink may replace the member while this call still runs the old
  // one.
  std::shared_ptr<const Sink> sink;
  {
    std::lock_guard lock(mutex_);
    // Stamped under the lock: the frame is the engine's when the entry joins.
    made->frame = frame_;
    entries_.push_back(made);
    // Chosen before the trim below and independent of it: the sink gets the entry even if the
    // queue loses it.
    if (sink_ && sinkFilter_.Accepts(*made)) sink = sink_;
    while (capacity_ > 0 && entries_.size() > capacity_) entries_.pop_front();
  }
  // Called with the mutex released, because a sink may write to or clear this same journal and the
  // mutex is not recursive.
  if (sink) (*sink)(*made);
}

void Journal::Info(std::string channel, std::string text, std::vector<JournalField> fields) {
  Write(Level::Info, std::move(channel), std::move(text), std::move(fields));
}

void Journal::Warning(std::string channel, std::string text, std::vector<JournalField> fields) {
  Write(Level::Warning, std::move(channel), std::move(text), std::move(fields));
}

void Journal::Error(std::string channel, std::string text, std::vector<JournalField> fields) {
  Write(Level::Error, std::move(channel), std::move(text), std::move(fields));
}

void Journal::SetFrame(std::int64_t frame) {
  std::lock_guard lock(mutex_);
  frame_ = frame;
}

std::vector<JournalEntry> Journal::Entries() const {
  std::lock_guard lock(mutex_);
  std::vector<JournalEntry> copies;
  copies.reserve(entries_.size());
  for (const Stored& e : entries_) copies.push_back(*e);
  return copies;
}

std::vector<JournalEntry> Journal::Find(std::string_view channel, std::string_view textPart) const {
  std::lock_guard lock(mutex_);
  std::vector<JournalEntry> found;
  for (const Stored& e : entries_) {
    if (Matches(*e, channel, textPart)) found.push_back(*e);
  }
  return found;
}

std::size_t Journal::Count(std::string_view channel, std::string_view textPart) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Stored& e) { return Matches(*e, channel, textPart); }));
}

std::size_t Journal::CountAtLeast(Level level) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Stored& e) { return e->level >= level; }));
}

std::vector<JournalEntry> Journal::AtLeast(Level level) const {
  std::lock_guard lock(mutex_);
  std::vector<JournalEntry> found;
  for (const Stored& e : entries_) {
    if (e->level >= level) found.push_back(*e);
  }
  return found;
}

void Journal::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

void Journal::SetCapacity(std::size_t capacity) {
  std::lock_guard lock(mutex_);
  // Takes effect at once: with five entries, a capacity of 2 drops the three oldest here, without
  // waiting for the next write.
  capacity_ = capacity;
  while (capacity_ > 0 && entries_.size() > capacity_) entries_.pop_front();
}

void Journal::SetSink(Sink sink, JournalFilter filter) {
  std::lock_guard lock(mutex_);
  // An empty function becomes a null pointer, which is what Write tests, so passing one turns the
  // sink off. A writer that already took the old sink may still call it after this returns.
  sink_ = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
  sinkFilter_ = std::move(filter);
}

void Journal::Print(std::ostream& out, const JournalFilter& filter) const {
  // Held for the whole print, so the lines show one state of the journal and writers wait
  // meanwhile.
  std::lock_guard lock(mutex_);
  for (const Stored& e : entries_) {
    if (filter.Accepts(*e)) out << Format(*e) << '\n';
  }
}

std::string Journal::Format(const JournalEntry& entry) {
  std::string line;
  line.append("[").append(std::to_string(entry.frame)).append("] ").append(entry.channel);
  // Info goes unnamed: "[2] audio: PlayOneShot clip=click", but "[2] net error: Timeout".
  if (entry.level != Level::Info) line.append(" ").append(LevelName(entry.level));
  line.append(": ").append(entry.text);
  for (const auto& f : entry.fields) line.append(" ").append(f.key).append("=").append(f.value);
  return line;
}

}  // namespace engine
