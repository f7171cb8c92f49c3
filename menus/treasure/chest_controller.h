// `ChestController`: the one chest standing in the treasure room. It makes
// the chest's model, waits for its landing, lets the player hover and tap
// it (or press the open-loot button), has the room fetch the loot, lays
// out one reward pot per item (five to a page), plays the opening timeline
// and then drives the room's main button: the next page, or the claim.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "menus/treasure/chest_item_controller.h"
#include "menus/treasure/chest_timeline_controller.h"
#include "shell/scenes/treasure_room_mode.h"
#include "sim/records/loot.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_slots.h"

class AddressableManager;
class ChestDef;
class MemoryManager;
class RarityDef;
class SkillDef;
class TreasureRoomTutorialManager;

namespace shell {
class GameSceneManager;
class TreasureRoomHelperManager;
}  // namespace shell

namespace ui {
class PopupsManager;
}

namespace engine {
class Object;
class VirtualCamera;
}  // namespace engine

namespace menus {

class ChestItemController;
class TreasureRoomManager;
class TreasureRoomUIManager;
class ChestVisualsHandler;

// What the chest uses of the rest of the game, handed in by the treasure
// room's scene.
struct ChestControllerServices : ui::kit::Services<ChestControllerServices> {
  // The room the chest stands in: its screen, its tutorial and its chests.
  ui::kit::Source<TreasureRoomManager> m_Room;
  // The refusal to open a chest, and whether a popup covers the chest.
  ui::PopupsManager* m_Popups = nullptr;
  // The persistent UI's invalid-action banner.
  Slot<ui::InvalidActionBannerSlot>* m_Banner = nullptr;
  // The queue of chests the room was entered for.
  ui::kit::Source<shell::TreasureRoomHelperManager> m_Queue;
  // The game's scenes: whether the room is still shown.
  ui::kit::Source<shell::GameSceneManager> m_Scenes;
  // The skill pictures the reward cards load.
  ui::kit::Source<MemoryManager> m_Memory;
  // The assets, which must be loaded before a page is turned.
  ui::kit::Source<AddressableManager> m_Addressables;
  // What a pot's controller takes, for a pot model that comes without one.
  ChestItemServices m_Pots;
};

// The templates a reward is made of when its rarity names none.
struct RewardTemplates {
  std::string m_Pot;
  std::string m_Soul;
  std::string m_SoftPile;
  std::string m_HardPile;
  std::string m_OrbPile;
  std::string m_SkillFrame;
};

// The handles of `ChestController` its layout binds, in one value the
// compiler copies.
struct ChestControllerRefs : ui::kit::Refs<ChestControllerRefs> {
  engine::Ref<engine::Object> m_ChestContainer;
  engine::Ref<engine::Object> m_ItemsEffectsContainer;
  engine::Ref<engine::Object> m_PotsContainer;
  engine::Ref<ChestTimelineController> m_ChestTimelineController;
  engine::Ref<engine::VirtualCamera> m_RewardsCamera;
  engine::Ref<engine::Object> m_ItemTextPrefab;
  engine::Ref<ChestVisualsHandler> m_ChestHandler;
  std::vector<engine::Ref<ChestItemController>> m_ChestItems;

  // The chest model's visuals and the revealed items, made while the chest is
  // set up and opened.
  static constexpr std::array kOptional{std::string_view("m_ChestHandler"), std::string_view("m_ChestItems")};
};

class ChestController : public engine::Component, public ChestControllerRefs, public ChestControllerServices {
 public:
  static constexpr int kItemsPerPage = 5;
  static constexpr int kShownRewardsPriority = 2;

  // A hand-placed layout of the pots of a page of `m_NumberItems` items.
  struct RewardsPositioning {
    int m_NumberItems = 0;
    std::vector<engine::Ref<engine::Object>> m_Positions;
  };

  explicit ChestController(const ChestControllerServices& services = {});
  ChestController(const ChestController&) = default;

