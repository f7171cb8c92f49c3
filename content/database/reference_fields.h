// The references of the kinds that do not name their own: for each kind,
// which field names which kind by a plain id. The database runs them once every label has
// loaded; a kind that declares LinkFields beside its class is not listed.
#pragma once

#include "content/defs/def_link.h"

class EnemyDef;
class MissionDef;
class RarityDef;

void LinkFields(DefLinker& link, const EnemyDef& def);
void LinkFields(DefLinker& link, const MissionDef& def);
void LinkFields(DefLinker& link, const RarityDef& def);
