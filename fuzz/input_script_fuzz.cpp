// The client's --input script as its parser reads it: whatever the text,
// either actions or the message of one bad line, never both; every action
// names its line and keeps its source within the line bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "tools/client/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const tools::ParsedInputScript parsed = tools::ParseInputScript(text);
  FUZZ_CHECK(!parsed.problem || parsed.actions.empty());
  FUZZ_CHECK(!parsed.problem || parsed.problem->rfind("line ", 0) == 0);
  FUZZ_CHECK(parsed.problem || !text.empty() || parsed.actions.empty());
  int lastLine = 0;
  for (const tools::InputAction& action : parsed.actions) {
    FUZZ_CHECK(action.line > lastLine);
    FUZZ_CHECK(!action.source.empty() && action.source.size() <= tools::kMaxInputLineBytes);
    FUZZ_CHECK(action.seconds >= 0.0);
    lastLine = action.line;
  }
  return 0;
}
