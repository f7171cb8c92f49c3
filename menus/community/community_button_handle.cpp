/*
 * Drives the join from press to answer: the press opens an input popup, the popup checks the code
 * through `ValidateCodeInput`, and a confirmed code starts a coroutine that sends the request. The
 * coroutine then shows the result and, on success, passes the avatar on to the player data.
 */
#include "menus/community/community_button_handle.h"

#include <algorithm>
#include <optional>

#include "account/input_text/popup_ask_input_text_handler.h"
#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "menus/community/join_code.h"
#include "model/player/player_data.h"
#include "net/endpoints/communities_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/session_access.h"
#include "ui/kit/input_block.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

// Changes only the bytes A to Z, whatever the locale: "ABC12" becomes "abc12".
std::string LowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

}  // namespace

CommunityButtonHandle::CommunityButtonHandle(const CommunityButtonServices& services)
    : CommunityButtonServices(services) {
  RegisterCall("OnClick", &CommunityButtonHandle::OnClick);
}

void CommunityButtonHandle::OnClick() {
  if (m_Popups == nullptr) return;
  // The keys 0 refer to the first input field, the one `ValidateCodeInput` checks. The success
  // callback is tied to this component's life, as the popup may outlast the button.
  m_Popups->Show<account::PopupAskInputTextHandler>(
      ui::PopupKind::INPUT_ASKER,
      ui::InputRequest{.message = GameUtils::GetTranslation("SETTINGS/TID_ENTER_COMMUNITY_CODE"),
                       .placeholders = {GameUtils::GetTranslation("MISC/TID_CODE")},
                       .onSuccess = engine::WhileAlive(*this, &CommunityButtonHandle::OnCodeConfirmed),
                       .types = {{0, engine::ContentType::Alphanumeric}},
                       .exitCondition = &CommunityButtonHandle::ValidateCodeInput,
                       .lengthRestrictions = {{0, static_cast<int>(kMaxCodeLength)}}});
}

// An empty list is checked as an empty code, and so refused.
void CommunityButtonHandle::ValidateCodeInput(const ui::InputReply& reply, const std::vector<std::string>& inputs) {
  reply(ValidateCode(inputs.empty() ? std::string() : inputs.front()));
}

std::string CommunityButtonHandle::ValidateCode(const std::string& code) {
  return JoinCodeRefusal(code, kMaxCodeLength);
}

void CommunityButtonHandle::OnCodeConfirmed(const std::vector<std::string>& inputs) {
  if (inputs.empty()) return;
  engine::StartTask(*this, JoinCommunity(inputs.front()));
}

// `code` is taken by value because the coroutine outlives the caller's `inputs`; a reference could
// dangle after the first suspension.
engine::Task CommunityButtonHandle::JoinCommunity(std::string code) {
  // Lives in the coroutine's frame, so the block spans the wait and ends with the coroutine on
  // each path.
  const ui::kit::InputBlock block;
  const auto reply =
      co_await net::Reply(net::CommunitiesApi::JoinCommunity(LowerAscii(code)), net::PayloadRule::Optional);
  // An answer without a body reads as CONNECTION_ERROR here.
  const BackendResponseCode answer = reply.emptyAnswer ? BackendResponseCode::CONNECTION_ERROR : reply.code;
  // An empty answer never counts as joined, even if its code is `SUCCESS`.
  const bool joined = answer == BackendResponseCode::SUCCESS;
  if (m_Popups != nullptr) {
    m_Popups->ShowPopupConfirmation(
        {.title = GameUtils::GetTranslation(joined ? "POPUPS/TID_CONGRATULATIONS" : "POPUPS/TID_TEXT_ERROR"),
         .text = joined ? GameUtils::GetTranslation("SETTINGS/TID_COMMUNITY_JOINED") : GameUtils::GetErrorText(answer),
         .confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CLOSE")});
  }
  if (joined) {
    if (Model::PlayerData* player = GameUtils::GetPlayerData())
      player->UnlockAvatar(reply.Payload() != nullptr ? reply.Payload()->avatarId : std::nullopt);
  }
}

}  // namespace menus
