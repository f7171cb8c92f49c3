// `UpgradeInfoHandler`: one line of the list shown after a skill upgrade:
// the keyword's icon (or a fallback icon chosen by the keyword's tag) in
// the keyword's colour, the change as rich text, and a "new" marker for a
// keyword the skill did not have. The lines are the upgrade preview's
// entries.
#pragma once

#include <string>

#include "content/describe/upgrade_info_entry.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace ui {
class UIAnimationHandler;
}  // namespace ui

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace fight {

class UpgradeInfoHandler : public engine::Component {
 public:
  using UpgradeInfoEntry = ::UpgradeInfoEntry;

  UpgradeInfoHandler() = default;
  UpgradeInfoHandler(const UpgradeInfoHandler&) = default;

  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Label> m_UpgradeAmount;
  engine::Ref<engine::Object> m_NewText;
  engine::SpritePtr m_DamageSprite;
  engine::SpritePtr m_HealSprite;
  engine::SpritePtr m_ShiledSprite;
  // The line's entrance.
  engine::Ref<ui::UIAnimationHandler> m_AnimationHandler;

  void Setup(const UpgradeInfoEntry& entry, bool isNew);
  // The fallback icon of a keyword tag: damage, heal or shield by the words
  // it holds, ignoring case; the last word found wins.
  void SetSprite(const std::string& keywordKey);
};

}  // namespace fight
