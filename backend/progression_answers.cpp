/*
 * Answers the POST routes for battle passes, quests and achievements by changing the player's
 * document and replying with the part that changed. AnswerProgression is the entry: it sorts the
 * route, finds the held pass state where one is needed and hands over to a helper for claims,
 * purchases, rerolls or a start. PassState points into the document, so what the helpers change
 * through it is stored at once and the reply is copied from it afterwards. Rewards and prices go
 * through Grant and Pay. An empty result means the route is not handled here, which differs from a
 * refusal.
 */
#include "backend/progression_answers.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "backend/player_grants.h"
#include "backend/session_defaults.h"

namespace local_backend {

namespace {

using nlohmann::json;

// 24 * 60 * 60 * 1000; dividing by it and multiplying back cuts a time down to the start of its
// day.
constexpr std::int64_t kDayMs = 86'400'000;
const std::string kBattlePassQuests = "battlepass/current/quests/";
const std::string kQuests = "quests/";
const std::string kAchievements = "quests/achievement/";

ScriptedReply Refused(const char* why) { return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, why); }

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// A missing key, a value that is not an integer and an object that is null all give 0.
int Int(const json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// "prefix<id>suffix" gives the id; none for another route.
std::optional<std::string> IdBetween(const std::string& route, const std::string& prefix, const std::string& suffix) {
  // The length test demands an id of at least one character and keeps the suffix from overlapping
  // the prefix: "battlepass//start" has 17 characters, exactly prefix plus suffix, and gives none.
  if (route.size() <= prefix.size() + suffix.size() || route.rfind(prefix, 0) != 0) return std::nullopt;
  if (route.compare(route.size() - suffix.size(), suffix.size(), suffix) != 0) return std::nullopt;
  std::string id = route.substr(prefix.size(), route.size() - prefix.size() - suffix.size());
  // An id never spans a path step. This keeps "quests/achievement/x/claim" from being read as a
  // quest named "achievement/x".
  if (id.find('/') != std::string::npos) return std::nullopt;
  return id;
}

// The sample pass next to the player's progress in it. `state` is not owned: it points into the
// player's document and must be set, and not null, before any method that reads or changes
// progress is called.
struct PassState {
  const json pass = SampleBattlePass();
  json* state = nullptr;

  // A list shorter than the rails falls back to its first entry, so [5] gives 5 for rail 2 as
  // well; with no list or an empty one the experience is 0.
  int Experience(int rail) const {
    const json& experience = (*state)["m_Experience"];
    if (experience.is_array() && rail < static_cast<int>(experience.size())) return experience[At(rail)].get<int>();
    return experience.is_array() && !experience.empty() ? experience[0].get<int>() : 0;
  }
  // Fills up the progressions until `rail` exists, so asking for rail 2 of an empty list adds
  // three entries. The reference points into the document, and pushing to it records the claim.
  json& Claimed(int rail) {
    json& progressions = (*state)["m_Progressions"];
    if (!progressions.is_array()) progressions = json::array();
    while (static_cast<int>(progressions.size()) <= rail) progressions.push_back({{"m_ClaimedItems", json::array()}});
    json& claimed = progressions[At(rail)]["m_ClaimedItems"];
    if (!claimed.is_array()) claimed = json::array();
    return claimed;
  }
  // The index is not checked here; ClaimReward compares the rail with the number of rails before
  // it calls this.
  const json& Slots(int rail) const { return pass["m_Rails"][At(rail)]["m_RailItems"]; }
  // Sets the same total on every rail, where AddExperience raises each from its own value. Both
  // first make a missing or empty list one entry long, as otherwise the loop would have nothing to
  // write to.
  void SetExperience(int value) {
    json& experience = (*state)["m_Experience"];
    if (!experience.is_array() || experience.empty()) experience = json::array({0});
    for (json& entry : experience) entry = value;
  }
  // Every rail's experience grows by `amount`: the levels reached follow.
  void AddExperience(int amount) {
    json& experience = (*state)["m_Experience"];
    if (!experience.is_array() || experience.empty()) experience = json::array({0});
    for (json& entry : experience) entry = (entry.is_number_integer() ? entry.get<int>() : 0) + amount;
  }
};

// The player's state of the sample pass, in the document; null while the
// pass is not started.
json* HeldPassState(json& player, const json& pass) {
  // Looks up with find, not operator[], so that asking about a pass not started leaves no empty
  // entry behind.
  const auto states = player.find("m_BattlepassStates");
  if (states == player.end() || !states->is_object()) return nullptr;
  const auto state = states->find(pass["m_Id"].get<std::string>());
  return state != states->end() && state->is_object() ? &*state : nullptr;
}

int QuestExperience(const SampleContent* content, const std::string& quest) {
  return content != nullptr ? content->QuestExperience(quest) : 0;
}

// The state is copied into the answer, so it has to be called after the last change to the state.
json Update(const json& state, const json& item = nullptr, int granted = 0) {
  return {{"battlepassState", state}, {"item", item}, {"experienceGranted", granted}};
}

// The claimed reward goes on the player's document as the client adds it
// to its own copy, so that the next load shows what the claim gave.
ScriptedReply Granted(PassState& bp, json& player, const json& reward) {
  const auto type = static_cast<Raid::ItemType>(Int(reward, "m_Type"));
  const std::optional<std::string> id = reward.contains("m_Id") && reward["m_Id"].is_string()
                                            ? std::optional(reward["m_Id"].get<std::string>())
                                            : std::nullopt;
  // Grant may raise the tier in the very state `bp` points to, so the answer is built after it.
  // Its result is not looked at: the claim is answered even for a kind the document does not hold.
  Grant(player, type, Int(reward, "m_Amount"), id, bp.pass["m_Id"].get<std::string>());
  return ScriptedReply::Success(Update(*bp.state, reward));
}

// "tier" in the body is the index of the rail, and "slot" the index within it. Slots below the
// rail's size are its own rewards, claimed in any order; those from the size on are cyclic
// rewards, taken strictly in turn.
ScriptedReply ClaimReward(PassState& bp, json& player, const json& body) {
  if (!body.is_object() || !body.contains("tier") || !body.contains("slot")) return Refused("a tier and a slot");
  // A value that is not an integer becomes -1, which the range check below refuses.
  const int rail = body["tier"].is_number_integer() ? body["tier"].get<int>() : -1;
  const int slot = body["slot"].is_number_integer() ? body["slot"].get<int>() : -1;
  const int rails = static_cast<int>(bp.pass["m_Rails"].size());
  // The tier held opens its own rail and those below it: tier 1 may claim on rails 0 and 1, not on
  // 2.
  if (rail < 0 || rail >= rails || slot < 0 || rail > Int(*bp.state, "m_Tier")) return Refused("a rail the tier owns");
  const json& slots = bp.Slots(rail);
  const int size = static_cast<int>(slots.size());
  json& claimed = bp.Claimed(rail);
  if (slot < size) {
    const json& reward = slots[At(slot)]["m_Reward"];
    const bool taken = std::find(claimed.begin(), claimed.end(), json(slot)) != claimed.end();
    // Refuses a level with no reward, a slot already claimed, and one whose m_Value the rail's
    // experience has not reached; experience equal to m_Value is enough.
    if (reward.is_null() || taken || bp.Experience(rail) < slots[At(slot)]["m_Value"].get<int>()) {
      return Refused("a reached reward not claimed yet");
    }
    claimed.push_back(slot);
    return Granted(bp, player, reward);
  }
  // Past the last level: the next cyclic reward.
  const int last = bp.Slots(0).back()["m_Value"].get<int>();
  // With a last level at 1000, a step of 200 and 1500 experience, (1500 - 1000) / 200 gives 2
  // cyclic rewards earned. If 1 is taken, one is left, and only slot size + 1 is accepted. A step
  // of 0 earns none, which also avoids dividing by it.
  const int step = bp.pass["m_CyclicRewardsDeltaExperience"].get<int>();
  const int earned = step > 0 && bp.Experience(0) >= last ? (bp.Experience(0) - last) / step : 0;
  const int taken = Int(*bp.state, "m_CyclicRewardsClaimed");
  if (rail != 0 || earned - taken < 1 || slot != size + taken) return Refused("the next cyclic reward");
  (*bp.state)["m_CyclicRewardsClaimed"] = taken + 1;
  const json& cyclic = bp.pass["m_CyclicRewards"];
  // The cyclic list repeats: with three rewards in it, the claim made when 4 are taken gives index
  // 1. `taken` is still the count from before this claim.
  return Granted(bp, player, cyclic[static_cast<std::size_t>(taken) % cyclic.size()]);
}

// Pays first, so a refusal leaves the experience alone. It then moves to the first level strictly
// above the current experience: with levels at 100, 250 and 400, 250 becomes 400 and 150 is
// reported as granted. Past the last level it adds one cyclic step. The search relies on the slots
// being in rising order, and every rail ends at the new total counted from rail 0.
ScriptedReply BuyLevel(PassState& bp, json& player) {
  if (!Pay(player, Raid::CurrencyType::HARD, bp.pass["m_PurchaseExperienceHardCost"].get<int>()))
    return Refused("not enough hard currency");
  const int experience = bp.Experience(0);
  int next = experience + bp.pass["m_CyclicRewardsDeltaExperience"].get<int>();
  for (const json& slot : bp.Slots(0)) {
    if (slot["m_Value"].get<int>() > experience) {
      next = slot["m_Value"].get<int>();
      break;
    }
  }
  bp.SetExperience(next);
  return ScriptedReply::Success(Update(*bp.state, nullptr, next - experience));
}

ScriptedReply BuyQuest(PassState& bp, json& player, std::int64_t nowMs) {
  if (!Pay(player, Raid::CurrencyType::HARD, bp.pass["m_PurchaseQuestHardCost"].get<int>()))
    return Refused("not enough hard currency");
  (*bp.state)["m_DailyQuestPurchaseAmount"] = Int(*bp.state, "m_DailyQuestPurchaseAmount") + 1;
  // Integer division drops the time of day: 90,000,000 becomes 86,400,000.
  const std::int64_t day = nowMs / kDayMs * kDayMs;
  (*bp.state)["m_LastQuestPurchaseDay"] = day;
  return ScriptedReply::Success(Update(*bp.state));
}

// Marks the quest of `list` claimed; false when it is not open.
bool ClaimIn(json& list, const std::string& id) {
  // A quest is open while its number is 0 or more, and -1 marks it claimed. A second claim of the
  // same quest therefore fails, and m_QuestsCompleted counts it once.
  json& quests = list["m_Quests"];
  if (!quests.is_object() || !quests.contains(id) || !quests[id].is_number_integer() || quests[id].get<int>() < 0) {
    return false;
  }
  quests[id] = -1;
  list["m_QuestsCompleted"] = Int(list, "m_QuestsCompleted") + 1;
  return true;
}

bool RerollIn(json& list, const std::string& id, std::int64_t nowMs) {
  const json& quests = list["m_Quests"];
  if (!quests.is_object() || !quests.contains(id)) return false;
  // Stored as a number of whole days, not in milliseconds: 172,800,000 gives 2.
  list["m_RerollTime"] = nowMs / kDayMs;
  return true;
}

// The values of `key` in a query ("questIds=a&questIds=b%26c": a, b&c).
std::vector<std::string> QueryValues(const std::string& query, const std::string& key) {
  std::vector<std::string> values;
  std::size_t start = 0;
  // `start` may equal the size, for an empty query or after a trailing '&'. substr allows that and
  // gives an empty pair, which matches no key, and the next start ends the loop.
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    // The pairs are split before anything is decoded, so a "%26" inside a value becomes '&'
    // without cutting it in two. Matching with the "=" keeps a longer key that starts the same
    // from being taken.
    if (pair.rfind(key + "=", 0) == 0) {
      std::string value;
      for (std::size_t i = key.size() + 1; i < pair.size(); ++i) {
        // Both digits are checked first, so stoi cannot throw. A '%' without two hex digits after
        // it is kept as it is, and so is a '+'.
        if (pair[i] == '%' && i + 2 < pair.size() && std::isxdigit(static_cast<unsigned char>(pair[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(pair[i + 2]))) {
          value += static_cast<char>(std::stoi(pair.substr(i + 1, 2), nullptr, 16));
          i += 2;
        } else {
          value += pair[i];
        }
      }
      values.push_back(value);
    }
    start = end + 1;
  }
  return values;
}

// The player's state of the pass `id`: the one held, or a new one at
// the start of every rail, kept in the document. Only the sample pass can
// be started.
ScriptedReply StartPass(const std::string& id, json& player) {
  const json pass = SampleBattlePass();
  if (id != pass["m_Id"].get<std::string>()) return Refused("a current battle pass");
  json& states = player["m_BattlepassStates"];
  if (!states.is_object()) states = json::object();
  // A state already held is returned unchanged, so starting the pass again does not reset its
  // progress.
  if (!states.contains(id) || !states[id].is_object()) {
    json experience = json::array();
    json progressions = json::array();
    // One experience entry and one claimed list for each rail, so that both lists can be indexed
    // by rail.
    for (std::size_t rail = 0; rail < pass["m_Rails"].size(); ++rail) {
      experience.push_back(0);
      progressions.push_back({{"m_ClaimedItems", json::array()}});
    }
    states[id] = {{"m_Tier", 0},
                  {"m_Experience", experience},
                  {"m_Progressions", progressions},
                  {"m_DailyQuestPurchaseAmount", 0},
                  {"m_LastQuestPurchaseDay", "0001-01-01T00:00:00Z"},
                  {"m_LastQuestReceived", "0001-01-01T00:00:00Z"},
                  {"m_LeaderboardIndex", "0_0"},
                  {"m_CyclicRewardsClaimed", 0},
                  {"m_QuestData", {{"m_QuestsCompleted", 0}, {"m_RerollTime", 0}, {"m_Quests", json::object()}}}};
  }
  return ScriptedReply::Success(states[id]);
}

// The task lists as they now stand, the rewards granted and, when the
// claimed quests brought pass experience to a pass the player holds, that
// pass's state raised by it.
json Tasks(json& player, json rewards, int experience) {
  json update = nullptr;
  PassState bp;
  // With no experience gained, or no pass held, the update stays null and the pass is not touched.
  bp.state = experience > 0 ? HeldPassState(player, bp.pass) : nullptr;
  if (bp.state != nullptr) {
    bp.AddExperience(experience);
    update = Update(*bp.state, nullptr, experience);
  }
  return {{"questData", player.value("m_QuestData", json::object())},
          {"weeklyQuestData", player.value("m_WeeklyQuestData", json::object())},
          {"rewards", std::move(rewards)},
          {"battlepassUpdate", std::move(update)}};
}

// Claims the pass's quest when it is open, the pass's experience growing
// by the quest's; the experience granted, none when it was not open.
std::optional<int> ClaimPassQuest(PassState& bp, const std::string& quest, const SampleContent* content) {
  // The claim comes first, so a quest that is not open adds no experience. An open quest worth
  // nothing gives 0, which callers can tell from nullopt.
  if (!ClaimIn((*bp.state)["m_QuestData"], quest)) return std::nullopt;
  const int experience = QuestExperience(content, quest);
  bp.AddExperience(experience);
  return experience;
}

// Puts the claimed quest's rewards on the document, for its best ELO, and
// adds them to `granted` as the answer lists them.
void GrantQuest(json& player, const SampleContent* content, const std::string& questId, json& granted) {
  // Without content no rewards are known; the claim made by the caller still stands.
  if (content == nullptr) return;
  const auto elo = static_cast<std::int32_t>(WholeNumber(player, "m_MaxELO"));
  for (const QuestReward& reward : content->QuestRewards(questId, elo)) {
    const std::optional<std::string> id = reward.id.empty() ? std::nullopt : std::optional(reward.id);
    // A reward the document does not take is left out of `granted`, so the answer lists just what
    // was added.
    if (!Grant(player, reward.type, reward.amount, id, std::string())) continue;
    granted.push_back({{"m_ItemId", reward.id.empty() ? json() : json(reward.id)},
                       {"m_ItemAmount", reward.amount},
                       {"m_ItemType", static_cast<int>(reward.type)}});
  }
}

}  // namespace

std::optional<ScriptedReply> AnswerProgression(const std::string& method, const std::string& route,
                                               const std::string& query, const json& body, std::optional<json>& player,
                                               std::int64_t nowMs, const SampleContent* content) {
  if (method != "POST") return std::nullopt;
  const bool battlePass = route.rfind("battlepass/current/", 0) == 0;
  const bool taskRoute = route.rfind(kQuests, 0) == 0;
  // The "battlepass/current/" routes are set apart first, so that "current" is never taken for the
  // id of a pass to start.
  const std::optional<std::string> started = battlePass ? std::nullopt : IdBetween(route, "battlepass/", "/start");
  if (!battlePass && !taskRoute && !started) return std::nullopt;
  // Checked after the route, so a route not handled here gives an empty result even when there is
  // no player.
  if (!player) return ScriptedReply::Code(BackendResponseCode::USER_NOT_FOUND);
  if (started) return StartPass(*started, *player);
  if (route == "quests/claim") {
    // Every listed quest that is open is claimed; the answer holds both
    // task lists as they now stand.
    json granted = json::array();
    int experience = 0;
    for (const std::string& quest : QueryValues(query, "questIds")) {
      bool done = false;
      for (const char* list : {"m_QuestData", "m_WeeklyQuestData"}) {
        json& quests = (*player)[list];
        // The first list that has the quest open takes the claim, and `done` keeps the other list
        // from being changed for the same id.
        if (!done && quests.is_object()) done = ClaimIn(quests, quest);
      }
      if (!done) continue;
      GrantQuest(*player, content, quest, granted);
      // Summed over the quests and added to the pass once, by Tasks.
      experience += QuestExperience(content, quest);
    }
    return ScriptedReply::Success(Tasks(*player, std::move(granted), experience));
  }
  if (battlePass) {
    PassState bp;
    bp.state = HeldPassState(*player, bp.pass);
    if (bp.state == nullptr) return Refused("no state of the pass");
    if (route == "battlepass/current/reward") return ClaimReward(bp, *player, body);
    if (route == "battlepass/current/purchase/experience") return BuyLevel(bp, *player);
    if (route == "battlepass/current/purchase/quests") return BuyQuest(bp, *player, nowMs);
    if (route == "battlepass/current/quests/claim") {
      // Every listed quest that is open is claimed; the answer's state holds
      // them claimed.
      int experience = 0;
      for (const std::string& quest : QueryValues(query, "questIds")) {
        // Quests that are not open add 0 and are passed over, where the route for a single quest
        // refuses them.
        experience += ClaimPassQuest(bp, quest, content).value_or(0);
      }
      return ScriptedReply::Success(Update(*bp.state, nullptr, experience));
    }
    json& list = (*bp.state)["m_QuestData"];
    if (auto quest = IdBetween(route, kBattlePassQuests, "/claim")) {
      const std::optional<int> experience = ClaimPassQuest(bp, *quest, content);
      if (!experience) return Refused("an open quest");
      return ScriptedReply::Success(Update(*bp.state, nullptr, *experience));
    }
    if (auto quest = IdBetween(route, kBattlePassQuests, "/reroll")) {
      if (!RerollIn(list, *quest, nowMs)) return Refused("a quest of the list");
      return ScriptedReply::Success(Update(*bp.state));
    }
    return std::nullopt;
  }
  if (auto quest = IdBetween(route, kAchievements, "/claim")) {
    json& journey = (*player)["m_AchievementsQuestData"];
    // Journey quests lie directly under their ids, with no m_Quests level between, so ClaimIn does
    // not fit; the marks are the same, 0 or more for open and -1 for claimed.
    if (!journey.is_object() || !journey.contains(*quest) || journey[*quest].get<int>() < 0) {
      return Refused("an open journey quest");
    }
    journey[*quest] = -1;
    json granted = json::array();
    GrantQuest(*player, content, *quest, granted);
    // Its pass experience goes to the pass held; this answer names no pass,
    // so the client sees it in the next answer of the pass's state.
    PassState bp;
    bp.state = HeldPassState(*player, bp.pass);
    if (bp.state != nullptr) bp.AddExperience(QuestExperience(content, *quest));
    return ScriptedReply::Success({{"quests", (*player)["m_AchievementsQuestData"]}, {"rewards", std::move(granted)}});
  }
  // A route ends in one of the two suffixes at most, so a single pass of the loop acts. A reroll
  // goes through the same steps but grants nothing and passes 0 experience, which leaves the
  // battle pass update null.
  for (const bool claim : {true, false}) {
    if (auto quest = IdBetween(route, kQuests, claim ? "/claim" : "/reroll")) {
      bool done = false;
      for (const char* list : {"m_QuestData", "m_WeeklyQuestData"}) {
        json& quests = (*player)[list];
        if (!done && quests.is_object()) done = claim ? ClaimIn(quests, *quest) : RerollIn(quests, *quest, nowMs);
      }
      if (!done) return Refused("an open quest");
      json granted = json::array();
      if (claim) GrantQuest(*player, content, *quest, granted);
      return ScriptedReply::Success(Tasks(*player, std::move(granted), claim ? QuestExperience(content, *quest) : 0));
    }
  }
  return std::nullopt;
}

}  // namespace local_backend
