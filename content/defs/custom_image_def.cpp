/*
 * Fills a definition's two picture handlers from their JSON members.
 */
#include "content/defs/custom_image_def.h"

void ReadFields(Raid::Json::FieldReader& read, CustomImageDef& def) {
  read("m_Primary", def.m_Primary);
  read("m_Secondary", def.m_Secondary);
}
