/*
 * Fills a rune from JSON, handing the reader each key with its member.
 */
#include "content/defs/rune_def.h"

void ReadFields(Raid::Json::FieldReader& read, RuneDef& def) {
  read("m_RuneImage", def.m_RuneImage);
  read("m_Color", def.m_Color);
  read("m_HasProgression", def.m_HasProgression);
  read("m_IsUltimate", def.m_IsUltimate);
  read("m_Masteries", def.m_Masteries);
}
