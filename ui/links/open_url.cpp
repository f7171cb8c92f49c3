#include "ui/links/open_url.h"

#include <algorithm>
#include <cctype>

#include "core/slots/manager_slots.h"
#include "core/slots/server_data_view.h"
#include "engine/core/engine.h"
#include "model/json/enum_names.h"
#include "platform/web/browser.h"

namespace ui {

namespace {

platform::Browser* BrowserOf(engine::Engine& engine) { return SlotsOf(engine).browser.Get(); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::string ConfiguredUrl(engine::Engine& engine, UrlKey key) {
  const ServerDataView* server = SlotsOf(engine).serverData.Get();
  if (server == nullptr || !server->IsLoaded()) return "";
  const std::optional<std::string_view> name = Model::Json::EnumName(key);
  return server->GetURL(name ? *name : std::string_view("DEFAULT"));
}

bool OpenConfiguredUrl(engine::Engine& engine, UrlKey key) {
  const std::string url = ConfiguredUrl(engine, key);
  platform::Browser* browser = BrowserOf(engine);
  if (url.empty() || browser == nullptr) return false;
  browser->OpenUrl(url);
  return true;
}

bool IsWebAddress(std::string_view text) {
  return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://");
}

bool OpenLink(engine::Engine& engine, const std::string& link) {
  if (!IsWebAddress(link)) {
    // Its text is not written out: it may be anything the backend sent.
    engine.GetJournal().Warning("ui.links", "a link that is not a web address was not opened");
    return false;
  }
  platform::Browser* browser = BrowserOf(engine);
  if (browser == nullptr) return false;
  browser->OpenUrl(link);
  return true;
}

}  // namespace ui
