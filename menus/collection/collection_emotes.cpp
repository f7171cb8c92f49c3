// The collection's emotes tab: the emote list (one tile per owned emote,
// its copies grouped behind it, one locked tile per emote not owned), its
// two orders, the group panel, the equipped slots and the drops onto them,
// and the save of the equipped set when the tab is left.
#include <algorithm>
#include <string>
#include <vector>

#include "content/defs/emote_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/errors/backend_response_code.h"
#include "core/text/translation.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/collection/collection_emote_slot.h"
#include "menus/collection/collection_handler.h"

#include "menus/collection/emote_handler.h"
#include "model/player/player_data.h"
#include "model/profile/profile_models.h"
#include "net/endpoints/player_self_api.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

// Prefix of the preference key that remembers a copy per emote: the full key is this text plus the
// emote's definition id. SwapEmotes writes it when a collectible copy is dropped on a slot, and
// SetupEmotesCollection reads it to order that emote's copies, so both must build the key the same
// way.
constexpr const char* kRememberedCopyKey = "Emote_";

// Returns a copy, and an empty list both when there is no player and when no setup is stored, so
// callers cannot tell the two apart.
std::vector<Raid::AssetId> StoredSetup() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->m_Emotes.m_Setup.value_or(std::vector<Raid::AssetId>{})
                           : std::vector<Raid::AssetId>{};
}

bool InSetup(const Raid::EmoteInstanceData& copy, const std::vector<Raid::AssetId>& setup) {
  return std::any_of(setup.begin(), setup.end(), [&](const Raid::AssetId& id) { return id.Matches(copy); });
}

// The IsCollectible test has to come first: it keeps a plain copy from reaching the dereference of
// m_Collectible.
bool IsCollectibleWithId(const Raid::EmoteInstanceData& copy, const std::string& id) {
  return copy.IsCollectible() && copy.m_Collectible->m_Id == id;
}

// Looks the tile's copy up in the player's current collection instead of reading m_IsLocked. A
// tile without emote data, or any tile while there is no player, counts as not owned.
bool IsOwnedTile(const CollectionEmoteSlot& tile) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (!tile.m_EmoteData || player == nullptr || !player->m_Emotes.m_Collection) return false;
  const std::vector<Raid::EmoteInstanceData>& owned = *player->m_Emotes.m_Collection;
  return std::any_of(owned.begin(), owned.end(), [&](const auto& copy) { return copy.Matches(*tile.m_EmoteData); });
}

std::string DefId(const CollectionEmoteSlot& tile) { return tile.m_EmoteDef != nullptr ? tile.m_EmoteDef->m_Id : ""; }

// Owned tiles come first, and within each half the definition id decides, so tiles of different
// emotes have a fixed order.
bool IsOwnedBefore(const CollectionEmoteSlot& a, const CollectionEmoteSlot& b) {
  const bool ownedA = IsOwnedTile(a);
  const bool ownedB = IsOwnedTile(b);
  if (ownedA != ownedB) return ownedA;
  return DefId(a) < DefId(b);
}

// The larger rarity value comes first. A tile without a definition ranks as STARTER, and equal
// rarities fall back to the owned order, which puts an owned emote ahead of a locked one of the
// same rarity.
bool IsRarityBefore(const CollectionEmoteSlot& a, const CollectionEmoteSlot& b) {
  const auto rarityA = a.m_EmoteDef != nullptr ? a.m_EmoteDef->m_Rarity : Raid::RarityType::STARTER;
  const auto rarityB = b.m_EmoteDef != nullptr ? b.m_EmoteDef->m_Rarity : Raid::RarityType::STARTER;
  if (rarityA != rarityB) return rarityA > rarityB;
  return IsOwnedBefore(a, b);
}

}  // namespace

