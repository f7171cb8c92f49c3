/*
 * Reads the colour table from JSON and answers look-ups, with white wherever an entry is missing.
 * GetColor falls back silently, while GetMaterialColor and GetMasteredSpellColor log an error
 * first. The interface dictionary is optional and must be tested before it is searched; the
 * material dictionary is always there, though it may be empty.
 */
#include "content/presentation/tolk_colors.h"

#include <string>

#include "core/log/game_log.h"

namespace {

template <class V, class R>
void Color32Fields(V& visit, R& c) {
  visit("r", c.r);
  visit("g", c.g);
  visit("b", c.b);
  visit("a", c.a);
}

template <class V, class R>
void MaterialColorFields(V& visit, R& r) {
  visit("m_HDRColor", r.m_HDRColor);
}

template <class V, class R>
void TolkColorsFields(V& visit, R& r) {
  visit("m_ColorsDictionary", r.m_ColorsDictionary);
  visit("m_MaterialColorsDictionary", r.m_MaterialColorsDictionary);
}

// Gives the id's number, not its name: id 5 reads "5" in the error line.
std::string IdText(TolkColorId id) { return std::to_string(static_cast<int32_t>(id)); }

}  // namespace

namespace engine {
// Placed inside `engine` to match the declaration in the header.
CONTENT_JSON_RECORD(Color32, Color32Fields)
}  // namespace engine

CONTENT_JSON_RECORD(TolkColors::MaterialColor, MaterialColorFields)
CONTENT_JSON_RECORD(TolkColors, TolkColorsFields)

engine::Color32 TolkColors::GetColor(ColorId id) const {
  if (!m_ColorsDictionary) return kWhite;
  const engine::Color32* color = m_ColorsDictionary->Find(id);
  return color != nullptr ? *color : kWhite;
}

engine::Color TolkColors::GetMaterialColor(ColorId id) const {
  if (const MaterialColor* color = m_MaterialColorsDictionary.Find(id)) return color->m_HDRColor;
  GameUtils::GameLog::LogError("The colour table has no material colour for the colour id " + IdText(id), true);
  return engine::Color::White();
}

engine::Color32 TolkColors::GetMasteredSpellColor(bool mastered) const {
  if (!mastered) return kWhite;
  // A missing dictionary and a missing entry both end as null here and share the error below.
  const engine::Color32* color = m_ColorsDictionary ? m_ColorsDictionary->Find(ColorId::MASTERED_SPELL) : nullptr;
  if (color != nullptr) return *color;
  GameUtils::GameLog::LogError("The colour table has no colour for MASTERED_SPELL", true);
  return kWhite;
}
