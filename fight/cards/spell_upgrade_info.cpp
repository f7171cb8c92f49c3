/*
 * Reveals the lines of a skill upgrade one by one. Setup hides the slots and the condition,
 * activates those this upgrade uses, stops a reveal that is still running and starts a new task,
 * which fills the slots and plays their entrances at even intervals. Both the activation and the
 * task find a line's object through Slot, with upgraded lines first and added ones after them.
 */
#include "fight/cards/spell_upgrade_info.h"

#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/upgrade_info_handler.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

void PlayEntrance(const engine::Object& object) {
  if (ui::UIAnimationHandler* entrance = object.Get<ui::UIAnimationHandler>()) entrance->PlaySequence();
}

}  // namespace

void SpellUpgradeInfo::Setup(const std::vector<UpgradeInfoEntry>& upgraded, const std::vector<UpgradeInfoEntry>& added,
                             const std::optional<std::string>& conditionText) {
  // Cleared here so that a later upgrade with too many lines is logged again.
  reportedMissingSlots_ = false;
  // An empty condition text counts as none, so the added lines are shown in that case.
  const bool hasCondition = conditionText.has_value() && !conditionText->empty();
  if (hasCondition) {
    if (engine::Label* condition = m_ConditionText.Get()) condition->SetText(*conditionText);
  }
  HideAllInfoHandlers();
  SetInfoToShow(upgraded, added, hasCondition);
  // The old task would go on writing its own lines into the slots just prepared, and its handle is
  // lost once `spawning_` is assigned below.
  if (spawning_.IsSet()) engine::StopTask(*this, spawning_);
  // New lines count for the pace even when the condition takes their place.
  const std::size_t lines = upgraded.size() + (hasCondition ? 1u : 0u) + added.size();
  // Four lines give 0.5 seconds each; with no lines the division by zero is avoided.
  const float spawnDelay = lines > 0 ? kSpawnSeconds / static_cast<float>(lines) : 0.0f;
  spawning_ = engine::StartTask(*this, SpawnInfoHandlers(upgraded, added, hasCondition, spawnDelay));
}

void SpellUpgradeInfo::HideAllInfoHandlers() {
  if (engine::Object* slots = m_UpgradesInfoContainers.Get()) {
    for (std::size_t i = 1; i < slots->ChildCount(); ++i) {
      // Zero alpha here and zero scale on the condition keep both unseen when SetInfoToShow
      // activates them ahead of their entrance.
      engine::Object& slot = slots->Child(i);
      slot.SetActive(false);
      if (engine::UiGroup* fade = slot.Get<engine::UiGroup>()) fade->SetAlpha(0.0f);
    }
  }
  if (engine::Label* condition = m_ConditionText.Get()) {
    condition->GetObject().SetActive(false);
    condition->GetObject().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
  }
}

void SpellUpgradeInfo::SetInfoToShow(const std::vector<UpgradeInfoEntry>& upgraded,
                                     const std::vector<UpgradeInfoEntry>& added, bool hasCondition) {
  for (std::size_t i = 0; i < upgraded.size(); ++i) {
    if (engine::Object* slot = Slot(i)) slot->SetActive(true);
  }
  if (hasCondition) {
    if (engine::Label* condition = m_ConditionText.Get()) condition->GetObject().SetActive(true);
    return;
  }
  for (std::size_t j = 0; j < added.size(); ++j) {
    if (engine::Object* slot = Slot(upgraded.size() + j)) slot->SetActive(true);
  }
}

engine::Object* SpellUpgradeInfo::Slot(std::size_t index) {
  engine::Object* slots = m_UpgradesInfoContainers.Get();
  if (slots != nullptr && index + 1 < slots->ChildCount()) return &slots->Child(index + 1);
  if (!reportedMissingSlots_) {
    reportedMissingSlots_ = true;
    GameUtils::GameLog::LogError("SpellUpgradeInfo: more upgrade lines than line slots; line " +
                                 std::to_string(index + 1) + " and later are not shown");
  }
  return nullptr;
}

UpgradeInfoHandler* SpellUpgradeInfo::LineAt(std::size_t index) {
  engine::Object* slot = Slot(index);
  return slot != nullptr ? slot->Get<UpgradeInfoHandler>() : nullptr;
}

// The lists are taken by value because the task runs on after Setup has returned, when the
// caller's vectors may be gone.
engine::Task SpellUpgradeInfo::SpawnInfoHandlers(std::vector<UpgradeInfoEntry> upgraded,
                                                 std::vector<UpgradeInfoEntry> added, bool hasCondition,
                                                 float spawnDelay) {
  auto spawn = [this](std::size_t index, const UpgradeInfoEntry& entry, bool isNew) {
    if (UpgradeInfoHandler* line = LineAt(index)) {
      if (ui::UIAnimationHandler* entrance = line->m_AnimationHandler.Get()) entrance->PlaySequence();
      line->Setup(entry, isNew);
    }
  };
  for (std::size_t i = 0; i < upgraded.size(); ++i) {
    spawn(i, upgraded[i], false);
    // The wait also runs for a line without a slot, so the pace stays as computed.
    co_await engine::Seconds(spawnDelay);
  }
  if (!hasCondition) {
    for (std::size_t j = 0; j < added.size(); ++j) {
      spawn(upgraded.size() + j, added[j], true);
      co_await engine::Seconds(spawnDelay);
    }
    co_return;
  }
  // An extra pause sets the condition apart. With two upgraded lines and none added the delay is
  // 2/3 second: the lines start at 0 and 2/3, the condition at 2 seconds.
  co_await engine::Seconds(spawnDelay);
  if (const engine::Label* condition = m_ConditionText.Get()) PlayEntrance(condition->GetObject());
}

}  // namespace fight
