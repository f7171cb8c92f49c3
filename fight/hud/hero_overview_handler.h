// `HeroOverviewHandler`: the panel a character's HUD opens over the board:
// the character's name (hero and variant, or the enemy's), element, level,
// collectible number, ultimate card, items, perk slots, four stats and its
// status icons, placed beside the HUD and kept on screen; for a hero in a
// raid against the environment a button opens the list of all its perks.
// The panel only shows: it changes nothing in the match.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/hud/status_effect_handler.h"
#include "fight/hud/tab_item_handler.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace Raid {
class Character;
}

namespace fight {

class SkillVisualsHandler;
class StatHandler;
class TabItemHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct HeroOverviewRefs : ui::kit::Refs<HeroOverviewRefs> {
  engine::Ref<engine::Label> m_HeroName;
  std::vector<engine::Ref<TabItemHandler>> m_ItemSlots;
  engine::Ref<engine::Image> m_ElementImage;
  engine::Ref<engine::Object> m_ContainerStatusEffects;
  // Made on demand from the template, kept and reused.
  std::vector<engine::Ref<StatusEffectHandler>> m_DisplayedStatusEffects;
  engine::Ref<engine::RectNode> m_MainContainer;
  engine::Ref<engine::Image> m_Gradient;
  // Attack, healing, critical chance, critical damage.
  std::vector<engine::Ref<StatHandler>> m_StatHandlers;
  // Holders of the perk slot widgets, slot i showing perk slot i.
  std::vector<engine::Ref<engine::Object>> m_PerkSlots;
  engine::Ref<engine::Label> m_TextLevel;
  engine::Ref<engine::Label> m_TextCollectibleId;
  engine::Ref<engine::Object> m_ContainerMinted;
  engine::Ref<SkillVisualsHandler> m_UltimateCard;
  engine::Ref<engine::Object> m_ButtonAllPerks;
  // A template: one status icon.
  engine::Ref<engine::Object> m_StatusEffectPrefab;

  // Made on demand from the template.
  static constexpr std::array kOptional{std::string_view("m_DisplayedStatusEffects")};
};

class FightControllerLinks;
class HudScreenLinks;
class PredictionLinks;
class TutorialRulesLinks;

// What the overview uses of the fight, handed in by its layout's caller.
struct HeroOverviewServices : ui::kit::Services<HeroOverviewServices> {
  // The fight controller while a fight runs: the match shown, and the
  // screen that opens the list of all perks.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The fight screen: the list of all perks it opens.
  Slot<HudScreenLinks>* m_HudScreen = nullptr;
  // Handed to each item slot.
  TabItemServices m_Item;
};

class HeroOverviewHandler : public engine::Component, public HeroOverviewRefs, public HeroOverviewServices {
 public:
  static constexpr const char* kChannel = "fight.hud";

  // Registers "Close" (the close control) and "ShowAllRaidPerks".
  explicit HeroOverviewHandler(const HeroOverviewServices& services = {});
  HeroOverviewHandler(const HeroOverviewHandler&) = default;

  // The character of the last set-up, kept after the panel is hidden.
  std::shared_ptr<const Raid::Character> m_ShownCharacter;

  // With `playSound`, the open or the close sound first.
  void ShowOverview(bool show, bool playSound);
  void OnShowOverViewClicked(bool show) { ShowOverview(show, true); }
  void Close() { OnShowOverViewClicked(false); }
  // Fills the panel for `character`, next to `anchor` (none: where it is);
  // an enemy's panel hangs below the anchor, a player's stands above it.
  // The prediction board's copy is accepted and not read.
  void Setup(const std::shared_ptr<const Raid::Character>& character, const Raid::Character* predicted,
             const engine::Object* anchor, bool enemySide);
  // Taken for the shown character, or any before the first set-up; also
  // while the panel is hidden.
  void UpdateStatusEffects(const std::vector<StatusEffectHandler::StatusDisplayData>& records,
                           const std::string& characterId);
  // "#N" of the hero's numbered skin in the match's line-up; none without.
  std::optional<std::string> GetCollectibleId(const Raid::Character& character) const;
  // Opens the all-perks panel for the shown character and closes this one.
  void ShowAllRaidPerks();
  // The number of icons shown.
  std::size_t ShownStatusIcons() const;

 private:
  void ClampToScreen(engine::RectNode& panel);
  void SetupHero(const Raid::Character& character);
  void SetupOther(const Raid::Character& character);
  void SetupItems(const Raid::Character& character);
  void SetupPerkSlots(const Raid::Character& character);
  void SetupStats(const Raid::Character& character);
};

}  // namespace fight