// Orders the copies of one emote, and the first one becomes the face of its main tile. With "b"
// remembered and nothing equipped, the copies a (number 9), b (number 4) and a plain one come out
// as b, a, plain. With nothing remembered the order is a, b, plain.
bool CollectionHandler::IsGroupCopyBefore(const Raid::EmoteInstanceData& x, const Raid::EmoteInstanceData& y,
                                          const std::vector<Raid::AssetId>& setup,
                                          const std::optional<std::string>& remembered) {
  // Equipped copies and the remembered copy move forward only when a choice has been remembered.
  // Without one an equipped copy keeps the place its number gives it.
  if (remembered) {
    const bool xSet = InSetup(x, setup);
    const bool ySet = InSetup(y, setup);
    if (xSet != ySet) return xSet;
    const bool xRemembered = IsCollectibleWithId(x, *remembered);
    const bool yRemembered = IsCollectibleWithId(y, *remembered);
    if (xRemembered != yRemembered) return xRemembered;
  }
  if (x.IsCollectible() != y.IsCollectible()) return x.IsCollectible();
  // Both copies are plain here and count as equal. Answering false both ways keeps the ordering
  // strict, as std::stable_sort requires, and leaves them in the order they were owned.
  if (!x.IsCollectible()) return false;
  if (x.m_Collectible->m_Number != y.m_Collectible->m_Number)
    return x.m_Collectible->m_Number > y.m_Collectible->m_Number;
  return x.m_Collectible->m_Id < y.m_Collectible->m_Id;
}

// Gives null when the prefab is missing or carries no CollectionEmoteSlot, so callers test the
// result before setting the tile up. The new object is switched on explicitly and does not depend
// on the prefab's own active state.
CollectionEmoteSlot* CollectionHandler::NewEmoteTile(engine::Object& parent) {
  const engine::Object* prefab = m_CollectionEmoteSlotPrefab.Get();
  if (prefab == nullptr) return nullptr;
  engine::Object& object = engine::Instantiate(*prefab, &parent);
  object.SetActive(true);
  return object.Get<CollectionEmoteSlot>();
}

// Rebuilds the whole list from the player's data: old tiles are destroyed, the copies are grouped
// by definition id, and each group and each emote not owned gets a tile. It works on its own
// copies of the setup and the collection.
void CollectionHandler::SetupEmotesCollection() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::vector<Raid::AssetId> setup = StoredSetup();
  const std::vector<Raid::EmoteInstanceData> owned =
      player != nullptr ? player->m_Emotes.m_Collection.value_or(std::vector<Raid::EmoteInstanceData>{})
                        : std::vector<Raid::EmoteInstanceData>{};
  engine::Object* content = m_AllEmotesCollectionContent.Get();
  // The loop ends only when the child count reaches zero, so each child has to be gone as soon as
  // it is destroyed.
  if (content != nullptr) {
    while (content->ChildCount() > 0) GetEngine().DestroyNow(content->Child(content->ChildCount() - 1));
  }
  m_EmotesCollectionList.clear();
  m_EmotesDict.Clear();
  if (content == nullptr) return;

  std::vector<const EmoteDef*> notOwned;
  for (const EmoteDef* def : GameUtils::GameData().GetAllEmotes()) {
    // Hidden emotes are left out of the locked tiles only. An owned copy of a hidden emote still
    // gets its tile from the groups below.
    if (def == nullptr || def->m_DoNotShow) continue;
    const bool has =
        std::any_of(owned.begin(), owned.end(), [&](const auto& copy) { return copy.m_DefId == def->m_Id; });
    if (!has) notOwned.push_back(def);
  }
  // Copies without a definition id are gathered under the empty key.
  for (const Raid::EmoteInstanceData& copy : owned) m_EmotesDict[copy.m_DefId.value_or("")].push_back(copy);

  const engine::Prefs& prefs = GetEngine().GetPrefs();
  for (auto& [id, copies] : m_EmotesDict) {
    const std::string key = kRememberedCopyKey + id;
    // An absent key becomes nullopt, not an empty text, because IsGroupCopyBefore skips its first
    // two rules only for nullopt.
    const std::optional<std::string> remembered =
        prefs.HasKey(key) ? std::optional<std::string>(prefs.GetString(key)) : std::nullopt;
    // Has to run before the tile is made, since copies.front() is the copy the tile shows.
    std::stable_sort(copies.begin(), copies.end(),
                     [&](const auto& x, const auto& y) { return IsGroupCopyBefore(x, y, setup, remembered); });
    const EmoteDef* def = nullptr;
    try {
      def = &GameUtils::GameData().GetEmoteById(id);
    } catch (const std::exception&) {
      continue;  // a copy of an emote the content lacks gets no tile
    }
    // Any copy of the group may be the equipped one, so all are tested and not just the front.
    // With nothing remembered the equipped copy can stand further back.
    const bool equipped = std::any_of(copies.begin(), copies.end(), [&](const auto& copy) {
      const Raid::AssetId asset = copy.GetAssetId();
      return std::any_of(setup.begin(), setup.end(),
                         [&](const auto& set) { return Raid::AssetId::AreEqual(&asset, &set); });
    });
    if (CollectionEmoteSlot* tile = NewEmoteTile(*content)) {
      tile->SetupUnlockedEmote(*def, *this, m_EmotesScrollRect.Get(), copies.front(), equipped);
      m_EmotesCollectionList.emplace_back(tile);
    }
  }
  for (const EmoteDef* def : notOwned) {
    if (CollectionEmoteSlot* tile = NewEmoteTile(*content)) {
      tile->SetupLockedEmote(*def, *this, m_EmotesScrollRect.Get());
      m_EmotesCollectionList.emplace_back(tile);
    }
  }
  // Puts the tiles in order, whatever order the two passes made them in. It also sets the sort
  // back to OWNED, so a rebuild drops a rarity order chosen earlier.
  SortEmotes(EmoteSortOrder::OWNED);
}

