// `ProgressionRewardSlot`: a slot of the progression road: a reward, the
// arena's hero, the current or next arena, a league's start (or the locked
// season arena) or the Quillmar chest. Its state follows the season's best
// trophies and the last reward claimed; a tap claims the road's first
// claimable reward, opens the popup's panel of what the slot stands for,
// or explains itself in the menus' banner.
#pragma once

#include <string>

#include "content/presentation/league_assets_configurator.h"
#include "core/slots/slot.h"
#include "menus/progression/road/reward_track_slot.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class HeroDef;

namespace engine {
class Button;
}

namespace net {
class ServerDataManager;
}

namespace ui {
class AnimatedFlyingItemsManager;
}

namespace menus {

class MenusShellLinks;
class PopupProgressionHandler;

// What a road slot uses of the rest of the game, handed on to the slot
// templates by the road's layout.
struct ProgressionRewardSlotServices : ui::kit::Services<ProgressionRewardSlotServices> {
  // The banner of a refused claim, while the menus are loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // A claimed currency's flight into the balance.
  ui::AnimatedFlyingItemsManager* m_Flights = nullptr;
  // The season's Quillmar chest the chest slot shows.
  net::ServerDataManager* m_ServerData = nullptr;
};

// The handles of `ProgressionRewardSlot` its layout binds, in one value the
// compiler copies.
struct ProgressionRewardSlotRefs : ui::kit::Refs<ProgressionRewardSlotRefs> {
  engine::Ref<engine::Image> m_ImageLoot;
  engine::Ref<engine::Label> m_TextName;
  engine::Ref<engine::Image> m_ImageNode;
  engine::Ref<engine::Button> m_ClaimButton;
  engine::Ref<engine::Image> m_ClaimButtonImage;
  engine::Ref<engine::Object> m_ClaimedVFX;
  engine::Ref<engine::Image> m_LockedFrameImage;
  engine::Ref<engine::Image> m_DefaultHeroImage;
  engine::Ref<engine::Image> m_DefaultHeroFrame;
};

class ProgressionRewardSlot : public RewardTrackSlot,
                              public ProgressionRewardSlotRefs,
                              public ProgressionRewardSlotServices {
 public:
  explicit ProgressionRewardSlot(const ProgressionRewardSlotServices& services = {});
  ProgressionRewardSlot(const ProgressionRewardSlot&) = default;

  // The claim button's look: highlighted, plain.
  std::string m_ClaimeableSprite;
  std::string m_BaseSprite;
  std::string m_GoldFrameSprite;

  // ---- set-ups, on a fresh slot ----
  void SetupReward(const ProgressionReward& reward, PopupProgressionHandler& popup);
  void SetupCurrentArena(const Arena& arena, PopupProgressionHandler& popup);
  void SetupNextArena(const Arena& arena, PopupProgressionHandler& popup);
  void SetupHero(const HeroDef& hero, PopupProgressionHandler& popup);
  void SetLeagueSlot(const Arena& arena, const std::string& name, const LeagueAssetsConfigurator* leagues,
                     Raid::League league);
  void SetQuillmarChestSlot(PopupProgressionHandler& popup);

  // The state from the player's values; `level` is what a locked reward
  // shows.
  void SetClaimData(int level);
  void SetButtonSprite(bool highlight);
  // The slot's button.
  void OnClick();
  void OnClaim();
  engine::Task ClaimTask() override;

 private:
  void InitSlot(SlotType type, std::int32_t unlockValue, PopupProgressionHandler* popup, Raid::ItemType itemType);
  void SetSlotState(SlotState state, int level);
  // Either the loot picture (when the road has one) or the default hero
  // picture with its frame.
  void ShowHeroPicture(const std::string& trackPicture, const std::string& fallback);
  PopupProgressionHandler* Popup() const;
};

}  // namespace menus
