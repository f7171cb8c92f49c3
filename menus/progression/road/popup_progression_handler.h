// `PopupProgressionHandler`: the menus' progression section, the road of
// arenas a player climbs by trophies. One arena at a time is laid out as a
// scrolling track (head slot, the arena's hero, its rewards, a tail slot
// that leads on) with two bars and the trophy bubble; rewards are claimed
// one at a time in road order over the backend. The last arena is the
// season's, whose rewards come from the season data; one step past it
// stands the Quillmar chest screen. Panels over the track tell about a
// reward, the arena and its hero.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/progression_rewards.h"
#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/progression/display_season_time.h"
#include "menus/progression/road/info_progression_handler.h"
#include "menus/progression/road/popup_rewards_track_handler.h"
#include "menus/progression/road/progression_reward_slot.h"
#include "menus/progression/road/road_math.h"
#include "menus/tutorials/menus_tutorial_screens.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class HeroDef;
class MemoryManager;

namespace engine {
class RectNode;
}

namespace Model {
class ProgressionRewardResponse;
}

namespace net {
class ServerDataManager;
}

namespace shell {
class TreasureRoomHelperManager;
}

namespace ui {
class PopupsManager;
}

namespace menus {

class MenusShellLinks;

// What the road uses of the rest of the game; its slots, countdown and
// information panel get their parts through its layout.
struct PopupProgressionServices : ui::kit::Services<PopupProgressionServices> {
  // The back action, the menus tutorial, the refusal banner, the section's
  // release and the header's avatar count, while the menus are loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // A refused claim's error.
  ui::PopupsManager* m_Popups = nullptr;
  // The chests a claim sends to the treasure room.
  shell::TreasureRoomHelperManager* m_TreasureRoom = nullptr;
  // The hero's skill pictures, and the road's released once it closes.
  MemoryManager* m_Memory = nullptr;
  // The season's rewards and its Quillmar chest.
  net::ServerDataManager* m_ServerData = nullptr;
  // What the layout hands on.
  ProgressionRewardSlotServices m_Slots;
  InfoProgressionServices m_Info;
  DisplaySeasonTimeServices m_Countdown;
};

// The handles of `PopupProgressionHandler` its layout binds, in one value the
// compiler copies.
struct PopupProgressionRefs : ui::kit::Refs<PopupProgressionRefs> {
  engine::Ref<engine::Label> m_TextArenaName;
  engine::Ref<engine::Object> m_ContainerPreviousArena;
  engine::Ref<engine::Object> m_ContainerNextArena;
  engine::Ref<engine::Image> m_ProgressBarFrame;
  engine::Ref<engine::Image> m_ImageProgressBarMaxElo;
  engine::Ref<engine::Object> m_ContianerGoldProgressBar;
  engine::Ref<engine::Image> m_GoldProgressBar;
  engine::Ref<InfoProgressionHandler> m_InfoPopup;
  engine::Ref<engine::Object> m_HeroInfoPopup;
  engine::Ref<engine::Object> m_QuillmarRoadLockedGlow;
  engine::Ref<engine::Label> m_TextEndsIn;
  engine::Ref<engine::Object> m_ContainerEloBubble;
  engine::Ref<engine::Label> m_CurrentEloText;
  // The reward information panel.
  engine::Ref<engine::Image> m_ImageLoot;
  engine::Ref<engine::Label> m_TextName;
  engine::Ref<engine::Label> m_TextUnlockAmount;
  engine::Ref<engine::Object> m_ContainerUnlock;
  engine::Ref<engine::Label> m_TextChestContentsDescription;
  engine::Ref<engine::Label> m_QuillmarChestInfo;

