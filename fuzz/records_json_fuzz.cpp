// The records' JSON readers on documents from outside: the match data of
// the backend's match response and match document, and the records that
// travel beside it. A document is read or refused with JsonError; one that
// is read must write back to text that reads to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "sim/json/json.h"
#include "sim/records/loot_json.h"
#include "sim/records/match_data_json.h"
#include "sim/records/owned_items_json.h"
#include "sim/records/power_json.h"
#include "sim/records/skill_creation_data_json.h"

namespace {

template <class T>
void ReadAndRoundTrip(std::string_view text) {
  const Raid::Json::ParseResult<T> read = Raid::Json::TryParse<T>(text);
  if (!read.Ok()) {
    FUZZ_CHECK(read.error.rfind("JSON error", 0) == 0);
    return;
  }
  const std::string written = Raid::Json::Serialize(*read.value);
  const Raid::Json::ParseResult<T> again = Raid::Json::TryParse<T>(written);
  if (!again.Ok()) {
    std::fprintf(stderr, "written text does not read back: %s\n%s\n", again.error.c_str(), written.c_str());
    std::abort();
  }
  FUZZ_CHECK(Raid::Json::Serialize(*again.value) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadAndRoundTrip<Raid::MatchData>(text);
  ReadAndRoundTrip<Raid::SkillCreationData>(text);
  ReadAndRoundTrip<Raid::Power>(text);
  ReadAndRoundTrip<Raid::Loot>(text);
  ReadAndRoundTrip<Raid::SkinInstanceData>(text);
  return 0;
}
