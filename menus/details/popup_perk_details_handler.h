// `PopupPerkDetailsHandler`: the PERK_DETAILS popup: one perk of a hero with
// its name, rarity, slot picture and description, then the keywords of the
// power an item perk grants, or the card a rune perk changes, drawn with
// the perk's rune; and how far the player is from unlocking it.
#pragma once

#include <vector>

#include "content/defs/hero_variant_def.h"
#include "engine/core/tracked.h"
#include "menus/details/rarity_header.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

class PerkDef;
namespace fight {
class KeywordButtonHandler;
}  // namespace fight
class SkillInstance;
namespace fight {
class SkillVisualsHandler;
}  // namespace fight

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace fight {
class GameplayHUDManager;
class PerkSlotHandler;
class TabSummaryHandler;
}  // namespace fight

namespace menus {

// What the layout sets, in one value: the handler's copy (a template's
// instance) copies every one of them.
struct PerkDetailsRefs : ui::kit::Refs<PerkDetailsRefs> {
  RarityHeader m_Header;
  engine::Ref<fight::PerkSlotHandler> m_PerkSlot;
  engine::Ref<engine::Label> m_PerkDescription;
  engine::Ref<engine::Object> m_ContainerKeywordButtons;
  std::vector<engine::Ref<fight::KeywordButtonHandler>> m_KeywordButtons;
  engine::Ref<engine::Object> m_ContainerSpellCard;
  engine::Ref<fight::SkillVisualsHandler> m_SkillVisualsHandler;
  engine::Ref<engine::Label> m_TextUnlockDescription;
  engine::Ref<engine::Object> m_ContainerProgressBar;
  engine::Ref<engine::Label> m_TextUnlockProgress;
  engine::Ref<engine::Image> m_ImageProgressBar;
};

// What the perk details use of the rest of the game, handed in by their
// registration (`RegisterSkillbook`).
struct PopupPerkDetailsServices : ui::kit::Services<PopupPerkDetailsServices> {
  // In a fight: the heroes' overviews the details close, and the summary
  // tab they lift back above the popups as they close; none outside one.
  ui::kit::Source<fight::GameplayHUDManager> m_Huds;
  ui::kit::Source<fight::TabSummaryHandler> m_SummaryTab;
};

class PopupPerkDetailsHandler : public ui::PopupHandler,
                                public ui::PerkDetailsSetup,
                                public PerkDetailsRefs,
                                public PopupPerkDetailsServices {
 public:
  using UnlockInfo = HeroVariantDef::HeroPerkUnlockInfo;
  static constexpr float kKeywordScale = 1.25f;

  explicit PopupPerkDetailsHandler(const PopupPerkDetailsServices& services = {});

  // `perkUnlock`: the hero variant's unlock record of the perk, or null.
  void Setup(const PerkDef& perk, const void* perkUnlock, Raid::RarityType rarity) override;
  bool ClosePopup(bool byManager, bool runDefault) override;
  ui::PopupTexts ShownTexts() const override;

  // The card a rune perk shows: the player's own, else one at the first
  // level (an ultimate at its hero's level), always with the perk's rune.
  static SkillInstance RuneCard(const PerkDef& perk);

 private:
  void SetupItem(const PerkDef& perk);
  void SetupRune(const PerkDef& perk);
  void SetupUnlock(const UnlockInfo* unlock);

  const PerkDef* m_Perk = nullptr;
};

}  // namespace menus
