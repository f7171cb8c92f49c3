/*
 * Runs the skill book of one hero: a grid of skill cards that can be sorted and filtered, next to
 * the loadout slots the cards are equipped into. Setup stores the hero and mode, then
 * CreateSkillbook loads the loadout into m_EquippedSkills, fills the slots and cards, and ends in
 * SetSortType, which leads through Sort to ApplyFilter. Equipping and swapping change
 * m_EquippedSkills together with the slots on screen, so the two have to be kept in step.
 * HandleClose hands the edited loadout to the player or, in event mode, to the tournament entry.
 */
#include "menus/skill_book/popup_skillbook_handler.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/scene/scene_helpers.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/merge_sort.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/text/culture.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/hero_details/skill_selector_slot.h"
#include "menus/links/hero_details_links.h"
#include "menus/links/hero_shell_links.h"
#include "menus/skill_book/rune_slot_handler.h"
#include "menus/skill_book/skillbook_runes.h"
#include "menus/skill_book/skillbook_slot.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "sim/values/culture_compare.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

using SortKind = PopupSkillbookHandler::SortType;
using FilterKind = PopupSkillbookHandler::FilterType;

// Identifies a skill by its definition, so two copies of one skill give the same id; GetId tells
// the copies apart. A card without a definition gives an empty id.
std::string DefinitionId(const SkillInstance& card) {
  return card.m_SkillDef != nullptr ? card.m_SkillDef->m_Id : std::string();
}

// Equal names answer true, so this and the comparisons built on it mean "may stay in front", not
// "strictly less". That suits the merge sort used below but breaks the strict ordering std::sort
// requires.
bool GoesFirstByName(const SkillbookSlot& a, const SkillbookSlot& b) {
  // The conditional yields a temporary string, a copy of the name, which the const reference keeps
  // alive to the end of the function.
  const std::string& left = a.m_SkillDef != nullptr ? a.m_SkillDef->Name : std::string();
  const std::string& right = b.m_SkillDef != nullptr ? b.m_SkillDef->Name : std::string();
  return Raid::CultureCompare(left, right) <= 0;
}

// Higher rarity values come first and names settle ties. A card without a definition counts as
// rarity 0.
bool GoesFirstByRarity(const SkillbookSlot& a, const SkillbookSlot& b) {
  const int left = a.m_SkillDef != nullptr ? static_cast<int>(a.m_SkillDef->m_Rarity) : 0;
  const int right = b.m_SkillDef != nullptr ? static_cast<int>(b.m_SkillDef->m_Rarity) : 0;
  if (left != right) return left > right;
  return GoesFirstByName(a, b);
}

// Unlocked cards come first, then higher levels, then rarity, then name. An unlocked level 2 card
// therefore precedes a locked card of any level.
bool GoesFirstByLevel(const SkillbookSlot& a, const SkillbookSlot& b) {
  if (a.m_Unlocked != b.m_Unlocked) return a.m_Unlocked;
  if (a.m_Level != b.m_Level) return a.m_Level > b.m_Level;
  return GoesFirstByRarity(a, b);
}

