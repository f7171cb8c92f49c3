// `CharacterDef`: the common base of the definitions of characters that
// fight (heroes and enemies). It adds nothing to `Def`; it only groups them.
#pragma once

#include "content/defs/def.h"

class CharacterDef : public Def {
 public:
  CharacterDef() = default;
};
