// `GuildIconsData`: the pictures a guild can wear, as sprite addresses: the
// frames and the arts. A guild stores only two indexes into these lists
// (its frame and its art); the guild screens turn them into pictures here.
// Read from the catalogue entry of type "GuildIconsData"; reached through
// GameDataLookup::GetGuildIconsData.
#pragma once

#include <string>
#include <vector>

#include "content/defs/def_reader.h"

class GuildIconsData {
 public:
  std::vector<std::string> m_FrameSprites;
  std::vector<std::string> m_ArtSprites;

  // The sprite address at `index`; "" (no picture) with an error line for
  // an index outside the list.
  std::string GetFrameSprite(int index) const;
  std::string GetArtSprite(int index) const;
};

CONTENT_JSON_DECLARE(GuildIconsData)
