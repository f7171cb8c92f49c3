// `AnalyticsEvents`: the game's marketing and product events. Every event
// goes to the cloud analytics on every backend target; the "af_" events and
// the attribution user id go to the attribution client only on PROD; the
// tutorial steps go to the backend's event log; a completed purchase also
// records one transaction with the engine's analytics. Fire and forget,
// main thread only. Numbers are written as invariant decimal text, booleans
// as True and False.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "net/tracking/tracking_service.h"
#include "platform/tracking/analytics.h"

namespace net {

class AnalyticsEvents {
 public:
  // Account age up to which the first-hours events are sent (4 hours).
  static constexpr std::int64_t kFirstHoursMs = 14'400'000;

  // --- Receivers ----------------------------------------------------------
  static void LogCloudEvent(const std::string& name, const platform::TextParameters& parameters);
  static void SetAttributionUserId(const std::string& playerId);
  static void SendAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values);
  static void SendTransaction(const std::string& productId, const std::string& amount, const std::string& currency);

  // --- Events -------------------------------------------------------------
  static void SendGameOpened();
  static void SendGameEntered(const std::string& playerId);
  static void SendGuestRegistration(const std::string& playerId);
  static void SendTolkIdRegistration(const std::string& playerId);
  static void SendLevelAchieved(const std::string& playerId, std::int32_t level, std::int32_t experience);
  static void SendTutorialCompleted(const std::string& playerId);
  static void SendBeginCheckout(const std::string& playerId, const std::string& shopItemId);
  static void SendPurchase(const std::string& playerId, const std::string& shopItemId, const std::string& revenue,
                           const std::string& currency);
  static void SendInvite(const std::string& playerId);
  // After a PvP match's rewards: the first-hours event and the match and
  // win milestones of the signed-in player (whose statistics already count
  // the match).
  static void SendMatchPlayed(bool won);
  static void SendMatchWithinFirstHours(const std::string& playerId, std::int32_t matches, bool won,
                                        std::int64_t accountCreationMs);
  static void SendMatchesPlayedMilestone(const std::string& playerId, std::int32_t matches);
  static void SendWinsMilestone(const std::string& playerId, std::int32_t wins);
  static void SendSkillUpgradeWithinFirstHours(const std::string& playerId, const std::string& skillId,
                                               std::int32_t newLevel);
  // The step, with its kind's letter after its first character, to the
  // backend's event log.
  static void LogTutorialEvent(std::string_view stepName, TrackingService::TutorialKind kind);
  // "G" for GAMEPLAY, "M" for MENUS, "" for any other kind.
  static std::string GetTutorialKindLetter(TrackingService::TutorialKind kind);
};

}  // namespace net
