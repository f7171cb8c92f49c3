// `MapDef`: an arena: its fight, ambient and boss music (clip addresses;
// invalid ones are skipped when loaded) and whether it plays the fight's
// staged timelines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_reader.h"

class MapDef : public Def {
 public:
  // Stored; nothing reads it.
  int32_t m_AmountOfAreas = 0;
  std::vector<std::string> m_Songs;
  std::vector<std::string> m_AmbientSounds;
  std::vector<std::string> m_BossSongs;
  bool m_ShowTimelines = false;
};

void ReadFields(Raid::Json::FieldReader& read, MapDef& def);
