// `UrlButton`: the actions of the buttons that leave the game: open one
// server-configured address, rate the app on its store, invite a friend
// (the store listing is copied and the invite reported), and open the
// support desk.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "ui/links/open_url.h"

namespace ui {

class UrlButton : public engine::Component {
 public:
  // The web listing of the app on the Android store, before its package id.
  static constexpr const char* kStoreListing = "https://play.google.com/store/apps/details?id=";

  UrlButton();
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
