/*
 * Stands in for the skill and power cards by writing down what it is asked to do. SetAndPrompt and
 * Setup append a line to `calls`, while the last level and gap stay in fields for a test to read.
 * FillCardTooltipTemplates builds the object trees that carry these components and stores their
 * addresses in the engine's tooltip templates, so it has to run before anything reads those.
 */
#include "ui/testing/card_stand_ins.h"

#include "content/defs/power_def.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "sim/combat/skill.h"

namespace ui_testing {

void StandInSkillCard::SetAndPrompt(const Raid::Skill& skill, const ui::SkillDescription& /*description*/,
                                    const Raid::CharacterStats& /*baseStats*/,
                                    const Raid::CharacterStats& /*skillStats*/, int manaCost, bool /*tooltip*/,
                                    bool /*blockCard*/, bool /*playableHighlight*/, bool /*last*/) {
  // A skill without an id still logs its cost: with cost 3 the entry is "SetAndPrompt", two
  // spaces, then "3".
  calls.push_back("SetAndPrompt " + skill.m_SkillDefId.value_or("") + " " + std::to_string(manaCost));
}

void StandInPowerCard::Setup(const PowerDef& power, bool /*flag*/, int level) {
  lastLevel = level;
  calls.push_back("Setup " + power.m_Id);
}

void StandInPowerCard::Move(const engine::RectNode* target, float gap, float /*margin*/, bool /*cameraSpace*/) {
  // Stored ahead of the null check, so the gap is recorded even when the card stays where it is.
  lastGap = gap;
  if (target == nullptr) return;
  engine::Vec3 at = target->GetObject().GetTransform().Position();
  // A target at y 500 with gap 20 puts the card at y 480.
  at.y -= gap;
  GetObject().GetTransform().SetPosition(at);
}

void FillCardTooltipTemplates(engine::Engine& engine, int effects) {
  ui::CardTooltipTemplates& templates = ui::CardTooltipTemplatesOf(engine);
  for (const bool mobile : {false, true}) {
    engine::Object& card = engine.CreateTemplate(mobile ? "SkillCardMobile" : "SkillCard");
    card.Add<engine::RectNode>().SetSizeDelta({300, 400});
    auto& handler = card.Add<StandInSkillCard>();
    handler.group = &card.Add<engine::UiGroup>();
    engine::Object& column = engine.CreateObject("Column", &card);
    handler.controlPivot = &column.Add<engine::RectNode>();
    engine::Object& list = engine.CreateObject("List", &column);
    list.Add<engine::RectNode>();
    for (int i = 0; i < effects; ++i) engine.CreateObject("Effect" + std::to_string(i), &list);
    (mobile ? templates.cardMobile : templates.card) = &card;
  }
  engine::Object& power = engine.CreateTemplate("PowerCard");
  power.Add<engine::RectNode>().SetSizeDelta({300, 400});
  auto& powerCard = power.Add<StandInPowerCard>();
  powerCard.group = &power.Add<engine::UiGroup>();
  templates.powerCard = &power;
}

}  // namespace ui_testing
