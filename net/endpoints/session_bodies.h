// The request and answer bodies of log-in, guest and identity sign-up, legal
// acceptance, skill level-up and the end of a battle pass. Every member is
// written, in the order declared; texts start null, numbers 0, flags false.
// Enumerations travel as integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/battle_pass/qx_battle_pass.h"
#include "model/replies/vorn_response.h"

namespace net {

class AcceptLegalRequest {
 public:
  bool eulaAccepted = false;
  bool privacyPolicyAccepted = false;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("eulaAccepted", r.eulaAccepted);
    visit("privacyPolicyAccepted", r.privacyPolicyAccepted);
  }
  MODEL_ENVELOPE_JSON(AcceptLegalRequest)
};

// An identity-platform token exchanged for a game session.
class ExchangeTolkTokenRequest {
 public:
  std::optional<std::string> token;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("token", r.token);
  }
  MODEL_ENVELOPE_JSON(ExchangeTolkTokenRequest)
};

class GuestLoginRequest {
 public:
  std::optional<std::string> deviceId;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("deviceId", r.deviceId);
  }
  MODEL_ENVELOPE_JSON(GuestLoginRequest)
};

class GuestRegisterRequest {
 public:
  std::optional<std::string> deviceId;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("deviceId", r.deviceId);
  }
  MODEL_ENVELOPE_JSON(GuestRegisterRequest)
};

// A game account made from an identity-platform account; the birth date
// travels as three texts.
class RegisterTolkRequest {
 public:
  std::optional<std::string> username;
  std::optional<std::string> token;
  std::optional<std::string> birthYear;
  std::optional<std::string> birthMonth;
  std::optional<std::string> birthDay;
  std::optional<std::string> country;
  bool eulaAccepted = false;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("username", r.username);
    visit("token", r.token);
    visit("birthYear", r.birthYear);
    visit("birthMonth", r.birthMonth);
    visit("birthDay", r.birthDay);
    visit("country", r.country);
    visit("eulaAccepted", r.eulaAccepted);
  }
  MODEL_ENVELOPE_JSON(RegisterTolkRequest)
};

class LevelUpSkillRequest {
 public:
  std::int32_t upgradeLevel = 0;
  std::optional<std::string> tokenId;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("upgradeLevel", r.upgradeLevel);
    visit("tokenId", r.tokenId);
  }
  MODEL_ENVELOPE_JSON(LevelUpSkillRequest)
};

// The rewards of a finished battle pass; no position when the player has
// none, no rewards when the answer names none.
class EndBattlepassResponse {
 public:
  std::optional<std::int32_t> leaderboardPosition;
  std::vector<Model::QXBattlePassReward> rewards;
  std::optional<std::string> customImage;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("leaderboardPosition", r.leaderboardPosition);
    visit("rewards", r.rewards);
    visit("customImage", r.customImage);
  }
  MODEL_ENVELOPE_JSON(EndBattlepassResponse)
};

}  // namespace net
