// `PopupConfirmationHandler`: the general message box (kinds CONFIRMATION
// and RECONNECTING): a title, a body, up to two answer buttons with an
// action each, an optional countdown that gives the default answer, a
// subtext line, a picture, links behind the body text and an invalid mark.
// Every set-up resets what it shows, since the popup object is reused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/links/url_handler.h"
#include "ui/popups/popup_confirmation_options.h"
#include "ui/popups/popup_handler.h"

class SpriteAssetHandler;

namespace ui {

// The controls the layout fills. An instance of the layout's template is a
// copy of the popup, and the copy keeps every one of them (pointing at its
// own objects).
struct ConfirmationControls : ui::kit::Refs<ConfirmationControls> {
  engine::Ref<engine::Label> m_Title;
  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::Object> m_ButtonConfirm;
  engine::Ref<engine::Object> m_ButtonCancel;
  engine::Ref<engine::Label> m_ButtonConfirmText;
  engine::Ref<engine::Label> m_ButtonCancelText;
  engine::Ref<engine::Image> m_MainImage;
  engine::Ref<engine::Object> m_ContainerSubtext;
  engine::Ref<engine::Label> m_TextSubtext;
  engine::Ref<engine::Object> m_InvalidImage;
};

class PopupConfirmationHandler : public PopupHandler, public ConfirmationControls {
 public:
  PopupConfirmationHandler();

  std::function<void()> m_ClickButtonConfirm;
  std::function<void()> m_ClickButtonCancel;
  std::string m_BaseText;
  // The body text's link area: off unless the popup was given addresses.
  engine::Ref<UrlHandler> m_MainTextUrlHandler;
  bool m_CloseRunsConfirm = true;
  bool m_IsClosing = false;
  bool m_ButtonHandled = false;
  bool m_HasCountdown = false;
  float m_RemainingTime = 0.0f;
  bool m_IgnoreManagerClose = false;
  bool m_CountdownSaysClosing = false;
  bool m_IgnoreBackgroundClick = false;
  SpriteAssetHandler* m_ImageAsset = nullptr;
  engine::Ref<engine::Image> m_LoadedImage;

  // Shows the title as given (`ShowPopupConfirmation` upper-cases it);
  // each text id among the options is translated now.
  void Setup(PopupConfirmationOptions options);
  void SetupOnlyText(const std::string& title, const std::string& text, bool animateDots);
  void ShowImage(const std::string& customImageId);
  // Server-configuration address keys opened, in order, by a click on the
  // body text.
  void SetupUrl(std::vector<UrlKey> urlKeys);
  void IgnoreManagerClose() { m_IgnoreManagerClose = true; }

  void ClickConfirm();
  void ClickCancel();
  void OnBackgroundClicked();
  void TickCountdown();

  bool ClosePopup(bool byManager, bool runDefault) override;
  PopupTexts ShownTexts() const override;
  PopupAnswer CloseAnswer() const override { return answer_; }

 private:
  engine::Task AnimateWaitingDots();

  PopupAnswer answer_ = PopupAnswer::None;
};

}  // namespace ui
