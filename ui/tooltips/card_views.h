// What the card tooltips use of the cards, which live in a higher layer:
// small views that the card classes implement as components of the card
// templates and of the hand's skill cards. The fight's set-up also names the
// card templates the tooltip manager copies when its own fields are unset.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/describe/keyword_descriptions.h"
#include "engine/core/tracked.h"

class PowerDef;

namespace Raid {
class CharacterStats;
class Skill;
}  // namespace Raid

namespace engine {
class Engine;
class Object;
class RectNode;
class UiGroup;
}  // namespace engine

namespace ui {

// A skill's description text id with its keywords, as a skill source holds it.
using SkillDescription = std::pair<std::string, std::vector<std::pair<std::string, KeywordConfigurationClass>>>;

// The large skill card.
class CardHandlerView {
 public:
  virtual ~CardHandlerView() = default;

  virtual void SetAndPrompt(const Raid::Skill& skill, const SkillDescription& description,
                            const Raid::CharacterStats& baseStats, const Raid::CharacterStats& skillStats, int manaCost,
                            bool tooltip, bool blockCard, bool playableHighlight, bool last) = 0;
  virtual void ResetTool() = 0;
  // The column of keyword effect cards; they are children of its first child.
  virtual engine::RectNode* GetControlPivot() const = 0;
  virtual void SetHideTooltips(bool hide) = 0;
  virtual engine::UiGroup* GetCanvasGroup() const = 0;
  // The height of one keyword effect card.
  virtual float GetEffectCardHeight() const = 0;
};

// The power card.
class PowerCardHandlerView {
 public:
  virtual ~PowerCardHandlerView() = default;

  virtual void Setup(const PowerDef& power, bool flag, int level) = 0;
  // Puts the card the gap below the target's screen point, kept inside the
  // screen with the margin; nothing without a target.
  virtual void Move(const engine::RectNode* target, float gap, float margin, bool cameraSpace) = 0;
  virtual void ResetTool() = 0;
  virtual engine::UiGroup* GetCanvasGroup() const = 0;
};

// A skill card of the fight hand.
class SkillHandlerView {
 public:
  virtual ~SkillHandlerView() = default;

  // The card's current hover lift, reference pixels.
  virtual float GetCardOffsetY() const = 0;
};

struct CardTooltipTemplates {
  engine::Ref<engine::Object> card;
  engine::Ref<engine::Object> cardMobile;
  engine::Ref<engine::Object> powerCard;
};

CardTooltipTemplates& CardTooltipTemplatesOf(engine::Engine& engine);

}  // namespace ui
