/*
 * Keeps one counter's number, bar and shake. OnCreate prepares a paused shake, Setup loads the
 * player's figures, and each landing goes through IncreaseAmountWithAnimation. For the currency
 * kinds m_Amount is the balance shown; for experience SetLevelProgress keeps the level in it,
 * while m_ShownExperience and m_FinalValue hold the points drawn and the points aimed at. Battle
 * pass experience only glows and shakes here.
 */
#include "ui/toolkit/flying/flying_item_tracker.h"

#include <optional>
#include <string>

#include "core/text/number_text.h"
#include "core/utils/hierarchy.h"
#include "engine/core/engine.h"
#include "model/player/player_data.h"
#include "model/player/player_services.h"

namespace ui {

void FlyingItemTracker::OnCreate() {
  if (engine::Object* shake = m_ShakeObject.Get()) {
    const engine::Vec3 to{m_ShakeAmplitude, m_ShakeAmplitude, m_ShakeAmplitude};
    m_ShakeTween = engine::ScaleTo(*shake, to, m_ShakeDuration);
    // Kept alive after it finishes so that IncreaseAmountWithAnimation can restart the same tween
    // for later icons.
    m_ShakeTween.SetEase(m_ShakeAnimationCurve).SetAutoKill(false);
    m_ShakeTween.Pause();
  }
}

void FlyingItemTracker::Setup() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player == nullptr) {
    GetEngine().GetJournal().Warning("ui.flying", "FlyingItemTracker: no player data to set up from",
                                     {{"path", GameUtils::GetHierarchyPath(GetObject())}});
    return;
  }
  switch (m_FlyingItemType) {
    case FlyingItemType::RUNESTONES:
      SetAmount(player->m_SoftCurrency);
      break;
    case FlyingItemType::CRYSTALS:
      SetAmount(player->m_HardCurrency);
      break;
    case FlyingItemType::HERO_ORBS:
      SetAmount(player->m_HeroFragments);
      break;
    case FlyingItemType::EXPERIENCE:
      // The starting total; SetFinalValue adds each later reward to it.
      m_FinalValue = static_cast<float>(player->m_Experience);
      SetLevelProgress(player->m_Level, static_cast<float>(player->m_Experience));
      break;
    case FlyingItemType::BP_EXPERIENCE:
      break;
  }
}

void FlyingItemTracker::SetAmount(std::int32_t amount) {
  m_Amount = amount;
  if (engine::Label* label = m_Label.Get()) label->SetText(GameUtils::FormatNumber("N0", amount));
}

void FlyingItemTracker::IncreaseAmountWithAnimation(std::int32_t amount) {
  if (UIAnimationHandler* glow = m_GlowAnimationHandler.Get()) {
    if (!glow->IsPlayingSequence()) glow->PlaySequence();
  }
  switch (m_FlyingItemType) {
    case FlyingItemType::RUNESTONES:
    case FlyingItemType::CRYSTALS:
    case FlyingItemType::HERO_ORBS:
      SetAmount(m_Amount + amount);
      break;
    case FlyingItemType::EXPERIENCE:
      m_ShownExperience += static_cast<float>(amount);
      // m_FinalValue already holds the whole reward, so the first landing aims the bar at the full
      // gain: from 100 with a reward of 50 in two icons, it goes to 150, not 125.
      SetLevelProgress(m_Amount, m_FinalValue);
      break;
    case FlyingItemType::BP_EXPERIENCE:
      break;
  }
  // A running shake is left to finish, so icons landing close together do not keep resetting it.
  if (m_ShakeTween.IsSet() && !m_ShakeTween.IsPlaying()) m_ShakeTween.Restart(true);
}

void FlyingItemTracker::ShowLevel() {
  if (engine::Label* label = m_Label.Get()) label->SetText(std::to_string(m_Amount));
}

void FlyingItemTracker::SetLevelProgress(int level, float experience) {
  // m_ShownExperience begins at -1, so a player with 0 experience still gets a first draw.
  if (m_ShownExperience == experience) return;
  m_Amount = level;
  const Model::AccountTables* tables = ui::kit::Seated(m_AccountTables);
  const std::optional<Model::AccountLevelTable> table =
      tables != nullptr ? tables->GetAccountLevels() : std::optional<Model::AccountLevelTable>();
  ImageProgressBarHandler* bar = m_ProgressBar.Get();
  if (!table || table->m_Thresholds.empty() || bar == nullptr) {
    GetEngine().GetJournal().Error(
        "ui.flying",
        std::string("FlyingItemTracker: ") + (bar == nullptr ? "m_ProgressBar is not set" : "no experience table"),
        {{"path", GameUtils::GetHierarchyPath(GetObject())}});
    ShowLevel();
    return;
  }
  const Model::AccountLevelTable& levels = *table;
  if (level == levels.GetMaxAccountLevel()) {
    const auto top = static_cast<float>(levels.GetAccountLevelExperience(kTopBarLevel));
    bar->SetValue(top, top, ImageProgressBarHandler::ProgressTextType::NONE, "", "%", top);
  } else {
    m_ShownExperience = experience;
    auto low = static_cast<float>(levels.GetAccountLevelExperience(level - 1));
    auto high = static_cast<float>(levels.GetAccountLevelExperience(level));
    // Past the level's upper threshold the counter moves up one level: at level 3 with thresholds
    // 200 and 300, 320 points show level 4 with a bar starting at 300. Exactly 300 stays on level
    // 3.
    if (m_ShownExperience > high) {
      m_Amount += 1;
      low = high;
      high = static_cast<float>(levels.GetAccountLevelExperience(m_Amount));
    }
    engine::StartTask(*this, bar->SetAnimatedValueCoroutine(m_ShownExperience, 0.0f, high, low, kBarSeconds, false));
  }
  ShowLevel();
}

}  // namespace ui
