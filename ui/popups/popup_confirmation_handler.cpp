/*
 * Fills one reusable message box, waits for an answer and makes sure that the answer is given once
 * per showing. Setup or SetupOnlyText starts a showing; ShowImage and SetupUrl add to it and have
 * to follow Setup, which clears the picture and the links. A button click runs its action and then
 * closes, while a close from elsewhere runs the default answer first, so the click methods and
 * ClosePopup call each other. m_ButtonHandled and m_IsClosing stop that recursion.
 */
#include "ui/popups/popup_confirmation_handler.h"

#include <cmath>
#include <utility>

#include "content/database/addressable_manager.h"
#include "content/defs/custom_image_def.h"
#include "core/audio/sound_id.h"
#include "core/base/sprite_asset_handler.h"
#include "core/slots/manager_slots.h"
#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace ui {

namespace {

using ui::kit::SetShown;
using ui::kit::SetText;

}  // namespace

PopupConfirmationHandler::PopupConfirmationHandler() {
  // Invoke looks the tick up by this name, so it must match the string used in TickCountdown.
  RegisterCall("TickCountdown", &PopupConfirmationHandler::TickCountdown);
  RegisterCall("ClickConfirm", &PopupConfirmationHandler::ClickConfirm);
  RegisterCall("ClickCancel", &PopupConfirmationHandler::ClickCancel);
}

void PopupConfirmationHandler::Setup(PopupConfirmationOptions options) {
  answer_ = PopupAnswer::None;
  m_BaseText = options.text.Shown();
  SetText(m_Title, options.title.Shown());
  SetText(m_Text, m_BaseText);
  m_CountdownSaysClosing = options.countdownSaysClosing;
  m_IgnoreManagerClose = false;
  if (engine::Image* image = m_MainImage.Get()) {
    image->SetSprite(nullptr);
    image->GetObject().SetActive(false);
  }
  m_ClickButtonConfirm = std::move(options.onConfirm);
  SetText(m_ButtonConfirmText, options.confirmText.Shown());
  SetShown(m_ButtonConfirm, true);
  const bool cancelShown = !options.cancelText.IsEmpty();
  if (cancelShown) SetText(m_ButtonCancelText, options.cancelText.Shown());
  SetShown(m_ButtonCancel, cancelShown);
  m_ClickButtonCancel = std::move(options.onCancel);
  // Without a cancel action, closing counts as confirming, even if a cancel button is shown. With
  // one, closing by the background or the countdown cancels.
  m_CloseRunsConfirm = !m_ClickButtonCancel;
  SetShown(m_ButtonConfirm, !options.hideConfirm);
  SetShown(m_ContainerSubtext, !options.subtext.IsEmpty());
  SetText(m_TextSubtext, options.subtext.Shown());
  m_IsClosing = false;
  // The extra second makes up for the tick that Setup runs at once: a countdown of 5 starts at 6
  // and first shows 5.
  m_RemainingTime = options.countdown + 1.0f;
  m_HasCountdown = options.countdown > 0.0f;
  m_IgnoreBackgroundClick = options.ignoreBackgroundClick;
  if (UrlHandler* links = m_MainTextUrlHandler.Get()) {
    links->SetURLs({});
    links->SetEnabled(false);
  }
  SetShown(m_InvalidImage, options.showInvalid);
  GetObject().SetActive(true);
  // Runs after the popup is activated, since the tick schedules its successor only while the
  // object is active in the tree.
  if (m_HasCountdown) TickCountdown();
}

void PopupConfirmationHandler::SetupOnlyText(const std::string& title, const std::string& text, bool animateDots) {
  answer_ = PopupAnswer::None;
  SetText(m_Title, title);
  m_BaseText = text;
  SetText(m_Text, text);
  SetShown(m_ButtonConfirm, false);
  SetShown(m_ButtonCancel, false);
  SetShown(m_ContainerSubtext, false);
  // There is no action left to run, so a close with the default answer only records Confirm.
  m_CloseRunsConfirm = true;
  m_ClickButtonConfirm = nullptr;
  m_ClickButtonCancel = nullptr;
  m_IsClosing = false;
  m_HasCountdown = false;
  m_IgnoreBackgroundClick = true;
  if (animateDots && GetObject().ActiveInTree()) engine::StartTask(*this, AnimateWaitingDots());
}

engine::Task PopupConfirmationHandler::AnimateWaitingDots() {
  float timer = 0.0f;
  bool first = true;
  while (GetObject().ActiveInTree()) {
    // The first pass adds no time, because that frame's delta passed before the animation began.
    if (!first) timer += GetEngine().GetTime().Delta();
    first = false;
    // One cycle lasts four seconds: a timer of 0.5 shows no dots, 2.5 shows two and 3.5 three.
    // Past 4 it wraps, keeping the remainder, and the text stays as it is for that frame.
    if (timer > 4.0f) {
      timer -= 4.0f;
    } else {
      const char* dots = timer > 3.0f ? "..." : timer > 2.0f ? ".." : timer > 1.0f ? "." : "";
      SetText(m_Text, m_BaseText + dots);
    }
    co_await engine::NextFrame();
  }
}

