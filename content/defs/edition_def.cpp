/*
 * Fills an edition's own fields after ReadDef has read the base.
 */
#include "content/defs/edition_def.h"

void ReadFields(Raid::Json::FieldReader& read, EditionDef& def) {
  read("m_TextColor", def.m_TextColor);
  read("m_ImageHandler", def.m_ImageHandler);
}
