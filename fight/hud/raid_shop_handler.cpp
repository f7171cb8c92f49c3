/*
 * Runs one visit to the raid perk shop. Setup resets the state and fills the entries, offers and
 * target slots; buying, selling and choosing a target then change the gold and the perk-to-hero
 * map, redraw what depends on them and write a journal line. Closing checks the map, asks for
 * confirmation and hands the result to the fight. The waiting flag spans the visit: Setup raises
 * it, and CloseShop or Hide lowers it.
 */
#include "fight/hud/raid_shop_handler.h"

#include <algorithm>
#include <set>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "fight/cards/perk_views.h"
#include "fight/hud/perk_shop_looks.h"
#include "fight/hud/raid_gold_text.h"
#include "fight/scene/raid_journal.h"
#include "sim/match/simulator.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

// The perk of `id`, or null with an error line.
const PerkDef* FindPerk(const std::string& id) {
  const PerkDef* perk = GameUtils::GameData().FindPerkById(id);
  if (perk == nullptr) GameUtils::GameLog::LogError("Raid shop: no perk definition for '" + id + "'", true);
  return perk;
}

// The known perks of `ids` in order, each id once; `taken` holds the ids
// already used and gains these.
std::vector<const PerkDef*> ResolvePerks(const std::vector<std::string>& ids, std::set<std::string>& taken) {
  std::vector<const PerkDef*> perks;
  for (const std::string& id : ids) {
    // The id is marked as taken before its definition is looked up, so an unknown id given twice
    // logs one error of each kind.
    if (!taken.insert(id).second) {
      GameUtils::GameLog::LogError("Raid shop: perk '" + id + "' given twice, shown once", true);
      continue;
    }
    if (const PerkDef* perk = FindPerk(id)) perks.push_back(perk);
  }
  return perks;
}

}  // namespace

RaidShopHandler::RaidShopHandler(const RaidShopServices& services) : RaidShopServices(services) {
  // Registered under text names, so the panel's buttons can reach these methods by name.
  RegisterCall(kCloseCall, &RaidShopHandler::OnCloseShopClicked);
  RegisterCall(kInfoCall, &RaidShopHandler::ShowInfoPanel);
}

void RaidShopHandler::Setup(int gold, const std::vector<std::string>& ownedIds,
                            const std::vector<std::string>& offeredIds, const std::vector<const HeroDef*>& heroes) {
  GetObject().SetActive(true);
  waiting_ = true;
  m_TeamHeroes = heroes;
  // From here on a hero's index is also a valid target slot index, which the loops here and in
  // ShowEquipPerkPanel rely on when they index the slots unchecked.
  if (m_TeamHeroes.size() > m_EquipPerkTargetSlots.size()) m_TeamHeroes.resize(m_EquipPerkTargetSlots.size());
  m_PerksAssignation = Raid::RaidPerkAssignment();
  m_PendingEquipEntry = nullptr;
  ui::kit::SetShown(m_ContainerEquipPerkPanel, false);
  SetGold(gold);

  // One set serves both lists, and the owned ids go first: with "a" owned and "a", "b" offered,
  // only "b" goes on sale.
  std::set<std::string> taken;
  const std::vector<const PerkDef*> owned = ResolvePerks(ownedIds, taken);
  const std::vector<const PerkDef*> offered = ResolvePerks(offeredIds, taken);
  // Grows the pool before the loop below walks it. Entries left over from a longer earlier visit
  // are switched off there, not destroyed.
  for (std::size_t i = 0; i < owned.size(); ++i) EntryAt(i);
  for (std::size_t i = 0; i < m_InventorySlots.size(); ++i) {
    PerkEntryRaidShop* entry = m_InventorySlots[i].Get();
    if (entry == nullptr) continue;
    entry->GetObject().SetActive(i < owned.size());
    if (i >= owned.size()) continue;
    entry->Setup(*this, *owned[i], m_TeamHeroes, false);
    // An empty target counts as unassigned and keeps the shop from closing until the player picks
    // a hero.
    m_PerksAssignation[owned[i]->m_Id] = fight::PerkInitialTarget(*owned[i]);
  }
  // Also the index of the next free entry, used by OnPerkBought.
  m_UsedInventorySlots = static_cast<int>(owned.size());
  for (std::size_t i = 0; i < m_ShopSlots.size(); ++i) {
    PerkOfferRaidShop* offer = m_ShopSlots[i].Get();
    if (offer == nullptr) continue;
    offer->GetObject().SetActive(i < offered.size());
    if (i < offered.size()) offer->Setup(*this, *offered[i]);
  }
  for (std::size_t i = 0; i < m_TeamHeroes.size(); ++i) {
    ChoosePerkTargetSlot* slot = m_EquipPerkTargetSlots[i].Get();
    const HeroVariantDef* variant = m_TeamHeroes[i] != nullptr ? m_TeamHeroes[i]->m_DefaultVariant.Get() : nullptr;
    if (slot != nullptr && variant != nullptr) slot->Setup(*variant);
  }
  RefreshEmptyText();
  Journal();
}

