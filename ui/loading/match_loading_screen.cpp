/*
 * Shows two players and their line-ups with the signed-in player on the local side. `Setup` stores
 * the match and calls `Refresh`, which decides who is local and passes each side's controls,
 * player and heroes to `FillSide`. Content lookups that throw are caught one by one, so an unknown
 * id costs a single picture and a log line, not the rest of the screen.
 */
#include "ui/loading/match_loading_screen.h"

#include <algorithm>
#include <exception>

#include "content/defs/avatar_def.h"
#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/slots/player_view.h"
#include "core/utils/manager_access.h"
#include "core/utils/player_names.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"

namespace ui {

namespace {

using ui::kit::SetShown;
using ui::kit::SetSprite;
using ui::kit::SetText;

constexpr const char* kChannel = "ui.loading";

}  // namespace

// Keeps its own copies of the records, so `Refresh` can run again later without the caller's data.
void MatchLoadingScreen::Setup(const Raid::PlayerInfo& player1, const Raid::PlayerInfo& player2,
                               const Raid::HeroLineUp& lineUp, bool eventMatch) {
  m_Player1Info = player1;
  m_Player2Info = player2;
  m_HeroLineUp = lineUp;
  m_IsEventMatch = eventMatch;
  Refresh();
}

// Elements other than water and nature use index 0. A frame list too short for the index gives
// null instead of reading past its end.
engine::SpritePtr MatchLoadingScreen::GetFrameForElement(Raid::Element element) const {
  std::size_t index = 0;
  if (element == Raid::Element::WATER) index = 1;
  if (element == Raid::Element::NATURE) index = 2;
  return index < m_Frames.size() ? m_Frames[index] : nullptr;
}

void MatchLoadingScreen::Refresh() {
  const PlayerView* me = GameUtils::GetPlayerView();
  if (me == nullptr) {
    GetEngine().GetJournal().Warning(kChannel, "No signed-in player: the first player is shown as local");
  }
  // Only the first player's id is compared: on any mismatch the second player is taken as local,
  // even if that id does not match either.
  const bool firstIsLocal = me == nullptr || m_Player1Info.m_Id.value_or(std::string()) == me->GetPlayerId();
  const std::string trophyIcon = m_IsEventMatch ? "<sprite name=trophy_event_icon>" : "<sprite name=trophy_icon>";
  const Side local{m_PlayerName, m_PlayerAvatar, m_PlayerTrophies, m_PlayerHeroes, m_PlayerFrames};
  const Side enemy{m_EnemyName, m_EnemyAvatar, m_EnemyTrophies, m_EnemyHeroes, m_EnemyFrames};
  // Player and line-up must be swapped by the same condition, or a side would show the other one's
  // heroes.
  FillSide(local, firstIsLocal ? m_Player1Info : m_Player2Info,
           firstIsLocal ? m_HeroLineUp.m_HeroesPlayer1 : m_HeroLineUp.m_HeroesPlayer2, trophyIcon);
  FillSide(enemy, firstIsLocal ? m_Player2Info : m_Player1Info,
           firstIsLocal ? m_HeroLineUp.m_HeroesPlayer2 : m_HeroLineUp.m_HeroesPlayer1, trophyIcon);
}

void MatchLoadingScreen::FillSide(const Side& side, const Raid::PlayerInfo& info,
                                  const std::optional<std::vector<Raid::HeroLineUp::HeroConfig>>& heroes,
                                  const std::string& trophyIcon) {
  engine::Journal& journal = GetEngine().GetJournal();
  const GameDataLookup& data = GameUtils::GameData();
  SetText(side.name, GameUtils::GetPlayerDisplayName(info.m_Id.value_or(std::string()),
                                                     info.m_Username.value_or(std::string()), false));
  // Without an avatar id the opponent keeps the picture it has; so does the
  // local side, which has no rule of its own for it.
  if (info.m_AvatarId) {
    try {
      SetSprite(side.avatar, data.GetAvatarById(*info.m_AvatarId).m_Image);
    } catch (const std::exception&) {
      journal.Warning(kChannel, "Unknown avatar " + *info.m_AvatarId);
    }
  }
  // The icon is a text tag directly after the number: 1250 becomes "1250<sprite
  // name=trophy_icon>".
  SetText(side.trophies, std::to_string(info.m_ELO) + trophyIcon);
  const std::size_t slots = heroes ? heroes->size() : 0u;
  // The smallest of the three counts keeps every index below in range. Three pictures, a line-up
  // of two and three frames fill two slots; a missing line-up fills none.
  const std::size_t filled = std::min({side.heroes.size(), slots, side.frames.size()});
  // Runs over all the pictures, not just the filled ones, so slots left over from an earlier,
  // longer line-up are hidden again.
  for (std::size_t i = 0; i < side.heroes.size(); ++i) {
    bool shown = false;
    if (i < filled) {
      const std::string id = (*heroes)[i].m_HeroId.value_or(std::string());
      try {
        const HeroDef& hero = data.GetHeroById(id);
        SetSprite(side.heroes[i], hero.m_Image);
        SetSprite(side.frames[i], GetFrameForElement(hero.m_Element));
        // Set last, so a lookup that throws leaves the slot hidden.
        shown = true;
      } catch (const std::exception&) {
        journal.Warning(kChannel, "Unknown hero " + id + " on the versus screen");
      }
    }
    SetShown(side.heroes[i], shown);
    if (i < side.frames.size()) SetShown(side.frames[i], shown);
  }
}

}  // namespace ui
