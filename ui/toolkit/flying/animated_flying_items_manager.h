// `AnimatedFlyingItemsManager`: sends reward icons from where a reward was
// won to its header counter. Requests are queued, then taken one by one,
// half a second apart, while the balance panel is shown; each landing icon
// adds its share to the counter, and the last one sets a currency counter
// to the player's true balance. Each request taken is journalled on
// "ui.flying" with its kind, amount and icon count.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/anim/curve.h"
#include "engine/anim/ease.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/toolkit/currency/currency_balance_handler.h"
#include "ui/toolkit/flying/flying_item_spawner.h"
#include "ui/toolkit/flying/flying_item_tracker.h"
#include "ui/toolkit/flying/flying_item_type.h"

namespace Model {
class PlayerData;
}

namespace ui {

// What the manager uses of the rest of the game, handed in by its
// registration (the UI layer's `RegisterManagers`).
struct AnimatedFlyingItemsManagerServices : ui::kit::Services<AnimatedFlyingItemsManagerServices> {
  // The player whose true balances the counters end on.
  ui::kit::Source<const Model::PlayerData> m_Player;
  // What the balance panel's counters are handed.
  FlyingItemTrackerServices m_Counters;
};

struct FlyingItemRequest {
  FlyingItemType m_Type = FlyingItemType::RUNESTONES;
  std::int32_t m_Amount = 0;
  engine::Vec3 m_StartPosition{};
};

// The handles of `AnimatedFlyingItemsManager` its layout binds, in one value the
// compiler copies.
struct AnimatedFlyingItemsManagerRefs : ui::kit::Refs<AnimatedFlyingItemsManagerRefs> {
  engine::Ref<FlyingItemSpawner> m_SoftCurrencySpawner;
  engine::Ref<FlyingItemTracker> m_SoftCurrencyTracker;
  engine::Ref<FlyingItemSpawner> m_HardCurrencySpawner;
  engine::Ref<FlyingItemTracker> m_HardCurrencyTracker;
  engine::Ref<FlyingItemSpawner> m_ExperienceSpawner;
  engine::Ref<FlyingItemTracker> m_ExperienceTracker;
  engine::Ref<FlyingItemSpawner> m_HeroOrbCurrencySpawner;
  engine::Ref<FlyingItemTracker> m_HeroOrbCurrencyTracker;
  engine::Ref<FlyingItemSpawner> m_BattlePassExperienceSpawner;
  engine::Ref<CurrencyBalanceHandler> m_BalanceContainer;
};

class AnimatedFlyingItemsManager : public engine::Component,
                                   public AnimatedFlyingItemsManagerRefs,
                                   public AnimatedFlyingItemsManagerServices {
 public:
  using FlyingItemType = ui::FlyingItemType;

  explicit AnimatedFlyingItemsManager(const AnimatedFlyingItemsManagerServices& services = {})
      : AnimatedFlyingItemsManagerServices(services) {}

  engine::Ref<FlyingItemTracker> m_BattlePassExperienceTracker;

  bool m_IsBalanceShown = false;
  std::deque<FlyingItemRequest> m_Queue;

  // The panel stays this long after the wait that follows the last request.
  static constexpr float kBalanceHoldSeconds = 1.5f;
  static constexpr float kRequestGapSeconds = 0.5f;
  static constexpr float kLateralSeconds = 0.25f;

  void EnqueueItem(FlyingItemType type, int amount, engine::Vec3 startPosition);
  void ShowBalance();
  void Setup();
  void SetupBattlePassTracker(FlyingItemTracker& tracker);
  void UpdateTrackerAmount(FlyingItemType type);
  // Soft-currency icons fly at once, without queue or panel.
  void WinCoins(int amount);

 private:
  engine::Task BalanceTask();
  void SetSpawnerPosition(FlyingItemType type, engine::Vec3 position);
  void SpawnItems(FlyingItemType type, int amount);
  void SpawnFlyingItems(FlyingItemType type, int amount, int count, FlyingItemSpawner* spawner,
                        FlyingItemTracker* tracker);
  engine::Task FlyItemsTask(int count, int amount, engine::Ref<engine::Object> prefab,
                            engine::Ref<engine::Object> parent, engine::Ease ease, engine::Curve lateralCurve,
                            engine::Ref<FlyingItemTracker> tracker, float spawnRate, engine::Vec3 spawnCentre,
                            float originRadius, engine::Vec3 target, float gotoTime, float idleTime, float overshoot,
                            float lateralAmplitude);
  void OnItemArrived(engine::Ref<engine::Object> icon, engine::Ref<FlyingItemTracker> tracker, int amount);
  FlyingItemSpawner* SpawnerOf(FlyingItemType type) const;
  FlyingItemTracker* TrackerOf(FlyingItemType type) const;
  void UnsetField(const char* field) const;
};

}  // namespace ui
