/*
 * Records each accepted address exactly as given, while the journal gets only its redacted form.
 * Both openers turn away an empty address with a warning, but OpenUrl just returns where Open
 * hands back an error. A refused or failed open is never added to the opened list.
 */
#include "platform/web/fake_browser.h"

#include "engine/core/journal.h"
#include "platform/script/redact.h"

namespace platform {

void FakeBrowser::OpenUrl(const std::string& url) {
  if (url.empty()) {
    journal_.Warning("browser", "OpenUrl without an address ignored");
    return;
  }
  journal_.Info("browser", "OpenUrl", {{"url", RedactUrl(url)}});
  opened_.push_back(url);
}

Result<void> FakeCustomTabs::Open(const CustomTabRequest& request) {
  // Tested before the scripted failure, so an empty address gives kInvalidArgument even while tabs
  // are unavailable.
  if (request.url.empty()) {
    journal_.Warning("customtab", "Open without an address refused");
    return Error{ErrorKind::kInvalidArgument, "no address to open"};
  }
  if (failure_) {
    journal_.Warning("customtab", "Open failed", {{"url", RedactUrl(request.url)}, {"error", *failure_}});
    return Error{ErrorKind::kInternal, *failure_};
  }
  journal_.Info("customtab", "Open",
                {{"url", RedactUrl(request.url)},
                 {"toolbarColor", request.toolbarColor},
                 {"showTitle", request.showTitle ? "true" : "false"},
                 {"hideUrlBarOnScroll", request.hideUrlBarOnScroll ? "true" : "false"},
                 {"shareStateOff", request.shareStateOff ? "true" : "false"}});
  opened_.push_back(request);
  return {};
}

}  // namespace platform
