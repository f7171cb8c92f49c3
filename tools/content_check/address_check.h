// Resolves the addresses the content names (named_addresses.h) the way the
// running client resolves them, on a content folder loaded headless: a
// record by loading it as the class the client loads it as (a picture as a
// sprite, a dialogue as DialogueData, an effect as SkillVFX), an object by
// the templates the fight's code registers (the character models, the
// particle objects, the dropped chests), a card trail as the fight makes
// one, a timeline among the menus' hero timelines and a clip in the battle
// characters' override table. Each address that does not resolve is named
// once per field that names it: "Raid Saltmarsh Crossing (raid_0001),
// m_DialogueConfig[0].m_DialogueData: no dialogue at 'dialogue_x'". What a
// loaded record names is followed in turn (a dialogue's portraits, an
// effect's particle objects), each record once.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tools/content_check/named_addresses.h"

namespace tools {

class ContentFolder;

struct AddressCheck {
  std::vector<std::string> faults;
  // How many distinct addresses of each kind were looked up.
  std::map<AddressKind, std::size_t> looked;
};

// Registers the client's code-made assets on the folder's engine first.
AddressCheck CheckAddresses(ContentFolder& content);

// "addresses: 12 (picture 9, sound 3)": what a check looked up.
std::string SummariseAddresses(const AddressCheck& check);

}  // namespace tools
