// `skarnhold-sim content describe`: the description texts of skills, perks,
// powers and masteries of a content set, as the cards show them, each
// followed by the text a label shows of it and the faults its rich text has.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tools {

// Prints each id's texts to `out`. A skill is described at `level`, or at
// its rarity's first level. 0 when every id was described; 2, after a line
// on `err` for each, when an id names no skill, perk, power or mastery.
// Throws ToolError when the set does not load.
int DescribeContent(const std::filesystem::path& folder, const std::vector<std::string>& ids,
                    std::optional<int32_t> level, std::ostream& out, std::ostream& err);

}  // namespace tools
