/*
 * Lists the JSON fields of the tips and dialogue records and draws random tips. Each field
 * template names a record's members once for whatever visitor it is given. A tip is drawn as an
 * index, joined to the tag as a text id, and only `GetRandomTip` goes on to translate it.
 */
#include "content/tables/tips_system.h"

#include "core/text/translation.h"
#include "engine/core/engine.h"

namespace {

template <class V, class R>
void TipsFields(V& visit, R& r) {
  visit("m_Tips", r.m_Tips);
  visit("m_TidTag", r.m_TidTag);
}

template <class V, class R>
void DialogueStepFields(V& visit, R& r) {
  visit("m_ImageLeft", r.m_ImageLeft);
  visit("m_DarkenLeft", r.m_DarkenLeft);
  visit("m_UpLeft", r.m_UpLeft);
  visit("m_TextLeft", r.m_TextLeft);
  visit("m_TextLeftName", r.m_TextLeftName);
  visit("m_ImageRight", r.m_ImageRight);
  visit("m_DarkenRight", r.m_DarkenRight);
  visit("m_UpRight", r.m_UpRight);
  visit("m_TextRight", r.m_TextRight);
  visit("m_TextRightName", r.m_TextRightName);
  visit("m_AudioClip", r.m_AudioClip);
}

template <class V, class R>
void DialogueFields(V& visit, R& r) {
  visit("m_Dialogue", r.m_Dialogue);
}

}  // namespace

CONTENT_JSON_RECORD(TipsSystem, TipsFields)
CONTENT_JSON_RECORD(DialogueData::DialogueStep, DialogueStepFields)
CONTENT_JSON_RECORD(DialogueData, DialogueFields)

std::string TipsSystem::GetRandomTipId() const {
  int index = 0;
  // Without a current engine there is no generator to draw from, so the index stays 0.
  if (engine::Engine* engine = engine::Engine::Current()) {
    index = engine->GetRandom().Int(0, static_cast<int>(m_Tips.size()));
  }
  return m_TidTag + std::to_string(index);
}

std::string TipsSystem::GetRandomTip() const { return GameUtils::GetTranslation(GetRandomTipId()); }