void CollectionHandler::SetupEquippedEmotes() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  const std::vector<std::optional<Raid::EmoteInstanceData>> equipped = player->m_Emotes.GetSetupEmotes();
  // A setup and a row of different lengths fill the shorter.
  for (std::size_t i = 0; i < m_EmotesSetupList.size() && i < equipped.size(); ++i) {
    EmoteHandler* slot = m_EmotesSetupList[i].Get();
    // A setup entry without an emote leaves its slot as it was and does not clear it.
    if (slot != nullptr && equipped[i]) slot->SetupCollectionEmote(*equipped[i], nullptr);
  }
}

void CollectionHandler::SortEmotes(EmoteSortOrder order) {
  m_EmoteSortOrder = order;
  const bool rarity = order == EmoteSortOrder::RARITY;
  if (engine::Label* label = m_EmotesFilterButtonTextContent.Get()) {
    label->SetText(GameUtils::GetTranslation(rarity ? "MAIN_MENU/TID_TEXT_SORT_RARITY" : "MAIN_MENU/TID_TEXT_OWNED"));
  }
  // Only tiles that still exist are gathered, so the comparison can dereference each pointer and
  // dead handles drop out when the list is refilled.
  std::vector<CollectionEmoteSlot*> tiles;
  for (const engine::Ref<CollectionEmoteSlot>& ref : m_EmotesCollectionList) {
    if (CollectionEmoteSlot* tile = ref.Get()) tiles.push_back(tile);
  }
  std::sort(tiles.begin(), tiles.end(), [rarity](const CollectionEmoteSlot* a, const CollectionEmoteSlot* b) {
    return rarity ? IsRarityBefore(*a, *b) : IsOwnedBefore(*a, *b);
  });
  // The list is refilled in the same pass that sets the sibling indices, so the position in
  // m_EmotesCollectionList and the position on screen stay the same.
  m_EmotesCollectionList.clear();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    tiles[i]->GetObject().SetSiblingIndex(static_cast<int>(i));
    m_EmotesCollectionList.emplace_back(tiles[i]);
  }
}

void CollectionHandler::OnEmotesFilterClicked() {
  // Steps to the next order and wraps around: from value 1 the next is 2, which goes back to
  // OWNED.
  const int next = static_cast<int>(m_EmoteSortOrder) + 1;
  SortEmotes(next >= 2 ? EmoteSortOrder::OWNED : static_cast<EmoteSortOrder>(next));
}

void CollectionHandler::ClearEmoteGroup() {
  engine::Object* content = m_EmotesGroupCollectionContent.Get();
  if (content == nullptr) return;
  while (content->ChildCount() > 0) GetEngine().DestroyNow(content->Child(content->ChildCount() - 1));
}

// Asks the equipped slots on screen and not the stored setup, so swaps that are not saved yet
// already count.
bool CollectionHandler::HoldsCopy(const Raid::EmoteInstanceData& emote) const {
  return std::any_of(m_EmotesSetupList.begin(), m_EmotesSetupList.end(), [&](const engine::Ref<EmoteHandler>& ref) {
    const EmoteHandler* slot = ref.Get();
    return slot != nullptr && slot->m_EmoteData && slot->m_EmoteData->Matches(emote);
  });
}

