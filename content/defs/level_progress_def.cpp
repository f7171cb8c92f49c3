/*
 * Names the JSON members of a level step in one visitor template, which the record macro takes.
 */
#include "content/defs/level_progress_def.h"

namespace {

template <class V, class R>
void LevelProgressDefFields(V& visit, R& r) {
  visit("m_Level", r.m_Level);
  visit("m_TolkCost", r.m_TolkCost);
  visit("m_IsNFTProgress", r.m_IsNFTProgress);
  visit("m_MasteryData", r.m_MasteryData);
}

}  // namespace

CONTENT_JSON_RECORD(LevelProgressDef, LevelProgressDefFields)