// Each mode puts its own criterion in front of a shared chain of tie-breakers, so cards that agree
// on it still get a definite order. RARITY and ABC don't look at m_Unlocked, so locked and
// unlocked cards mix there.
bool GoesFirst(SortKind sort, const SkillbookSlot& a, const SkillbookSlot& b) {
  switch (sort) {
    case SortKind::LEVEL:
      return GoesFirstByLevel(a, b);
    case SortKind::UPGRADEABLE:
      if (a.m_Unlocked != b.m_Unlocked) return a.m_Unlocked;
      if (a.m_Upgradeable != b.m_Upgradeable) return a.m_Upgradeable;
      return GoesFirstByLevel(a, b);
    case SortKind::INSTANT: {
      if (a.m_Unlocked != b.m_Unlocked) return a.m_Unlocked;
      const bool left = a.m_SkillDef != nullptr && a.m_SkillDef->m_Instant;
      const bool right = b.m_SkillDef != nullptr && b.m_SkillDef->m_Instant;
      if (left != right) return left;
      // Goes straight to rarity: with this sort, level plays no part among cards that agree on
      // being instant.
      return GoesFirstByRarity(a, b);
    }
    case SortKind::NEW:
      if (a.m_Unlocked != b.m_Unlocked) return a.m_Unlocked;
      if (a.m_IsNew != b.m_IsNew) return a.m_IsNew;
      return GoesFirstByLevel(a, b);
    case SortKind::RARITY:
      return GoesFirstByRarity(a, b);
    case SortKind::ABC:
    case SortKind::LAST_ENUM_VALUE:
      return GoesFirstByName(a, b);
  }
  return true;
}

const char* SortCaption(SortKind sort) {
  switch (sort) {
    case SortKind::LEVEL:
      return "MAIN_MENU/TID_TEXT_SORT_LEVEL";
    case SortKind::UPGRADEABLE:
      return "POPUPS/TID_UPGRADABLE";
    case SortKind::INSTANT:
      return "MISC/TID_INSTANT";
    case SortKind::NEW:
      return "MISC/TID_NEW";
    case SortKind::RARITY:
      return "MAIN_MENU/TID_TEXT_SORT_RARITY";
    case SortKind::ABC:
      return "MAIN_MENU/TID_TEXT_SORT_ABC";
    case SortKind::LAST_ENUM_VALUE:
      break;
  }
  // Null tells SetSortType to leave the button's caption as it is.
  return nullptr;
}

}  // namespace

PopupSkillbookHandler::PopupSkillbookHandler(const PopupSkillbookServices& services)
    : PopupSkillbookServices(services) {
  RegisterCalls();
}

// The hero shown, the cards built and the loadout being edited belong to
// each instance.
PopupSkillbookHandler::PopupSkillbookHandler(const PopupSkillbookHandler& other)
    : engine::Component(other), SkillbookRefs(other), PopupSkillbookServices(other) {}

// Null while no hero shell is seated, so callers check the result before using it.
HeroDetailsLinks* PopupSkillbookHandler::Details() const {
  const HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  return shell != nullptr ? shell->HeroDetails() : nullptr;
}

// The strings are the names the handlers are reached by; renaming a method leaves its string
// unchanged, and the two have to be kept matched by hand.
void PopupSkillbookHandler::RegisterCalls() {
  RegisterCall("OnSortButtonPressed", &PopupSkillbookHandler::OnSortButtonPressed);
  RegisterCall("ShowAll", &PopupSkillbookHandler::ShowAll);
  RegisterCall("ShowBasic", &PopupSkillbookHandler::ShowBasic);
  RegisterCall("ShowNft", &PopupSkillbookHandler::ShowNft);
  RegisterCall("OnBackgroundClickedMobile", &PopupSkillbookHandler::OnBackgroundClickedMobile);
  RegisterCall("OnCloseClicked", &PopupSkillbookHandler::OnCloseClicked);
}

// Only the address of `hero` is kept, so the definition must outlive its use here. An empty heroId
// means there is no particular hero copy: outside event mode the loadout then comes from the
// definition, and closing stores nothing. All fields are set before CreateSkillbook because the
// build reads them.
void PopupSkillbookHandler::Setup(const std::optional<Model::HeroId>& heroId, const HeroDef& hero, bool eventMode) {
  m_IsEventMode = eventMode;
  if (engine::Label* found = m_TextSkillsFound.Get()) found->SetEnabled(!eventMode);
  m_HeroDef = &hero;
  m_HeroId = heroId;
  // Every opening starts sorted by level with no filter.
  m_SortType = SortKind::LAST_ENUM_VALUE;
  m_FilterType = FilterKind::ALL;
  m_EquippingSkill = false;
  m_MobileClickedSlot = nullptr;
  CreateSkillbook();
  ShowHeroRunes();
}

