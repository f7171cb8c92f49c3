/*
 * Stores the first referral code in the preferences and reads it back, with an empty stored text
 * counting as no code yet.
 */
#include "account/oauth/deep_link_handler.h"

#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "engine/core/prefs.h"

namespace account {

void DeepLinkHandler::HandleReferalCode(const std::string& code) {
  if (code.empty()) return;
  GameUtils::GameLog::Log("Deeplink Param: " + code);
  engine::Prefs& prefs = GetEngine().GetPrefs();
  if (!prefs.GetString(PP_DL_REFERRAL_PARAM).empty()) return;
  prefs.SetString(PP_DL_REFERRAL_PARAM, code);
  // Written out at once, so the code does not depend on a later save.
  prefs.Save();
}

std::string DeepLinkHandler::GetDeepLinkReferralParam() const {
  return GetEngine().GetPrefs().GetString(PP_DL_REFERRAL_PARAM);
}

}  // namespace account
