/*
 * Looks up a guild's frame and art sprite names by index through one shared range check, and names
 * the two sprite lists for the JSON record.
 */
#include "content/presentation/guild_icons_data.h"

#include <string_view>

#include "core/log/game_log.h"

namespace {

std::string SpriteAt(const std::vector<std::string>& sprites, int index, std::string_view kind) {
  // With 3 sprites the indices 0 to 2 give a name; 3 or -1 writes an error line and gives an empty
  // string.
  if (index >= 0 && static_cast<std::size_t>(index) < sprites.size()) return sprites[static_cast<std::size_t>(index)];
  GameUtils::GameLog::LogError("Trying to get a guild " + std::string(kind) + " sprite out of bounds: " +
                                   std::to_string(index) + "/" + std::to_string(sprites.size()),
                               true);
  return {};
}

template <class V, class R>
void GuildIconsDataFields(V& visit, R& r) {
  visit("m_FrameSprites", r.m_FrameSprites);
  visit("m_ArtSprites", r.m_ArtSprites);
}

}  // namespace

std::string GuildIconsData::GetFrameSprite(int index) const { return SpriteAt(m_FrameSprites, index, "frame"); }

std::string GuildIconsData::GetArtSprite(int index) const { return SpriteAt(m_ArtSprites, index, "art"); }

CONTENT_JSON_RECORD(GuildIconsData, GuildIconsDataFields)
