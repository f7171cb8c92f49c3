// Test stand-ins for the cards the card tooltips show (the card classes
// implement these views in a higher layer), and the templates the fight's
// set-up names, built from them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "ui/tooltips/card_views.h"

namespace engine {
class Engine;
}

namespace ui_testing {

class StandInSkillCard : public engine::Component, public ui::CardHandlerView {
 public:
  engine::Ref<engine::RectNode> controlPivot;
  engine::Ref<engine::UiGroup> group;
  float effectHeight = 100.0f;
  bool hideTooltips = true;
  std::vector<std::string> calls;

  void SetAndPrompt(const Raid::Skill& skill, const ui::SkillDescription& description,
                    const Raid::CharacterStats& baseStats, const Raid::CharacterStats& skillStats, int manaCost,
                    bool tooltip, bool blockCard, bool playableHighlight, bool last) override;
  void ResetTool() override { calls.emplace_back("ResetTool"); }
  engine::RectNode* GetControlPivot() const override { return controlPivot.Get(); }
  void SetHideTooltips(bool hide) override { hideTooltips = hide; }
  engine::UiGroup* GetCanvasGroup() const override { return group.Get(); }
  float GetEffectCardHeight() const override { return effectHeight; }
};

class StandInPowerCard : public engine::Component, public ui::PowerCardHandlerView {
 public:
  engine::Ref<engine::UiGroup> group;
  std::vector<std::string> calls;
  float lastGap = -1.0f;
  int lastLevel = 0;

  void Setup(const PowerDef& power, bool flag, int level) override;
  void Move(const engine::RectNode* target, float gap, float margin, bool cameraSpace) override;
  void ResetTool() override { calls.emplace_back("ResetTool"); }
  engine::UiGroup* GetCanvasGroup() const override { return group.Get(); }
};

class StandInSkillHandler : public engine::Component, public ui::SkillHandlerView {
 public:
  float cardOffsetY = 0.0f;
  float GetCardOffsetY() const override { return cardOffsetY; }
};

// A 300 × 400 skill card with an effect column of `effects` cards, and a
// power card, as templates named in the engine's card tooltip templates.
void FillCardTooltipTemplates(engine::Engine& engine, int effects = 2);

}  // namespace ui_testing
