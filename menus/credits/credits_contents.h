// `CreditsContents`: the game's credits as data, the "CreditsContents"
// record of the assets ("assets/menus/credits.json"): categories in display
// order, each a title term and its lines of a role term and a name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
}

namespace menus {

struct CreditsContents {
  struct CreditsEntry {
    std::string m_Role;  // a text id
    std::string m_Name;  // shown as stored, in every language
  };
  struct CreditsCategory {
    std::string m_Category;  // a text id
    std::vector<CreditsEntry> m_Entries;
  };
  std::vector<CreditsCategory> m_Credits;
};

inline constexpr const char* kCreditsContentsAddress = "CreditsContents";

// The credits of a record's data; none, with the reason in `error`, when the
// data is not of that shape.
std::optional<CreditsContents> ReadCreditsContents(const nlohmann::json& data, std::string& error);
// The credits of the engine's asset catalogue; none (the reason in `error`)
// without the record or with a malformed one.
std::optional<CreditsContents> LoadCreditsContents(engine::Engine& engine, std::string& error);

}  // namespace menus
