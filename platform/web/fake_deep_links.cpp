/*
 * Holds a delivered link until the next frame, then journals it, stores it and tells the
 * subscribers, in that order.
 */
#include "platform/web/fake_deep_links.h"

#include "engine/core/engine.h"
#include "platform/script/later.h"
#include "platform/script/redact.h"

namespace platform {

FakeDeepLinks::FakeDeepLinks(engine::Engine& engine, std::string launchUrl)
    : engine_(engine), last_(std::move(launchUrl)) {}

void FakeDeepLinks::Deliver(std::string url) {
  RunLater(engine_, 1, CompletesOn::MainThread, alive_, [this, url = std::move(url)] {
    engine_.GetJournal().Info("deeplink", "Activated",
                              {{"url", RedactUrl(url)}, {"subscribers", std::to_string(activated_.Count())}});
    // Stored before the event, so a handler that calls LastUrl() already sees this link.
    last_ = url;
    activated_.Invoke(url);
  });
}

}  // namespace platform
