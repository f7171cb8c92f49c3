// Localisation table files from the content folder: loaded over a table
// that already holds languages and terms, then every term of the document
// is looked up in every language, right-to-left fix included. A document
// may add to the table but never change or lose what it already held.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/localization.h"
#include "engine/text/localization_rtl.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr std::string_view kBase = R"({
  "languages": [{"name": "English", "code": "en"}, {"name": "Arabic", "code": "ar", "rightToLeft": true}],
  "terms": {"MISC/TID_FREE": {"en": "Free <b>{0}</b>", "ar": "free 100 {nb}"}}
})";

// The term names of the document, when it is JSON at all.
std::vector<std::string> TermsOf(std::string_view text) {
  std::vector<std::string> terms;
  const auto document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (!document.is_object()) return terms;
  const auto found = document.find("terms");
  if (found == document.end() || !found->is_object()) return terms;
  for (const auto& [term, translations] : found->items()) terms.push_back(term);
  return terms;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  engine::Localization table;
  FUZZ_CHECK(table.LoadJson(kBase, "base"));
  const auto english = table.Translate("MISC/TID_FREE");
  const auto arabic = table.Translate("MISC/TID_FREE", {.overrideLanguage = "ar"});
  const std::size_t problemsBefore = table.Problems().size();

  const bool accepted = table.LoadJson(text, "fuzz");
  if (!accepted) FUZZ_CHECK(table.Problems().size() > problemsBefore);
  FUZZ_CHECK(table.Languages().size() >= 2);
  FUZZ_CHECK(table.Languages()[0].name == "English" && table.Languages()[0].code == "en");
  FUZZ_CHECK(table.Languages()[1].name == "Arabic" && table.Languages()[1].rightToLeft);
  FUZZ_CHECK(table.Translate("MISC/TID_FREE") == english);
  FUZZ_CHECK(table.Translate("MISC/TID_FREE", {.overrideLanguage = "ar"}) == arabic);

  const std::vector<std::string> terms = TermsOf(text);
  for (const engine::Language& language : table.Languages()) {
    FUZZ_CHECK(table.SetCurrentLanguage(language.name));
    for (const std::string& term : terms) {
      (void)table.Translate(term);
      (void)table.Translate(term, {.maxLineLength = 3, .keepDigitRuns = false});
    }
  }

  // The fix itself on raw bytes: any text may reach it from a table.
  for (const int lineLength : {0, 1, 7}) {
    (void)engine::FixRightToLeft(text, lineLength, true);
    (void)engine::FixRightToLeft(text, lineLength, false);
  }
  return 0;
}
