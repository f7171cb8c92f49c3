/*
 * Decides on the client whether a guild form may be sent, and translates between drop-down
 * positions, values and labels. Both validators stop at the first failing check, so the order of
 * their tests decides which error code comes back. Join methods and roles are found in label
 * tables held by the current engine, while trophies and locations come from constant lists of the
 * model and the countries header. In each list the position of an entry is its public index, so
 * reordering entries changes what a stored or displayed index means.
 */
#include "net/endpoints/guild_api.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "core/forms/countries.h"
#include "core/text_ids/text_id_lookup.h"
#include "core/time/server_now.h"
#include "engine/core/engine.h"

namespace net {

using JoinMethod = Model::GuildData::JoinMethod;
using GuildRole = Model::GuildMember::GuildRole;

namespace {

// The length of a UTF-8 text in 16-bit text units (a character outside the
// basic plane counts two).
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    // Where plain char is signed, bytes of a multi-byte character are negative; without the cast
    // the comparison with 0xF0 below would never hold and an emoji would count one unit instead of
    // two.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    // Only lead bytes get here. "é" is C3 A9: C3 adds 1 and A9 was skipped, giving 1. A four-byte
    // emoji such as F0 9F 90 BA adds 2 at F0 and nothing for the other three bytes.
    units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

constexpr std::size_t kMaxNameLength = 15;
constexpr std::size_t kMaxTagLength = 5;
constexpr std::size_t kMaxDescriptionLength = 280;
constexpr std::size_t kMinNameLength = 3;
constexpr std::size_t kMinTagLength = 3;

// Works on single bytes. The bytes of a multi-byte UTF-8 character are all 0x80 or above and fall
// outside the three ranges, so "ééé" holds no letter by this test.
bool IsAsciiLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// False for an empty text, since there is no character to accept.
bool AnyOf(std::string_view text, bool (*accept)(char)) { return std::any_of(text.begin(), text.end(), accept); }

bool IsAllowedTrophies(std::int32_t trophies) {
  const auto& allowed = Model::GuildData::REQUIRED_TROPHIES;
  return std::find(allowed.begin(), allowed.end(), trophies) != allowed.end();
}

// One row of a drop-down list: the value the code works with and the text shown for it.
template <class Value>
struct Label {
  Value value;
  std::string text;
};

// The label tables of an engine, built the first time the group is used and
// kept as long as the engine runs, in the language current at that moment.
struct GuildLabels {
  explicit GuildLabels(engine::Engine&) : GuildLabels() {}
  GuildLabels()
      : joinMethods{{
            {JoinMethod::OPEN, core::ReadTextId("GUILDS/TID_OPEN")},
            {JoinMethod::CLOSE, core::ReadTextId("GUILDS/TID_GUILD_IS_FULL")},
            {JoinMethod::INVITE_ONLY, core::ReadTextId("GUILDS/TID_INVITE_ONLY")},
        }},
        roles{{
            {GuildRole::TRAINEE, core::ReadTextId("GUILDS/TID_TRAINEE")},
            {GuildRole::MEMBER, core::ReadTextId("GUILDS/TID_MEMBER")},
            {GuildRole::OFFICER, core::ReadTextId("GUILDS/TID_OFFICER")},
            {GuildRole::LEADER, core::ReadTextId("GUILDS/TID_LEADER")},
        }} {}

  // The row order is the index contract of GetJoinMethodAt and IndexOfJoinMethod: INVITE_ONLY is
  // index 2 because it is the third row above.
  std::array<Label<JoinMethod>, 3> joinMethods;
  std::array<Label<GuildRole>, 4> roles;
};

// The current engine's tables; without an engine, the lists with no texts.
const GuildLabels& Labels() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine != nullptr) return engine->Facility<GuildLabels>();
  // Built once, on the first call without an engine, and separate from any engine's tables, so an
  // early call does not fix the labels of an engine started later.
  static const GuildLabels textless;
  return textless;
}

const std::array<Label<JoinMethod>, 3>& JoinMethodLabels() { return Labels().joinMethods; }
const std::array<Label<GuildRole>, 4>& RoleLabels() { return Labels().roles; }

// Linear search returning the first matching row. An enumeration value cast from an unlisted
// number matches no row and gives -1.
template <class Table, class Value>
int IndexIn(const Table& table, Value value) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].value == value) return static_cast<int>(i);
  }
  return -1;
}

template <class Table, class Value>
std::string LabelIn(const Table& table, Value value) {
  const int index = IndexIn(table, value);
  // The sign is tested before the cast, because -1 turned into std::size_t would be an enormous
  // index.
  return index >= 0 ? table[static_cast<std::size_t>(index)].text : std::string();
}

// An index outside a list is the caller's error; it is refused rather than
// read past the end.
template <class Table>
const auto& EntryAt(const Table& table, int index) {
  // The negative test comes first, so the cast sees only values that std::size_t can hold. The
  // result is a reference into the table, which therefore has to outlive its use.
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
    throw std::out_of_range("guild list index " + std::to_string(index) + " is outside the list");
  }
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

