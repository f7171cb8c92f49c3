// `DefinitionDatabase`: what definitions ask of the loaded definitions of
// other kinds. The definition database implements it and fills the
// locator's slot; with the slot empty every look-up answers none.
#pragma once

#include "sim/records/enums.h"

class RarityDef;
class ElementDef;

class DefinitionDatabase {
 public:
  virtual ~DefinitionDatabase() = default;

  // The first loaded rarity definition of that rarity, or null.
  virtual const RarityDef* FindRarityDef(Raid::RarityType rarity) const = 0;
  // The first loaded element definition of that element, or null.
  virtual const ElementDef* FindElementDef(Raid::Element element) const = 0;

 protected:
  DefinitionDatabase() = default;
  DefinitionDatabase(const DefinitionDatabase&) = default;
  DefinitionDatabase& operator=(const DefinitionDatabase&) = default;
};
