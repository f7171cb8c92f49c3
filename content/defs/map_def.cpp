/*
 * Reads an arena's music addresses and settings from its catalogue entry, member by member.
 */
#include "content/defs/map_def.h"

void ReadFields(Raid::Json::FieldReader& read, MapDef& def) {
  read("m_AmountOfAreas", def.m_AmountOfAreas);
  read("m_Songs", def.m_Songs);
  read("m_AmbientSounds", def.m_AmbientSounds);
  read("m_BossSongs", def.m_BossSongs);
  read("m_ShowTimelines", def.m_ShowTimelines);
}
