// `CostDef`: a price in several currencies, which the simulator's price
// record carries unchanged.
#pragma once

#include "content/defs/def.h"
#include "content/defs/def_reader.h"
#include "sim/records/economy.h"

class CostDef : public Def {
 public:
  // A new price record with this id and the four prices.
  Raid::Cost ToSimCost() const;

  float m_SoftCurrency = 0.0f;
  float m_HardCurrency = 0.0f;
  float m_Money = 0.0f;
  // The publisher-token price.
  float m_UsdTolk = 0.0f;
};

void ReadFields(Raid::Json::FieldReader& read, CostDef& def);