  std::vector<RewardsPositioning> m_RewardsPositionings;
  engine::Vec3 m_CurrencyOffset{0.0f, 1.0f, 0.0f};
  engine::Vec3 m_SkillOffset{0.0f, 1.0f, 0.0f};
  engine::Vec3 m_AspectOffset{0.0f, 0.5f, 0.0f};
  float m_TextYOffset = 0.0f;
  RewardTemplates m_DefaultTemplates;
  // The chest models' addresses: this prefix and the chest's model address.
  std::string m_ChestTemplatePrefix;

  const ChestDef* m_CurrentChest = nullptr;
  engine::Ref<engine::Object> m_ChestInstance;
  engine::TaskHandle m_OpeningRoutine;
  bool m_IsOpening = false;
  bool m_Hover = false;
  bool m_HoverLocked = false;
  bool m_SpawningItems = false;
  std::vector<engine::Ref<engine::Object>> m_RewardSouls;
  int m_PageAmount = 1;
  int m_CurrentPage = 0;

  // Shows `chest` (null: none); one frame.
  engine::Task Setup(const ChestDef* chest);
  void RefreshChest();
  void ResetChestOpening(const ChestDef* chest);
  void OpenLootButtonPressed();
  void ButtonClicked();
  void TimelineEnd(ChestTimelineController::TimelineKey key);
  void SpawnItems();
  void ShowPots(bool activate);
  engine::Vec3 ComputeRewardItemPosition(int count, int slot) const;
  engine::Task PlayPotSoundDelayed(int index);
  void SetButtonActive(bool active, const std::string& text);
  void ActivateFirstPageItems();
  // The main button's text for the page shown.
  std::string MainButtonText() const;
  bool OpeningRuns() const { return m_OpeningRoutine.IsRunning(); }

  void OnEnabled() override;
  void OnUpdate() override;

 private:
  engine::Task OpenChest();
  // Hides the screen and locks the chest for the claim; null when there is
  // nothing to open yet.
  TreasureRoomManager* BeginOpening();
  // The loot the room now holds, its pages counted; none stops the opening.
  std::optional<Raid::Loot> LootToReveal();
  // Plays the opening timeline over the laid-out rewards.
  void RevealRewards();
  engine::Task SpawnRewards(Raid::Loot loot);
  // Sizes the item and soul lists; the skill cards whose pictures to load.
  std::vector<const SkillDef*> BeginRewards(const Raid::Loot& loot);
  // Asks for every pot, soul and model; the count still on its way.
  std::shared_ptr<int> RequestRewards(const Raid::Loot& loot);
  engine::Task WaitChestReady(engine::Ref<ChestVisualsHandler> handler);
  void OnChestInstantiated(engine::Object& chest);
  void UpdateHoverAndTap();
  void StartOpening();
  // An opening that stopped early: the chest can be opened again.
  void ReturnToReady();
  // Whether the player may open the chest in front now.
  bool MayOpenCurrentChest() const;
  void RefuseOpening(const std::string& titleId) const;
  // The pot of item `index` has arrived: its item, label and model.
  void PlaceReward(int index, const Raid::LootItem& item, engine::Object& pot, engine::Vec3 position,
                   std::uint64_t generation, const std::shared_ptr<int>& pending);
  std::string TemplateOr(const std::string& address, const std::string& fallback) const;
  const RarityDef* PotRarity(const Raid::LootItem& item) const;
  int ItemsOnPage(int page) const;
  void DestroyRewards();
  // Every revealed skill card shows its NEW badge (the chest's choice).
  bool ShowsNewSpellBadges() const;
  // "page N/M" for the page shown.
  void JournalPage() const;

  // The room, its screen and its tutorial; null while none.
  TreasureRoomManager* Room() const;
  TreasureRoomUIManager* Screen() const;
  TreasureRoomTutorialManager* Tutorial() const;
  // The mode of the queued visit (NORMAL without a queue).
  shell::TreasureRoomMode QueueMode() const;
  // Whether a chest model arriving now still belongs to the room.
  bool RoomStillShown() const;

  // Counts the chests shown, so that a template arriving for an earlier
  // one is thrown away.
  std::uint64_t generation_ = 0;
};

}  // namespace menus
