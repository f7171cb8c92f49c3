// A replay from outside (the match document's stored form, or the queues of
// a backend message) played back to its end on each fixture match. A
// replay that is not JSON of one is refused by the reader; one that reads
// plays back until its rounds run out, the match ends, or a refused round
// ends it with ERROR. The input may also be the URL-encoded form; the
// URL-encoded form of what was read must decode to exactly its JSON text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/match_fixtures.h"
#include "sim/json/json.h"
#include "sim/match/replay.h"
#include "sim/match/replay_json.h"
#include "sim/match/simulator.h"
#include "tools/match_runner/documents.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The query-string value decoded, as the backend reads it; every byte
// outside the unreserved set must have been percent-encoded.
std::string UrlDecode(std::string_view encoded) {
  std::string text;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const char c = encoded[i];
    if (c == '+') {
      text += ' ';
    } else if (c == '%') {
      FUZZ_CHECK(i + 2 < encoded.size());
      const int high = HexDigit(encoded[i + 1]);
      const int low = HexDigit(encoded[i + 2]);
      FUZZ_CHECK(high >= 0 && low >= 0);
      text += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                              std::string_view("-_.!*()").find(c) != std::string_view::npos;
      FUZZ_CHECK(unreserved);
      text += c;
    }
  }
  return text;
}

// A query-string value as a server would read it: malformed escapes stay
// as they are.
std::string LenientUrlDecode(std::string_view encoded) {
  std::string text;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const int high = i + 2 < encoded.size() ? HexDigit(encoded[i + 1]) : -1;
    const int low = i + 2 < encoded.size() ? HexDigit(encoded[i + 2]) : -1;
    if (encoded[i] == '%' && high >= 0 && low >= 0) {
      text += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      text += encoded[i] == '+' ? ' ' : encoded[i];
    }
  }
  return text;
}

void CheckUrlForm(const Raid::Replay& read) {
  Raid::Replay filled = read;
  filled.FillArraysFromQueues();
  const std::string expected = Raid::Json::Serialize(filled);
  Raid::Replay encoded = read;
  const std::string url = encoded.ToUrlEncodedJson();
  FUZZ_CHECK(!encoded.m_Inputs && !encoded.m_Seeds);
  const std::string decoded = UrlDecode(url);
  if (decoded != expected) {
    std::fprintf(stderr, "URL form decodes to\n%s\ninstead of\n%s\n", decoded.c_str(), expected.c_str());
    std::abort();
  }
}

// The project's sample match over the sample game database, which its
// recorded sample replay was played on.
struct SampleMatch {
  SampleMatch() {
    const std::filesystem::path assets = std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets";
    database = tools::LoadDatabase(assets / "database/sample_database.json");
    match = tools::LoadMatchDocument(assets / "matches/sample_match.json").m_MatchData;
  }
  std::unique_ptr<Raid::GameDatabase> database;
  std::shared_ptr<const Raid::MatchData> match;
};

void PlayBack(const Raid::GameDatabase& database, std::shared_ptr<const Raid::MatchData> match, bool player1Board,
              const Raid::Replay& replay) {
  Raid::Simulator simulator(database, std::move(match), player1Board, true);
  // Runs the recorded rounds: it returns when they are done and the match
  // waits for live inputs, or when the match is over.
  simulator.StartReplay(std::make_shared<Raid::Replay>(replay.CopyQueues()));
  const bool over = simulator.m_State == Raid::SimulatorState::SIMULATION_COMPLETE;
  FUZZ_CHECK(over || !simulator.m_PlayReplay);
  if (simulator.m_SimResult.m_EndState == Raid::EndState::ERROR) FUZZ_CHECK(over);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // The URL-encoded form (it starts with the escape of '{' or '['), or JSON.
  const std::string decoded = !text.empty() && text.front() == '%' ? LenientUrlDecode(text) : std::string();
  if (!decoded.empty()) text = decoded;
  const Raid::Json::ParseResult<Raid::Replay> read = Raid::Json::TryParse<Raid::Replay>(text);
  if (!read.Ok()) return 0;
  CheckUrlForm(*read.value);

  // The stored form is made playable first, as the client does.
  Raid::Replay playable = *read.value;
  if (!playable.m_QueueSeeds || playable.m_QueueSeeds->empty()) playable.RestoreQueues();

  for (const fuzz::FuzzMatch& fixture : fuzz::FuzzMatches()) {
    PlayBack(fuzz::MatchDatabase(), std::make_shared<const Raid::MatchData>(fixture.match), fixture.player1Board,
             playable);
  }
  static const SampleMatch sample;
  PlayBack(*sample.database, sample.match, true, playable);
  return 0;
}
