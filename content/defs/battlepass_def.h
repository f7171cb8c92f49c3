// `BattlepassDef`: a battle pass; it has no fields of its own and is not
// among the kinds loaded at start-up.
#pragma once

#include "content/defs/def.h"
#include "content/defs/def_reader.h"

class BattlepassDef : public Def {};

inline void ReadFields(Raid::Json::FieldReader& /*read*/, BattlepassDef& /*def*/) {}
