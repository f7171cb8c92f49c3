// `FlyingItemTracker`: a header counter that reward icons fly to. Each
// landing icon adds its share, glows and shakes the counter; the experience
// counter shows the level and draws the experience through its bar.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/slots/slot.h"
#include "engine/anim/curve.h"
#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/toolkit/animation/ui_animation_handler.h"
#include "ui/toolkit/flying/flying_item_type.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace Model {
class AccountTables;
class PlayerData;
}  // namespace Model

namespace ui {

// What a counter uses of the rest of the game, handed in by the layout that
// places it (the flying items' layout hands each its manager's part).
struct FlyingItemTrackerServices : ui::kit::Services<FlyingItemTrackerServices> {
  // The player whose balances the counter starts from.
  ui::kit::Source<const Model::PlayerData> m_Player;
  // The account's level table, which the experience bar is drawn against.
  Slot<Model::AccountTables>* m_AccountTables = nullptr;
};

// The handles of `FlyingItemTracker` its layout binds, in one value the
// compiler copies.
struct FlyingItemTrackerRefs : ui::kit::Refs<FlyingItemTrackerRefs> {
  engine::Ref<engine::Label> m_Label;
  engine::Ref<engine::Object> m_ShakeObject;
  engine::Ref<engine::Object> m_CurrencyIconTransform;
  engine::Ref<ImageProgressBarHandler> m_ProgressBar;

  // Only the experience's tracker fills a bar; a balance counter has none.
  static constexpr std::array kOptional{std::string_view("m_ProgressBar")};
};

class FlyingItemTracker : public engine::Component, public FlyingItemTrackerRefs, public FlyingItemTrackerServices {
 public:
  explicit FlyingItemTracker(const FlyingItemTrackerServices& services = {}) : FlyingItemTrackerServices(services) {}

  FlyingItemType m_FlyingItemType = FlyingItemType::RUNESTONES;
  float m_ShakeAmplitude = 1.0f;
  engine::Curve m_ShakeAnimationCurve = engine::Curve::Linear(0, 0, 1, 1);
  float m_ShakeDuration = 0.0f;
  engine::Ref<UIAnimationHandler> m_GlowAnimationHandler;  // optional
  bool m_HasProgressBar = false;                           // kept for the scene

  std::int32_t m_Amount = 0;
  engine::Tween m_ShakeTween;
  float m_ShownExperience = -1.0f;
  float m_FinalValue = 0.0f;

  // An experience bar animation lasts this long.
  static constexpr float kBarSeconds = 1.5f;
  // The full bar at the highest level shows this level's threshold.
  static constexpr int kTopBarLevel = 9;

  void Setup();
  void SetAmount(std::int32_t amount);
  void SetFinalValue(float value) { m_FinalValue += value; }
  void IncreaseAmountWithAnimation(std::int32_t amount);
  FlyingItemType GetCurrencyType() const { return m_FlyingItemType; }
  void SetLevelProgress(int level, float experience);

  void OnCreate() override;

 private:
  void ShowLevel();
};

}  // namespace ui
