// `PerkEntryHandler`: one row of the perks panel's list: a perk slot widget
// with the perk's name and description, and while the hero has not
// unlocked the perk, its unlock condition with a progress bar. It is also
// the level-up panel's perk row and the body of read-only perk cards (the
// fight's raid shop reaches it as the fight's perk entry view).
#pragma once

#include <array>
#include <string_view>

#include "content/defs/hero_variant_def.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "fight/cards/perk_views.h"
#include "ui/kit/refs.h"

class PerkDef;

namespace engine {
class Image;
class Label;
class Object;
class ScrollView;
}  // namespace engine

namespace fight {
class PerkSlotHandler;
}  // namespace fight

namespace menus {

class PerkDragController;

// The handles of `PerkEntryHandler` its layout binds, in one value the
// compiler copies.
struct PerkEntryRefs : ui::kit::Refs<PerkEntryRefs> {
  engine::Ref<fight::PerkSlotHandler> m_PerkSlot;
  engine::Ref<PerkDragController> m_PerkDragController;
  engine::Ref<engine::Object> m_ContainerUnlockedPerk;
  engine::Ref<engine::Label> m_PerkName;
  engine::Ref<engine::Label> m_PerkDescription;
  engine::Ref<engine::Object> m_ContainerLockedPerk;
  engine::Ref<engine::Object> m_ContainerProgressBar;
  engine::Ref<engine::Label> m_PerkNameQuest;
  engine::Ref<engine::Label> m_TextQuestDescription;
  engine::Ref<engine::Label> m_TextQuestProgress;
  engine::Ref<engine::Image> m_ImageQuestProgress;
  engine::Ref<engine::Object> m_EquippedImage;

  // Only an entry the player may drag has one.
  static constexpr std::array kOptional{std::string_view("m_PerkDragController")};
};

class PerkEntryHandler : public engine::Component, public fight::PerkEntryView, public PerkEntryRefs {
 public:
  using UnlockInfo = HeroVariantDef::HeroPerkUnlockInfo;

  // ---- set by the layout ----

  // A list entry for `record`: the unlocked look, or the locked one with
  // its condition and progress (no bar for a starter perk). Its drag
  // controller scrolls `scroll` and moves `dragCopy` (either may be none).
  void Setup(const UnlockInfo& record, engine::ScrollView* scroll = nullptr, PerkEntryHandler* dragCopy = nullptr);
  // A read-only card body: the perk in the neutral frame and its texts;
  // the holders and the equipped mark keep their state.
  void SetupRaidShop(const PerkDef& perk) override;
  void ChangeTextsColor(engine::Color name, engine::Color description) override;
  void ShowPerkTexts(const PerkDef& perk);
  void ShowLockedProgress(const UnlockInfo& record);
};

}  // namespace menus
