/*
 * Fills the upgrade panel for one card and works out what upgrading it would cost. Setup stores
 * the card, its definition and the ownership, and the checks and cost queries read those fields
 * together with the current player data, so it has to run before them. SetupLocked is the other
 * way to fill the panel, for a skill shown without a card. The price and the button belong to the
 * next-level panel and are reached through two small helpers. SetUpgradeBar and UpdateUpgradeBar
 * work on a separate bar after an upgrade.
 */
#include "menus/details/upgrade_skill_handler.h"

#include <cstddef>
#include <string>

#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "core/log/game_log.h"
#include "core/text/number_text.h"
#include "core/text/replace_all.h"
#include "core/text/translation.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/spell_next_level_description_handler.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace menus {

namespace {

// The leading space separates the price from the icon when the two are joined.
constexpr const char* kSoftSprite = " <sprite name=currency_soft>";

}  // namespace

// Null when either the next-level panel or its button is absent, so callers test the result before
// using it.
engine::Button* UpgradeSkillHandler::UpgradeButton() const {
  const fight::SpellNextLevelDescriptionHandler* next = m_NextLevelDescription.Get();
  return next != nullptr ? next->m_UpgradeButton.Get() : nullptr;
}

void UpgradeSkillHandler::SetUpgradeButtonText(const std::string& text) {
  if (fight::SpellNextLevelDescriptionHandler* next = m_NextLevelDescription.Get()) next->SetUpgradeButtonText(text);
}

void UpgradeSkillHandler::SetBarColour(engine::Color32 colour) {
  if (engine::Image* bar = m_ImageProgressBar.Get()) bar->SetColor(colour.ToColor());
}

