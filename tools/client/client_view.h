// The printed view of the headless client: which journal entries it shows
// and how, one line each in the journal's "[frame] channel: text key=value"
// form. By default the client's own lines, the start-up steps, the HTTP
// exchanges, the configuration document's listener and snapshots, scene
// loads, popups, the log-in screens, the menus' sections, the tutorial's
// steps, the pages the browser and in-app tab stand-ins open and the match,
// plus every error of any channel; extra
// channels add to it; quiet keeps the match, the fights and the errors.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/journal.h"

namespace tools {

struct ClientViewOptions {
  // Added to the default view; "all" shows every channel.
  std::vector<std::string> extraChannels;
  bool quiet = false;
};

// The line for an entry, or none when the view does not show it.
std::optional<std::string> ClientViewLine(const engine::JournalEntry& entry, const ClientViewOptions& options);

// Prints the view of every later entry of `journal` to `out`. `onLine`,
// when set, gets every line of the full view, also those --quiet keeps
// from printing.
void AttachClientView(engine::Journal& journal, std::ostream& out, ClientViewOptions options,
                      std::function<void(const std::string&)> onLine = {});

}  // namespace tools
