// `PopupBattlepassHandler`: the battle pass screen (popup kind BATTLEPASS,
// the on-demand battle pass section of the menus). The current pass as a
// horizontal track, one column per level: the free rewards below, the
// premium ones above with the VIP ones stacked on them, and the cyclic
// reward after the last level; the player's experience bar, the fill
// along the track, go-to-slot buttons at both edges, the information and
// battle-to-master panels, and the quests and upgrade buttons. The first
// opening of each pass offers the upgrade, then shows the track's end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/battle_pass/battlepass_reward_claim.h"
#include "menus/battle_pass/battlepass_track_math.h"
#include "menus/links/battle_pass_screen_links.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
class ScrollView;
}  // namespace engine

namespace net {
class ServerDataManager;
}

namespace ui {
class ImageProgressBarHandler;
class PopupsManager;
}  // namespace ui

namespace menus {

class BattlePassShellLinks;
class BattlepassCyclicRewardSlot;
class BattlepassInfoHandler;
class BattlepassRewardSlot;
class GoToBattlepassSlotHandler;
class MenusManager;

// What the battle pass screen uses of the rest of the game; its slots get
// their part through the layout's templates.
struct PopupBattlepassServices : ui::kit::Services<PopupBattlepassServices> {
  // The quests and upgrade popups, and whether the screen and the upgrade
  // show.
  ui::PopupsManager* m_Popups = nullptr;
  // The seat the screen takes while set up, the way out of the section and
  // the leaderboard, while the menus are loaded.
  Slot<BattlePassShellLinks>* m_Shell = nullptr;
  // The season number and the pass whose first opening offers the upgrade.
  net::ServerDataManager* m_ServerData = nullptr;
  // What the layout hands on to the track's slots.
  BattlepassClaimServices m_Slots;
};

// The handles of `PopupBattlepassHandler` its layout binds, in one value the
// compiler copies.
struct PopupBattlepassRefs : ui::kit::Refs<PopupBattlepassRefs> {
  engine::Ref<engine::Image> m_ImageBackground;
  engine::Ref<engine::ScrollView> m_ScrollRect;
  engine::Ref<engine::Object> m_PayingTrack;
  engine::Ref<engine::Object> m_FreeTrack;
  engine::Ref<engine::Object> m_Content;
  engine::Ref<engine::Object> m_EmptySlot;
  engine::Ref<engine::Object> m_FreeSlot;
  engine::Ref<engine::Object> m_FreeSlotBig;
  engine::Ref<engine::Object> m_PremiumSlot;
  engine::Ref<engine::Object> m_PremiumSlotBig;
  engine::Ref<engine::Object> m_VIPSlot;
  engine::Ref<engine::Object> m_CyclicSlot;
  engine::Ref<engine::Label> m_TextBattlepassTitle;
  engine::Ref<engine::Label> m_TextBattlepassDescription;
  engine::Ref<engine::Image> m_BattleToMasterImage;
  engine::Ref<BattlepassInfoHandler> m_InfoHandler;
  engine::Ref<engine::Object> m_BattleToMasterHandler;
  engine::Ref<engine::Button> m_BuyBattlePassButton;
  engine::Ref<ui::ImageProgressBarHandler> m_PlayerProgressBar;
  engine::Ref<ui::ImageProgressBarHandler> m_TrackImage;
  engine::Ref<GoToBattlepassSlotHandler> m_LeftGoToSlot;
  engine::Ref<GoToBattlepassSlotHandler> m_RightGoToSlot;
};

class PopupBattlepassHandler : public ui::PopupHandler,
                               public ui::BattlepassSetup,
                               public BattlePassScreenLinks,
                               public PopupBattlepassRefs,
                               public PopupBattlepassServices {
 public:
  static constexpr float kFirstOpeningPause = 0.75f;
  static constexpr float kTrackAnimationSeconds = 0.5f;

  explicit PopupBattlepassHandler(const PopupBattlepassServices& services = {});
  PopupBattlepassHandler(const PopupBattlepassHandler&) = default;

  float m_AnimationTime = 0.75f;
  std::vector<engine::SpritePtr> m_SoftCurrencyImages;
  std::vector<engine::SpritePtr> m_HardCurrencyImages;
  std::vector<int32_t> m_SoftCurrencyTiers;
  std::vector<int32_t> m_HardCurrencyTiers;
  engine::SpritePtr m_HeroOrbsImage;

  // The pass shown, set by the set-up.
  std::optional<Model::QXBattlePassData> m_BattlepassInstanceData;
  engine::Ref<BattlepassCyclicRewardSlot> m_BattlepassCyclicRewardSlot;
  bool m_GoToSlotAnimationInProgress = false;
  bool m_BackgroundLoaded = false;

  void OnStart() override;
  void OnDestroyed() override;

  // The current pass of the server data.
  void Setup() override;
  void Setup(const Model::QXBattlePassData& pass);
  void SetBackground() override;
  bool IsBackgroundLoaded() const override { return m_BackgroundLoaded; }
  engine::Task SetBackgroundTask();

  void UpdateSlotsStatus() override;
  void SetExperienceBar(bool animated);
  void SetPlayerExperience();
  // Back: the open panel closes first; then the section is left (true).
  bool CloseBattlepass() override;
  bool ClosePopup(bool byManager, bool runDefault) override;
  bool IsInBattlepassPurchaseScreen() const override;
  void ShowBattleToMasterInfo(bool shown);
  void HideBattleToMasterInfo() { ShowBattleToMasterInfo(false); }
  engine::SpritePtr GetRewardSlotImageHardCurrency(int32_t amount) const;
  engine::SpritePtr GetRewardSlotImageSoftCurrency(int32_t amount) const;
  void GoToSlot(int32_t slot);
  static Raid::BattlePassTier GetTierByIndex(int32_t rail);

  void OnQuestButtonClicked();
  void ShowUpgradePanel();
  void ShowBattleToMasterRanking();
  void ShowInfo();

  // The scroll maths' numbers now (the column pitch from the premium
  // template and the paying track's spacing).
  battle_pass::ScrollGeometry Scroll() const;
  float ScrollPosition() const;
  int32_t CurrentReward() const;
  // The reward slots of a track, in column order (placeholders as null).
  std::vector<BattlepassRewardSlot*> TrackSlots(const engine::Ref<engine::Object>& track) const;

 private:
  // Hides the open battle-to-master or information panel; false when none is.
  bool ClosePanels();
  void SetupBase(const Model::QXBattlePassData& pass);
  void SetupRewards();
  void SetSlotsByIndex(int32_t rail, int32_t slot);
  void FirstTimeOpenBattlePass();
  engine::Task PlayFirstOpeningSequence();
  void CenterToFirstReward();
  engine::Task GoToSlotCoroutine(int32_t slot);
  void OnBattlePassScrolled();
  void ClearTracks();
  engine::Object* Create(const engine::Ref<engine::Object>& prefab, const engine::Ref<engine::Object>& parent,
                         const std::string& name);
  void SetScrollPosition(float position);
  // Lays the tracks and the content out to their columns.
  void SizeContent();
};

}  // namespace menus
