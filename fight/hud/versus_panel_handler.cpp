/*
 * Writes the player's name, Elo and avatar, then walks the line-up once, filling the slots at each
 * hero's index. Definitions come through `Find`, whose null result means the current sprite stays.
 * Nothing is remembered between calls, so a later `Setup` overwrites only what its own data
 * reaches.
 */
#include "fight/hud/versus_panel_handler.h"

#include <exception>

#include "content/defs/avatar_def.h"
#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/utils/player_names.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// The look-ups assume the definitions exist; a missing one leaves its
// picture as it was and says so, instead of ending the intro.
template <class Def, class LookUp>
const Def* Find(engine::Engine& engine, LookUp lookUp, const std::optional<std::string>& id) {
  // An absent id is no error: it returns null without a journal entry.
  if (!id) return nullptr;
  try {
    return &(GameUtils::GameData().*lookUp)(*id);
  } catch (const std::exception& error) {
    engine.GetJournal().Error("game", "VersusPanelHandler: no definition", {{"id", *id}, {"error", error.what()}});
    return nullptr;
  }
}

}  // namespace

void VersusPanelHandler::Setup(const Raid::PlayerInfo& info, const std::vector<Raid::HeroLineUp::HeroConfig>& heroes) {
  ui::kit::SetText(m_PlayerName,
                   GameUtils::GetPlayerDisplayName(info.m_Id.value_or(""), info.m_Username.value_or(""), false));
  const RaidWidgetLinks* fight = ui::kit::Seated(m_Fight);
  // Without a seated fight this is false, so an Elo of 1200 gets the ordinary trophy sprite.
  const bool tournament =
      fight != nullptr && fight->RunningConfig().m_SimulationType == Raid::SimulationType::TOURNAMENT;
  ui::kit::SetText(m_PlayerElo, std::to_string(info.m_ELO) + (tournament ? kEventTrophySprite : kTrophySprite));
  if (engine::Image* avatar = m_PlayerAvatar.Get()) {
    if (const AvatarDef* def = Find<AvatarDef>(GetEngine(), &GameDataLookup::GetAvatarById, info.m_AvatarId))
      avatar->SetSprite(def->m_Image);
  }
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const Raid::HeroLineUp::HeroConfig& hero = heroes[i];
    // Each array has its own bound: with two images and three containers, the third hero skips the
    // picture but still sets its container.
    if (i < m_HeroLineupImages.size()) {
      if (engine::Image* image = m_HeroLineupImages[i].Get()) {
        if (const HeroDef* def = Find<HeroDef>(GetEngine(), &GameDataLookup::GetHeroById, hero.m_HeroId))
          image->SetSprite(def->m_VersusScreenImage);
      }
    }
    const bool collectible = hero.m_Skin && hero.m_Skin->IsCollectible();
    // Set for both outcomes, so a repeated `Setup` can hide a container shown earlier.
    if (i < m_MintedContainers.size()) ui::kit::SetShown(m_MintedContainers[i], collectible);
    if (collectible && i < m_CollectibleTexts.size()) {
      // Appended, not "#" + string: g++ 12 warns wrongly on the short literal.
      std::string number = "#";
      // Reads through `m_Skin` and `m_Collectible` rely on the `collectible` test above; number 42
      // becomes "#42".
      number += std::to_string(hero.m_Skin->m_Collectible->m_Number);
      ui::kit::SetText(m_CollectibleTexts[i], number);
    }
  }
}

}  // namespace fight
