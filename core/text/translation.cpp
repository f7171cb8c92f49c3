/*
 * Looks a term up in the current engine's table, turns its no-break marks into renderer tags, and
 * can give the term itself as a last resort.
 */
#include "core/text/translation.h"

#include "core/log/game_log.h"
#include "core/text/replace_all.h"
#include "core/text/text_table.h"

namespace GameUtils {

std::string GetTranslation(std::string_view term, const std::optional<std::string>& overrideLanguage) {
  core::TextTable* table = core::CurrentTextTable();
  std::optional<std::string> text =
      table != nullptr ? table->Translate(term, core::TextIdOptions(overrideLanguage)) : std::nullopt;
  // Reached both when no engine lives and when the table has no text; the caller gets the same
  // empty text.
  if (!text) {
    GameLog::LogWarning("Translation not found for term: " + std::string(term));
    return {};
  }
  ReplaceAll(*text, "{nb}", "<nobr>");
  ReplaceAll(*text, "{/nb}", "</nobr>");
  return *text;
}

std::string GetTranslationOrTerm(std::string_view term, const std::optional<std::string>& overrideLanguage) {
  std::string text = GetTranslation(term, overrideLanguage);
  return text.empty() ? std::string(term) : text;
}

}  // namespace GameUtils
