/*
 * Turns text files into checked match data, databases and recorded matches, and recorded matches
 * back into text. The Load functions read a file and pass its text, with the path as origin, to
 * the matching Parse function, which can also be used without a file. JSON is first read into
 * records whose main members are optional, so that a missing member gets its own message before
 * the result is built. ResolveDatabasePath links the two halves of loading a match: it takes a
 * parsed document and gives the path for LoadDatabase.
 */
#include "tools/match_runner/documents.h"

#include <fstream>
#include <sstream>

#include "sim/database/game_database.h"
#include "sim/json/json.h"
#include "sim/match/replay.h"
#include "sim/match/replay_json.h"
#include "sim/records/match_data.h"
#include "sim/records/match_data_json.h"

namespace tools {

namespace {

// The record type is a template parameter so that one field list can serve both reading and
// writing; the key strings are the stored format.
template <class V, class R>
void RoundFields(V& visit, R& r) {
  visit("round", r.m_Round);
  visit("fingerprint", r.m_Fingerprint);
}

}  // namespace

RAID_JSON_RECORD(RoundFingerprint, RoundFields)

// The JSON forms of the runner's own documents (in a named namespace: the
// JSON layer needs both directions of every record, also those only read).
namespace document_json {

// Both members are optional so that ParseMatchDocument can tell an absent one from an empty one
// and name it.
struct MatchDocumentRecord {
  std::optional<std::string> database;
  std::optional<Raid::MatchData> matchData;
};

// Only the replay is optional here; the other members keep these defaults when the JSON leaves
// them out.
struct RecordedMatchRecord {
  std::optional<Raid::Replay> replay;
  int32_t endState = 0;
  bool localSideWon = false;
  int32_t checksum = 0;
  std::vector<RoundFingerprint> rounds;
};

template <class V, class R>
void MatchDocumentFields(V& visit, R& r) {
  visit("database", r.database);
  visit("matchData", r.matchData);
}

template <class V, class R>
void RecordedMatchFields(V& visit, R& r) {
  visit("replay", r.replay);
  visit("endState", r.endState);
  visit("localSideWon", r.localSideWon);
  visit("checksum", r.checksum);
  visit("rounds", r.rounds);
}

RAID_JSON_RECORD(MatchDocumentRecord, MatchDocumentFields)
RAID_JSON_RECORD(RecordedMatchRecord, RecordedMatchFields)

}  // namespace document_json

namespace {

using document_json::MatchDocumentRecord;
using document_json::RecordedMatchRecord;

// Rethrows the JSON layer's error as a ToolError that begins with the origin, so callers have one
// error type to catch.
template <class T>
T ParseOrFail(const std::string& text, const std::string& origin, const char* what) {
  try {
    return Raid::Json::Parse<T>(text);
  } catch (const Raid::Json::JsonError& error) {
    throw ToolError(origin + " is not a valid " + what + ": " + error.what());
  }
}

// Refuses both slash kinds and the colon on every platform, so a document is judged alike
// everywhere: "db.json" passes, "../secret.json" and "C:db.json" do not.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find(':') == std::string::npos;
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code form reports a failed lookup as false instead of throwing a filesystem error. A
  // folder also ends here, as it is not a regular file.
  if (!std::filesystem::is_regular_file(path, error)) throw ToolError(path.string() + ": no such file");
  // Binary mode keeps the bytes as stored, so byte positions in JSON errors match the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ToolError(path.string() + ": cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ToolError(path.string() + ": cannot be read");
  return text.str();
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw ToolError(path.string() + ": cannot be written");
  out << text;
  // Closing flushes the buffer, so a write that fails only at that point, as on a full disk, is
  // still seen by the check below.
  out.close();
  if (!out) throw ToolError(path.string() + ": writing failed");
}

MatchDocument ParseMatchDocument(const std::string& text, const std::string& origin) {
  MatchDocumentRecord record = ParseOrFail<MatchDocumentRecord>(text, origin, "match document");
  // The name is checked before the match data, so a document with both faults is reported for its
  // name. A missing name is accepted here and matters only in ResolveDatabasePath.
  if (record.database && !IsPlainFileName(*record.database)) {
    throw ToolError(origin + ": \"database\" must be a plain file name, not \"" + *record.database + "\"");
  }
  if (!record.matchData) throw ToolError(origin + " has no \"matchData\"");
  if (!record.matchData->m_SimConfig) throw ToolError(origin + ": the match data has no \"m_SimConfig\"");
  if (!record.matchData->m_HeroLineUp) throw ToolError(origin + ": the match data has no \"m_HeroLineUp\"");
  if (!record.matchData->m_Player1Info) throw ToolError(origin + ": the match data has no \"m_Player1Info\"");
  MatchDocument document;
  document.m_Database = record.database;
  // The move empties the record's match data, so it has to come after the checks above.
  document.m_MatchData = std::make_shared<const Raid::MatchData>(std::move(*record.matchData));
  return document;
}

MatchDocument LoadMatchDocument(const std::filesystem::path& path) {
  return ParseMatchDocument(ReadTextFile(path), path.string());
}

std::filesystem::path ResolveDatabasePath(const MatchDocument& document, const std::filesystem::path& documentPath,
                                          const std::optional<std::filesystem::path>& databaseOverride) {
  // The override is used as given, without the plain-name check.
  if (databaseOverride) return *databaseOverride;
  if (!document.m_Database) {
    throw ToolError(documentPath.string() + " names no game database; give one with --database FILE");
  }
  // For "a/matches/m.json" and "db.json" this gives "a/matches/../database/db.json"; the ".." is
  // kept, not resolved. A bare "m.json" has no parent folder and gives "../database/db.json".
  const std::filesystem::path folder = documentPath.parent_path();
  return (folder.empty() ? std::filesystem::path("..") : folder / "..") / "database" / *document.m_Database;
}

std::unique_ptr<Raid::GameDatabase> LoadDatabase(const std::filesystem::path& path) {
  // Read outside the try block, so a missing file keeps its own message and is not called an
  // invalid database.
  const std::string text = ReadTextFile(path);
  auto database = std::make_unique<Raid::GameDatabase>();
  try {
    database->LoadFromJson(text);
  } catch (const Raid::Json::JsonError& error) {
    throw ToolError(path.string() + " is not a valid game database: " + error.what());
  } catch (const std::exception& error) {
    throw ToolError(path.string() + " is not a valid game database: " + error.what());
  }
  return database;
}

RecordedMatch ParseRecordedMatch(const std::string& text, const std::string& origin) {
  RecordedMatchRecord record = ParseOrFail<RecordedMatchRecord>(text, origin, "recorded match");
  if (!record.replay) throw ToolError(origin + " has no \"replay\"");
  RecordedMatch recorded;
  recorded.m_Replay = std::make_shared<Raid::Replay>(std::move(*record.replay));
  // A stored replay may carry only its arrays.
  if (!recorded.m_Replay->m_QueueSeeds) recorded.m_Replay->RestoreQueues();
  // The end state is stored as its number, so renumbering the enum would change the meaning of
  // stored records.
  recorded.m_EndState = static_cast<Raid::EndState>(record.endState);
  recorded.m_LocalSideWon = record.localSideWon;
  recorded.m_Checksum = record.checksum;
  recorded.m_Rounds = std::move(record.rounds);
  return recorded;
}

RecordedMatch LoadRecordedMatch(const std::filesystem::path& path) {
  return ParseRecordedMatch(ReadTextFile(path), path.string());
}

std::string SerializeRecordedMatch(const RecordedMatch& recorded) {
  RecordedMatchRecord record;
  // Without a replay the record can still be written, but ParseRecordedMatch will refuse it.
  if (recorded.m_Replay) record.replay = *recorded.m_Replay;
  record.endState = static_cast<int32_t>(recorded.m_EndState);
  record.localSideWon = recorded.m_LocalSideWon;
  record.checksum = recorded.m_Checksum;
  record.rounds = recorded.m_Rounds;
  return Raid::Json::Serialize(record);
}

}  // namespace tools