// Pairs runes with slots by position: with three slots and two runes, slots 0 and 1 are filled and
// slot 2 hides. Runes beyond the last slot are not shown, and the whole strip hides when the hero
// has none.
void PopupSkillbookHandler::ShowHeroRunes() {
  const std::vector<HeroRune> runes = m_HeroDef != nullptr ? HeroRunes(*m_HeroDef) : std::vector<HeroRune>{};
  for (std::size_t i = 0; i < m_RuneSlots.size(); ++i) {
    RuneSlotHandler* slot = m_RuneSlots[i].Get();
    if (slot == nullptr) continue;
    slot->GetObject().SetActive(i < runes.size());
    if (i < runes.size()) slot->Setup(*runes[i].skill, *runes[i].rune, runes[i].chance);
  }
  ui::kit::SetShown(m_RunesStrip, !runes.empty());
}

// Hands out the next live pooled card, passing over entries whose object is gone, and instantiates
// the template into the grid once the pool is used up. The card is switched on and listed in
// m_SkillbookSlots at once, so call this only when a card will really be set up. Null means no new
// card could be made.
SkillbookSlot* PopupSkillbookHandler::AddCard() {
  SkillbookSlot* slot = nullptr;
  while (slot == nullptr && m_NextPooledCard < m_CardPool.size()) slot = m_CardPool[m_NextPooledCard++].Get();
  if (slot == nullptr) {
    const engine::Object* prototype = m_SkillbookSlotTemplate.Get();
    engine::Object* grid = m_SkillbookContentContainer.Get();
    if (prototype == nullptr || grid == nullptr) return nullptr;
    slot = engine::Instantiate(*prototype, grid).Get<SkillbookSlot>();
    if (slot == nullptr) return nullptr;
  }
  slot->GetObject().SetActive(true);
  m_SkillbookSlots.emplace_back(slot);
  return slot;
}

