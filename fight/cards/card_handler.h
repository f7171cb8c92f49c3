// `CardHandler`: the large, readable skill card: the face (visuals and
// gameplay values) with the level banner and number, the mana cost coloured
// against the skill's own cost, the whole description in `m_Description`,
// the playable glow, and a column of keyword effect cards beside it, one per
// distinct keyword to explain, in the order the description names them. It
// is the skill tooltip's card (through ui::CardHandlerView) and the battle
// pass screen's preview. Effect cards are pooled: one is made only when a
// skill needs more than the pool holds, and it stays for later skills.
#pragma once

#include <string>
#include <vector>

#include "engine/core/tracked.h"
#include "fight/cards/skill_visuals_handler.h"
#include "ui/kit/refs.h"
#include "ui/tooltips/card_views.h"

namespace engine {
class RectNode;
class UiGroup;
}  // namespace engine

namespace fight {

class EffectCardHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct CardRefs : ui::kit::Refs<CardRefs> {
  // Template of one effect card; its height is one row of the column.
  engine::Ref<engine::Object> m_EffectCardPrefab;
  engine::Ref<engine::Image> m_LevelBanner;
  engine::Ref<engine::Label> m_Description;
  engine::Ref<engine::Label> m_Level;
  // The keyword column as a whole; may be absent.
  engine::Ref<engine::RectNode> m_ControlPivot;
  // Where new effect cards are made.
  engine::Ref<engine::RectNode> m_EffectCardsParent;
  // The card's opacity; only the tooltip owner changes it.
  engine::Ref<engine::UiGroup> m_CanvasGroup;
  engine::Ref<engine::Object> m_PlayableGlow;
};

class CardHandler : public SkillVisualsHandler, public ui::CardHandlerView, public CardRefs {
 public:
  // The large card is a face: `face` are its services.
  explicit CardHandler(const SkillVisualsServices& face = {}) : SkillVisualsHandler(face) {}
  CardHandler(const CardHandler&) = default;

  // While set, the keyword column stays hidden even with keywords shown.
  bool m_HideTooltips = true;
  // The pool, in column order; it only grows. It hides the face's own
  // list of effect cards, so it stays out of the handles struct.
  std::vector<engine::Ref<EffectCardHandler>> m_EffectCards;

  // The two flags after the cost are not read; `skipTrail` is handed to
  // the face.
  void SetAndPrompt(const Raid::Skill& skill, const ui::SkillDescription& description,
                    const Raid::CharacterStats& baseStats, const Raid::CharacterStats& statChanges, int manaCost,
                    bool tooltip, bool blockCard, bool playable, bool skipTrail) override;
  // Empties the card before it is hidden.
  void ResetTool() override;
  using SkillVisualsHandler::CustomSet;
  // The large card's own pseudo-card: name and description as they are,
  // the frame of the element's cosmetic level; mana -1 hides the gem.
  void CustomSet(const std::string& name, const std::string& description, const engine::SpritePtr& picture,
                 Raid::Element element, int cosmeticLevel, int manaCost, bool instant, bool unused = false);
  // Hides the name and the description.
  void DontShowText();
  // Has no effect on this card.
  void SetBlocked(bool blocked);

  engine::RectNode* GetControlPivot() const override;
  void SetHideTooltips(bool hide) override { m_HideTooltips = hide; }
  engine::UiGroup* GetCanvasGroup() const override;
  float GetEffectCardHeight() const override;

 private:
  void Prompt(const Raid::Skill& skill, const ui::SkillDescription& description, const Raid::CharacterStats& baseStats,
              const Raid::CharacterStats& statChanges, int manaCost, bool playable, bool skipTrail);
  void LayOutKeywordPrompts(const Raid::Skill& skill, const ui::SkillDescription& description);
  void HideEffectCards();

  // The shown skill, refilled in place for each skill.
  Raid::SkillPtr shown_;
};

}  // namespace fight