  // The hero panel.
  engine::Ref<engine::Image> m_ImageHero;
  engine::Ref<engine::Label> m_TextHeroName;
  engine::Ref<engine::Label> m_TextHeroLore;
  engine::Ref<engine::Object> m_ContainerHeroBaseSpells;
  engine::Ref<engine::Object> m_PrefabDioramaSlot;
  engine::Ref<engine::Object> m_PrefabHeroSlot;
  // The chest screen.
  engine::Ref<engine::Image> m_ImageQuillmarChest;
  engine::Ref<engine::Label> m_TextNumberRaidChests;
  engine::Ref<engine::Label> m_TextCurrentChestELO;
  engine::Ref<engine::Label> m_CurrentQuillmarChestContent;
  engine::Ref<engine::Object> m_ArenaSection;
  engine::Ref<engine::Object> m_ChestSection;
};

class PopupProgressionHandler : public PopupRewardsTrackHandler,
                                public tutorials::ProgressionTutorialView,
                                public PopupProgressionRefs,
                                public PopupProgressionServices {
 public:
  // The hero that the first arena always shows at 250 trophies.
  static constexpr const char* kFirstArenaHero = "hero_0003";
  static constexpr std::int32_t kFirstArenaHeroElo = 250;
  // The reward the menus tutorial has the player claim first.
  static constexpr std::int32_t kTutorialRewardElo = 150;
  static constexpr const char* kChannel = "menus.progression";

  explicit PopupProgressionHandler(const PopupProgressionServices& services = {});
  PopupProgressionHandler(const PopupProgressionHandler&) = default;

  std::string m_GoldProgressBarSprite;
  std::string m_DefaultProgressBarFrameSprite;
  std::string m_GoldProgressBarFrameSprite;
  std::string m_DefaultProgressBarSprite;
  // The format of the Quillmar chest's interval text, {0} the interval.
  std::string m_QuillmarChestInfoFormat;
  // The viewport's width when nothing measures it (a headless screen).
  float m_ScreenWidth = 1920.0f;

  std::vector<Arena> m_Arenas;
  // 0 to n: n is the chest screen, n - 1 the season arena.
  int m_CurrentArenaIndex = 0;
  const HeroDef* m_ArenaHero = nullptr;
  int m_SlotCount = 0;
  float m_SlotWidth = 0.0f;
  std::vector<std::int32_t> m_SlotValues;
  Arena m_CurrentArena;
  int m_CurrentSlotPosition = 0;
  std::int32_t m_CurrentSlotValue = 0;
  bool m_DisableButtons = false;
  bool m_ClaimSuccessful = false;

  // The menus tutorial reaches the road through its slot while it lives.
  void OnCreate() override;

  // ---- the section ----
  void Setup() override;
  bool Close() override { return CloseProgression(); }
  bool CloseProgression();

  // ---- the tutorial ----
  void EnableProgressionButtons(bool enable) override;
  const engine::RectNode* FirstRewardRect() const override { return GetFirstRewardRectTransform(); }
  const engine::RectNode* GetFirstRewardRectTransform() const;

  // ---- arena getters of the information panel ----
  std::int32_t GetCurrentArenaStartingElo() const;
  std::int32_t GetNextArenaStartingElo() const;
  std::string GetCurrentArenaLore() const;
  std::string GetNextArenaLore() const;
  std::int32_t GetCurrentInterval() const;

  // ---- panels (the slots open them) ----
  void SetupRewardInfo(const std::string& id, std::int32_t amount, std::int32_t unlockValue, Raid::ItemType type);
  void ShowRewardInfo(bool show) override;
  void ShowHeroInfoPanel(bool show);
  void ShowInfoPanel(bool show, bool next);
  bool IsAnyPanelOpen() const;

  // ---- the claim ----
  // Ends once the backend has answered; `m_ClaimSuccessful` then tells.
  engine::Task ClaimReward(ProgressionReward reward);
  bool IsClaimPending() const { return !m_RequestCompleted; }

  // ---- bound to the template's buttons ----
  void OnPreviousArenaClicked();
  void OnNextArenaClicked();
  void OnInfoButtonClicked();
  void CloseInfoPanel();
  void CloseRewardInfo();
  void CloseHeroInfo();
  void ShowQuillmarChestInfo();
  // The menus' back action, which closes the road through `CloseProgression`.
  void GoBack();

  // The road's refusal in the menus' banner.
  void ShowMustClaimMessage() const;
  // The season's best trophies, the player's best, trophies and last claim.
  static std::int32_t SeasonBest();
  static std::int32_t BestElo();
  static std::int32_t Elo();
  static std::int32_t LastClaimed();
  static std::int32_t QuillmarElo();
  // The menus tutorial stands where the first claim is made.
  bool TutorialAtFirstClaim() const;

  // The tier and next value of the Quillmar chest for the season's best.
  void GetQuillmarChestELO();
  void SetupQuillmarChestScreen();
  void SetQuillmarChestInfo(bool show);

  road::TrackGeometry Geometry() const;

 private:
  int GetInitialArenaIndex() const;
  bool HasSeasonRewards() const;
  void SetupPreviousAndNext();
  void SetupCurrentArena();
  void SetupBaseArena();
  void BuildArenaTrack();
  void BuildSeasonArenaTrack();
  void AddArenaHeadSlot();
  void AddArenaHeroSlot();
  void AddRewardSlots(const std::vector<ProgressionReward>& rewards);
  void AddFirstArenaHeroSlot();
  void AddArenaTailSlot();
  ProgressionRewardSlot* AddSlot(const engine::Ref<engine::Object>& prefab, std::int32_t value,
                                 const std::string& kind);
  void SetupProgressBar();
  void PlaceEloBubble();
  void ShowBubbleIfRelevant(bool panelShown);
  bool BubbleRelevant() const;
  engine::Task HeroInfoSetup();
  void OnClaimRewardSuccess(const std::vector<Model::ProgressionRewardResponse>& granted);
  void OnClaimRewardFailed(BackendResponseCode code);
};

}  // namespace menus