BackendResponseCode GuildApi::ValidateCreateRequest(const Model::CreateGuildRequest& request) {
  // A missing field is read as an empty text, so both end in the same GUILD_EMPTY code. The views
  // point into the request and copy nothing.
  const std::string_view name = request.name ? std::string_view(*request.name) : std::string_view();
  const std::string_view tag = request.tag ? std::string_view(*request.tag) : std::string_view();
  const std::string_view description =
      request.description ? std::string_view(*request.description) : std::string_view();
  if (name.empty()) return BackendResponseCode::GUILD_EMPTY_NAME;
  if (tag.empty()) return BackendResponseCode::GUILD_EMPTY_TAG;
  if (description.empty()) return BackendResponseCode::GUILD_EMPTY_DESC;
  // Lengths are looked at only once all three texts are known to be present: a 16-unit name with
  // no tag reports GUILD_EMPTY_TAG, not GUILD_LONG_NAME.
  if (Utf16Length(name) > kMaxNameLength) return BackendResponseCode::GUILD_LONG_NAME;
  if (Utf16Length(tag) > kMaxTagLength) return BackendResponseCode::GUILD_LONG_TAG;
  if (Utf16Length(description) > kMaxDescriptionLength) return BackendResponseCode::GUILD_LONG_DESC;
  // The minimums follow all the maximums, so the name "ab" with the tag "ABCDEF" gives
  // GUILD_LONG_TAG.
  if (Utf16Length(name) < kMinNameLength) return BackendResponseCode::GUILD_SHORT_NAME;
  if (Utf16Length(tag) < kMinTagLength) return BackendResponseCode::GUILD_SHORT_TAG;
  // Searched, not anchored: one allowed character is enough.
  if (!AnyOf(name, [](char c) { return IsAsciiLetterOrDigit(c) || c == ' '; })) {
    return BackendResponseCode::GUILD_SYMBOLS_NAME;
  }
  if (!AnyOf(tag, IsAsciiLetterOrDigit)) return BackendResponseCode::GUILD_SYMBOLS_TAG;
  if (!IsAllowedTrophies(request.requiredTrophies)) return BackendResponseCode::GUILD_INVALID_TROPHIES;
  return BackendResponseCode::SUCCESS;
}

BackendResponseCode GuildApi::ValidateUpdateRequest(const Model::UpdateGuildRequest& request) {
  // An absent description skips both text checks, whereas a new guild is refused without one.
  if (request.description) {
    if (request.description->empty()) return BackendResponseCode::GUILD_EMPTY_DESC;
    if (Utf16Length(*request.description) > kMaxDescriptionLength) return BackendResponseCode::GUILD_LONG_DESC;
  }
  if (!IsAllowedTrophies(request.requiredTrophies)) return BackendResponseCode::GUILD_INVALID_TROPHIES;
  return BackendResponseCode::SUCCESS;
}

std::string GuildApi::GetLocationAt(int index) {
  if (index == 0) return std::string(Model::GuildData::DEFAULT_LOCATION);
  // Index 0 is taken by the default location, so country i of the table sits at i + 1: index 1
  // reads Countries[0]. Index -1 becomes -2, which EntryAt refuses.
  return std::string(EntryAt(GameUtils::Countries, index - 1).code);
}

int GuildApi::IndexOfLocation(std::string_view location) {
  if (location == Model::GuildData::DEFAULT_LOCATION) return 0;
  for (std::size_t i = 0; i < GameUtils::Countries.size(); ++i) {
    // The +1 undoes the shift in GetLocationAt; the two must change together. The comparison is
    // exact, including case.
    if (GameUtils::Countries[i].code == location) return static_cast<int>(i) + 1;
  }
  return -1;
}

// Even a plain index look-up goes through the label tables, so it can be the first use that builds
// them and fixes the language of the labels.
JoinMethod GuildApi::GetJoinMethodAt(int index) { return EntryAt(JoinMethodLabels(), index).value; }
int GuildApi::IndexOfJoinMethod(JoinMethod method) { return IndexIn(JoinMethodLabels(), method); }
std::string GuildApi::GetJoinMethodLabel(JoinMethod method) { return LabelIn(JoinMethodLabels(), method); }

std::int32_t GuildApi::GetRequiredTrophiesAt(int index) {
  const auto& allowed = Model::GuildData::REQUIRED_TROPHIES;
  // Same refusal and message as EntryAt, for a list of bare numbers.
  if (index < 0 || static_cast<std::size_t>(index) >= allowed.size()) {
    throw std::out_of_range("guild list index " + std::to_string(index) + " is outside the list");
  }
  return allowed[static_cast<std::size_t>(index)];
}

int GuildApi::IndexOfRequiredTrophies(std::int32_t trophies) {
  const auto& allowed = Model::GuildData::REQUIRED_TROPHIES;
  const auto found = std::find(allowed.begin(), allowed.end(), trophies);
  return found != allowed.end() ? static_cast<int>(found - allowed.begin()) : -1;
}

GuildRole GuildApi::GetRoleAt(int index) { return EntryAt(RoleLabels(), index).value; }
int GuildApi::IndexOfRole(GuildRole role) { return IndexIn(RoleLabels(), role); }
std::string GuildApi::GetRoleLabel(GuildRole role) { return LabelIn(RoleLabels(), role); }

// The time comes from the server clock, so a wrong device clock does not alter the answer; the
// comparison itself is done by GuildData.
bool GuildApi::IsGuildActive(const Model::GuildData& guild) { return guild.IsActive(ServerNowMs()); }

}  // namespace net
