/*
 * Fills the perks panel for one hero variant, keeps the list's equipped marks in step with the
 * slots and saves the slots when the panel is hidden. Setup stores the variant and hero, builds
 * the list, then loads the slots from the player's equipped perks. The slots' widgets hold the
 * working selection from then on, and both saving and marking read it from there. Rebuilding the
 * list makes new entries, so UpdatePerkCheck has to run after each BuildList.
 */
#include "menus/perks/panel_perks_handler.h"

#include <algorithm>
#include <string>

#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/perks/equipable_perk_slot_handler.h"
#include "menus/perks/perk_entry_handler.h"
#include "menus/perks/perk_record_order.h"
#include "menus/perks/perk_slot_caps.h"
#include "menus/perks/perks_visor_handler.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

// The name must stay equal to the string BuildPanelPerks gives the clear button, which reaches the
// method through it.
PanelPerksHandler::PanelPerksHandler() { RegisterCall("ClearPerkSelection", &PanelPerksHandler::ClearPerkSelection); }

// The variant shown, its hero and its visor belong to each instance.
PanelPerksHandler::PanelPerksHandler(const PanelPerksHandler& other)
    : engine::Component(other), PanelPerksRefs(other) {}

void PanelPerksHandler::BuildList(const Filter& filter) {
  engine::Object* container = m_ContainerPerkEntries.Get();
  const engine::Object* prefab = m_PrefabPerkEntry.Get();
  if (container == nullptr) return;
  std::vector<engine::Object*> old;
  // Gathered first because unparenting a child while walking the container would shift the indices
  // of those after it.
  for (std::size_t i = 0; i < container->ChildCount(); ++i) old.push_back(&container->Child(i));
  for (engine::Object* entry : old) {
    // Out of the list at once: the destruction waits for the frame's end.
    entry->SetParent(nullptr);
    GetEngine().Destroy(*entry);
  }
  // Checked after the clearing, so a panel without a variant ends up with an empty list and not
  // the previous hero's entries.
  if (m_HeroVariant == nullptr || prefab == nullptr) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const Raid::SkinInstanceData* owned = player != nullptr ? player->GetHeroInstance(m_HeroId) : nullptr;
  std::vector<HeroVariantDef::HeroPerkUnlockInfo> records = m_HeroVariant->GetPerkUnlockInfos(owned);
  std::sort(records.begin(), records.end(), PerkRecordBefore);
  for (const HeroVariantDef::HeroPerkUnlockInfo& record : records) {
    // The first flag that is set wins: with all false and unlockable true, the locked records of
    // every rarity are kept and the rarity is ignored. A record without a perk can pass the first
    // two cases but never the rarity one.
    const bool kept = filter.all          ? true
                      : filter.unlockable ? !record.m_IsUnlocked
                                          : record.m_PerkDef != nullptr && record.m_PerkDef->m_Rarity == filter.rarity;
    if (!kept) continue;
    engine::Object& entry = engine::Instantiate(*prefab, container);
    // The template is kept inactive, so its copy has to be switched on.
    entry.SetActive(true);
    if (auto* handler = entry.Get<PerkEntryHandler>()) {
      handler->Setup(record, m_PerksScrollRect.Get(), m_DraggablePerk.Get());
    }
  }
}

