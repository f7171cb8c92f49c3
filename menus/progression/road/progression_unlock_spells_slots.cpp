/*
 * Fills one hero's row with a portrait and a card per skill, then stretches the row to fit. Setup
 * creates the cards under the grid first, because the height is computed from the number of
 * children the grid holds at that moment. Anything that later adds or removes cards has to call
 * AdjustHeight again.
 */
#include "menus/progression/road/progression_unlock_spells_slots.h"

#include <cmath>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/progression/picture.h"
#include "menus/progression/road/initial_skill_card.h"

namespace menus {

// Entries of `skills` are dereferenced unchecked, so none may be null. Without a grid or card
// template no cards are made, but the height is still adjusted.
void ProgressionUnlockSpellsSlots::Setup(const HeroDef& hero, const std::vector<const SkillDef*>& skills) {
  const HeroVariantDef* skin = hero.m_DefaultVariant.Get();
  ShowPicture(m_HeroImage.Get(), skin != nullptr ? skin->m_Cosmetics.m_ImageRound : std::string());
  m_SkillVisuals.clear();
  engine::GridLayout* grid = m_SpellContainer.Get();
  const engine::Object* prefab = m_SpellPrefab.Get();
  if (grid != nullptr && prefab != nullptr) {
    for (const SkillDef* skill : skills) {
      engine::Object& card = GetEngine().Instantiate(*prefab, &grid->GetObject());
      card.SetName(skill->m_Id);
      card.SetActive(true);
      fight::SkillVisualsHandler* face = card.GetInChildren<fight::SkillVisualsHandler>(true);
      // A card without a face stays in the grid, undrawn and untracked, and still counts towards
      // the height.
      if (face == nullptr) continue;
      ShowInitialSkillCard(*face, *skill, {.square = true, .trail = true});
      face->m_ClickToOpenDetails = true;
      m_SkillVisuals.emplace_back(face);
    }
  }
  AdjustHeight();
}

void ProgressionUnlockSpellsSlots::AdjustHeight() {
  // Only the height changes; the width is written back as it was.
  if (auto* rect = GetObject().Get<engine::RectNode>()) rect->SetSizeDelta({rect->SizeDelta().x, GetSpellsHeight()});
}

// Rounds up to whole rows and counts spacing once per row, the last included. Seven cards make 2
// rows; with cells 100 high, spacing 10 and padding 8 above and below, the result is 110 * 2 + 16
// = 236. An empty grid gives the padding alone. kColumns must match the columns the grid really
// lays out.
float ProgressionUnlockSpellsSlots::GetSpellsHeight() const {
  const engine::GridLayout* grid = m_SpellContainer.Get();
  if (grid == nullptr) return 0.0f;
  // Both counts are cast to float first, since integer division would drop a partly filled row
  // before the rounding.
  const float rows = std::ceil(static_cast<float>(grid->GetObject().ChildCount()) / static_cast<float>(kColumns));
  return (grid->CellSize().y + grid->Spacing().y) * rows + static_cast<float>(grid->Padding().top) +
         static_cast<float>(grid->Padding().bottom);
}

}  // namespace menus
