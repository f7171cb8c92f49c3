/*
 * Looks up status definitions and turns them into rich-text pieces, with a fallback for each gap
 * in the content. A missing icon travels as an empty optional from StatusIconName into
 * TintedSpriteTag, which makes it an empty string, so callers can append the result unchecked.
 */
#include "fight/hud/status_texts.h"

#include <stdexcept>

#include "content/defs/status_effect_def.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "core/log/game_log.h"

namespace fight {

const StatusEffectDef* FindStatusEffect(const std::string& id) {
  // An empty id counts as no status and returns before the lookup, without a log line.
  if (id.empty()) return nullptr;
  // The lookup throws for an unknown id; the exception ends here as a null result.
  try {
    return &GameUtils::GameData().GetStatusEffectById(id);
  } catch (const std::out_of_range&) {
    GameUtils::GameLog::LogError("Status effect '" + id + "' has no definition");
    return nullptr;
  }
}

std::optional<std::string> StatusIconName(const StatusEffectDef& status) {
  const DescriptionsHolder* holder = GameUtils::GameData().GetDescriptionsHolder();
  if (holder == nullptr || holder->m_KeywordDescriptions == nullptr) {
    GameUtils::GameLog::LogError("Status effect '" + status.m_Id + "': no keyword table to take its icon from");
    return std::nullopt;
  }
  // The table logs an identifier it lacks and answers an empty entry.
  const auto configuration = holder->m_KeywordDescriptions->GetKeywordConfiguration(status.m_KeywordIdentifier);
  // The empty entry is not null, so comparing identifiers is what rejects it.
  if (configuration == nullptr || configuration->m_Identifier != status.m_KeywordIdentifier) return std::nullopt;
  return configuration->m_AtlasName;
}

std::string TintedSpriteTag(const std::optional<std::string>& name) {
  if (!name.has_value()) return {};
  return "<sprite tint=1 name=\"" + *name + "\">";
}

engine::Color StatusColour(bool isBuff) {
  const TolkColors* palette = GameUtils::GameData().GetTolkColors();
  if (palette == nullptr) return engine::Color::White();
  return palette->GetColor(isBuff ? TolkColors::ColorId::GOLD : TolkColors::ColorId::PINK).ToColor();
}

}  // namespace fight
