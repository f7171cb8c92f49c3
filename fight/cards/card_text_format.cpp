/*
 * Fills a card's format with its arguments; on failure it logs the text id with the error and
 * returns the format with its placeholders unfilled.
 */
#include "fight/cards/card_text_format.h"

#include "core/log/game_log.h"
#include "engine/text/format_composite.h"

namespace fight {

std::string FormatCardText(std::string_view textId, const std::string& format, const std::vector<std::string>& args) {
  const engine::FormatResult result = engine::FormatComposite(format, args);
  if (result.ok()) return result.text;
  GameUtils::GameLog::LogError(std::string(textId) + " cannot be formatted: " + result.error);
  return format;
}

}  // namespace fight
