#include "tools/client/client_view.h"

#include <algorithm>
#include <ostream>

namespace tools {

namespace {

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
  const std::string& channel = entry.channel;
  if (channel == "match" || channel == "fight" || channel == "fight.playback" || channel == "fight.results") {
    return engine::Journal::Format(entry);
  }
  if (options.quiet) return std::nullopt;
  if (channel == "client" || channel == "http" || channel == "scene" || channel == "ui.popups" || channel == "login" ||
      channel == "browser" || channel == "customtab" || channel == "menus" || channel == "menus.treasure" ||
      channel == "tutorial" || channel == "tools") {
    return engine::Journal::Format(entry);
  }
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
    if (std::optional<std::string> line = ClientViewLine(entry, options)) out << *line << '\n' << std::flush;
    if (!onLine) return;
    if (std::optional<std::string> line = ClientViewLine(entry, full)) onLine(*line);
  });
}

}  // namespace tools