// Gold and map change first, the buttons and the journal line follow, so an offer that asks for
// Gold() while setting up its button gets the new figure.
void RaidShopHandler::OnPerkBought(const PerkDef& perk) {
  SetGold(gold_ - perk.GetRaidShopCost());
  m_PerksAssignation[perk.m_Id] = fight::PerkInitialTarget(perk);
  // With two owned perks in entries 0 and 1, the purchase goes to entry 2. Selling does not lower
  // the count, so after a sale the next purchase still takes a new entry and the order on screen
  // is kept.
  if (PerkEntryRaidShop* entry = EntryAt(static_cast<std::size_t>(m_UsedInventorySlots))) {
    entry->GetObject().SetActive(true);
    entry->Setup(*this, perk, m_TeamHeroes, true);
  }
  ++m_UsedInventorySlots;
  for (const engine::Ref<PerkOfferRaidShop>& offer : m_ShopSlots) {
    if (PerkOfferRaidShop* o = offer.Get()) o->SetupBuyButton();
  }
  RefreshEmptyText();
  Journal();
}

void RaidShopHandler::OnPerkSold(PerkEntryRaidShop& entry) {
  const PerkDef* perk = entry.m_PerkDef;
  if (perk == nullptr) return;
  // A perk bought in this visit gives back its full cost: at a cost of 50, 75 gold falls to 25 and
  // returns to 75. Other perks bring their sell value.
  SetGold(gold_ + (entry.m_RecentlyBought ? perk->GetRaidShopCost() : perk->GetRaidShopSellValue()));
  m_PerksAssignation.Remove(perk->m_Id);
  entry.GetObject().SetActive(false);
  // If the panel was choosing a target for this very perk, the choice is dropped. Otherwise
  // picking a hero afterwards would put the sold perk back into the map.
  if (m_PendingEquipEntry.Get() == &entry) {
    m_PendingEquipEntry = nullptr;
    ui::kit::SetShown(m_ContainerEquipPerkPanel, false);
  }
  for (const engine::Ref<PerkOfferRaidShop>& offer : m_ShopSlots) {
    PerkOfferRaidShop* o = offer.Get();
    if (o == nullptr) continue;
    // Matches only a perk that came from this visit's offers, as Setup keeps owned ids out of
    // them. Every offer's button is then set up again because the gold has changed.
    if (o->m_PerkDef != nullptr && o->m_PerkDef->m_Id == perk->m_Id) o->MakeBuyable();
    o->SetupBuyButton();
  }
  GameUtils::PlaySound(SoundId::RAID_PERK_SOLD);
  RefreshEmptyText();
  Journal();
}

