// `MissionDef`: one mission of the training-grounds path: the raid it plays
// and the chest it rewards, both by id. `DefaultSkillsHeroDef` is an editor
// asset naming a hero by id; nothing at run time reads it.
#pragma once

#include <string>

#include "content/defs/def.h"
#include "content/defs/def_reader.h"

class MissionDef : public Def {
 public:
  std::string m_RaidDef;
  std::string m_Reward;
  // Stored; nothing reads these.
  bool m_UseTutorialTeam = false;
  bool m_RequiresPreviousMission = false;
  std::string m_RequiredMissionEditor;
  std::string m_RequiredMissionId;
};

void ReadFields(Raid::Json::FieldReader& read, MissionDef& def);

class DefaultSkillsHeroDef {
 public:
  std::string m_Hero;
};

CONTENT_JSON_DECLARE(DefaultSkillsHeroDef)