void UpgradeSkillHandler::Setup(const SkillInstance& card, bool owned) {
  // These fields must be set before CanUpgrade runs below, since it reads the stored card and
  // definition rather than the argument.
  m_SkillInstance = card;
  m_IsOwned = owned;
  m_SkillDef = card.m_SkillDef;
  const int level = card.m_Level;
  bool canUpgrade = CanUpgrade(level);
  engine::Button* button = UpgradeButton();
  if (button != nullptr) {
    button->GetObject().SetActive(owned);
    // Greyed only: a press on it still tells the player what is missing.
    if (auto* visuals = button->GetObject().Get<ui::ButtonVisuals>()) visuals->ForceNonInteractableVisuals(!canUpgrade);
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const int copies = player != nullptr && m_SkillDef != nullptr ? player->GetSkillCopies(m_SkillDef->m_Id) : 0;
  // -1 means there is no next step to fill: the level is above kLastLevelWithStep, the skill has
  // no level progression, or the definition is absent or itself answers -1.
  const int needed = level <= kLastLevelWithStep && m_SkillDef != nullptr && m_SkillDef->m_HasLevelProgression
                         ? m_SkillDef->GetCopiesForLevel(level)
                         : -1;
  ui::kit::SetShown(m_ContainerProgression, true);
  if (engine::Image* bar = m_ImageProgressBar.Get()) bar->SetEnabled(true);
  if (engine::Label* unlocking = m_TextUnlocking.Get()) unlocking->SetEnabled(false);
  const bool top = level > kLastLevelWithStep || needed == -1;
  for (const engine::Ref<engine::Object>& visual : m_ProgressBarVisuals) ui::kit::SetShown(visual, !top);
  if (top) {
    // The copies beyond the last level.
    std::string extra = "+";
    extra += GameUtils::FormatNumber("N0", copies);
    extra += ' ';
    extra += GameUtils::GetTranslation("MISC/TID_COPIES");
    ui::kit::SetText(m_TextProgressBar, extra);
    SetUpgradeButtonText("");
    if (engine::Image* bar = m_ImageProgressBar.Get()) bar->SetFillAmount(1.0f);
    // Undoes the SetActive(owned) above: with no further step the button is hidden even for an
    // owned card.
    if (button != nullptr) button->GetObject().SetActive(false);
    SetBarColour(kCopiesShortColour);
    // Cleared so that the arrow's animation and the bar effect below stay off.
    canUpgrade = false;
  } else {
    const int price = player != nullptr ? player->GetSkillUpgradeSoftCost(&card) : 0;
    SetUpgradeButtonText(std::to_string(price) + kSoftSprite);
    ui::kit::SetText(m_TextProgressBar, std::to_string(copies) + "/" + std::to_string(needed));
    if (engine::Image* bar = m_ImageProgressBar.Get()) {
      // With 15 copies of 20 the bar stands at 0.75. A step that needs 0 copies counts as full,
      // which also avoids dividing by zero.
      bar->SetFillAmount(needed > 0 ? static_cast<float>(copies) / static_cast<float>(needed) : 1.0f);
    }
    SetBarColour(copies < needed ? kCopiesShortColour : kCopiesEnoughColour);
  }
  if (engine::Image* arrow = m_UpgradeArrow.Get()) {
    // The arrow asks only for enough copies, while its animation and the bar effect need the full
    // canUpgrade. A player with the copies but too little soft currency sees a still arrow and no
    // effect.
    const bool shown = level <= kLastLevelWithStep && player != nullptr && RequiredCopiesToUpgrade(*player, level);
    arrow->GetObject().SetActive(shown);
    if (auto* animation = arrow->GetObject().Get<engine::Animator>()) animation->SetEnabled(canUpgrade);
  }
  ui::kit::SetShown(m_UpgradeableBarFX, canUpgrade);
}

void UpgradeSkillHandler::SetupLocked(const SkillDef& skill) {
  // Only ownership is reset; a card and definition from an earlier Setup stay stored.
  // MaxUpgradeLevel and CanMaxUpgrade test ownership first, so they do not answer for that earlier
  // card.
  m_IsOwned = false;
  // -1 marks a skill without loot criteria, which gets the unknown-unlock message below.
  const int eloNeeded = skill.m_HasLootCriteria ? static_cast<int>(skill.m_LootCriteria.m_ELONeeded) : -1;
  ui::kit::SetShown(m_ContainerProgression, false);
  if (engine::Image* bar = m_ImageProgressBar.Get()) bar->SetEnabled(false);
  engine::Label* unlocking = m_TextUnlocking.Get();
  if (unlocking != nullptr) unlocking->SetEnabled(true);
  const RarityDef* rarity = skill.GetRarityDef();
  const int firstPrice =
      rarity != nullptr && !rarity->m_LevelProgression.empty() ? rarity->m_LevelProgression.front().m_SoftCost : 0;
  SetUpgradeButtonText(GameUtils::FormatNumber("N0", firstPrice) + kSoftSprite);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  std::string message;
  // The order decides which reason is shown: copies already held win over missing trophies, and
  // the no-copies text is what remains, also when there is no player data.
  if (eloNeeded == -1) {
    message = GameUtils::GetTranslation("MAIN_MENU/TID_UNLOCKS_AT_UNKNOWN");
  } else if (player != nullptr && player->HasSkillCopiesOnly(skill.m_Id)) {
    message =
        std::to_string(player->GetSkillCopies(skill.m_Id)) + " " + GameUtils::GetTranslation("POPUPS/TID_EXTRA_COPIES");
  } else if (player != nullptr && player->m_MaxELO < eloNeeded) {
    // The translated text carries 100 as its placeholder. For a skill that needs 500 every "100"
    // in it becomes "500"; a translation without that number would be shown unchanged.
    message = GameUtils::ReplacedAll(GameUtils::GetTranslation("POPUPS/TID_UNLOCK_AT_TROPHIES"), "100",
                                     std::to_string(eloNeeded));
  } else {
    message = GameUtils::GetTranslation("POPUPS/TID_NO_COPIES");
  }
  if (unlocking != nullptr) unlocking->SetText(message);
  if (engine::Button* button = UpgradeButton()) {
    button->SetInteractable(false);
    button->GetObject().SetActive(false);
  }
  ui::kit::SetShown(m_UpgradeableBarFX, false);
}

bool UpgradeSkillHandler::RequiredCopiesToUpgrade(const Model::PlayerData& player, int level) const {
  if (m_SkillDef == nullptr) return false;
  // A level without a copies step cannot be reached by copies.
  const int needed = m_SkillDef->GetCopiesForLevel(level);
  return needed >= 0 && player.GetSkillCopies(m_SkillDef->m_Id) >= needed;
}

// The price is that of the stored card, and having exactly that amount is enough.
bool UpgradeSkillHandler::RequiredRunestonesToUpgrade(const Model::PlayerData& player) const {
  if (!m_SkillInstance) return false;
  return player.m_SoftCurrency >= player.GetSkillUpgradeSoftCost(&*m_SkillInstance);
}

// The level decides the copies check, but the price comes from the stored card, so pass that
// card's own level. Without a definition, rarity or player data the answer is false.
bool UpgradeSkillHandler::CanUpgrade(int level) const {
  const RarityDef* rarity = m_SkillDef != nullptr ? m_SkillDef->GetRarityDef() : nullptr;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (rarity == nullptr || player == nullptr || level >= rarity->m_MaxLevel) return false;
  return RequiredCopiesToUpgrade(*player, level) && RequiredRunestonesToUpgrade(*player);
}

// Walks up from the card's level, buying one step at a time while both currencies last. With 100
// soft currency, enough copies and steps costing 30, 50 and 40, a level 3 card reaches level 5 for
// 80, because the third step would bring the total to 120. Without a card or rarity all fields
// stay 0.
UpgradeSkillHandler::MaxUpgradeCost UpgradeSkillHandler::GetCostToMaxUpgrade() const {
  MaxUpgradeCost cost;
  const RarityDef* rarity = m_SkillDef != nullptr ? m_SkillDef->GetRarityDef() : nullptr;
  if (!m_SkillInstance || rarity == nullptr) return cost;
  const int level = m_SkillInstance->m_Level;
  cost.m_Level = level;
  if (level >= rarity->m_MaxLevel) return cost;
  const std::vector<CostPerLevel>& steps = rarity->m_LevelProgression;
  // These two cases are only logged; the index check in the loop then stops the walk at once,
  // leaving the current level at no cost.
  if (steps.empty()) {
    GameUtils::GameLog::LogError("Trying to access the level progression of a skill, but it doesn't have one", true);
  } else if (level - rarity->m_InitialLevel < 0 || level - rarity->m_InitialLevel >= static_cast<int>(steps.size())) {
    GameUtils::GameLog::LogError("Trying to access the level progression of a skill, but the level is out of bounds",
                                 true);
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return cost;
  const int soft = player->m_SoftCurrency;
  const int copies = player->GetSkillCopies(m_SkillDef->m_Id);
  for (int i = level; i < rarity->m_MaxLevel; ++i) {
    // The table starts at the rarity's initial level: with an initial level of 3, the step from
    // level 5 is at index 2.
    const int index = i - rarity->m_InitialLevel;
    // A short table ends the walk rather than being read past.
    if (index < 0 || index >= static_cast<int>(steps.size())) break;
    const CostPerLevel& step = steps[static_cast<std::size_t>(index)];
    const int totalSoft = cost.m_SoftCost + step.m_SoftCost;
    if (soft < totalSoft) break;
    const int totalCopies = cost.m_Copies + step.m_AmountCopies;
    if (copies < totalCopies) break;
    // Totals are stored only after both checks pass, so a step that can be paid in one currency
    // alone adds nothing.
    cost.m_SoftCost = totalSoft;
    cost.m_Copies = totalCopies;
    ++cost.m_Level;
  }
  return cost;
}

int UpgradeSkillHandler::MaxUpgradeLevel() const { return m_IsOwned ? GetCostToMaxUpgrade().m_Level : -1; }

bool UpgradeSkillHandler::CanMaxUpgrade() const {
  // A max upgrade must gain at least two levels: from level 3, reaching 4 is not enough but
  // reaching 5 is.
  return m_IsOwned && m_SkillInstance && GetCostToMaxUpgrade().m_Level >= m_SkillInstance->m_Level + 2;
}

int UpgradeSkillHandler::GetCopiesBetweenLevels(int from, int to) const {
  if (m_SkillDef == nullptr) return 0;
  int sum = 0;
  for (int level = from; level <= to; ++level) sum += m_SkillDef->GetCopiesForLevel(level);
  return sum;
}

void UpgradeSkillHandler::SetUpgradeBar(int from, int to) {
  // The last step paid for is the one below the level reached, hence to - 1: going from 3 to 5
  // spends the copies of levels 3 and 4.
  const float spent = static_cast<float>(GetCopiesBetweenLevels(from, to - 1));
  if (ui::ImageProgressBarHandler* bar = m_ProgressBarHandler.Get()) {
    bar->SetValue(spent, spent, ui::ImageProgressBarHandler::ProgressTextType::PROGRESS_AND_MAX, "", "%", 0.0f);
  }
}

engine::Task UpgradeSkillHandler::UpdateUpgradeBar(int initial, int final) {
  const float spent = static_cast<float>(GetCopiesBetweenLevels(initial, final - 1));
  if (ui::ImageProgressBarHandler* bar = m_ProgressBarHandler.Get()) {
    co_await bar->SetAnimatedValueCoroutine(0.0f, 0.0f, spent, 0.0f, kDrainSeconds, false);
  }
  // The bar is looked up again because it may have gone away while the coroutine was waiting.
  ui::ImageProgressBarHandler* bar = m_ProgressBarHandler.Get();
  if (bar == nullptr || m_SkillDef == nullptr) co_return;
  // Once drained, the bar starts over at zero against the copies needed from the new level, or
  // shows the max-level text when there is no further step.
  const int needed = m_SkillDef->GetCopiesForLevel(final);
  if (needed == -1) {
    bar->SetFinishedProgression(GameUtils::GetTranslation("INFO/TID_MAX_LEVEL"));
  } else {
    bar->SetValue(0.0f, static_cast<float>(needed), ui::ImageProgressBarHandler::ProgressTextType::PROGRESS_AND_MAX, "",
                  "%", 0.0f);
  }
}

void UpgradeSkillHandler::ShowTutorialMessage(bool show) {
  ui::kit::SetShown(m_PanelDescription, !show);
  ui::kit::SetShown(m_ContainerHand, !show);
  // The text is written only when showing, before its container appears; hiding leaves it in
  // place.
  if (show) ui::kit::SetText(m_TextTutorial, GameUtils::GetTranslation("TUTORIALS/TID_TM1_MENU_UPGRADE"));
  ui::kit::SetShown(m_ContainerTutorial, show);
}

}  // namespace menus
