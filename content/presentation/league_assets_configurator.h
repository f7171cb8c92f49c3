// `LeagueAssetsConfigurator`: the pictures of each league (medal, the
// pieces of the victory and defeat wings, cup, ring) and the numeral
// picture of each division, as sprite addresses. Screens index both
// dictionaries directly, so every league and division they show needs an
// entry; an empty division address means no division picture. Read from
// the catalogue entry of type "LeagueAssetsConfigurator".
#pragma once

#include <string>

#include "content/defs/def_reader.h"
#include "content/defs/dictionary_json.h"
#include "sim/records/enums.h"

class LeagueAssetsConfigurator {
 public:
  class LeagueSprites {
   public:
    friend bool operator==(const LeagueSprites&, const LeagueSprites&) = default;

    // The medal, and the base of the wings.
    std::string m_Sprite_0;
    // The upper and the lower pair of the wings.
    std::string m_Sprite_1;
    std::string m_Sprite_2;
    // No screen shows it.
    std::string m_Sprite_Bottom;
    // The centre piece of the wings.
    std::string m_Sprite_Center;
    std::string m_CupSprite;
    // The ring around a medal; the wings' trophy when no cup is asked for.
    std::string m_RingSprite;
  };

  using LeaguesDictionary = SerializedDictionary<Raid::League, LeagueSprites>;
  using DivisionsDictionary = SerializedDictionary<Raid::Division, std::string>;

  LeaguesDictionary m_LeagueSprites;
  DivisionsDictionary m_DivisionSprites;
};

CONTENT_JSON_DECLARE(LeagueAssetsConfigurator::LeagueSprites)
CONTENT_JSON_DECLARE(LeagueAssetsConfigurator)