void PopupConfirmationHandler::TickCountdown() {
  if (m_HasCountdown && !m_IsClosing) {
    m_RemainingTime -= 1.0f;
    const std::string wording = GameUtils::GetTranslationOrTerm(
        m_CountdownSaysClosing ? "POPUPS/TID_CLOSING_IN" : "LOGIN/TID_TEXT_CANCELLING_IN");
    const int number = static_cast<int>(std::ceil(m_RemainingTime));
    // Only the last second takes the singular: 1 gives the singular unit, while 2 and 0 give the
    // plural.
    const bool singular = m_RemainingTime > 0.0f && m_RemainingTime <= 1.0f;
    const std::string unit =
        GameUtils::GetTranslationOrTerm(singular ? "OPTIONS/TID_TEXT_SECOND" : "OPTIONS/TID_TEXT_SECONDS");
    // The wordings carry the number's place ("Closing in {0}"); one without
    // it gets the number after it.
    const std::string line = wording.find("{0}") != std::string::npos
                                 ? GameUtils::FormatComposite(wording, {std::to_string(number)})
                                 : wording + " " + std::to_string(number);
    // Built from m_BaseText each time; appending to the shown text would add another countdown
    // line per tick.
    SetText(m_Text, m_BaseText + "\n" + line + " " + unit + "...");
    // A countdown of 5 shows 5, 4, 3, 2, 1 and 0, and closes with the default answer on the tick
    // that reaches 0.
    if (m_RemainingTime <= 0.0f) ClosePopup(false, true);
  }
  // Each tick schedules the next one. After a close m_IsClosing is set, so the chain ends here.
  if (!m_IsClosing && GetObject().ActiveInTree()) engine::Invoke(*this, "TickCountdown", 1.0f);
}

void PopupConfirmationHandler::ShowImage(const std::string& customImageId) {
  PopupsManager* manager = m_PopupsManager.Get();
  AddressableManager* database = manager != nullptr ? manager->m_AddressableManager.Get() : nullptr;
  const CustomImageDef* def = database != nullptr ? database->GetCustomImageById(customImageId) : nullptr;
  engine::Image* image = m_MainImage.Get();
  // An unknown id or a missing manager, database or image leaves the picture hidden as Setup left
  // it.
  if (def == nullptr || image == nullptr) return;
  m_ImageAsset = &def->m_Primary;
  m_ImageAsset->AssignSprite(*image);
  // Remembered together with m_ImageAsset so that ClosePopup can remove the sprite from the same
  // image.
  m_LoadedImage = image;
  image->GetObject().SetActive(true);
}

void PopupConfirmationHandler::SetupUrl(std::vector<UrlKey> urlKeys) {
  UrlHandler* links = m_MainTextUrlHandler.Get();
  if (links == nullptr) return;
  links->SetURLs(std::move(urlKeys));
  links->SetEnabled(true);
}

void PopupConfirmationHandler::ClickConfirm() {
  if (GameUtils::CanProcessInput()) GameUtils::PlaySound(SoundId::BUTTON_1);
  if (m_ButtonHandled) return;
  // Set before the action and the close, because ClosePopup may call a click method again for the
  // default answer. That inner call returns at the check above, so the action runs once and the
  // recorded answer stands.
  m_ButtonHandled = true;
  answer_ = PopupAnswer::Confirm;
  if (m_ClickButtonConfirm) m_ClickButtonConfirm();
  ClosePopup(false, true);
}

void PopupConfirmationHandler::ClickCancel() {
  if (m_ButtonHandled) return;
  m_ButtonHandled = true;
  answer_ = PopupAnswer::Cancel;
  if (m_ClickButtonCancel) m_ClickButtonCancel();
  ClosePopup(false, true);
}

void PopupConfirmationHandler::OnBackgroundClicked() {
  if (!m_IgnoreBackgroundClick) ClosePopup(false, true);
}

// When the close does not come from a button, the default click below runs the action and calls
// ClosePopup again; m_IsClosing makes that inner call return false, and this outer call finishes
// the work. A close by the manager is refused, with nothing changed, while m_IgnoreManagerClose is
// set.
bool PopupConfirmationHandler::ClosePopup(bool byManager, bool runDefault) {
  if (m_IsClosing || (m_IgnoreManagerClose && byManager)) return false;
  m_IsClosing = true;
  m_HasCountdown = false;
  // Drops the tick that is still pending, so it cannot fire into the next showing of the reused
  // popup.
  engine::CancelInvokes(*this);
  if (runDefault) {
    if (m_CloseRunsConfirm)
      ClickConfirm();
    else
      ClickCancel();
  }
  if (m_LoadedImage.Get() != nullptr && m_ImageAsset != nullptr) m_ImageAsset->RemoveImage(*m_LoadedImage.Get());
  m_LoadedImage = nullptr;
  // Cleared only after the default answer has had its turn. Clearing it earlier would let a
  // button's action run a second time, and leaving it set would make the buttons dead in the next
  // showing.
  m_ButtonHandled = false;
  return PopupHandler::ClosePopup(byManager, true);
}

// Reports only what is visible: the subtext and the buttons count only while their objects are
// active, and confirm comes before cancel.
PopupTexts PopupConfirmationHandler::ShownTexts() const {
  PopupTexts texts;
  if (const engine::Label* l = m_Title.Get()) texts.title = l->Text();
  if (const engine::Label* l = m_Text.Get()) texts.text = l->Text();
  const engine::Object* subtext = m_ContainerSubtext.Get();
  if (subtext != nullptr && subtext->ActiveSelf())
    if (const engine::Label* l = m_TextSubtext.Get()) texts.subtext = l->Text();
  const engine::Object* confirm = m_ButtonConfirm.Get();
  if (confirm != nullptr && confirm->ActiveSelf())
    if (const engine::Label* l = m_ButtonConfirmText.Get()) texts.buttons.push_back(l->Text());
  const engine::Object* cancel = m_ButtonCancel.Get();
  if (cancel != nullptr && cancel->ActiveSelf())
    if (const engine::Label* l = m_ButtonCancelText.Get()) texts.buttons.push_back(l->Text());
  return texts;
}

}  // namespace ui
