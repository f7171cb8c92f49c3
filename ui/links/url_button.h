// `UrlButton`: the actions of the buttons that leave the game: open one
// server-configured address, rate the app on its store, invite a friend
// (the store listing is copied and the invite reported), and open the
// support desk.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "ui/kit/services.h"
#include "ui/links/open_url.h"

namespace Model {
class PlayerData;
}

namespace platform {
class Clipboard;
}

namespace shell {
class SupportDeskManager;
}

namespace ui {

class PopupsManager;

// What the buttons use of the rest of the game, handed in by the layout
// that places them.
struct UrlButtonServices : ui::kit::Services<UrlButtonServices> {
  // The configured addresses and the browser they open in.
  LinkServices m_Links;
  // Where the invite copies the store listing, while the platform has one.
  ui::kit::Source<platform::Clipboard> m_Clipboard;
  // The player whose invite is reported.
  ui::kit::Source<Model::PlayerData> m_Player;
  // The invite's confirmation.
  PopupsManager* m_Popups = nullptr;
  // The support desk, while the root has one.
  ui::kit::Source<shell::SupportDeskManager> m_SupportDesk;
};

class UrlButton : public engine::Component, public UrlButtonServices {
 public:
  // The web listing of the app on the Android store, before its package id.
  static constexpr const char* kStoreListing = "https://play.google.com/store/apps/details?id=";

  explicit UrlButton(const UrlButtonServices& services = {});
  UrlButton(const UrlButton&) = default;

  UrlKey m_URL = UrlKey::DEFAULT;

  void OpenWebsite();
  // The rate-us offer is never made again, whether or not an address opens.
  void OnRateButtonClicked();
  void OnInviteFriendButtonClicked();
  void OpenSupportDesk();

  // The listing text the invite copies: the store listing and the package id.
  std::string StoreListingText() const;
};

}  // namespace ui
