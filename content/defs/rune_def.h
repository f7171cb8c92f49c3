// `RuneDef`: a rune that adds masteries to a skill, once or (with
// m_HasProgression) once per level of the skill above its rarity's initial
// level.
#pragma once

#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_reader.h"
#include "content/defs/mastery_data.h"
#include "content/defs/tolk_color_id.h"

class RuneDef : public Def {
 public:
  // Address of the rune's picture.
  std::string m_RuneImage;
  TolkColorId m_Color = TolkColorId::NO_COLOR;
  bool m_HasProgression = false;
  bool m_IsUltimate = false;
  std::vector<MasteryData> m_Masteries;
};

void ReadFields(Raid::Json::FieldReader& read, RuneDef& def);
