#include "tools/client/client_view.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

#include "core/utils/animation_wait.h"

namespace tools {

namespace {

// The channels printed whole, also in the quiet view.
constexpr std::array<std::string_view, 4> kMatchChannels = {"match", "fight", "fight.playback", "fight.results"};
// The channels the default view prints whole.
constexpr std::array<std::string_view, 11> kDefaultChannels = {"client",         "http",     "scene",     "ui.popups",
                                                               "login",          "browser",  "customtab", "menus",
                                                               "menus.treasure", "tutorial", "tools"};

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& channels, std::string_view channel) {
  return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

bool Listed(const std::vector<std::string>& channels, const std::string& channel) {
  return std::find(channels.begin(), channels.end(), channel) != channels.end() ||
         std::find(channels.begin(), channels.end(), "all") != channels.end();
}

}  // namespace

std::optional<std::string> ClientViewLine(const engine::JournalEntry& entry, const ClientViewOptions& options) {
  if (entry.level == engine::Level::Error || Listed(options.extraChannels, entry.channel)) {
    return engine::Journal::Format(entry);
  }
  // Compared as a view: lengths first, as most entries of a fight are on
  // channels the view does not print.
  const std::string_view channel = entry.channel;
  if (Among(kMatchChannels, channel)) return engine::Journal::Format(entry);
  // A wait for an animation that gave up names a fault of a layout.
  if (channel == GameUtils::kAnimationWaitChannel) return engine::Journal::Format(entry);
  if (options.quiet) return std::nullopt;
  if (Among(kDefaultChannels, channel)) return engine::Journal::Format(entry);
  if (channel == "startup" &&
      (StartsWith(entry.text, "step=") || entry.text == "audio done" ||
       StartsWith(entry.text, "log-in scene reached") || entry.text == "AllManagersInitializedPost")) {
    return engine::Journal::Format(entry);
  }
  if (channel == "device" && entry.text == "Process start") return engine::Journal::Format(entry);
  if (channel == "cloud.db" && (entry.text == "Listen" || entry.text == "Snapshot")) {
    engine::JournalEntry renamed = entry;
    renamed.channel = "cloud";
    renamed.text = entry.text == "Listen" ? "listening" : "snapshot";
    return engine::Journal::Format(renamed);
  }
  return std::nullopt;
}

void AttachClientView(engine::Journal& journal, std::ostream& out, ClientViewOptions options,
                      std::function<void(const std::string&)> onLine) {
  ClientViewOptions full = options;
  full.quiet = false;
  journal.SetSink([&out, options, full, onLine = std::move(onLine)](const engine::JournalEntry& entry) {
    std::optional<std::string> line = ClientViewLine(entry, options);
    if (line) out << *line << '\n' << std::flush;
    if (!onLine) return;
    // The quiet view only leaves lines out: a line it prints reads the same
    // in the full view, and an unquiet view is the full view.
    if (!line && options.quiet) line = ClientViewLine(entry, full);
    if (line) onLine(*line);
  });
}

}  // namespace tools
