// `MatchLoadingScreen`: the versus screen before a fight: each side's name,
// avatar, trophies and the pictures of its line-up's heroes framed by their
// element. The signed-in player's side is the local one. It fills as many
// hero slots as the pictures, the line-up and the frames all have, hides the
// spare pictures and skips (with a log line) a hero id it does not know.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "sim/records/enums.h"
#include "sim/records/match_data.h"
#include "sim/records/player_info.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace ui {

// The handles of `MatchLoadingScreen` its layout binds, in one value the
// compiler copies.
struct MatchLoadingScreenRefs : ui::kit::Refs<MatchLoadingScreenRefs> {
  engine::Ref<engine::Label> m_PlayerName;
  engine::Ref<engine::Image> m_PlayerAvatar;
  engine::Ref<engine::Label> m_PlayerTrophies;
  std::vector<engine::Ref<engine::Image>> m_PlayerHeroes;
  std::vector<engine::Ref<engine::Image>> m_PlayerFrames;
  engine::Ref<engine::Label> m_EnemyName;
  engine::Ref<engine::Image> m_EnemyAvatar;
  engine::Ref<engine::Label> m_EnemyTrophies;
  std::vector<engine::Ref<engine::Image>> m_EnemyHeroes;
  std::vector<engine::Ref<engine::Image>> m_EnemyFrames;
};

class MatchLoadingScreen : public engine::Component, public MatchLoadingScreenRefs {
 public:
  std::vector<engine::SpritePtr> m_Frames;

  void Setup(const Raid::PlayerInfo& player1, const Raid::PlayerInfo& player2, const Raid::HeroLineUp& lineUp,
             bool eventMatch);
  void Refresh();
  engine::SpritePtr GetFrameForElement(Raid::Element element) const;

 private:
  struct Side {
    const engine::Ref<engine::Label>& name;
    const engine::Ref<engine::Image>& avatar;
    const engine::Ref<engine::Label>& trophies;
    const std::vector<engine::Ref<engine::Image>>& heroes;
    const std::vector<engine::Ref<engine::Image>>& frames;
  };
  void FillSide(const Side& side, const Raid::PlayerInfo& info,
                const std::optional<std::vector<Raid::HeroLineUp::HeroConfig>>& heroes, const std::string& trophyIcon);

  Raid::PlayerInfo m_Player1Info;
  Raid::PlayerInfo m_Player2Info;
  Raid::HeroLineUp m_HeroLineUp;
  bool m_IsEventMatch = false;
};

}  // namespace ui
