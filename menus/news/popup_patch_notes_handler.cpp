/*
 * Fetches the patch notes and writes the text that fits the outcome into the label: waiting,
 * failure, not found or the notes. OnEnabled starts ShowPatchNotes as a task, which asks NeedsNew
 * whether to send a request or to use the one already there. The request lives outside the popup,
 * so a later opening can share its answer.
 */
#include "menus/news/popup_patch_notes_handler.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/paths/endpoints.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "menus/news/news_text.h"
#include "menus/settings/settings_manager.h"
#include "net/rest/rest_client_helper.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

bool HasNotes(const PatchNotesReply& reply) { return reply.IsSuccess() && reply.payload.has_value(); }

std::string UpperLanguageCode() {
  std::string code = SettingsManager::GetCurrentLanguage();
  // std::toupper is undefined for negative values other than EOF, hence the unsigned char
  // parameter.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return code;
}

}  // namespace

bool PatchNotesRequest::NeedsNew() const {
  if (!current) return true;
  // A pending request is kept, so reopening during the wait sends no second one.
  if (current->IsPending()) return false;
  const PatchNotesReply* reply = current->Value();
  return reply == nullptr || !HasNotes(*reply);
}

PopupPatchNotesHandler::PopupPatchNotesHandler(const PopupPatchNotesServices& services)
    : PopupPatchNotesServices(services) {
  RegisterCall("Close", &PopupPatchNotesHandler::Close);
}

void PopupPatchNotesHandler::OnEnabled() { engine::StartTask(*this, ShowPatchNotes()); }

engine::Task PopupPatchNotesHandler::ShowPatchNotes() {
  if (m_Request == nullptr) co_return;
  PatchNotesRequest& request = *m_Request;
  if (request.NeedsNew()) {
    request.current = net::RestClientHelper::GetAsync<PatchNotesReply>(
        GameUtils::Endpoints::PatchNotes(GetEngine().GetDevice().appVersion, UpperLanguageCode()));
  }
  // `current` holds a value here, because NeedsNew is true for an empty one and the branch above
  // then fills it. The task waits on its own copy, which a later assignment to `current` does not
  // replace.
  const engine::AsyncResult<PatchNotesReply> pending = *request.current;
  if (pending.IsPending()) {
    ui::kit::SetText(m_Text, WaitingText());
    co_await engine::Until([&pending] { return !pending.IsPending(); });
  }
  const PatchNotesReply* reply = pending.Value();
  // The order matters: the reply is tested before its code is read, and the payload before its
  // fields are.
  if (reply == nullptr) {
    ui::kit::SetText(m_Text, PatchNotesFailureText(BackendResponseCode::INTERNAL_ERROR));
  } else if (!reply->IsSuccess()) {
    ui::kit::SetText(m_Text, PatchNotesFailureText(reply->code));
  } else if (!reply->payload) {
    ui::kit::SetText(m_Text, PatchNotesNotFoundText());
  } else {
    ui::kit::SetText(m_Text,
                     PatchNotesText(reply->payload->build.value_or(""), reply->payload->patchNotes.value_or("")));
    RebuildTextLayout(m_Text);
  }
}

}  // namespace menus
