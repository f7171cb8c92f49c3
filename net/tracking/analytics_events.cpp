/*
 * Turns game moments into named events and hands them to the analytics receivers. The Send methods
 * build a name and text parameters, then pass them to LogCloudEvent, SendAttributionEvent or both;
 * those look up the current services at each call and drop the event when the client isn't there.
 * Match and skill events take their counts from the signed-in player's data, so that data must be
 * up to date before the call. Tutorial steps go another way: they wait in a queue kept per engine,
 * and each reply from the backend releases the next.
 */
#include "net/tracking/analytics_events.h"

#include <algorithm>
#include <array>
#include <deque>
#include <exception>

#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tutorial/tutorial_data.h"
#include "core/slots/manager_slots.h"
#include "core/time/server_now.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "model/player/player_data.h"
#include "model/profile/profile_models.h"
#include "model/replies/vorn_response.h"
#include "net/endpoints/player_self_api.h"
#include "net/session/platform_services.h"
#include "net/session/session_access.h"
#include "net/session/session_slots.h"
#include "platform/tracking/attribution.h"

namespace net {

namespace {

constexpr std::array<std::int32_t, 5> kMatchMilestones = {1, 10, 20, 30, 40};
constexpr std::array<std::int32_t, 4> kWinMilestones = {6, 12, 18, 24};

// An unfilled backend target slot counts as not PROD, so attribution stays silent until the target
// is known.
bool IsProd() {
  const BackendTargetSource* target = FindCurrent(&ManagerSlots::backendTarget);
  return target != nullptr && target->GetBackendTarget() == BackendTarget::PROD;
}

std::string Build() {
  const PersistentRootLink* root = FindSessionSlot(&SessionSlots::root);
  return root != nullptr ? root->GetBuildPrefix() : std::string();
}

std::string BoolText(bool value) { return value ? "True" : "False"; }
std::string Text(std::int64_t value) { return std::to_string(value); }

// The attribution parameters every "af_" event ends with.
std::map<std::string, std::string> WithPlayer(std::map<std::string, std::string> values, const std::string& playerId) {
  // Plain assignment, so these two keys replace any value the caller gave them. The map came in by
  // value, so the caller's own is untouched.
  values["af_param_1"] = Build();
  values["af_customer_user_id"] = playerId;
  return values;
}

template <class C>
bool Contains(const C& values, std::int32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The signed-in player with an id, else null.
const Model::PlayerData* SignedInPlayer() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr && !player->GetPlayerId().empty() ? player : nullptr;
}

// The limit is inclusive: an age of 14,400,000 ms still counts and 14,400,001 doesn't. A creation
// time ahead of the server clock gives a negative age, which counts too.
bool WithinFirstHours(std::int64_t accountCreationMs) {
  return ServerNowMs() - accountCreationMs <= AnalyticsEvents::kFirstHoursMs;
}

// The sum over the owned skills of their levels above their rarity's
// initial level; a skill whose definition is not loaded counts nothing.
std::int64_t SkillUpgrades(const Model::PlayerData& player) {
  GameDataLookup lookup;
  std::int64_t sum = 0;
  for (const auto& [skillId, skill] : player.m_SkillData) {
    if (skill.m_Base == nullptr) continue;
    // The sum changes only in the last statement, so a lookup that throws leaves it as it was and
    // the loop goes on with the next skill. Skills at levels 5 and 3 whose rarities start at 1 and
    // 3 add 4 and 0, giving 4.
    try {
      const SkillDef& def = lookup.GetSkillById(skillId);
      const RarityDef* rarity = lookup.GetRarityById(def.m_Rarity);
      // With no rarity found, the initial level is taken as 0 and the skill's whole level counts.
      sum += skill.m_Base->m_Level - (rarity != nullptr ? rarity->m_InitialLevel : 0);
    } catch (const std::exception&) {
      continue;
    }
  }
  return sum;
}

// The version of the loaded tutorial data; empty while none is loaded.
std::string TutorialVersion() {
  const TutorialData* tutorial = GameDataLookup().GetTutorialData();
  return tutorial != nullptr ? tutorial->m_TutorialVersion : std::string();
}

}  // namespace

// An event sent before the services or their analytics client exist is dropped, not kept for
// later.
void AnalyticsEvents::LogCloudEvent(const std::string& name, const platform::TextParameters& parameters) {
  const PlatformServices* services = CurrentServices();
  if (services != nullptr && services->analytics != nullptr) services->analytics->LogEvent(name, parameters);
}

void AnalyticsEvents::SetAttributionUserId(const std::string& playerId) {
  if (!IsProd()) return;
  const PlatformServices* services = CurrentServices();
  if (services != nullptr && services->attribution != nullptr) services->attribution->SetCustomerUserId(playerId);
}

// The PROD check sits here, so callers send on every target without asking first.
void AnalyticsEvents::SendAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  if (!IsProd()) return;
  const PlatformServices* services = CurrentServices();
  if (services == nullptr || services->attribution == nullptr) return;
  platform::TextParameters parameters;
  // The map hands its entries over sorted by key, whatever order the caller wrote them in.
  for (const auto& [key, value] : values) parameters.push_back({key, value});
  services->attribution->SendEvent(name, parameters);
}

