// `skarnhold-sim content check [ASSETS]`: runs the definition database's
// set-up headless over a content folder and names every fault it finds: a
// file that does not parse, an entry that cannot be read (no `m_Id`, a
// member of the wrong type), a data asset that cannot be loaded, two
// definitions with one id, a reference to an id nothing has, an address of a
// picture, sound, effect, dialogue, model, timeline or clip that no asset
// defines (address_check.h), a raid's dialogue or bubble set for a moment
// its match never reaches (raid_scripts.h), and the rules the content must
// keep (one rarity definition per rarity and one element definition per
// element, each run without gaps from the first value; a value at every
// level a raid is played at for each power it offers).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tools {

struct ContentCheckReport {
  // Each fault once, in the order found.
  std::vector<std::string> faults;
  // The progress texts of the definition loads.
  std::vector<std::string> progress;
  // One line per label: "hero: 9 (hero_0001 …)".
  std::vector<std::string> labels;
  // "addresses: 905 (picture 700, sound 205)": the distinct addresses
  // looked up by kind; empty when the set-up did not finish.
  std::string addresses;
  // Whether the set-up ran to its end.
  bool finished = false;
};

ContentCheckReport CheckContent(const std::filesystem::path& folder);

// Prints the report (faults, progress, labels, the addresses, a closing
// count).
void PrintContentCheck(const ContentCheckReport& report, std::ostream& out);

// `arguments` after "content": "check [ASSETS]" (the default folder when
// none is given). 0 for a clean folder, 2 for faults or bad arguments.
int RunContentCommand(const std::vector<std::string>& arguments, const std::filesystem::path& defaultAssets,
                      std::ostream& out, std::ostream& err);

}  // namespace tools
