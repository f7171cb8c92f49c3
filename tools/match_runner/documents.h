// The files the match runner reads and writes: a match document (the match
// data of one match and the name of the game database it needs), the game
// database document, and a recorded match (the replay of a played match
// with its end state, checksum and a fingerprint of every round).
//
// Every failure to read or understand a file is a ToolError whose message
// names the file and what is wrong with it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/records/enums.h"

namespace Raid {
namespace Json {
class Value;
class Writer;
}  // namespace Json
class GameDatabase;
class MatchData;
class Replay;
}  // namespace Raid

namespace tools {

class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MatchDocument {
  // A plain file name in the database folder; absent when the document
  // names none.
  std::optional<std::string> m_Database;
  std::shared_ptr<const Raid::MatchData> m_MatchData;
};

// The state of the match at the end of one round, folded into a number.
struct RoundFingerprint {
  friend bool operator==(const RoundFingerprint&, const RoundFingerprint&) = default;

  int32_t m_Round = 0;
  uint64_t m_Fingerprint = 0;
};

void FromJson(const Raid::Json::Value& json, RoundFingerprint& out);
void ToJson(Raid::Json::Writer& writer, const RoundFingerprint& in);

struct RecordedMatch {
  std::shared_ptr<Raid::Replay> m_Replay;
  Raid::EndState m_EndState = Raid::EndState::UNDEFINED;
  bool m_LocalSideWon = false;
  int32_t m_Checksum = 0;
  std::vector<RoundFingerprint> m_Rounds;
};

std::string ReadTextFile(const std::filesystem::path& path);
void WriteTextFile(const std::filesystem::path& path, const std::string& text);

// A match document: {"database": "<file name>", "matchData": {...}}.
MatchDocument ParseMatchDocument(const std::string& text, const std::string& origin);
MatchDocument LoadMatchDocument(const std::filesystem::path& path);

// The database a match document needs: the override when given; otherwise
// the document's database name inside the "database" folder beside the
// document's folder (assets/matches/x.json names a file of
// assets/database/). A name with a folder part is refused, so a document
// cannot make the runner open files elsewhere.
std::filesystem::path ResolveDatabasePath(const MatchDocument& document, const std::filesystem::path& documentPath,
                                          const std::optional<std::filesystem::path>& databaseOverride);

std::unique_ptr<Raid::GameDatabase> LoadDatabase(const std::filesystem::path& path);

RecordedMatch ParseRecordedMatch(const std::string& text, const std::string& origin);
RecordedMatch LoadRecordedMatch(const std::filesystem::path& path);
std::string SerializeRecordedMatch(const RecordedMatch& recorded);

}  // namespace tools
