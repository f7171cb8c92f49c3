#include "menus/community/community_button_handle.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "menus/community/join_code.h"
#include "model/player/player_data.h"
#include "net/endpoints/communities_api.h"
#include "net/session/session_access.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

std::string LowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

// What the join's callbacks leave for the task that waits on them.
struct JoinAnswer {
  bool waiting = true;
  BackendResponseCode code = BackendResponseCode::CONNECTION_ERROR;
  std::optional<std::string> avatarId;
};

// Input stays blocked while the backend answers; lifted when the join ends,
// also when the button's task is stopped on the way (its popup closed).
struct InputBlock {
  InputBlock() { GameUtils::BlockInput(true); }
  ~InputBlock() { GameUtils::BlockInput(false); }
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;
};

}  // namespace

CommunityButtonHandle::CommunityButtonHandle() { RegisterCall("OnClick", &CommunityButtonHandle::OnClick); }

void CommunityButtonHandle::OnClick() {
  ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine());
  if (popups == nullptr) return;
  engine::Ref<CommunityButtonHandle> self(this);
  popups->ShowPopupInputUser(GameUtils::GetTranslation("SETTINGS/TID_ENTER_COMMUNITY_CODE"), "",
                             {GameUtils::GetTranslation("MISC/TID_CODE")},
                             [self](const std::vector<std::string>& inputs) {
                               if (CommunityButtonHandle* button = self.Get()) button->OnCodeConfirmed(inputs);
                             },
                             {{0, engine::ContentType::Alphanumeric}}, &CommunityButtonHandle::ValidateCodeInput,
                             {{0, static_cast<int>(kMaxCodeLength)}});
}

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

engine::Task CommunityButtonHandle::JoinCommunity(std::string code) {
  const InputBlock block;
  auto answer = std::make_shared<JoinAnswer>();
  net::CommunitiesApi::JoinCommunity(
      LowerAscii(code),
      [answer](const net::CommunitiesApi::JoinReply* reply) {
        if (reply != nullptr) {
          answer->code = reply->code;
          if (reply->payload) answer->avatarId = reply->payload->avatarId;
        }
        answer->waiting = false;
      },
      [answer](BackendResponseCode failure) {
        answer->code = failure;
        answer->waiting = false;
      });
  co_await engine::Until([&answer] { return !answer->waiting; });
  const bool joined = answer->code == BackendResponseCode::SUCCESS;
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine())) {
    popups->ShowPopupConfirmation(
        {.title = GameUtils::GetTranslation(joined ? "POPUPS/TID_CONGRATULATIONS" : "POPUPS/TID_TEXT_ERROR"),
         .text = joined ? GameUtils::GetTranslation("SETTINGS/TID_COMMUNITY_JOINED")
                        : GameUtils::GetErrorText(answer->code),
         .confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CLOSE")});
  }
  if (joined) {
    if (Model::PlayerData* player = GameUtils::GetPlayerData()) player->UnlockAvatar(answer->avatarId);
  }
}

}  // namespace menus
