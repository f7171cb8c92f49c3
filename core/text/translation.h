// Translation of text ids for display: the table's text with the no-break
// marks "{nb}" and "{/nb}" turned into the renderer's "<nobr>" and "</nobr>".
// Unlike the TextIds accessors (which return the table's text as it is),
// these are for terms that code holds as plain strings (tooltips, data).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace GameUtils {

// The translation in the current language, or in `overrideLanguage` (a
// language name or code) when given; the empty text when the table has none
// (a warning to the game log's warning level, which writes nothing).
std::string GetTranslation(std::string_view term, const std::optional<std::string>& overrideLanguage = std::nullopt);

// As GetTranslation, but the term itself when there is no text to show.
std::string GetTranslationOrTerm(std::string_view term,
                                 const std::optional<std::string>& overrideLanguage = std::nullopt);

}  // namespace GameUtils