// Doesn't look at the backend target, unlike the two attribution methods, so it records on every
// target with engine analytics present.
void AnalyticsEvents::SendTransaction(const std::string& productId, const std::string& amount,
                                      const std::string& currency) {
  const PlatformServices* services = CurrentServices();
  if (services != nullptr && services->engineAnalytics != nullptr) {
    services->engineAnalytics->Transaction(productId, amount, currency);
  }
}

void AnalyticsEvents::SendGameOpened() {
  LogCloudEvent("fb_game_opened", {{"source_platform", Build()}});
  // No player id is at hand yet, so the build is added directly and WithPlayer isn't used.
  SendAttributionEvent("af_game_opened", {{"af_param_1", Build()}});
}

void AnalyticsEvents::SendGameEntered(const std::string& playerId) {
  LogCloudEvent("fb_game_entered", {{"source_platform", Build()}});
  // The id goes first, so the attribution client already has it when the event arrives. The two
  // registration events keep the same order.
  SetAttributionUserId(playerId);
  SendAttributionEvent("af_game_entered", WithPlayer({}, playerId));
}

void AnalyticsEvents::SendGuestRegistration(const std::string& playerId) {
  LogCloudEvent("fb_guest_registration", {{"source_platform", Build()}, {"value", playerId}});
  SetAttributionUserId(playerId);
  SendAttributionEvent("af_guest_registration", WithPlayer({}, playerId));
}

void AnalyticsEvents::SendTolkIdRegistration(const std::string& playerId) {
  LogCloudEvent("fb_TolkID_registration", {{"source_platform", Build()}, {"value", playerId}});
  SetAttributionUserId(playerId);
  SendAttributionEvent("af_TolkID_registration", WithPlayer({}, playerId));
}

void AnalyticsEvents::SendLevelAchieved(const std::string& playerId, std::int32_t level, std::int32_t experience) {
  // The two receivers know this event by different names and parameter keys, so a change to one
  // side doesn't carry over to the other.
  LogCloudEvent("level_up", {{"source_platform", Build()}, {"value", Text(level)}, {"score", Text(experience)}});
  SendAttributionEvent("af_level_achieved",
                       WithPlayer({{"af_level", Text(level)}, {"af_score", Text(experience)}}, playerId));
}

void AnalyticsEvents::SendTutorialCompleted(const std::string& playerId) {
  LogCloudEvent("tutorial_complete", {{"source_platform", Build()}});
  SendAttributionEvent("af_tutorial_completion", WithPlayer({}, playerId));
}

