#include "account/login/flow_support.h"

#include <memory>

#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "net/cloud/cloud_services.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "net/tracking/tracking_service.h"
#include "ui/popups/popups_manager.h"

namespace account::flow {

std::string T(std::string_view term) { return GameUtils::GetTranslation(term); }

bool IsAnyPopupShown(engine::Engine& engine) {
  const ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  return popups != nullptr && popups->IsAnyPopupShown();
}

void ShowSettingsPopup(engine::Engine& engine) {
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(engine)) popups->ShowPopup(ui::PopupKind::SETTINGS_BASE);
}

void ShowInformationPopup(engine::Engine& engine, const std::string& text) {
  if (text.empty()) return;
  ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  if (popups == nullptr) return;
  popups->ShowPopupConfirmation(
      {.title = T("POPUPS/TID_INFORMATION"), .text = text, .confirmText = T("MISC/TID_BUTTON_CONFIRM")});
}

void CloudSignOut() {
  if (net::ICloudAuthService* auth = net::CloudServices::Auth()) auth->SignOut();
}

bool HasCloudUser() {
  const net::ICloudAuthService* auth = net::CloudServices::Auth();
  return auth != nullptr && auth->GetCurrentUser() != nullptr;
}

bool HasSignedInCloudUser() {
  const net::ICloudAuthService* auth = net::CloudServices::Auth();
  const std::shared_ptr<net::ICloudUser> user = auth != nullptr ? auth->GetCurrentUser() : nullptr;
  return user != nullptr && !user->IsAnonymous();
}

void ClearPrivateData() {
  if (net::BackendManager* backend = net::CurrentBackendManager()) backend->ClearPrivateData();
}

std::string ChosenText(const engine::Dropdown* dropdown) {
  if (dropdown == nullptr) return {};
  const int value = dropdown->Value();
  const auto& options = dropdown->Options();
  if (value < 0 || static_cast<std::size_t>(value) >= options.size()) return {};
  return options[static_cast<std::size_t>(value)].text;
}

namespace {

// A read-only field's text.
constexpr engine::Color kReadOnlyText{0.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

GameUtils::AuthForm::FieldColors FormColors(engine::Color background, engine::Color text) {
  engine::Color off = background;
  off.r -= 0.075f;
  off.g -= 0.075f;
  off.b -= 0.075f;
  off.a -= 0.15f;
  return {background, off, text, kReadOnlyText};
}

engine::Color BackgroundOf(const engine::TextInput* field) {
  const engine::Image* image = field != nullptr ? field->GetObject().Get<engine::Image>() : nullptr;
  return image != nullptr ? image->GetColor() : engine::Color::White();
}

void ShowAlert(engine::Engine& engine, engine::Label* label, const std::string& text) {
  if (label == nullptr || label->Text() == text) return;
  label->SetText(text);
  engine.GetJournal().Info("login", "alert", {{"text", text}});
}

void StartReconnecting(engine::Component& owner, engine::TaskHandle& routine, const engine::Ref<engine::Label>& label) {
  if (routine.IsSet()) {
    if (engine::Label* shown = label.Get()) shown->GetObject().SetActive(true);
    engine::StopTask(owner, routine);
  }
  routine = engine::StartTask(owner, AnimateReconnecting(owner.GetEngine(), label));
}

void StopReconnecting(engine::Component& owner, engine::TaskHandle& routine, const engine::Ref<engine::Label>& label) {
  if (engine::Label* shown = label.Get()) shown->GetObject().SetActive(false);
  if (routine.IsSet()) engine::StopTask(owner, routine);
  routine = {};
}

engine::Task AnimateReconnecting(engine::Engine& engine, engine::Ref<engine::Label> label) {
  const std::string base = T("POPUPS/TID_RECONNECTING");
  float timer = 0.0f;
  if (engine::Label* shown = label.Get()) shown->SetText(base);
  while (true) {
    co_await engine::NextFrame();
    timer += engine.GetTime().Delta();
    std::string text = base;
    if (timer >= 4.0f) {
      timer -= 4.0f;
    } else if (timer >= 3.0f) {
      text += "...";
    } else if (timer >= 2.0f) {
      text += "..";
    } else if (timer >= 1.0f) {
      text += ".";
    }
    if (engine::Label* shown = label.Get()) shown->SetText(text);
  }
}

void JournalSection(engine::Engine& engine, const std::string& flow, const char* section) {
  engine.GetJournal().Info("login", "section " + std::string(section), {{"flow", flow}});
}

}  // namespace account::flow