void RaidShopHandler::ShowEquipPerkPanel(PerkEntryRaidShop& entry) {
  // Remembered until a hero is picked; opening the panel for another entry replaces it.
  m_PendingEquipEntry = &entry;
  ui::kit::SetShown(m_ContainerEquipPerkPanel, true);
  GameUtils::PlaySound(SoundId::RAID_HERO_PERK_CLICKED);
  // The heroes light up under the pointer while a target is being chosen.
  for (std::size_t i = 0; i < m_TeamHeroes.size(); ++i) {
    if (ChoosePerkTargetSlot* slot = m_EquipPerkTargetSlots[i].Get()) slot->MakeInteractable(true);
  }
  engine::Object* holder = m_EquipPerkSlot.Get();
  fight::PerkSlotView* slot =
      holder != nullptr ? fight::PerkWidgetIn<fight::PerkSlotView>(*holder, fight::PerkTemplates::kPerkSlot) : nullptr;
  if (slot != nullptr && entry.m_PerkDef != nullptr)
    slot->Setup(*entry.m_PerkDef, std::nullopt, Raid::RarityType::COUNT);
}

// Completes the choice begun by ShowEquipPerkPanel. Without a pending entry, or with an index
// outside the team, nothing changes and the panel stays as it is.
void RaidShopHandler::OnEquipPerkTargetChosen(int heroIndex) {
  PerkEntryRaidShop* entry = m_PendingEquipEntry.Get();
  const std::size_t index = static_cast<std::size_t>(heroIndex);
  if (entry == nullptr || entry->m_PerkDef == nullptr || heroIndex < 0 || index >= m_TeamHeroes.size() ||
      m_TeamHeroes[index] == nullptr) {
    return;
  }
  const HeroDef& hero = *m_TeamHeroes[index];
  entry->SetupHero(&hero, m_TeamHeroes);
  ui::kit::SetShown(m_ContainerEquipPerkPanel, false);
  for (const engine::Ref<ChoosePerkTargetSlot>& slot : m_EquipPerkTargetSlots) {
    if (ChoosePerkTargetSlot* s = slot.Get()) s->ResetVisuals();
  }
  // Overwrites an earlier target, so a perk has one hero at a time and can be moved until the shop
  // closes.
  m_PerksAssignation[entry->m_PerkDef->m_Id] = hero.m_Id;
  m_PendingEquipEntry = nullptr;
  Journal();
}

// One button with three outcomes: an open information panel is closed and the shop stays, a full
// map asks for confirmation, and a map with gaps only warns.
void RaidShopHandler::OnCloseShopClicked() {
  if (engine::Object* info = m_ContainerInfoPanel.Get(); info != nullptr && info->ActiveSelf()) {
    info->SetActive(false);
    return;
  }
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  if (popups == nullptr) return;
  if (AllPerksAssigned()) {
    // The popup can be answered long after it opens, so the confirmation is tied to this
    // component's life, and CloseShop checks again that the visit is still on.
    popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_INFORMATION"),
                                   .text = GameUtils::GetTranslation("RAIDS/TID_CLOSE_SHOP_CONFIRMATION"),
                                   .confirmText = GameUtils::GetTranslation("MISC/TID_YES"),
                                   .onConfirm = engine::WhileAlive(*this, &RaidShopHandler::CloseShop),
                                   .cancelText = GameUtils::GetTranslation("MISC/TID_BUTTON_CANCEL"),
                                   .onCancel = [] {}});
    return;
  }
  // No confirm action is given, so the player returns to the open shop.
  popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING"),
                                 .text = GameUtils::GetTranslation("RAIDS/TID_UNEQUIPED_PERKS"),
                                 .confirmText = GameUtils::GetTranslation("POPUPS/TID_UNDERSTOOD")});
}

void RaidShopHandler::ShowInfoPanel() { ui::kit::SetShown(m_ContainerInfoPanel, true); }

bool RaidShopHandler::PerkInventoryEmpty() const {
  const engine::Object* container = m_ContainerInventorySlots.Get();
  if (container == nullptr) return true;
  // Looks at the container's active children, not at the pool or the map. Callers must therefore
  // switch an entry on or off before they call RefreshEmptyText.
  for (std::size_t i = 0; i < container->ChildCount(); ++i) {
    if (container->Child(i).ActiveSelf()) return false;
  }
  return true;
}