void CollectionHandler::ShowEmoteGroup(const std::string& emoteId, const std::vector<Raid::EmoteInstanceData>& copies) {
  // Opening the group that was opened last keeps its tiles and only shows the panel again. This
  // works because UpdateEmoteGroupVisual and RefreshEmotes keep those tiles current in the
  // meantime.
  if (!m_OpenEmoteGroupId || *m_OpenEmoteGroupId != emoteId) {
    ClearEmoteGroup();
    m_OpenEmoteGroupId = emoteId;
    engine::Object* content = m_EmotesGroupCollectionContent.Get();
    for (const Raid::EmoteInstanceData& copy : copies) {
      CollectionEmoteSlot* tile = content != nullptr ? NewEmoteTile(*content) : nullptr;
      if (tile == nullptr) continue;
      tile->SetupEmoteInGroup(GameUtils::GameData().GetEmoteById(copy.m_DefId.value_or("")), *this,
                              m_EmotesScrollRect.Get(), copy, HoldsCopy(copy));
    }
  }
  ShowAllEmotesPanel(false);
}

// ---- dragging a tile ----

void CollectionHandler::OnBeginDrag(const CollectionEmoteSlot& slot) {
  EmoteHandler* copy = m_CollectionEmoteDragSlot.Get();
  // A tile without emote data shows no dragged copy, yet the equipped slots below still start
  // reacting to the pointer.
  if (copy != nullptr && slot.m_EmoteData) {
    copy->GetObject().SetActive(true);
    copy->Setup(*slot.m_EmoteData, slot.m_EmoteDef);
    // The copy has to start at the pointer, because OnDrag only adds movement to the position it
    // already has.
    const engine::Vec3 pointer = GameUtils::GetPointerPosition();
    copy->GetObject().GetTransform().SetPosition(pointer);
  }
  for (const engine::Ref<EmoteHandler>& ref : m_EmotesSetupList) {
    if (EmoteHandler* equipped = ref.Get()) equipped->SetScaleOnHover(true);
  }
}

void CollectionHandler::OnDrag(const engine::PointerEvent& event) {
  EmoteHandler* copy = m_CollectionEmoteDragSlot.Get();
  engine::RectNode* rect = copy != nullptr ? copy->GetObject().Get<engine::RectNode>() : nullptr;
  if (rect == nullptr) return;
  const ui::PersistentUIManager* persistent = m_PersistentUi;
  const engine::Canvas* canvas = persistent != nullptr ? persistent->m_MainCanvas.Get() : nullptr;
  // The pointer's movement is divided by the canvas scale to get canvas units: at scale 2 a
  // movement of 30 shifts the copy by 15. A missing canvas or a scale of zero or less counts as 1,
  // which also avoids a division by zero.
  const float scale = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
  rect->SetAnchoredPosition(rect->AnchoredPosition() + event.delta * (1.0f / scale));
}

void CollectionHandler::OnEndDrag() {
  ui::kit::SetShown(m_CollectionEmoteDragSlot, false);
  for (const engine::Ref<EmoteHandler>& ref : m_EmotesSetupList) {
    if (EmoteHandler* equipped = ref.Get()) equipped->SetScaleOnHover(false);
  }
}

// ---- equipping ----

void CollectionHandler::SwapEmotes(CollectionEmoteSlot& slot, EmoteHandler& target) {
  if (!slot.m_EmoteData) return;
  const Raid::EmoteInstanceData& copy = *slot.m_EmoteData;
  // Dropping a copy on the slot that already holds it changes nothing, not even the remembered
  // copy.
  if (target.m_EmoteData && target.m_EmoteData->Matches(copy)) return;
  if (copy.IsCollectible()) {
    GetEngine().GetPrefs().SetString(kRememberedCopyKey + copy.m_DefId.value_or(""),
                                     copy.m_Collectible->m_Id.value_or(""));
  }
  // Keeps an emote from being equipped twice. The slot already holding the emote takes the new
  // copy first and then trades places with the target. With A1, B, C equipped, dropping A2 on C
  // gives A2, B, C and then C, B, A2.
  for (const engine::Ref<EmoteHandler>& ref : m_EmotesSetupList) {
    EmoteHandler* equipped = ref.Get();
    if (equipped == nullptr || !equipped->m_EmoteData || equipped->m_EmoteData->m_DefId != copy.m_DefId) continue;
    equipped->ChangeEmoteData(copy);
    // When the target itself held another copy of the emote, the new copy is already in place and
    // nothing has to trade.
    if (equipped != &target) SwapSetupEmotes(*equipped, target);
    return;
  }
  // Reached only when no equipped slot holds the emote, so the target's old emote leaves the set.
  SwapSetupAndCollectionEmote(slot, target);
}

