/*
 * Lists a moveset's JSON members once, in a template over visitor and record, so whatever the
 * record macro generates shares that list. A field added to the class needs a line here too,
 * though the defaulted operator== compares it without one.
 */
#include "content/defs/moveset_data.h"

namespace {

template <class V, class R>
void MovesetDataFields(V& visit, R& r) {
  visit("m_Skills", r.m_Skills);
  visit("m_ManaCost", r.m_ManaCost);
  visit("m_Cooldown", r.m_Cooldown);
  visit("m_Filler", r.m_Filler);
  visit("m_GoesFirst", r.m_GoesFirst);
  visit("m_Priority", r.m_Priority);
  visit("m_StartInCooldown", r.m_StartInCooldown);
  visit("m_DisableAfterUse", r.m_DisableAfterUse);
  visit("m_RequiresRank", r.m_RequiresRank);
  visit("m_RequiredLeague", r.m_RequiredLeague);
  visit("m_RequiredDivision", r.m_RequiredDivision);
  visit("m_RaidExclusive", r.m_RaidExclusive);
  visit("m_MinimumFloor", r.m_MinimumFloor);
  visit("m_EndlessPVEExclusive", r.m_EndlessPVEExclusive);
  visit("m_Dialogue", r.m_Dialogue);
}

}  // namespace

CONTENT_JSON_RECORD(MovesetData, MovesetDataFields)