// Builds in two passes: first the skill instances available to the hero, then, outside event mode,
// the hero's collectable skills that the first pass didn't show. The loadout has to be loaded
// before either pass, since the slots and the equipped marks are read from it.
void PopupSkillbookHandler::CreateSkillbook() {
  engine::Object* grid = m_SkillbookContentContainer.Get();
  if (m_HeroDef == nullptr || grid == nullptr) return;
  const HeroDef& hero = *m_HeroDef;
  Model::PlayerData* player = GameUtils::GetPlayerData();
  std::vector<SkillInstance> available;
  if (m_IsEventMode) {
    if (Model::TournamentPlayer* tournament = ui::kit::Seated(m_TournamentPlayer)) {
      available = tournament->GetAvailableSkills(hero.m_Id, GameUtils::GetCurrentTournament(), player);
      m_EquippedSkills = tournament->GetHeroSkills(hero.m_Id, GameUtils::GetCurrentTournament());
    }
  } else if (player != nullptr) {
    available = player->GetHeroSkillInstances(hero.m_Id, m_HeroId);
    m_EquippedSkills = m_HeroId ? player->GetEquippedSkillInstances(m_HeroId) : player->GetHeroSkills(hero);
  }
  SetupSkillSelectorSlots();

  // The cards of an earlier build are set up again in their order (a drag
  // of one ends there); the ones this build needs no more hide after the
  // shown ones.
  m_CardPool.clear();
  m_NextPooledCard = 0;
  // Only direct children carrying a SkillbookSlot join the pool. Cards instantiated by an earlier
  // build are children of the grid too, which is how they get reused.
  for (std::size_t i = 0; i < grid->ChildCount(); ++i) {
    if (SkillbookSlot* card = grid->Child(i).Get<SkillbookSlot>()) {
      card->Clear();
      m_CardPool.emplace_back(card);
    }
  }
  m_SkillbookSlots.clear();
  m_MobileClickedSlot = nullptr;

  // Remembers the definitions met in the first pass so the second one doesn't add another card for
  // a skill already shown.
  std::vector<const SkillDef*> seen;
  for (const SkillInstance& card : available) {
    if (card.m_SkillDef == nullptr) continue;
    seen.push_back(card.m_SkillDef);
    if (card.m_SkillDef->m_IsPassive) continue;
    SkillbookSlot* slot = AddCard();
    // AddCard fails only after the pool has run out and no new card can be made, so the remaining
    // skills would fail as well.
    if (slot == nullptr) break;
    // The equipped mark is matched by instance id: of two copies of one skill, just the copy in
    // the loadout is marked.
    slot->Setup(card, true, SkillInstanceIsEquipped(card.GetId()), *this, true);
    slot->m_BackgroundMobileButtons = m_BackgroundMobileButtons;
  }
  int found = 0;
  int total = 0;
  if (GameUtils::IsMobile()) {
    if (engine::ScrollView* scroll = m_SkillbookScrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
  }
  // Event mode skips this pass, so both counts stay 0; Setup has disabled the label that would
  // show them.
  if (!m_IsEventMode && player != nullptr) {
    for (const SkillDef* skill : GameUtils::GameData().GetAllSkills()) {
      if (skill == nullptr || !skill->m_OwnedByHero || skill->m_ParentHero.m_Id != hero.m_Id || skill->m_IsPassive ||
          !skill->m_IsCollectable) {
        continue;
      }
      // The total covers every collectable, non-passive skill of the hero, while `found` grows
      // only in the last branch below. With 10 such skills, 6 missing and 1 caught by
      // HasSkillWithoutBase, the label reads 3/10.
      ++total;
      const RarityDef* rarity = skill->GetRarityDef();
      // A skill without a rarity definition starts at level 1.
      const int initial = rarity != nullptr ? rarity->m_InitialLevel : 1;
      if (!player->HasSkill(skill->m_Id)) {
        if (SkillbookSlot* slot = AddCard()) slot->Setup(*skill, false, initial, 0, 0, false, *this, true);
      } else if (player->HasSkillWithoutBase(skill->m_Id)) {
        if (SkillbookSlot* slot = AddCard()) slot->Setup(SkillInstance(*skill), false, false, *this, false);
      } else {
        ++found;
        const bool seenOwned = std::find(seen.begin(), seen.end(), skill) != seen.end();
        // AddCard is skipped, not merely its result, because calling it would use up a pooled card
        // and list it without content.
        if (SkillbookSlot* slot = seenOwned ? nullptr : AddCard()) {
          slot->Setup(*skill, false, initial, 0, 0, false, *this, true);
        }
      }
    }
  }
  // Everything from m_NextPooledCard on was not handed out: with 12 pooled cards and 9 used,
  // entries 9 to 11 hide. They aren't in m_SkillbookSlots, so ApplyFilter can't show them again.
  for (std::size_t i = m_NextPooledCard; i < m_CardPool.size(); ++i) {
    if (SkillbookSlot* spare = m_CardPool[i].Get()) spare->GetObject().SetActive(false);
  }
  ui::kit::SetText(m_TextSkillsFound, GameUtils::GetTranslation("MISC/TID_FOUND") + ": " + std::to_string(found) + "/" +
                                          std::to_string(total));
  // Comes last because sorting and filtering need the complete card list. The placeholder left by
  // Setup becomes LEVEL; a rebuild with a sort already chosen keeps it.
  SetSortType(m_SortType == SortKind::LAST_ENUM_VALUE ? SortKind::LEVEL : m_SortType);
}

// The slot is told its own position in the row, or -1 if it isn't one of m_SkillSelectorSlots.
void PopupSkillbookHandler::SetupLoadoutSlot(SkillSelectorSlot& slot, const SkillInstance& card) {
  slot.Setup(card, false, IndexOf(slot), false, false);
  // Event mode shows no upgrade marks.
  slot.HideUpgradeable(m_IsEventMode);
}

// Slot i shows loadout entry i, and slots past the end of the loadout turn blank. Entries beyond
// the last slot aren't displayed but stay in m_EquippedSkills and are stored with the rest.
void PopupSkillbookHandler::SetupSkillSelectorSlots() {
  for (std::size_t i = 0; i < m_SkillSelectorSlots.size(); ++i) {
    SkillSelectorSlot* slot = m_SkillSelectorSlots[i].Get();
    if (slot == nullptr) continue;
    if (i >= m_EquippedSkills.size()) {
      slot->SetupBlank();
    } else {
      SetupLoadoutSlot(*slot, m_EquippedSkills[i]);
    }
  }
  ui::kit::SetText(m_AverageCost, GetAverageManaCostText());
}

// Reads the skills from the slots, so call it after they have been updated.
std::string PopupSkillbookHandler::GetAverageManaCostText() const {
  int sum = 0;
  for (const engine::Ref<SkillSelectorSlot>& ref : m_SkillSelectorSlots) {
    const SkillSelectorSlot* slot = ref.Get();
    if (slot != nullptr && slot->m_Skill && slot->m_Skill->m_SkillDef != nullptr) {
      sum += slot->m_Skill->m_SkillDef->m_ManaCost;
    }
  }
  // Divides by the number of slots, empty ones included: costs 3, 4, 2 and 5 in five slots give 14
  // / 5 = 2.8, not 3.5. The check for an empty row avoids dividing zero by zero.
  const float average =
      m_SkillSelectorSlots.empty() ? 0.0f : static_cast<float>(sum) / static_cast<float>(m_SkillSelectorSlots.size());
  return engine::FormatNumber(average, "N1");
}

// The number is cast unchecked and must be a FilterType value; for any other, ApplyFilter would
// show no card.
void PopupSkillbookHandler::SetFilterType(int filter) {
  m_FilterType = static_cast<FilterKind>(filter);
  Sort();
}

// Steps to the next sort by adding one to the enum value and wraps from ABC to LEVEL. The
// enumerators must stay consecutive, with ABC as the last real one, for the cycle to reach every
// sort.
void PopupSkillbookHandler::OnSortButtonPressed() {
  const SortKind next = m_SortType == SortKind::ABC || m_SortType == SortKind::LAST_ENUM_VALUE
                            ? SortKind::LEVEL
                            : static_cast<SortKind>(static_cast<int>(m_SortType) + 1);
  SetSortType(next);
}

void PopupSkillbookHandler::SetSortType(SortType type) {
  m_SortType = type;
  if (const char* caption = SortCaption(type)) ui::kit::SetText(m_TextSortButton, GameUtils::GetTranslation(caption));
  Sort();
}

// Reorders only the list; ApplyFilter then carries the order over to the grid. With the
// placeholder sort the order stays as it was, but the filter still applies.
void PopupSkillbookHandler::Sort() {
  if (m_SortType == SortKind::LAST_ENUM_VALUE) {
    GameUtils::GameLog::LogError("Error: sort type for Skillbook LAST_ENUM_VALUE not supported.", true);
  } else {
    const SortKind sort = m_SortType;
    GameUtils::MergeSort(m_SkillbookSlots,
                         [sort](const engine::Ref<SkillbookSlot>& a, const engine::Ref<SkillbookSlot>& b) {
                           const SkillbookSlot* left = a.Get();
                           const SkillbookSlot* right = b.Get();
                           // Live cards go ahead of entries whose object is gone, and two gone
                           // entries count as tied.
                           if (left == nullptr || right == nullptr) return left != nullptr || right == nullptr;
                           return GoesFirst(sort, *left, *right);
                         });
  }
  ApplyFilter();
}

// Hidden cards get their sibling index too, so the grid follows the order of the whole list. BASIC
// takes in cards without a skill instance, as those count as not collectible. The sign for an
// empty result belongs to the NFT filter alone.
void PopupSkillbookHandler::ApplyFilter() {
  bool anyShown = false;
  for (std::size_t i = 0; i < m_SkillbookSlots.size(); ++i) {
    SkillbookSlot* card = m_SkillbookSlots[i].Get();
    if (card == nullptr) continue;
    card->GetObject().SetSiblingIndex(static_cast<int>(i));
    const bool collectible = card->m_SkillInstance && card->m_SkillInstance->m_IsCollectible();
    const bool shown = m_FilterType == FilterKind::ALL || (m_FilterType == FilterKind::BASIC && !collectible) ||
                       (m_FilterType == FilterKind::NFT && collectible);
    card->GetObject().SetActive(shown);
    anyShown = anyShown || shown;
  }
  ui::kit::SetShown(m_NoNftSign, m_FilterType == FilterKind::NFT && !anyShown);
}

// Compares addresses, so only the very slot objects of the row are found.
int PopupSkillbookHandler::IndexOf(const SkillSelectorSlot& slot) const {
  for (std::size_t i = 0; i < m_SkillSelectorSlots.size(); ++i) {
    if (m_SkillSelectorSlots[i].Get() == &slot) return static_cast<int>(i);
  }
  return -1;
}

// Puts the card into the target's loadout entry, or appends it when the slot lies past the end:
// with three skills equipped, slot 3 adds a fourth. Nothing happens if the slot isn't in the row
// or the card has no instance. The change stays in this popup until it closes.
void PopupSkillbookHandler::EquipSkill(SkillSelectorSlot& target, SkillbookSlot& card) {
  const int index = IndexOf(target);
  if (index < 0 || !card.m_SkillInstance) return;
  if (static_cast<std::size_t>(index) >= m_EquippedSkills.size()) {
    m_EquippedSkills.push_back(*card.m_SkillInstance);
  } else {
    m_EquippedSkills[static_cast<std::size_t>(index)] = *card.m_SkillInstance;
  }
  // Needs the target's old skill, so it runs before the slot is set up again. It also precedes
  // marking the new card: if both share a definition, the loop may clear that very card, and the
  // later call marks it again.
  if (target.m_Skill && target.m_Skill->m_SkillDef != nullptr) {
    const SkillDef* replaced = target.m_Skill->m_SkillDef;
    for (const engine::Ref<SkillbookSlot>& ref : m_SkillbookSlots) {
      SkillbookSlot* other = ref.Get();
      if (other != nullptr && other->m_Unlocked && other->m_SkillDef == replaced) {
        other->MakeEquipped(false);
        break;
      }
    }
  }
  card.MakeEquipped(true);
  SetupLoadoutSlot(target, *card.m_SkillInstance);
  ui::kit::SetText(m_AverageCost, GetAverageManaCostText());
}

// Exchanges two skills of the loadout, matched by definition. With A, B, C equipped, dropping C on
// A's slot gives C, B, A. When both are already equipped the set of skills doesn't change, so
// neither the average cost nor the cards' marks are touched.
void PopupSkillbookHandler::SwapSkills(SkillSelectorSlot& target, SkillbookSlot& card) {
  if (!target.m_Skill || !card.m_SkillInstance) return;
  // Copies, because the entries and slots these values come from are overwritten below.
  const SkillInstance shown = *target.m_Skill;
  const SkillInstance dropped = *card.m_SkillInstance;
  const std::string shownId = DefinitionId(shown);
  const std::string droppedId = DefinitionId(dropped);
  for (SkillInstance& entry : m_EquippedSkills) {
    // The two tests must exclude each other: an entry that has just become the dropped skill would
    // otherwise match the second test and turn back.
    if (DefinitionId(entry) == shownId) {
      entry = dropped;
    } else if (DefinitionId(entry) == droppedId) {
      entry = shown;
    }
  }
  for (const engine::Ref<SkillSelectorSlot>& ref : m_SkillSelectorSlots) {
    SkillSelectorSlot* slot = ref.Get();
    if (slot == nullptr) continue;
    if (!slot->m_Skill) {
      slot->SetupBlank();
    } else if (DefinitionId(*slot->m_Skill) == droppedId) {
      SetupLoadoutSlot(*slot, shown);
    }
  }
  // Set last on purpose: had the target received the dropped skill before the loop, the loop would
  // have matched it and put the old skill back.
  SetupLoadoutSlot(target, dropped);
}

// Several unlocked cards can share one definition, and this leaves only the given one marked as
// equipped. The marks are cleared first because the card itself may be among them. The loadout
// isn't changed here.
void PopupSkillbookHandler::SelectSkillInsideTheSameSkillDef(SkillbookSlot& card) {
  if (card.m_SkillDef != nullptr) {
    for (const engine::Ref<SkillbookSlot>& ref : m_SkillbookSlots) {
      SkillbookSlot* other = ref.Get();
      if (other != nullptr && other->m_Unlocked && other->m_SkillDef == card.m_SkillDef) other->MakeEquipped(false);
    }
  }
  card.MakeEquipped(true);
}

// True when any copy of the skill is in the loadout; SkillInstanceIsEquipped asks for one
// particular copy.
bool PopupSkillbookHandler::SkillDefIsEquipped(const std::string& skillDefId) const {
  return std::any_of(m_EquippedSkills.begin(), m_EquippedSkills.end(),
                     [&](const SkillInstance& entry) { return DefinitionId(entry) == skillDefId; });
}

bool PopupSkillbookHandler::SkillInstanceIsEquipped(const std::string& instanceId) const {
  return std::any_of(m_EquippedSkills.begin(), m_EquippedSkills.end(),
                     [&](const SkillInstance& entry) { return entry.GetId() == instanceId; });
}

void PopupSkillbookHandler::HighlightAllSkillslots(bool on) {
  for (const engine::Ref<SkillSelectorSlot>& ref : m_SkillSelectorSlots) {
    if (SkillSelectorSlot* slot = ref.Get()) slot->SetSelected(on);
  }
}

// Leaving the mode also forgets the card waiting to be equipped, so use m_MobileClickedSlot before
// switching off.
void PopupSkillbookHandler::SetEquippingMode(bool on) {
  m_EquippingSkill = on;
  ui::kit::SetShown(m_BlackScreenLeft, on);
  ui::kit::SetShown(m_BlackScreenMain, on);
  if (!on) m_MobileClickedSlot = nullptr;
}

// First half of equipping by touch: the card is remembered and the dark screens ask for a slot.
// OnLoadoutSlotClicked does the second half.
void PopupSkillbookHandler::OnMobileEquipClicked(SkillbookSlot& card) {
  SetEquippingMode(true);
  m_MobileClickedSlot = &card;
  ui::kit::SetText(m_BlackScreenEquipText, GameUtils::GetTranslation("POPUPS/TID_REPLACE_SKILL"));
}

void PopupSkillbookHandler::OnBackgroundClickedMobile() {
  if (SkillbookSlot* open = m_MobileClickedSlot.Get()) open->SetClickedMobile(false);
}

void PopupSkillbookHandler::OnLoadoutSlotClicked(SkillSelectorSlot& slot) {
  if (!m_EquippingSkill) return;
  // The card has to be used before the mode ends, since ending it clears the reference. If the
  // card's object is gone, the mode simply ends.
  if (SkillbookSlot* card = m_MobileClickedSlot.Get()) card->TryToEquipOntoSlot(&slot);
  SetEquippingMode(false);
}

// Searches by instance id among all cards of the current build, including those the filter hides.
// False means no card carries that instance, and nothing was opened.
bool PopupSkillbookHandler::OpenCardDetails(const SkillInstance& card) {
  const std::string id = card.GetId();
  for (const engine::Ref<SkillbookSlot>& ref : m_SkillbookSlots) {
    SkillbookSlot* slot = ref.Get();
    if (slot == nullptr || !slot->m_SkillInstance || slot->m_SkillInstance->GetId() != id) continue;
    slot->ShowPopupSkillUpgrade();
    return true;
  }
  return false;
}

// Stores the loadout as asset ids in the order of m_EquippedSkills, which is the order the slots
// are filled in on the next build.
void PopupSkillbookHandler::UpdateLocalSkillConfiguration() {
  std::vector<Raid::AssetId> skills;
  skills.reserve(m_EquippedSkills.size());
  for (const SkillInstance& entry : m_EquippedSkills) skills.push_back(entry.m_AssetId());
  if (m_IsEventMode) {
    // The entry keeps its skills under the hero's definition id, where the
    // book reads them; the shown copy's id names its skin instead, and an
    // event hero the player does not own has none.
    Model::TournamentPlayer* tournament = ui::kit::Seated(m_TournamentPlayer);
    if (tournament != nullptr && m_HeroDef != nullptr) {
      tournament->SetHeroEquipment(Model::HeroId(m_HeroDef->m_Id, std::nullopt, false), skills);
    }
    return;
  }
  // Without a hero copy, or for a hero the player doesn't own, there is nowhere to keep the
  // loadout and the edits are dropped.
  if (!m_HeroId) return;
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr && m_HeroDef != nullptr && player->HasHero(m_HeroDef->m_Id)) {
    player->SetHeroSkills(*m_HeroId, skills);
  }
}

