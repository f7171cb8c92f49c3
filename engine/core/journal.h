// The journal: every facility writes what it would show or send here (frame,
// channel, text, fields). Tests query it; the headless client prints a
// filtered view of it as it is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class Level { Info, Warning, Error };

struct JournalField {
  std::string key;
  std::string value;
};

struct JournalEntry {
  std::int64_t frame = 0;
  Level level = Level::Info;
  std::string channel;
  std::string text;
  std::vector<JournalField> fields;

  // The value of a field, or empty when the entry has none of that name.
  std::string_view Field(std::string_view key) const;
};

// Which entries a printed view shows: all channels when `channels` is empty.
struct JournalFilter {
  std::vector<std::string> channels;
  Level minLevel = Level::Info;

  bool Accepts(const JournalEntry& entry) const;
};

class Journal {
 public:
  using Sink = std::function<void(const JournalEntry&)>;

  // Safe from any thread: the debug one-thread check reports from wherever
  // the fault happens.
  void Write(Level level, std::string channel, std::string text, std::vector<JournalField> fields = {});
  void Info(std::string channel, std::string text, std::vector<JournalField> fields = {});
  void Warning(std::string channel, std::string text, std::vector<JournalField> fields = {});
  void Error(std::string channel, std::string text, std::vector<JournalField> fields = {});

  // The frame number stamped on later entries; the engine sets it per frame.
  void SetFrame(std::int64_t frame);

  // A copy, so that a reader never races a writer.
  std::vector<JournalEntry> Entries() const;
  std::vector<JournalEntry> Find(std::string_view channel, std::string_view textPart = {}) const;
  std::size_t Count(std::string_view channel, std::string_view textPart = {}) const;
  std::size_t CountAtLeast(Level level) const;
  std::vector<JournalEntry> AtLeast(Level level) const;
  void Clear();
  // Keeps at most this many entries, dropping the oldest (0: all, the
  // default). A long headless run prints through the sink and keeps a few.
  void SetCapacity(std::size_t capacity);

  // Every later entry the filter accepts is also handed to the sink as it is
  // written (the headless client prints this way).
  void SetSink(Sink sink, JournalFilter filter = {});
  // Prints the entries the filter accepts, one per line.
  void Print(std::ostream& out, const JournalFilter& filter = {}) const;

  static std::string Format(const JournalEntry& entry);

 private:
  // Shared with a sink being handed the entry, so that handing it over
  // copies nothing and a trim or a clear meanwhile leaves it whole.
  using Stored = std::shared_ptr<const JournalEntry>;

  mutable std::mutex mutex_;
  std::deque<Stored> entries_;
  std::size_t capacity_ = 0;
  std::int64_t frame_ = 0;
  // Shared with the writers calling it, so that a call copies no sink.
  std::shared_ptr<const Sink> sink_;
  JournalFilter sinkFilter_;
};

}  // namespace engine