void PanelPerksHandler::Setup(const HeroVariantDef* variant, const std::optional<Model::HeroId>& hero,
                              PerksVisorHandler* visor) {
  // Variant and hero are stored before BuildList, which reads both.
  m_HeroVariant = variant;
  m_HeroId = hero;
  BuildList(Filter{});
  if (engine::ScrollView* scroll = m_PerksScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
  m_PerksVisor = visor;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Without player data the level is -1, and the slot caps are looked up for that value.
  const int level = player != nullptr ? player->GetHeroLevel(hero) : -1;
  const std::optional<std::vector<std::string>> ids =
      player != nullptr ? player->GetEquippedPerks(hero) : std::optional<std::vector<std::string>>();
  const PerkSlotCaps caps = PerkSlotCapsAtLevel(level);
  for (std::size_t i = 0; i < m_PerkSlots.size() && i < caps.size(); ++i) {
    EquipablePerkSlotHandler* slot = m_PerkSlots[i].Get();
    if (slot == nullptr) continue;
    // Ids are matched to slots by position, and a list that is too short leaves the rest empty:
    // with two ids, slot 2 gets an empty string.
    const std::string id = ids && i < ids->size() ? (*ids)[i] : std::string();
    const PerkDef* perk = Model::FindPerkDef(id);
    // An empty id is an ordinary empty slot; only an id that names no known perk is worth a
    // warning.
    if (perk == nullptr && !id.empty()) {
      GetEngine().GetJournal().Warning("menus.perks", "no perk " + id + ": its slot stays empty");
    }
    std::optional<HeroVariantDef::HeroPerkUnlockInfo> record;
    if (perk != nullptr && variant != nullptr) record = variant->GetPerkUnlockInfo(perk, nullptr);
    slot->InitialSetup(static_cast<int>(i), caps[i], perk, record);
  }
  // A hero not owned has nothing to equip, so only the list remains to browse.
  ui::kit::SetShown(m_ContainerSlots, hero.has_value());
  ui::kit::SetShown(m_ClearButton, hero.has_value());
  UpdatePerkCheck();
}

bool PanelPerksHandler::IsShown() const { return GetObject().ActiveSelf(); }

void PanelPerksHandler::Show(bool shown) {
  // Read before SetActive changes it; otherwise the step from shown to hidden could not be
  // recognised and nothing would be saved.
  const bool wasShown = IsShown();
  GetObject().SetActive(shown);
  if (wasShown && !shown) SavePerkSelection();
}

void PanelPerksHandler::SavePerkSelection() {
  if (!m_HeroId) return;
  std::vector<const PerkDef*> perks;
  std::vector<std::string> ids;
  for (const engine::Ref<EquipablePerkSlotHandler>& ref : m_PerkSlots) {
    const EquipablePerkSlotHandler* slot = ref.Get();
    const PerkDef* perk = slot != nullptr ? slot->HeldPerk() : nullptr;
    // Empty slots are added too, so that the position in both lists remains the slot's index.
    // Slots holding A, nothing and B give A, an empty string and B, which Setup later reads back
    // into the same places.
    perks.push_back(perk);
    ids.push_back(perk != nullptr ? perk->m_Id : std::string());
  }
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) player->SetHeroPerks(*m_HeroId, ids);
  if (PerksVisorHandler* visor = m_PerksVisor.Get()) visor->SaveNewPerks(perks);
}

// Empties the widgets directly and saves nothing itself; the cleared slots are written when the
// panel is hidden.
void PanelPerksHandler::ClearPerkSelection() {
  for (const engine::Ref<EquipablePerkSlotHandler>& ref : m_PerkSlots) {
    const EquipablePerkSlotHandler* slot = ref.Get();
    if (fight::PerkSlotHandler* widget = slot != nullptr ? slot->PerkSlot() : nullptr) widget->RemovePerk();
  }
  UpdatePerkCheck();
}

void PanelPerksHandler::UpdatePerkCheck() {
  const engine::Object* container = m_ContainerPerkEntries.Get();
  if (container == nullptr || m_PerkSlots.empty()) return;
  for (std::size_t i = 0; i < container->ChildCount(); ++i) {
    const PerkEntryHandler* entry = container->Child(i).Get<PerkEntryHandler>();
    if (entry == nullptr) continue;
    const fight::PerkSlotHandler* own = entry->m_PerkSlot.Get();
    const PerkDef* perk = own != nullptr ? own->m_PerkDef : nullptr;
    const bool equipped =
        perk != nullptr && std::any_of(m_PerkSlots.begin(), m_PerkSlots.end(), [perk](const auto& ref) {
          const EquipablePerkSlotHandler* slot = ref.Get();
          const PerkDef* held = slot != nullptr ? slot->HeldPerk() : nullptr;
          // Compared by id, so the entry and the slot need not point to the same definition
          // object.
          return held != nullptr && held->m_Id == perk->m_Id;
        });
    ui::kit::SetShown(entry->m_EquippedImage, equipped);
  }
}

void PanelPerksHandler::FilterByRarity(Raid::RarityType rarity, bool unlockable, bool all) {
  BuildList(Filter{rarity, unlockable, all});
  UpdatePerkCheck();
}

engine::Task PanelPerksHandler::ScrollUpPerksCoroutine() {
  constexpr float kSeconds = 1.5f;
  engine::ScrollView* scroll = m_PerksScrollRect.Get();
  if (scroll == nullptr) co_return;
  // Position 0 is the bottom of the list and 1 its top. Halfway, at 0.75 of 1.5 seconds, the loop
  // sets 0.5.
  scroll->SetVerticalNormalizedPosition(0.0f);
  for (float elapsed = 0.0f; elapsed < kSeconds; elapsed += GetEngine().GetTime().Delta()) {
    scroll->SetVerticalNormalizedPosition(std::clamp(elapsed / kSeconds, 0.0f, 1.0f));
    co_await engine::NextFrame();
    // Fetched again after every wait, since the view may have been destroyed while the coroutine
    // was suspended.
    scroll = m_PerksScrollRect.Get();
    if (scroll == nullptr) co_return;
  }
  // The loop stops once the time is up without drawing that last step, so the exact top is set
  // here.
  scroll->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace menus