void CollectionHandler::SwapSetupAndCollectionEmote(CollectionEmoteSlot& slot, EmoteHandler& target) {
  CollectionEmoteSlot* replaced = nullptr;
  // Read before the target is set up again, because that replaces the definition whose tile must
  // lose its equipped look.
  const std::string shown = target.m_EmoteDef != nullptr ? target.m_EmoteDef->m_Id : "";
  for (const engine::Ref<CollectionEmoteSlot>& ref : m_EmotesCollectionList) {
    CollectionEmoteSlot* tile = ref.Get();
    if (tile != nullptr && tile->m_EmoteDef != nullptr && tile->m_EmoteDef->m_Id == shown) {
      replaced = tile;
      break;
    }
  }
  // Needs a tile with emote data; SwapEmotes returns early for one without.
  target.SetupCollectionEmote(*slot.m_EmoteData, slot.m_EmoteDef);
  slot.SetEquipped();
  // The second test keeps the dropped tile from losing the look it was given one line earlier.
  if (replaced != nullptr && replaced != &slot) replaced->SetUnequipped();
}

void CollectionHandler::SwapSetupEmotes(EmoteHandler& first, EmoteHandler& second) {
  // If either slot is empty neither changes, so an emote is not moved into an empty slot here.
  if (!first.m_EmoteData || !second.m_EmoteData) return;
  // Taken by value, since setting up the first slot overwrites the data the second one still
  // needs.
  const Raid::EmoteInstanceData copy = *first.m_EmoteData;
  const EmoteDef* def = first.m_EmoteDef;
  first.SetupCollectionEmote(*second.m_EmoteData, second.m_EmoteDef);
  second.SetupCollectionEmote(copy, def);
}

// Exactly the tiles matching this copy get the equipped look in the group panel, and all others
// there lose it. The main list then passes the copy to the first tile with the same definition id
// and stops, as an emote has one tile there.
void CollectionHandler::UpdateEmoteGroupVisual(const Raid::EmoteInstanceData& emote) {
  if (engine::Object* content = m_EmotesGroupCollectionContent.Get()) {
    for (CollectionEmoteSlot* tile : content->GetAllInChildren<CollectionEmoteSlot>(true)) {
      if (tile->m_EmoteData && tile->m_EmoteData->Matches(emote)) {
        tile->SetEquipped();
      } else {
        tile->SetUnequipped();
      }
    }
  }
  for (const engine::Ref<CollectionEmoteSlot>& ref : m_EmotesCollectionList) {
    CollectionEmoteSlot* tile = ref.Get();
    if (tile == nullptr || !tile->m_EmoteData || tile->m_EmoteData->m_DefId != emote.m_DefId) continue;
    tile->UpdateEmoteGroup(emote);
    return;
  }
}