// Undoes one layer per call: a pending equip first, then a card opened by touch, and only then the
// book itself. The result is true only when the book has closed, so a caller must not go on
// closing after false.
bool PopupSkillbookHandler::HandleClose() {
  if (m_EquippingSkill) {
    SetEquippingMode(false);
    return false;
  }
  if (m_MobileClickedSlot.Get() != nullptr) {
    OnBackgroundClickedMobile();
    return false;
  }
  UpdateLocalSkillConfiguration();
  ClearSkillBookSlotsTooltips();
  GetObject().SetActive(false);
  // The hero view and scene art are brought back only outside event mode.
  if (!m_IsEventMode) {
    if (HeroDetailsLinks* details = Details()) details->ShowHero();
    SceneArtReferencer::Show(true);
  }
  return true;
}

void PopupSkillbookHandler::OnCloseClicked() {
  HeroDetailsLinks* details = Details();
  // The hero details close their book as on a back request.
  if (details != nullptr) {
    details->CloseCharacterDetails();
  } else {
    HandleClose();
  }
}

// Cards whose object or visuals are missing are passed over.
void PopupSkillbookHandler::ClearSkillBookSlotsTooltips() {
  for (const engine::Ref<SkillbookSlot>& ref : m_SkillbookSlots) {
    const SkillbookSlot* card = ref.Get();
    const fight::SkillVisualsHandler* face = card != nullptr ? card->m_Visuals.Get() : nullptr;
    if (face != nullptr) ui::kit::SetShown(face->m_ContainerTooltips, false);
  }
}

// Counts from the player's data rather than the cards, so sort, filter and an unbuilt grid make no
// difference. Each instance counts by itself: two copies of one skill that can both level up add
// 2. Without a hero or player the answer is 0.
int PopupSkillbookHandler::GetNotificationAmount() const {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (m_HeroDef == nullptr || player == nullptr) return 0;
  int amount = 0;
  for (const SkillInstance& card : player->GetAllSkillInstances()) {
    if (card.m_SkillDef != nullptr && card.m_SkillDef->m_ParentHero.m_Id == m_HeroDef->m_Id && card.CanLevelUp()) {
      ++amount;
    }
  }
  return amount;
}

}  // namespace menus
