// The model's backend reading on documents from outside: every model family
// reads the input in the backend's rules; a document is read or refused as
// an error value, never a crash, and one that is read writes back to text
// that reads and writes again to the very same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "model/testing/model_families.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const model_testing::ModelFamily& family : model_testing::kModelFamilies) {
    const std::string written = family.roundTrip(text);
    if (written.empty() || written.rfind("error: ", 0) == 0) continue;
    const std::string again = family.roundTrip(written);
    if (again != written) {
      std::fprintf(stderr, "%.*s does not write back the same:\n%s\n%s\n", static_cast<int>(family.fixture.size()),
                   family.fixture.data(), written.c_str(), again.c_str());
      std::abort();
    }
  }
  return 0;
}