void AnalyticsEvents::SendBeginCheckout(const std::string& playerId, const std::string& shopItemId) {
  LogCloudEvent("begin_checkout", {{"source_platform", Build()}, {"item_id", shopItemId}});
  SendAttributionEvent("af_initiated_checkout", WithPlayer({{"af_content_id", shopItemId}}, playerId));
}

// Sends no cloud event, only the attribution event and the transaction. The quantity is fixed at
// "1", and revenue and currency are passed on as the given text.
void AnalyticsEvents::SendPurchase(const std::string& playerId, const std::string& shopItemId,
                                   const std::string& revenue, const std::string& currency) {
  SendAttributionEvent(
      "af_purchase",
      WithPlayer(
          {{"af_revenue", revenue}, {"af_currency", currency}, {"af_quantity", "1"}, {"af_content_id", shopItemId}},
          playerId));
  SendTransaction(shopItemId, revenue, currency);
}

void AnalyticsEvents::SendInvite(const std::string& playerId) {
  SendAttributionEvent("af_invite", WithPlayer({}, playerId));
}

// Does nothing without a signed-in player. For an account past its first hours, a win that makes
// 10 matches and 6 wins sends the 10_match_played and 6_match_won events and no 4h one.
void AnalyticsEvents::SendMatchPlayed(bool won) {
  const Model::PlayerData* player = SignedInPlayer();
  if (player == nullptr) return;
  const std::string playerId = player->GetPlayerId();
  const std::int32_t matches = player->GetPVPMatches();
  const std::int32_t wins = player->GetPVPMatchesWon();
  SendMatchWithinFirstHours(playerId, matches, won, player->m_CreationTime);
  SendMatchesPlayedMilestone(playerId, matches);
  // Wins are checked only after a win: the total stays put on a loss, so a loss right after the
  // 6th win would otherwise report that milestone again.
  if (won) SendWinsMilestone(playerId, wins);
}

void AnalyticsEvents::SendMatchWithinFirstHours(const std::string& playerId, std::int32_t matches, bool won,
                                                std::int64_t accountCreationMs) {
  if (!WithinFirstHours(accountCreationMs)) return;
  // The count becomes part of the event name, so each match has its own event: the third sends
  // "fb_3_match_4h" and "af_3_match_4h".
  const std::string count = Text(matches);
  LogCloudEvent("fb_" + count + "_match_4h",
                {{"source_platform", Build()}, {"success", BoolText(won)}, {"quantity", count}});
  SendAttributionEvent("af_" + count + "_match_4h",
                       WithPlayer({{"af_success", BoolText(won)}, {"af_quantity", count}}, playerId));
}

void AnalyticsEvents::SendMatchesPlayedMilestone(const std::string& playerId, std::int32_t matches) {
  // Only an exact hit counts: 10 sends the event, 11 sends nothing, and a total that jumps from 9
  // to 11 never reports 10.
  if (!Contains(kMatchMilestones, matches)) return;
  LogCloudEvent("fb_" + Text(matches) + "_match_played", {{"source_platform", Build()}});
  SendAttributionEvent("af_" + Text(matches) + "_match_played", WithPlayer({}, playerId));
}

void AnalyticsEvents::SendWinsMilestone(const std::string& playerId, std::int32_t wins) {
  if (!Contains(kWinMilestones, wins)) return;
  LogCloudEvent("fb_" + Text(wins) + "_match_won", {{"source_platform", Build()}});
  SendAttributionEvent("af_" + Text(wins) + "_match_won", WithPlayer({}, playerId));
}

// The id argument is ignored; the signed-in player's own id is sent.
void AnalyticsEvents::SendSkillUpgradeWithinFirstHours(const std::string& /*playerId*/, const std::string& skillId,
                                                       std::int32_t newLevel) {
  const Model::PlayerData* player = SignedInPlayer();
  if (player == nullptr || !WithinFirstHours(player->m_CreationTime)) return;
  // The number in the name is the total over all owned skills, not the upgrades of `skillId`. It
  // is read from the stored levels as they stand now; `newLevel` goes only into the parameters.
  const std::string upgrades = Text(SkillUpgrades(*player));
  LogCloudEvent("fb_" + upgrades + "_skill_upgrade_4h",
                {{"source_platform", Build()}, {"item_id", skillId}, {"level", Text(newLevel)}});
  SendAttributionEvent("af_" + upgrades + "_skill_upgrade_4h",
                       WithPlayer({{"af_content_id", skillId}, {"af_level", Text(newLevel)}}, player->GetPlayerId()));
}