// Adds a newly owned copy without rebuilding the list. The copy goes to the end of its group, and
// the sorted order returns with the next SetupEmotesCollection.
void CollectionHandler::RefreshEmotes(const Raid::EmoteInstanceData& emote) {
  const std::string id = emote.m_DefId.value_or("");
  CollectionEmoteSlot* tile = nullptr;
  for (const engine::Ref<CollectionEmoteSlot>& ref : m_EmotesCollectionList) {
    CollectionEmoteSlot* each = ref.Get();
    if (each != nullptr && each->m_EmoteDef != nullptr && each->m_EmoteDef->m_Id == id) {
      tile = each;
      break;
    }
  }
  // The test has to come before the subscript, which creates the entry. No entry means this is the
  // first copy, so the locked tile turns into an owned one.
  if (!m_EmotesDict.ContainsKey(id)) {
    m_EmotesDict[id].push_back(emote);
    if (tile != nullptr) tile->SetupUnlockedEmote(*tile->m_EmoteDef, *this, m_EmotesScrollRect.Get(), emote, false);
    return;
  }
  m_EmotesDict[id].push_back(emote);
  if (tile != nullptr && tile->m_EmoteData) {
    // Copied out so that the argument does not refer to the very field of the tile being set up.
    const Raid::EmoteInstanceData shown = *tile->m_EmoteData;
    tile->SetupUnlockedEmote(*tile->m_EmoteDef, *this, m_EmotesScrollRect.Get(), shown, HoldsCopy(emote));
  }
  // The tiles of the last opened group are kept for reuse, so the new copy has to be added to them
  // as well.
  if (m_OpenEmoteGroupId && *m_OpenEmoteGroupId == id) {
    engine::Object* content = m_EmotesGroupCollectionContent.Get();
    if (CollectionEmoteSlot* added = content != nullptr ? NewEmoteTile(*content) : nullptr) {
      added->SetupEmoteInGroup(GameUtils::GameData().GetEmoteById(id), *this, m_EmotesScrollRect.Get(), emote, false);
    }
  }
}

// ---- leaving and saving ----

void CollectionHandler::OnDisabled() {
  if (MemoryManager* memory = ui::kit::Seated(m_Memory)) memory->UnloadEmotes();
  LeaveEmotesTab();
}

void CollectionHandler::LeaveEmotesTab() {
  // Runs even when the emotes tab was not open, so a group left open is closed on every way out.
  ShowAllEmotesPanel(true);
  // The flag allows one save attempt for each visit to the tab. Tab changes and OnDisabled may
  // therefore call this repeatedly.
  if (!m_EmotesTabOpened) return;
  m_EmotesTabOpened = false;
  SaveEmotesSetup();
}

void CollectionHandler::SaveEmotesSetup() {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  // Empty slots are skipped, so the saved list can be shorter than the row.
  std::vector<Raid::AssetId> equipped;
  for (const engine::Ref<EmoteHandler>& ref : m_EmotesSetupList) {
    const EmoteHandler* slot = ref.Get();
    if (slot != nullptr && slot->m_EmoteData) equipped.push_back(slot->m_EmoteData->GetAssetId());
  }
  const std::vector<Raid::AssetId> stored = StoredSetup();
  // The comparison includes the order: the same emotes in other places count as a change and are
  // saved.
  if (equipped == stored) return;
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  // The request is sent from inside the blocker's callback, so without the popups nothing is
  // saved.
  if (popups == nullptr) return;
  // Not a task of the collection: the save starts as the player leaves the
  // tab or the section, and its answer is kept, and the blocker told, also
  // when the collection is hidden or gone by then.
  engine::Ref<CollectionHandler> self(this);
  popups->ShowPopupBlocker(GameUtils::GetTranslation("MISC/TID_SAVING_CHANGES"),
                           [self, equipped](std::function<void(BackendResponseCode)> done) {
                             Model::EmotesSetupRequest request;
                             request.emotesIds = equipped;
                             net::PlayerSelfApi::SetEmotes(
                                 request,
                                 [equipped, done](const Model::VornResponse<>* /*reply*/) {
                                   // The stored setup changes only after the server accepts it.
                                   // Until then it still differs from the slots, so leaving the
                                   // tab again would send the set again.
                                   if (Model::PlayerData* saved = GameUtils::GetPlayerData())
                                     saved->m_Emotes.m_Setup = equipped;
                                   if (done) done(BackendResponseCode::SUCCESS);
                                 },
                                 [self, done](BackendResponseCode code) {
                                   // An answer that refuses the set makes the next load rebuild the
                                   // list; a request that got no answer changes nothing.
                                   const bool answered = code != BackendResponseCode::INTERNAL_ERROR &&
                                                         code != BackendResponseCode::CONNECTION_ERROR;
                                   // The handle gives null once the collection is gone, and then
                                   // only the blocker is told.
                                   if (CollectionHandler* collection = self.Get(); collection != nullptr && answered) {
                                     collection->m_EmotesUpToDate = false;
                                   }
                                   if (done) done(code);
                                 });
                           });
}

}  // namespace menus
