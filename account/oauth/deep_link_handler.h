// `DeepLinkHandler`: keeps the referral code of a referral link in the
// player preferences ("DPReferralParam"), so that the log-in page and the
// backend learn who referred the player. The first code on a device wins;
// empty codes and later ones are dropped; the code is never cleared.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace account {

class DeepLinkHandler : public engine::Component {
 public:
  static constexpr const char* PP_DL_REFERRAL_PARAM = "DPReferralParam";

  // Bound to the attribution client's referral event (through the
  // persistent session).
  void HandleReferalCode(const std::string& code);
  // The stored code, or an empty text.
  std::string GetDeepLinkReferralParam() const;
};

}  // namespace account