std::string AnalyticsEvents::GetTutorialKindLetter(TrackingService::TutorialKind kind) {
  switch (kind) {
    case TrackingService::TutorialKind::GAMEPLAY:
      return "G";
    case TrackingService::TutorialKind::MENUS:
      return "M";
    // An empty letter leaves the step name unchanged when LogTutorialEvent inserts it.
    default:
      return std::string();
  }
}

namespace {

// The tutorial's events of one engine, posted one at a time: a step's
// start and end come a frame apart, and two posts in flight may reach the
// backend in either order.
struct TutorialEventQueue {
  explicit TutorialEventQueue(engine::Engine& /*engine*/) {}
  std::deque<Model::LogEventRequest> waiting;
  // True from just before a post until its answer or failure; while it is set, new events only
  // wait.
  bool sending = false;
};

// Called both when an event is queued and when a post ends, so it must cope with a busy or empty
// queue by returning. There is no locking, so calls must stay on one thread.
void PostNextTutorialEvent(engine::Engine& engine) {
  TutorialEventQueue& queue = engine.Facility<TutorialEventQueue>();
  if (queue.sending || queue.waiting.empty()) return;
  // Moved into a local before the pop, which destroys the front element.
  const Model::LogEventRequest request = std::move(queue.waiting.front());
  queue.waiting.pop_front();
  // Set before the post: if a reply came within the call, setting it afterwards would overwrite
  // the cleared flag and leave the queue stuck.
  queue.sending = true;
  // Answered or failed, the next one goes.
  const auto next = [&engine] {
    // Cleared first, or the call below would return at its busy check. A failed event is already
    // off the queue and isn't sent again.
    engine.Facility<TutorialEventQueue>().sending = false;
    PostNextTutorialEvent(engine);
  };
  PlayerSelfApi::LogEvent(
      request, [next](const Model::VornResponse<>*) { next(); }, [next](BackendResponseCode) { next(); });
}

}  // namespace

void AnalyticsEvents::LogTutorialEvent(std::string_view stepName, TrackingService::TutorialKind kind) {
  std::string content(stepName);
  // The min keeps the position valid for an empty name, where inserting at 1 would throw. "A2"
  // with GAMEPLAY becomes "AG2", and an empty name becomes "G".
  content.insert(std::min<std::size_t>(1, content.size()), GetTutorialKindLetter(kind));
  Model::LogEventRequest request;
  request.type = "TUTORIAL";
  request.content = std::move(content);
  Raid::OrderedDictionary<std::string, std::string> parameters;
  parameters.Add("tutorialVersion", TutorialVersion());
  request.parameters = std::move(parameters);
  // Taken when the step happens, so time spent waiting in the queue doesn't shift it.
  request.time = ServerNowMs();
  ManagerSlots* slots = CurrentSlots();
  // Without slots there is no engine to hold the queue or the journal, so the event is posted at
  // once, with no callbacks and no ordering against other posts.
  if (slots == nullptr) {
    PlayerSelfApi::LogEvent(request, nullptr, nullptr);
    return;
  }
  engine::Engine& engine = slots->GetEngine();
  // The tutorial's journal shows each event as the tutorial sends it.
  engine.GetJournal().Info("tutorial", "event " + request.content.value_or(std::string()));
  // Moved only after the journal line has read the content.
  engine.Facility<TutorialEventQueue>().waiting.push_back(std::move(request));
  // Posts at once if nothing is in flight; otherwise the reply to the current post gets to this
  // event in turn.
  PostNextTutorialEvent(engine);
}

}  // namespace net
