#include "backend/guild_routes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

#include "backend/route_text.h"

namespace local_backend {

namespace {

constexpr const char* kJoinMethods[] = {"OPEN", "CLOSE", "INVITE_ONLY"};
constexpr const char* kRoles[] = {"TRAINEE", "MEMBER", "OFFICER", "LEADER"};
constexpr int kOfficer = 2;
constexpr int kLeader = 3;

int PageOf(const std::map<std::string, std::string>& query) {
  const auto page = query.find("page");
  return page == query.end() ? 0 : std::atoi(page->second.c_str());
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Text(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

int Int(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_number_integer() ? found->get<int>() : 0;
}

int RoleOf(const nlohmann::json& member) {
  const auto standing = member.find("m_GuildMember");
  return standing != member.end() && standing->is_object() ? Int(*standing, "m_Role") : 0;
}

ScriptedReply Refused(BackendResponseCode code) { return ScriptedReply::Code(code); }

// Whether a member of role `asker` may act on a member of role `target`
// (kick, or give `given` when one is given): only the leader and the
// officers act, on members below themselves, and give roles below their
// own, but the leader may hand on the lead.
bool MayAct(int asker, int target, std::optional<int> given = std::nullopt) {
  if (asker < kOfficer || target >= asker) return false;
  return !given || *given < asker || (asker == kLeader && *given == kLeader);
}

nlohmann::json Row(const GuildRoutes::Member& me, int role) {
  nlohmann::json row = {{"m_UserId", me.userId}, {"m_Username", me.username}};
  if (me.trophies > 0) row["m_Trophies"] = me.trophies;
  if (!me.avatarId.empty()) row["m_AvatarId"] = me.avatarId;
  if (role >= 0) row["m_GuildMember"] = {{"m_Role", role}};
  return row;
}

}  // namespace

GuildRoutes::GuildRoutes(LoopbackBackend& backend, std::string self)
    : GuildRoutes(backend, [self = std::move(self)](const LoggedRequest&) {
        return Member{self, "self", "", 0};
      }) {}

GuildRoutes::GuildRoutes(LoopbackBackend& backend, Asker asker) : backend_(backend), asker_(std::move(asker)) {
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

void GuildRoutes::AddGuild(nlohmann::json guild, std::vector<nlohmann::json> members) {
  std::lock_guard lock(mutex_);
  const std::string id = Text(guild, "m_Id");
  for (nlohmann::json& member : members) {
    if (!member.contains("m_GuildMember")) member["m_GuildMember"] = {{"m_Role", 1}};
  }
  guilds_[id] = Stored{std::move(guild), std::move(members), {}};
}

void GuildRoutes::AddRequest(const std::string& guildId, nlohmann::json player) {
  std::lock_guard lock(mutex_);
  guilds_[guildId].requests.push_back({{"m_Player", std::move(player)}, {"m_Msg", nullptr}});
}

void GuildRoutes::ScriptNext(const std::string& method, const std::string& path, ScriptedReply reply) {
  backend_.Once(method, path, std::move(reply));
}

nlohmann::json GuildRoutes::Guild(const std::string& guildId) const {
  std::lock_guard lock(mutex_);
  const auto found = guilds_.find(guildId);
  return found == guilds_.end() ? nlohmann::json() : Document(found->second);
}

std::vector<nlohmann::json> GuildRoutes::Members(const std::string& guildId) const {
  std::lock_guard lock(mutex_);
  const auto found = guilds_.find(guildId);
  return found == guilds_.end() ? std::vector<nlohmann::json>{} : found->second.members;
}

std::string GuildRoutes::GuildOf(const std::string& userId) const {
  std::lock_guard lock(mutex_);
  for (const auto& [id, stored] : guilds_) {
    for (const nlohmann::json& member : stored.members) {
      if (Text(member, "m_UserId") == userId) return id;
    }
  }
  return {};
}

nlohmann::json GuildRoutes::Document(const Stored& stored) const {
  nlohmann::json guild = stored.guild;
  if (!stored.members.empty()) {
    nlohmann::json members = nlohmann::json::object();
    for (const nlohmann::json& member : stored.members) members[Text(member, "m_UserId")] = member["m_GuildMember"];
    guild["m_Members"] = std::move(members);
    guild["m_MemberAmount"] = stored.members.size();
  }
  guild["m_RequestAmount"] = stored.requests.size();
  return guild;
}

ScriptedReply GuildRoutes::GuildPage(const std::vector<const Stored*>& guilds, int page) const {
  nlohmann::json records = nlohmann::json::array();
  const std::size_t first = static_cast<std::size_t>(std::max(page, 0)) * kPageSize;
  for (std::size_t i = first; i < guilds.size() && i < first + kPageSize; ++i) records.push_back(Document(*guilds[i]));
  const std::size_t total = (guilds.size() + kPageSize - 1) / kPageSize;
  return ScriptedReply::Success({{"records", std::move(records)}, {"page", page}, {"total", total}});
}

nlohmann::json* GuildRoutes::MemberOf(Stored& stored, const std::string& userId) {
  for (nlohmann::json& member : stored.members) {
    if (Text(member, "m_UserId") == userId) return &member;
  }
  return nullptr;
}

std::optional<ScriptedReply> GuildRoutes::Answer(const LoggedRequest& request) {
  const std::string route = request.Route();
  if (route != "guild" && route.rfind("guild/", 0) != 0) return std::nullopt;
  const std::vector<std::string> parts = Split(route, '/');
  const std::map<std::string, std::string> query = QueryOf(request);
  const Member me = asker_(request);
  std::lock_guard lock(mutex_);
  if (route == "guild") {
    if (request.method == "POST") return Create(request.BodyJson(), me);
    if (request.method == "PUT") return Update(request.BodyJson(), me);
    for (const auto& [id, stored] : guilds_) {
      for (const nlohmann::json& member : stored.members) {
        if (Text(member, "m_UserId") == me.userId) return ScriptedReply::Success(Document(stored));
      }
    }
    return Refused(BackendResponseCode::USER_NOT_IN_GUILD);
  }
  if (parts.size() == 2 && (parts[1] == "list" || parts[1] == "search") && request.method == "GET") {
    std::vector<const Stored*> found;
    for (const auto& [id, stored] : guilds_) {
      const nlohmann::json& guild = stored.guild;
      if (parts[1] == "search") {
        const auto name = query.find("name");
        if (name == query.end() || Lower(Text(guild, "m_Name")).find(Lower(name->second)) == std::string::npos) {
          continue;
        }
      } else {
        const auto trophies = query.find("trophies");
        if (trophies != query.end() && Int(guild, "m_RequiredTrophies") > std::atoi(trophies->second.c_str())) continue;
        const auto method = query.find("joinMethod");
        const int joinMethod = Int(guild, "m_JoinMethod");
        if (method != query.end() && (joinMethod < 0 || joinMethod > 2 || method->second != kJoinMethods[joinMethod])) {
          continue;
        }
        const auto location = query.find("location");
        if (location != query.end() && location->second != "International" &&
            location->second != Text(guild, "m_Location")) {
          continue;
        }
      }
      found.push_back(&stored);
    }
    std::sort(found.begin(), found.end(),
              [](const Stored* a, const Stored* b) { return Text(a->guild, "m_Name") < Text(b->guild, "m_Name"); });
    return GuildPage(found, PageOf(query));
  }
  return AnswerGuildAction(request, parts, me);
}

std::optional<ScriptedReply> GuildRoutes::AnswerGuildAction(const LoggedRequest& request,
                                                            const std::vector<std::string>& parts, const Member& me) {
  if (parts.size() < 3) return std::nullopt;
  const auto found = guilds_.find(PercentDecoded(parts[1]));
  if (found == guilds_.end()) return Refused(BackendResponseCode::BAD_REQUEST);
  Stored& stored = found->second;
  const std::map<std::string, std::string> query = QueryOf(request);
  const std::string& action = parts[2];
  if (parts.size() == 3 && action == "join" && request.method == "POST") return Join(stored, me);
  if (parts.size() == 3 && action == "leave" && request.method == "POST") {
    const auto before = stored.members.size();
    std::erase_if(stored.members, [&me](const nlohmann::json& m) { return Text(m, "m_UserId") == me.userId; });
    if (stored.members.size() == before) return Refused(BackendResponseCode::USER_NOT_IN_GUILD);
    return ScriptedReply::Success();
  }
  if (parts.size() == 3 && action == "members" && request.method == "GET") {
    return ScriptedReply::Success({{"guildId", found->first}, {"members", stored.members}});
  }
  if (parts.size() == 5 && action == "members") {
    const std::string userId = PercentDecoded(parts[3]);
    const nlohmann::json* asker = MemberOf(stored, me.userId);
    const nlohmann::json* target = MemberOf(stored, userId);
    if (asker == nullptr || target == nullptr) return Refused(BackendResponseCode::USER_NOT_IN_GUILD);
    if (parts[4] == "changerole" && request.method == "PUT") {
      const auto role = query.find("role");
      return ChangeRole(stored, RoleOf(*asker), userId, role == query.end() ? std::string() : role->second);
    }
    if (parts[4] == "kick" && request.method == "POST") {
      if (!MayAct(RoleOf(*asker), RoleOf(*target))) return Refused(BackendResponseCode::USER_NOT_ALLOWED);
      std::erase_if(stored.members, [&](const nlohmann::json& m) { return Text(m, "m_UserId") == userId; });
      return ScriptedReply::Success(Document(stored));
    }
  }
  if (parts.size() == 3 && action == "requests" && request.method == "GET") {
    const int page = PageOf(query);
    nlohmann::json records = nlohmann::json::array();
    const std::size_t first = static_cast<std::size_t>(std::max(page, 0)) * kPageSize;
    for (std::size_t i = first; i < stored.requests.size() && i < first + kPageSize; ++i) {
      records.push_back(stored.requests[i]);
    }
    const std::size_t total = (stored.requests.size() + kPageSize - 1) / kPageSize;
    return ScriptedReply::Success({{"records", std::move(records)}, {"page", page}, {"total", total}});
  }
  if (parts.size() == 5 && action == "requests" && parts[4] == "resolve" && request.method == "POST") {
    // The leader and the officers answer the requests.
    const nlohmann::json* asker = MemberOf(stored, me.userId);
    if (asker == nullptr) return Refused(BackendResponseCode::USER_NOT_IN_GUILD);
    if (RoleOf(*asker) < kOfficer) return Refused(BackendResponseCode::USER_NOT_ALLOWED);
    const auto accept = query.find("accept");
    return Resolve(stored, PercentDecoded(parts[3]), accept != query.end() && accept->second == "True");
  }
  return std::nullopt;
}

ScriptedReply GuildRoutes::Create(const nlohmann::json& body, const Member& me) {
  if (!body.is_object()) return Refused(BackendResponseCode::BAD_REQUEST);
  for (const auto& [id, stored] : guilds_) {
    for (const nlohmann::json& member : stored.members) {
      if (Text(member, "m_UserId") == me.userId) return Refused(BackendResponseCode::USER_ALREADY_IN_GUILD);
    }
  }
  const std::string id = "guild-created-" + std::to_string(++created_);
  nlohmann::json guild = {{"m_Id", id},
                          {"m_Name", Text(body, "name")},
                          {"m_Tag", Text(body, "tag")},
                          {"m_Description", Text(body, "description")},
                          {"m_Icon", Int(body, "icon")},
                          {"m_Frame", Int(body, "frame")},
                          {"m_Location", Text(body, "location")},
                          {"m_RequiredTrophies", Int(body, "requiredTrophies")},
                          {"m_JoinMethod", Int(body, "joinMethod")}};
  Stored& stored = guilds_[id] = Stored{std::move(guild), {Row(me, kLeader)}, {}};
  return ScriptedReply::Success(Document(stored));
}

ScriptedReply GuildRoutes::Update(const nlohmann::json& body, const Member& me) {
  if (!body.is_object()) return Refused(BackendResponseCode::BAD_REQUEST);
  for (auto& [id, stored] : guilds_) {
    const nlohmann::json* row = MemberOf(stored, me.userId);
    if (row == nullptr) continue;
    if (RoleOf(*row) != kLeader) return Refused(BackendResponseCode::USER_NOT_ALLOWED);
    if (body.contains("description") && body["description"].is_string()) {
      stored.guild["m_Description"] = body["description"];
    }
    stored.guild["m_RequiredTrophies"] = Int(body, "requiredTrophies");
    stored.guild["m_Location"] = Text(body, "location");
    stored.guild["m_JoinMethod"] = Int(body, "joinMethod");
    stored.guild["m_Icon"] = Int(body, "icon");
    stored.guild["m_Frame"] = Int(body, "frame");
    return ScriptedReply::Success(Document(stored));
  }
  return Refused(BackendResponseCode::USER_NOT_IN_GUILD);
}

ScriptedReply GuildRoutes::Join(Stored& stored, const Member& me) {
  switch (Int(stored.guild, "m_JoinMethod")) {
    case 0:
      stored.members.push_back(Row(me, 0));
      return ScriptedReply::Success(Document(stored));
    case 2:
      stored.requests.push_back({{"m_Player", Row(me, -1)}, {"m_Msg", nullptr}});
      return Refused(BackendResponseCode::GUILD_REQUEST_SENT);
    default:
      return Refused(BackendResponseCode::GUILD_INVALID_ACCESS);
  }
}

ScriptedReply GuildRoutes::ChangeRole(Stored& stored, int askerRole, const std::string& userId,
                                      const std::string& role) {
  const auto* known = std::find(std::begin(kRoles), std::end(kRoles), role);
  if (known == std::end(kRoles)) return Refused(BackendResponseCode::BAD_REQUEST);
  const int value = static_cast<int>(known - std::begin(kRoles));
  if (!MayAct(askerRole, RoleOf(*MemberOf(stored, userId)), value)) {
    return Refused(BackendResponseCode::USER_NOT_ALLOWED);
  }
  // A new leader takes the place of the old one, who becomes an officer.
  if (value == kLeader) {
    for (nlohmann::json& member : stored.members) {
      if (RoleOf(member) == kLeader) member["m_GuildMember"]["m_Role"] = 2;
    }
  }
  (*MemberOf(stored, userId))["m_GuildMember"]["m_Role"] = value;
  return ScriptedReply::Success(Document(stored));
}

ScriptedReply GuildRoutes::Resolve(Stored& stored, const std::string& userId, bool accept) {
  const auto request = std::find_if(stored.requests.begin(), stored.requests.end(),
                                    [&](const nlohmann::json& r) { return Text(r["m_Player"], "m_UserId") == userId; });
  if (request == stored.requests.end()) return Refused(BackendResponseCode::BAD_REQUEST);
  if (accept) {
    nlohmann::json member = (*request)["m_Player"];
    member["m_GuildMember"] = {{"m_Role", 0}};
    stored.members.push_back(std::move(member));
  }
  stored.requests.erase(request);
  return ScriptedReply::Success(Document(stored));
}

}  // namespace local_backend
