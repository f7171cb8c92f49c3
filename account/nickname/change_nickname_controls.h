// The change-nickname popup's control names, which its layout, its
// handler, the tests and the input scripts share, and the calls its
// buttons make.
#pragma once

namespace account {

struct ChangeNicknameControls {
  static constexpr const char* kCost = "Cost";
  static constexpr const char* kNickname = "Nickname";
  static constexpr const char* kChangeName = "ChangeName";
  static constexpr const char* kReroll = "Reroll";
  static constexpr const char* kRunes = "Runes";
  static constexpr const char* kClose = "Close";
  static constexpr const char* kFreeInfo = "FreeInfo";
  static constexpr const char* kSoftCurrency = "SoftCurrency";
  // The calls the buttons make on the popup.
  static constexpr const char* kChangeNickname = "OnChangeNameClicked";
  static constexpr const char* kRerollName = "OnRerollClicked";
  static constexpr const char* kOpenRunes = "OnRunesButtonClicked";
  static constexpr const char* kClosePopup = "Close";
};

}  // namespace account
