/*
 * Resolves an address and passes it to the browser, by one of two routes. A key is turned into its
 * enum name and looked up in the server configuration; a link from a text must first pass a check
 * of its scheme. Both routes read the browser's seat at the moment of opening and return false
 * when it is empty.
 */
#include "ui/links/open_url.h"

#include <algorithm>
#include <cctype>

#include "core/slots/manager_slots.h"
#include "core/slots/server_data_view.h"
#include "engine/core/journal.h"
#include "model/json/enum_names.h"
#include "platform/web/browser.h"

namespace ui {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // The length is checked first because the comparison reads as many characters of the text as the
  // prefix has. The casts keep negative char values away from tolower, for which they are
  // undefined.
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

// The result points into `slots`, which must outlive whatever holds it.
LinkServices LinkSeats(ManagerSlots& slots) {
  LinkServices links;
  links.m_ServerData = &slots.serverData;
  links.m_Browser = &slots.browser;
  return links;
}

std::string ConfiguredUrl(const LinkServices& links, UrlKey key) {
  const ServerDataView* server = ui::kit::Seated(links.m_ServerData);
  if (server == nullptr || !server->IsLoaded()) return "";
  const std::optional<std::string_view> name = Model::Json::EnumName(key);
  // A key value without an enum name asks for "DEFAULT" by name.
  return server->GetURL(name ? *name : std::string_view("DEFAULT"));
}

bool OpenConfiguredUrl(const LinkServices& links, UrlKey key) {
  const std::string url = ConfiguredUrl(links, key);
  platform::Browser* browser = ui::kit::Seated(links.m_Browser);
  if (url.empty() || browser == nullptr) return false;
  browser->OpenUrl(url);
  return true;
}

bool IsWebAddress(std::string_view text) {
  return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://");
}

bool OpenLink(const LinkServices& links, engine::Journal& journal, const std::string& link) {
  // Checked ahead of the browser, so a refused link leaves its warning even when there is no
  // browser.
  if (!IsWebAddress(link)) {
    // Its text is not written out: it may be anything the backend sent.
    journal.Warning("ui.links", "a link that is not a web address was not opened");
    return false;
  }
  platform::Browser* browser = ui::kit::Seated(links.m_Browser);
  if (browser == nullptr) return false;
  browser->OpenUrl(link);
  return true;
}

}  // namespace ui
