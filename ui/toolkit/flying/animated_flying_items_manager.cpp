/*
 * Two tasks carry a reward from request to counter. EnqueueItem and ShowBalance feed BalanceTask,
 * which drains m_Queue, moves the kind's spawner and calls SpawnItems; WinCoins enters at
 * SpawnItems directly. SpawnItems picks the icon count, and SpawnFlyingItems copies the spawner's
 * settings into a FlyItemsTask, so several flights can be in the air together. Each icon's
 * sequence ends in OnItemArrived, which credits the counter. m_IsBalanceShown keeps a second
 * BalanceTask from draining the queue alongside the first.
 */
#include "ui/toolkit/flying/animated_flying_items_manager.h"

#include <string>

#include "core/utils/hierarchy.h"
#include "core/utils/sound.h"
#include "engine/anim/sequence.h"
#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/engine_random.h"
#include "engine/core/while_alive.h"
#include "model/player/player_data.h"

namespace ui {

void AnimatedFlyingItemsManager::UnsetField(const char* field) const {
  GetEngine().GetJournal().Error("ui.flying", std::string("AnimatedFlyingItemsManager: ") + field + " is not set",
                                 {{"path", GameUtils::GetHierarchyPath(GetObject())}});
}

// Only stores the request. A BalanceTask already running picks it up by itself; otherwise it waits
// for ShowBalance.
void AnimatedFlyingItemsManager::EnqueueItem(FlyingItemType type, int amount, engine::Vec3 startPosition) {
  m_Queue.push_back({type, amount, startPosition});
}

void AnimatedFlyingItemsManager::ShowBalance() {
  if (m_Queue.empty() || m_IsBalanceShown) return;
  engine::StartTask(*this, BalanceTask());
}

engine::Task AnimatedFlyingItemsManager::BalanceTask() {
  // The flag is set below before the first co_await, so a second task that gets here while the
  // panel is up stops at once.
  if (m_Queue.empty() || m_IsBalanceShown) co_return;
  CurrencyBalanceHandler* panel = m_BalanceContainer.Get();
  if (panel == nullptr) UnsetField("m_BalanceContainer");
  if (panel != nullptr) {
    if (UIAnimationHandler* show = panel->m_ShowAnimation.Get()) show->PlaySequence();
  }
  m_IsBalanceShown = true;
  float timer = 0.0f;
  // Each request taken sets the hold to 1.5 s and then waits 0.5 s, so the panel closes about 2 s
  // after the last one is taken. A request queued during the hold is taken on the next pass and
  // starts the hold again.
  do {
    if (!m_Queue.empty()) {
      const FlyingItemRequest request = m_Queue.front();
      m_Queue.pop_front();
      // The spawner must move first: SpawnFlyingItems reads its position when it starts the flight
      // and hands it over as a value.
      SetSpawnerPosition(request.m_Type, request.m_StartPosition);
      SpawnItems(request.m_Type, request.m_Amount);
      timer = kBalanceHoldSeconds;
      co_await engine::Seconds(kRequestGapSeconds);
    }
    timer -= GetEngine().GetTime().Delta();
    co_await engine::NextFrame();
  } while (!(timer < 0.0f));
  m_IsBalanceShown = false;
  // Looked up again because the panel may have been destroyed during the waits.
  if ((panel = m_BalanceContainer.Get()) != nullptr) {
    if (UIAnimationHandler* close = panel->m_CloseAnimation.Get()) close->PlaySequence();
  }
}

FlyingItemSpawner* AnimatedFlyingItemsManager::SpawnerOf(FlyingItemType type) const {
  switch (type) {
    case FlyingItemType::RUNESTONES:
      return m_SoftCurrencySpawner.Get();
    case FlyingItemType::CRYSTALS:
      return m_HardCurrencySpawner.Get();
    case FlyingItemType::EXPERIENCE:
      return m_ExperienceSpawner.Get();
    case FlyingItemType::HERO_ORBS:
      return m_HeroOrbCurrencySpawner.Get();
    case FlyingItemType::BP_EXPERIENCE:
      return m_BattlePassExperienceSpawner.Get();
  }
  return nullptr;
}

FlyingItemTracker* AnimatedFlyingItemsManager::TrackerOf(FlyingItemType type) const {
  switch (type) {
    case FlyingItemType::RUNESTONES:
      return m_SoftCurrencyTracker.Get();
    case FlyingItemType::CRYSTALS:
      return m_HardCurrencyTracker.Get();
    case FlyingItemType::EXPERIENCE:
      return m_ExperienceTracker.Get();
    case FlyingItemType::HERO_ORBS:
      return m_HeroOrbCurrencyTracker.Get();
    case FlyingItemType::BP_EXPERIENCE:
      return m_BattlePassExperienceTracker.Get();
  }
  return nullptr;
}

void AnimatedFlyingItemsManager::SetSpawnerPosition(FlyingItemType type, engine::Vec3 position) {
  if (FlyingItemSpawner* spawner = SpawnerOf(type)) spawner->SetPosition(position);
}

void AnimatedFlyingItemsManager::SpawnItems(FlyingItemType type, int amount) {
  const int count = ui::flying::IconCount(type, amount);
  if (count == 0) return;  // a kind without icons
  SpawnFlyingItems(type, amount, count, SpawnerOf(type), TrackerOf(type));
}

void AnimatedFlyingItemsManager::SpawnFlyingItems(FlyingItemType type, int amount, int count,
                                                  FlyingItemSpawner* spawner, FlyingItemTracker* tracker) {
  GetEngine().GetJournal().Info(
      "ui.flying",
      std::string(ui::flying::NameOf(type)) + " amount=" + std::to_string(amount) + " icons=" + std::to_string(count),
      {{"type", std::string(ui::flying::NameOf(type))},
       {"amount", std::to_string(amount)},
       {"icons", std::to_string(count)}});
  if (spawner == nullptr) {
    // Indexed by the enum's numeric value, so the names must stay in the order of the
    // FlyingItemType enumerators.
    static constexpr const char* kSpawnerFields[] = {"m_SoftCurrencySpawner", "m_HardCurrencySpawner",
                                                     "m_ExperienceSpawner", "m_HeroOrbCurrencySpawner",
                                                     "m_BattlePassExperienceSpawner"};
    UnsetField(kSpawnerFields[static_cast<std::size_t>(type)]);
    return;
  }
  spawner->StartSpawning(amount);
  engine::Vec3 target{};
  if (tracker != nullptr) {
    if (engine::Object* icon = tracker->m_CurrencyIconTransform.Get()) target = icon->GetTransform().Position();
  }
  // Settings go in by value and objects as Refs, since the task outlives this call and the spawner
  // may change or vanish while icons are still being made.
  engine::StartTask(*this, FlyItemsTask(count, amount, spawner->m_CurrencyToSpawn, &spawner->GetObject(),
                                        spawner->m_CoinEase, spawner->m_LateralOffsetAnimationCurve, tracker,
                                        spawner->m_SpawnRate, spawner->GetObject().GetTransform().Position(),
                                        spawner->m_OriginRadius, target, spawner->m_GotoTargetTime, spawner->m_IdleTime,
                                        spawner->m_Overshoot, spawner->m_LateralOffsetAmplitude));
}

engine::Task AnimatedFlyingItemsManager::FlyItemsTask(
    int count, int amount, engine::Ref<engine::Object> prefab, engine::Ref<engine::Object> parent, engine::Ease ease,
    engine::Curve lateralCurve, engine::Ref<FlyingItemTracker> tracker, float spawnRate, engine::Vec3 spawnCentre,
    float originRadius, engine::Vec3 target, float gotoTime, float idleTime, float overshoot, float lateralAmplitude) {
  // Whole-number shares: 250 runestones make 6 icons of 41, 246 in all, and 3 runestones make 4
  // icons of 0. For currencies, the balance written at the end covers the remainder. count is not
  // 0 here because SpawnItems returns early on 0.
  const int perIcon = amount / count;
  FlyingItemTracker* receiver = tracker.Get();
  if (receiver == nullptr) co_return;
  // Adds the whole reward to the counter's m_FinalValue before an icon lands, because an
  // experience counter draws its bar towards that value on arrival.
  receiver->SetFinalValue(static_cast<float>(amount));
  const FlyingItemType type = receiver->m_FlyingItemType;
  if (type != FlyingItemType::BP_EXPERIENCE) {
    // BalanceTask takes its first request right after starting the panel's show animation, so the
    // counter's height may still be changing; the panel's final y is used in its place.
    if (CurrencyBalanceHandler* panel = m_BalanceContainer.Get()) target.y = panel->m_FinalPosition.y;
  }
  engine::Engine& engine = GetEngine();
  engine::Sequence last;
  for (int i = 0; i < count; ++i) {
    // Resolved on each pass, since the template may be destroyed while the task waits between
    // icons.
    const engine::Object* original = prefab.Get();
    if (original == nullptr) {
      engine.GetJournal().Error("ui.flying", "FlyingItemSpawner: m_CurrencyToSpawn is not set");
      co_return;
    }
    engine::Object& icon = engine.Instantiate(*original, parent.Get());
    icon.SetActive(true);
    const engine::Vec2 disc = engine.GetRandom().InDisc();
    const engine::Vec3 start{spawnCentre.x + originRadius * disc.x, spawnCentre.y + originRadius * disc.y,
                             spawnCentre.z};
    icon.GetTransform().SetPosition(start);
    // Both moves are offsets rather than absolute positions, so the sideways swerve can add to the
    // flight while the two run together.
    engine::Tween move = engine::BlendableMoveBy(icon, target - start, gotoTime);
    move.SetEase(ease, overshoot);
    const float lateral = engine.GetRandom().Float(-lateralAmplitude, lateralAmplitude);
    engine::Tween swerve = engine::BlendableMoveBy(icon, {lateral, 0.0f, 0.0f}, kLateralSeconds);
    swerve.SetEase(lateralCurve);
    GameUtils::PlaySound(ui::flying::SoundOf(type));
    const engine::Ref<engine::Object> iconRef(&icon);
    last = engine::MakeSequence(engine);
    // Rest, then both moves at once, then the callback. It holds Refs and is wrapped in
    // WhileAlive, as the icon, the counter or the manager may be gone by then.
    last.AppendInterval(idleTime).Append(move).Join(swerve).AppendCallback(
        engine::WhileAlive(*this, [iconRef, tracker, perIcon](AnimatedFlyingItemsManager& manager) {
          manager.OnItemArrived(iconRef, tracker, perIcon);
        }));
    // A wait in seconds despite the name: at 0.125, a flight of 6 icons leaves this loop after
    // about 0.75 s.
    co_await engine::Seconds(spawnRate);
  }
  // The icons of a flight share the same idle and move times, so the one made last also lands last
  // and waiting for it covers the others.
  co_await engine::Await(last);
  receiver = tracker.Get();
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (receiver == nullptr) co_return;
  if (player == nullptr) {
    engine.GetJournal().Warning("ui.flying", "no player data to resynchronise the counter with");
    co_return;
  }
  switch (receiver->m_FlyingItemType) {
    case FlyingItemType::RUNESTONES:
      receiver->SetAmount(player->m_SoftCurrency);
      break;
    case FlyingItemType::CRYSTALS:
      receiver->SetAmount(player->m_HardCurrency);
      break;
    case FlyingItemType::HERO_ORBS:
      receiver->SetAmount(player->m_HeroFragments);
      break;
    default:
      break;
  }
}

void AnimatedFlyingItemsManager::OnItemArrived(engine::Ref<engine::Object> icon, engine::Ref<FlyingItemTracker> tracker,
                                               int amount) {
  if (engine::Object* landed = icon.Get()) GetEngine().Destroy(*landed);
  if (FlyingItemTracker* receiver = tracker.Get()) receiver->IncreaseAmountWithAnimation(amount);
}

void AnimatedFlyingItemsManager::Setup() {
  for (FlyingItemTracker* tracker : {m_HardCurrencyTracker.Get(), m_SoftCurrencyTracker.Get(),
                                     m_ExperienceTracker.Get(), m_HeroOrbCurrencyTracker.Get()}) {
    if (tracker != nullptr) tracker->Setup();
  }
}

// Call this before battle pass experience is spawned: with no counter, FlyItemsTask returns
// without making an icon.
void AnimatedFlyingItemsManager::SetupBattlePassTracker(FlyingItemTracker& tracker) {
  m_BattlePassExperienceTracker = &tracker;
  tracker.Setup();
}

void AnimatedFlyingItemsManager::UpdateTrackerAmount(FlyingItemType type) {
  if (type == FlyingItemType::BP_EXPERIENCE) return;
  FlyingItemTracker* tracker = TrackerOf(type);
  if (tracker == nullptr) return;
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player == nullptr) {
    GetEngine().GetJournal().Warning("ui.flying", "UpdateTrackerAmount: no player data");
    return;
  }
  switch (type) {
    case FlyingItemType::RUNESTONES:
      tracker->SetAmount(player->m_SoftCurrency);
      break;
    case FlyingItemType::CRYSTALS:
      tracker->SetAmount(player->m_HardCurrency);
      break;
    case FlyingItemType::EXPERIENCE:
      tracker->SetAmount(player->m_Experience);
      break;
    case FlyingItemType::HERO_ORBS:
      tracker->SetAmount(player->m_HeroFragments);
      break;
    case FlyingItemType::BP_EXPERIENCE:
      break;
  }
}

// Does not move the spawner, so the icons start around wherever it last stood. 50 coins make 4
// icons of 12.
void AnimatedFlyingItemsManager::WinCoins(int amount) { SpawnItems(FlyingItemType::RUNESTONES, amount); }

}  // namespace ui
