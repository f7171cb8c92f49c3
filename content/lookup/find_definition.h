// `FindDefinition`: a definition look-up of the facade that answers null for
// an id the loaded content lacks (and for an empty id) where the facade's
// own `Get*ById` throws, so a screen that shows whatever it finds writes
//   if (const SkillDef* skill = FindDefinition(&GameDataLookup::GetSkillById, id))
// instead of a try and a catch of KeyNotFoundError around each look-up.
#pragma once

#include <string>

#include "content/lookup/game_data_lookup.h"
#include "sim/values/ordered_dictionary.h"

template <class D>
const D* FindDefinition(const GameDataLookup& data, const D& (GameDataLookup::*get)(const std::string&) const,
                        const std::string& id) {
  if (id.empty()) return nullptr;
  try {
    return &(data.*get)(id);
  } catch (const Raid::KeyNotFoundError&) {
    return nullptr;
  }
}

// The same over the running client's content.
template <class D>
const D* FindDefinition(const D& (GameDataLookup::*get)(const std::string&) const, const std::string& id) {
  return FindDefinition(GameUtils::GameData(), get, id);
}
