/*
 * Assembles the local backend of one client. The constructor builds the route groups over one
 * shared loopback backend, ties them together through the player store and the identity platform,
 * and fills them from the sample content and the setup's optional documents. The order of
 * construction matters, as the player store takes over answers installed before it and later
 * groups are handed earlier ones. Afterwards control returns through OnAnswered, which passes an
 * answered request to the setup's callback and writes the notification document after a successful
 * registration.
 */
#include "backend/client_backend.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/player_grants.h"
#include "backend/session_defaults.h"
#include "engine/core/json_depth.h"

namespace local_backend {

namespace {

// The emote the arena's bot sends (a definition of the sample content).
constexpr const char* kBotEmote = "emote_0002";

// The session's standing answers go in first: the player store takes over
// those of the routes it keeps.
LoopbackBackend& WithSessionRoutes(LoopbackBackend& backend) {
  // Returning the same backend lets this run in the constructor's initializer list, as the
  // argument of players_. In the constructor's body it would come after the player store and no
  // longer before it.
  InstallSessionRoutes(backend);
  return backend;
}

// The road's rewards by the unlock value that claims them: the arenas' and
// the season's.
std::map<std::int32_t, nlohmann::json> RoadGrants(const SampleContent& content, const SessionDefaults& defaults) {
  std::map<std::int32_t, nlohmann::json> grants;
  for (const RoadReward& reward : content.road) {
    // push_back turns the null of a new key into an array, so rewards that share an unlock value
    // gather in one list: two at 50 give one entry with two items.
    grants[reward.elo].push_back({{"elo", reward.elo},
                                  {"itemType", static_cast<int>(reward.itemType)},
                                  {"amount", reward.amount},
                                  {"id", reward.id.empty() ? nlohmann::json() : nlohmann::json(reward.id)}});
  }
  // Held in a variable because the loop walks a reference into it, and a temporary could be gone
  // before the first step.
  const nlohmann::json season = SampleSeason(defaults);
  for (const nlohmann::json& reward : season["progressionRewards"]) {
    // A season reward at a value the arenas already use is added after theirs and does not replace
    // them.
    grants[reward["elo"].get<std::int32_t>()].push_back(reward);
  }
  return grants;
}

}  // namespace

// Members are built in the order the class declares them, whatever order is written here. A member
// that another one takes as an argument, such as players_ or content_, must therefore be declared
// before it.
ClientBackend::ClientBackend(platform::FakeCloud& cloud, const ClientBackendSetup& setup)
    : setup_(setup),
      backend_(LoopbackBackendOptions{
          setup.ports, setup.target, &cloud, {}, [this](const LoggedRequest& request) { OnAnswered(request); }}),
      players_(WithSessionRoutes(backend_)),
      accounts_(backend_, players_),
      identity_(backend_, setup.identityKeys),
      avatars_(backend_),
      usernames_(backend_),
      chests_(backend_),
      content_(std::make_shared<const SampleContent>(LoadSampleContent(setup.assets))),
      shop_(backend_),
      guilds_(backend_,
              [this](const LoggedRequest& request) {
                // Looked up at each call, so the guild routes get the caller's present name,
                // avatar and ELO. A caller the store does not know falls back to an empty object,
                // which gives empty texts.
                const std::string uid = players_.CallerOf(request);
                const nlohmann::json player = players_.Player(uid).value_or(nlohmann::json::object());
                const auto text = [&player](const char* key) {
                  return player.contains(key) && player[key].is_string() ? player[key].get<std::string>() : "";
                };
                return GuildRoutes::Member{uid, text("m_Name"), text("m_AvatarId"),
                                           static_cast<std::int32_t>(WholeNumber(player, "m_ELO"))};
              }),
      road_(backend_),
      inventory_(backend_, players_, content_) {
  accounts_.SetTolkTokenCheck([this](std::string_view token) { return identity_.UserOfToken(std::string(token)); });
  // Player requests are the signed-in user's, by its current id token.
  players_.RequireIdTokens();
  // The first tutorial's reward, as the game backend gives it.
  players_.SetTutorialChest("chest_0040");
  players_.GrantQuestRewardsFrom(content_);
  const SessionDefaults defaults;
  // The battle pass id comes from the same defaults as the one given to the road below, so the
  // shop and the road name the same pass.
  shop_.Sell({content_->shop, "shop-token-01", "USD", defaults.dailyDealsMs, defaults.battlePassId});
  shop_.ChargeBuyersIn(players_);
  for (const nlohmann::json& sample : content_->guilds) {
    std::vector<nlohmann::json> members;
    for (const nlohmann::json& member : sample.value("members", nlohmann::json::array())) members.push_back(member);
    nlohmann::json guild = sample.value("guild", nlohmann::json::object());
    // The sample guilds are busy: their members acted as the backend started.
    guild["m_LastActionTime"] = backend_.NowMs();
    guilds_.AddGuild(std::move(guild), std::move(members));
  }
  for (auto& [elo, rewards] : RoadGrants(*content_, defaults)) road_.Grant(elo, std::move(rewards));
  road_.ClaimFor(players_, defaults.battlePassId);
  backend_.Always("POST", "logs/first-launch", ScriptedReply::Success());
  backend_.Always("POST", "users/self/disconnect", ScriptedReply::Success());
  ScriptedReply address = ScriptedReply::Empty();
  address.body = "127.0.0.1";
  address.contentType = "text/plain";
  backend_.Always("GET", "public/ip", address);
  if (!setup.serverConfig.empty()) {
    // Two failures share the message: text the reader does not accept, and a document the backend
    // does not write.
    const engine::JsonRead document = engine::ReadJsonText(setup.serverConfig);
    if (!document.document || !backend_.Write({ServerConfigPath(setup.target), *document.document, false})) {
      throw std::runtime_error("the setting serverConfig is not a JSON object");
    }
  }
  if (!setup.playerDocument.empty()) {
    engine::JsonRead player = engine::ReadJsonText(setup.playerDocument);
    if (!player.document || !player.document->is_object()) {
      throw std::runtime_error("the player is not a JSON object");
    }
    // This account is made without a registration request, so OnAnswered has not run for it and
    // its document is written here.
    WriteNotificationDocument(accounts_.SetGuestPlayer(setup.deviceId, std::move(*player.document)));
  }
  if (!setup.matchDocument.empty()) {
    // The emote is set on this match alone; the matches by queue type below go out without one.
    ServedMatch arena = Served(setup.matchDocument);
    // The arena's bot greets once, as an opponent does.
    arena.opponentEmote = nlohmann::json{{"m_DefId", kBotEmote}, {"m_CollectibleId", nullptr}};
    players_.ServeMatch(std::move(arena));
  }
  for (const auto& [queueType, document] : setup.queueMatchDocuments) {
    players_.ServeMatchFor(queueType, Served(document));
  }
}

ServedMatch ClientBackend::Served(const std::string& document) const {
  engine::JsonRead match = engine::ReadJsonText(document);
  // The key is checked before it is read, as operator[] on a missing one would insert a null and
  // serve a match without data.
  if (!match.document || !match.document->is_object() || !match.document->contains("matchData")) {
    throw std::runtime_error("the match document has no match data");
  }
  ServedMatch served;
  served.matchData = (*match.document)["matchData"];
  // A bot is there at once: found at the first poke, started when fetched.
  served.pokesToFind = 1;
  served.checksToStart = 0;
  served.rewards = setup_.rewards;
  return served;
}

void ClientBackend::OnAnswered(const LoggedRequest& request) {
  if (setup_.onRequest) setup_.onRequest(request);
  // An answer that carries no code stops here too.
  if (request.code != BackendResponseCode::SUCCESS) return;
  // Without a query, find gives npos and substr keeps the whole target;
  // "/api/auth/guest/register?a=1" is cut at the question mark.
  const std::string path = request.target.substr(0, request.target.find('?'));
  const bool guest = path == "/api/auth/guest/register";
  if (!guest && path != "/api/auth/tolk/register") return;
  const nlohmann::json body = request.BodyJson();
  if (!body.is_object()) return;
  const char* key = guest ? "deviceId" : "token";
  if (!body.contains(key) || !body[key].is_string()) return;
  const std::string identity = body[key].get<std::string>();
  // A Tolk token names its Tolk user through the identity platform.
  std::optional<std::string> user;
  // A device id leads straight to its account, while a token takes two steps, first to the Tolk
  // user and then to that user's account. If a step finds nothing, user stays empty and no
  // document is written.
  if (guest) {
    user = accounts_.GuestUser(identity);
  } else if (const std::optional<std::string> tolkUser = identity_.UserOfToken(identity)) {
    user = accounts_.TolkUser(*tolkUser);
  }
  if (user) WriteNotificationDocument(*user);
}

void ClientBackend::WriteNotificationDocument(const std::string& cloudUserId) {
  backend_.Write({NotificationPath(setup_.target, cloudUserId),
                  DefaultNotificationDocument(setup_.deviceId, setup_.build), false});
}

std::string ClientBackend::Host(BackendService service) const {
  return "127.0.0.1:" + std::to_string(backend_.Port(service));
}

}  // namespace local_backend
