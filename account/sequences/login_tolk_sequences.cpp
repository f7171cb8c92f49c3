// The Tolk steps of `LoginManager` that wait on the player: the browser
// log-in behind its waiting popup (whose cancel ends the attempt), the
// log-in and sign-up around it, and the e-mail verification prompt.
#include <memory>
#include <string>
#include <utility>

#include "account/login/login_manager.h"
#include "account/sequences/sequence_steps.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "shell/input/input_manager.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popups_manager.h"

namespace account {

namespace {

struct TolkBrowserRecord {
  LoginResultCallback callback;
  LoginManager::BlockAction blockAction = LoginManager::BlockAction::NONE;
  bool processing = true;
  engine::Ref<engine::Object> popup;
};

// Closes a popup that is still shown, giving its default answer.
void CloseShownPopup(const engine::Ref<engine::Object>& popup) {
  engine::Object* object = popup.Get();
  if (object == nullptr || !object->ActiveSelf()) return;
  if (auto* handler = object->Get<ui::PopupConfirmationHandler>()) handler->ClosePopup(false, true);
}

bool IsShown(const engine::Ref<engine::Object>& popup) {
  const engine::Object* object = popup.Get();
  return object != nullptr && object->ActiveSelf();
}

}  // namespace

engine::Task LoginManager::LoginWithTolkOAuth(LoginResultCallback callback, TolkOAuthManager::UrlType urlType) {
  LoginSession* session = Session();
  TolkOAuthManager* oauth = session != nullptr ? session->GetOAuthManager() : nullptr;
  if (oauth == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR, Tr("ERROR/TID_INTERNAL_ERROR"));
    co_return;
  }
  const auto record = std::make_shared<TolkBrowserRecord>();
  record->callback = std::move(callback);

  engine::Ref<shell::InputManager> input(ui::kit::Seated(m_Input));
  if (shell::InputManager* manager = input.Get()) {
    if (manager->IsHardBlocked()) {
      record->blockAction = BlockAction::HARD_BLOCK;
      manager->HardBlockInput(false);
    } else if (manager->IsInputBlocked()) {
      manager->BlockInput(false);
      record->blockAction = BlockAction::BLOCK;
    }
  }

  engine::Ref<TolkOAuthManager> oauthRef(oauth);
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Popups)) {
    record->popup = popups->ShowPopupConfirmation({.title = Tr("POPUPS/TID_INFORMATION"),
                                                   .text = Tr("LOGIN/TID_TEXT_LOGGING"),
                                                   .cancelText = Tr("MISC/TID_BUTTON_CANCEL"),
                                                   .onCancel =
                                                       [oauthRef] {
                                                         if (TolkOAuthManager* client = oauthRef.Get())
                                                           client->EndRequest();
                                                       },
                                                   .ignoreBackgroundClick = true,
                                                   .hideConfirm = true});
  }

  // The browser log-in answers only through this callback, also after the
  // attempt was given up (its popup cancelled): it holds the record weakly
  // and the manager by a Ref, and does nothing once either is gone.
  std::weak_ptr<TolkBrowserRecord> weak = record;
  engine::Ref<LoginManager> self(this);
  oauth->Authenticate(
      [weak, input, self](const TolkOAuthDTO& result) {
        const auto r = weak.lock();
        if (r == nullptr || !r->processing) return;
        // Answered from here on: closing the popup runs its cancel action,
        // which may report the end of a still pending attempt back here.
        r->processing = false;
        CloseShownPopup(r->popup);
        if (shell::InputManager* manager = input.Get()) {
          if (r->blockAction == BlockAction::HARD_BLOCK) manager->HardBlockInput(true);
          if (r->blockAction == BlockAction::BLOCK) manager->BlockInput(true);
        }
        if (result.error == std::string(TolkOAuthManager::kFocusedGame)) {
          Report(r->callback, BackendResponseCode::INTERNAL_ERROR, Tr("ERROR/TID_LOGIN_ERROR"));
        } else if (!result.error) {
          if (LoginManager* manager = self.Get())
            if (LoginSession* s = manager->Session()) s->SetTolkToken(result.authToken);
          Report(r->callback, BackendResponseCode::SUCCESS, result.authToken);
        } else {
          Report(r->callback, BackendResponseCode::INTERNAL_ERROR, Tr("ERROR/TID_INTERNAL_ERROR"));
        }
      },
      urlType);
  co_await engine::While([&record] { return record->processing; });
}

engine::Task LoginManager::LoginOnTolk(LoginResultCallback callback, TolkOAuthManager::UrlType urlType) {
  const auto record = std::make_shared<ui::kit::ResultRecord>();
  co_await LoginWithTolkOAuth(StoreInto(record), urlType);
  Report(callback, record->code, record->text);
}

engine::Task LoginManager::SignUpTolk(LoginResultCallback callback) {
  Report(callback, BackendResponseCode::DISPLAY_MESSAGE, Tr("LOGIN/TID_TEXT_CREATING_ACCOUNT"));
  const auto record = std::make_shared<ui::kit::ResultRecord>();
  co_await LoginOnTolk(StoreInto(record), TolkOAuthManager::UrlType::BOTH);
  // The Tolk token stays with the persistent session.
  if (record->code != BackendResponseCode::SUCCESS)
    Report(callback, record->code, record->text);
  else
    Report(callback, BackendResponseCode::SUCCESS, std::string());
}

engine::Task LoginManager::HandleAskVerification(LoginResultCallback callback) {
  Report(callback, BackendResponseCode::UNVERIFIED_EMAIL, std::string());
  const auto record = std::make_shared<ui::kit::ResultRecord>();
  std::weak_ptr<ui::kit::ResultRecord> weak = record;
  engine::Ref<engine::Object> popup;
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Popups)) {
    popup = popups->ShowPopupConfirmation({.title = Tr("POPUPS/TID_TEXT_WARNING"),
                                           .text = Tr("LOGIN/TID_EMAIL_NOT_VERIFIED"),
                                           .confirmText = Tr("POPUPS/TID_TEXT_ACCEPT"),
                                           .onConfirm =
                                               [weak] {
                                                 if (const auto r = weak.lock()) r->code = BackendResponseCode::SUCCESS;
                                               },
                                           .cancelText = Tr("MISC/TID_BUTTON_CANCEL"),
                                           .onCancel =
                                               [weak] {
                                                 if (const auto r = weak.lock())
                                                   r->code = BackendResponseCode::INTERNAL_ERROR;
                                               },
                                           .ignoreBackgroundClick = true});
  }
  // A prompt that could not be shown, or that went away without an answer
  // (closed with the others), counts as refused rather than waiting for ever.
  co_await engine::Until([&record, &popup] { return record->Answered() || !IsShown(popup); });
  if (!record->Answered()) record->code = BackendResponseCode::INTERNAL_ERROR;
  if (record->code == BackendResponseCode::SUCCESS) co_return;
  Report(callback, record->code, Tr("LOGIN/TID_VERIFY_FOR_TOLK_ID"));
}

}  // namespace account
