/*
 * Reads a price's four amounts from JSON and copies them, with the definition's id, into a new
 * simulator price record.
 */
#include "content/defs/cost_def.h"

Raid::Cost CostDef::ToSimCost() const {
  Raid::Cost cost(m_Id);
  cost.m_SoftCurrency = m_SoftCurrency;
  cost.m_HardCurrency = m_HardCurrency;
  cost.m_Money = m_Money;
  cost.m_UsdTolk = m_UsdTolk;
  return cost;
}

void ReadFields(Raid::Json::FieldReader& read, CostDef& def) {
  read("m_SoftCurrency", def.m_SoftCurrency);
  read("m_HardCurrency", def.m_HardCurrency);
  read("m_Money", def.m_Money);
  read("m_UsdTolk", def.m_UsdTolk);
}
