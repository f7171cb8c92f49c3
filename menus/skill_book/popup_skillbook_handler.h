// `PopupSkillbookHandler`: the skill book of one hero, a panel of the hero
// details: every skill card the hero can use in a sorted, filtered grid
// under the row of the hero's loadout slots. Cards are dragged (or, on
// phones, tapped into equipping mode and then onto a slot) into the
// loadout; the edited loadout goes into the player's pending selection
// when the book closes or a card's details open. In event mode the skills
// and the loadout are the tournament player's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/defs/skill_instance.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "menus/hero_details/hero_details_tile_services.h"
#include "menus/skill_book/rune_slot_handler.h"
#include "menus/skill_book/skillbook_slot.h"
#include "model/player/hero_id.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class HeroDef;

namespace engine {
class Label;
class Object;
class RectNode;
class ScrollView;
}  // namespace engine

namespace Model {
class TournamentPlayer;
}

namespace menus {

class HeroDetailsLinks;
class HeroShellLinks;
class SkillSelectorSlot;

// What the layout sets, in one value: the book's copy (a template's
// instance) copies every one of them.
struct SkillbookRefs : ui::kit::Refs<SkillbookRefs> {
  engine::Ref<engine::Object> m_SkillbookSlotTemplate;
  engine::Ref<engine::Object> m_SkillbookContentContainer;
  engine::Ref<engine::ScrollView> m_SkillbookScrollRect;
  std::vector<engine::Ref<SkillSelectorSlot>> m_SkillSelectorSlots;
  engine::Ref<SkillSelectorSlot> m_DragSkillslot;
  engine::Ref<engine::Label> m_TextSkillsFound;
  engine::Ref<engine::Label> m_AverageCost;
  engine::Ref<engine::Label> m_TextSortButton;
  engine::Ref<engine::Object> m_NoNftSign;
  engine::Ref<engine::Object> m_BackgroundMobileButtons;
  engine::Ref<engine::Object> m_BlackScreenLeft;
  engine::Ref<engine::Object> m_BlackScreenMain;
  engine::Ref<engine::Label> m_BlackScreenEquipText;
  // The back control that closes the book.
  engine::Ref<engine::RectNode> m_CloseButton;
  // The runes the hero's skills can carry, a slot each (as many as fit),
  // in their strip, which hides for a hero whose skills carry none.
  engine::Ref<engine::Object> m_RunesStrip;
  std::vector<engine::Ref<RuneSlotHandler>> m_RuneSlots;
};

// What the skill book uses of the rest of the game, handed in by its
// registration (`RegisterSkillbook`) and on by its layout to its cards and
// rune slots.
struct PopupSkillbookServices : ui::kit::Services<PopupSkillbookServices> {
  // The menus shell's face to the hero screens: the hero details the book
  // stands in, shown again or closed as the book closes.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
  // The tournament player whose loadout the event mode edits; none without
  // one.
  ui::kit::Source<Model::TournamentPlayer> m_TournamentPlayer;
  // What the layout hands on.
  SkillbookSlotServices m_Cards;
  RuneSlotServices m_Runes;
  // The loadout's slots and the dragged card's.
  HeroDetailsTileServices m_Loadout;
};

class PopupSkillbookHandler : public engine::Component, public SkillbookRefs, public PopupSkillbookServices {
 public:
  enum class SortType { LEVEL = 0, UPGRADEABLE = 1, INSTANT = 2, NEW = 3, RARITY = 4, ABC = 5, LAST_ENUM_VALUE = 6 };
  enum class FilterType { ALL = 0, BASIC = 1, NFT = 2 };

  explicit PopupSkillbookHandler(const PopupSkillbookServices& services = {});
  PopupSkillbookHandler(const PopupSkillbookHandler& other);

  // ---- state ----
  const HeroDef* m_HeroDef = nullptr;
  std::optional<Model::HeroId> m_HeroId;
  SortType m_SortType = SortType::LAST_ENUM_VALUE;
  FilterType m_FilterType = FilterType::ALL;
  std::vector<SkillInstance> m_EquippedSkills;
  std::vector<engine::Ref<SkillbookSlot>> m_SkillbookSlots;
  engine::Ref<SkillbookSlot> m_MobileClickedSlot;
  bool m_EquippingSkill = false;

  void Setup(const std::optional<Model::HeroId>& heroId, const HeroDef& hero, bool eventMode);
  void CreateSkillbook();
  // Fills the rune slots for the hero shown.
  void ShowHeroRunes();
  void SetFilterType(int filter);
  void OnSortButtonPressed();
  void SetSortType(SortType type);
  void Sort();
  void EquipSkill(SkillSelectorSlot& target, SkillbookSlot& card);
  void SwapSkills(SkillSelectorSlot& target, SkillbookSlot& card);
  void SelectSkillInsideTheSameSkillDef(SkillbookSlot& card);
  bool SkillDefIsEquipped(const std::string& skillDefId) const;
  bool SkillInstanceIsEquipped(const std::string& instanceId) const;
  void HighlightAllSkillslots(bool on);
  void SetEquippingMode(bool on);
  void OnMobileEquipClicked(SkillbookSlot& card);
  void OnBackgroundClickedMobile();
  // A loadout slot pressed: in equipping mode it takes the remembered card.
  void OnLoadoutSlotClicked(SkillSelectorSlot& slot);
  // The details of the book's first card showing `card` (the same id);
  // false when no card shows it.
  bool OpenCardDetails(const SkillInstance& card);
  // Hides the keyword cards of every card.
  void ClearSkillBookSlotsTooltips();
  void UpdateLocalSkillConfiguration();
  // False while an inner state (equipping, open card buttons) is left first.
  bool HandleClose();
  void OnCloseClicked();
  int GetNotificationAmount() const;
  std::string GetAverageManaCostText() const;
  bool IsEventMode() const { return m_IsEventMode; }

  // The filter buttons' calls.
  void ShowAll() { SetFilterType(static_cast<int>(FilterType::ALL)); }
  void ShowBasic() { SetFilterType(static_cast<int>(FilterType::BASIC)); }
  void ShowNft() { SetFilterType(static_cast<int>(FilterType::NFT)); }

 private:
  // The hero details the book stands in; null while none.
  HeroDetailsLinks* Details() const;
  void RegisterCalls();
  void SetupSkillSelectorSlots();
  void SetupLoadoutSlot(SkillSelectorSlot& slot, const SkillInstance& card);
  void ApplyFilter();
  // The next card of an earlier build, else one made from the template
  // under the grid; null without them.
  SkillbookSlot* AddCard();
  int IndexOf(const SkillSelectorSlot& slot) const;

  bool m_IsEventMode = false;
  // The cards of the last build, set up again by the next one: a rebuild
  // makes a card only when it shows more than any build before.
  std::vector<engine::Ref<SkillbookSlot>> m_CardPool;
  std::size_t m_NextPooledCard = 0;
};

}  // namespace menus
