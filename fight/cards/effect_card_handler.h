// `EffectCardHandler`: the small panel that explains one keyword of a card's
// description: the icon and translated name of the status effect the
// keyword stands for (the last status effect that carries its identifier),
// else the keyword's own name without icon, and always the keyword's
// explanation. Its holder shows the card and calls `SetUp`; the card keeps
// nothing between calls.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"

class KeywordConfigurationClass;

namespace Raid {
class Skill;
}

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace fight {

class EffectCardHandler : public engine::Component {
 public:
  EffectCardHandler() = default;
  EffectCardHandler(const EffectCardHandler&) = default;

  engine::Ref<engine::Image> m_EffectIcon;
  engine::Ref<engine::Label> m_EffectTitle;
  engine::Ref<engine::Label> m_EffectDescription;

  // The keyword's tag text and the skill that holds it are not read.
  void SetUp(const std::string& tag, const KeywordConfigurationClass& keyword, const Raid::Skill* skill);

  // The name (the keyword's own name when none is given) in bold, then
  // italics, then the keyword's palette colour, each around the last.
  static std::string ApplyKeywordStyle(const KeywordConfigurationClass& keyword,
                                       const std::optional<std::string>& name);
};

}  // namespace fight