void RaidShopHandler::Hide() {
  // Ends the fight controller's wait, and makes a confirmation still on screen do nothing when it
  // is answered.
  waiting_ = false;
  GetObject().SetActive(false);
}

void RaidShopHandler::SetGold(int gold) {
  // Gold is changed through this method alone, which keeps the number and its label in step.
  gold_ = gold;
  ui::kit::SetText(m_TextGold, fight::RaidGoldText(gold));
}

bool RaidShopHandler::AllPerksAssigned() const {
  // True for an empty map, so a player without perks can close the shop without a warning.
  return std::all_of(m_PerksAssignation.begin(), m_PerksAssignation.end(),
                     [](const auto& entry) { return !entry.second.empty(); });
}

void RaidShopHandler::CloseShop() {
  // A confirmation answered after the visit ended hands nothing over.
  if (!waiting_) return;
  std::string map;
  // Gives "perk:hero" pairs joined by commas, such as "p1:h1,p2:h2".
  for (const auto& [perk, hero] : m_PerksAssignation) map += (map.empty() ? "" : ",") + perk + ":" + hero;
  fight::RaidJournal(GetEngine(), "shop close", {{"gold", std::to_string(gold_)}, {"map", map}});
  if (RaidWidgetLinks* fight = m_Fight.Get()) {
    fight->UpdateGold(gold_);
    // The map is handed over only to a running simulator, while the gold figure goes to the fight
    // either way.
    if (Raid::Simulator* simulator = fight->RunningSimulator()) simulator->m_RaidPerksAssignation = m_PerksAssignation;
  }
  // Lowered after the handover, so whoever polls Waiting() finds the gold and the map already
  // delivered.
  waiting_ = false;
  GetObject().SetActive(false);
}

PerkEntryRaidShop* RaidShopHandler::EntryAt(std::size_t index) {
  engine::Object* container = m_ContainerInventorySlots.Get();
  const engine::Object* original = m_InventorySlotPrefab.Get();
  // Fills every gap up to the index: with two entries and index 3 it makes "Entry2" and "Entry3".
  // Without a container or template it stops, and the caller has to handle the null.
  while (m_InventorySlots.size() <= index) {
    if (container == nullptr || original == nullptr) return nullptr;
    engine::Object& copy = GetEngine().Instantiate(*original, container);
    copy.SetName("Entry" + std::to_string(m_InventorySlots.size()));
    m_InventorySlots.emplace_back(copy.Get<PerkEntryRaidShop>());
  }
  return m_InventorySlots[index].Get();
}

void RaidShopHandler::RefreshEmptyText() { ui::kit::SetShown(m_EmptyInventoryPerksText, PerkInventoryEmpty()); }

// Lists what is visible, such as offers "a:sold,b:buyable" and entries "a:null", where null means
// no hero yet. Switched-off entries keep their perk but are left out, so a sold perk disappears
// from the line.
void RaidShopHandler::Journal() const {
  std::string offers;
  for (const engine::Ref<PerkOfferRaidShop>& offer : m_ShopSlots) {
    const PerkOfferRaidShop* o = offer.Get();
    if (o == nullptr || o->m_PerkDef == nullptr || !o->GetObject().ActiveSelf()) continue;
    offers += (offers.empty() ? "" : ",") + o->m_PerkDef->m_Id + (o->m_Sold ? ":sold" : ":buyable");
  }
  std::string entries;
  for (const engine::Ref<PerkEntryRaidShop>& entry : m_InventorySlots) {
    const PerkEntryRaidShop* e = entry.Get();
    if (e == nullptr || e->m_PerkDef == nullptr || !e->GetObject().ActiveSelf()) continue;
    entries += (entries.empty() ? "" : ",") + e->m_PerkDef->m_Id + ":" + e->m_EquippedHeroVariantId.value_or("null");
  }
  fight::RaidJournal(GetEngine(), "shop", {{"gold", std::to_string(gold_)}, {"offers", offers}, {"entries", entries}});
}

}  // namespace fight
