// `CollectionHandler`: the collection section: a heroes tab (every hero,
// owned or not, in a grid with four element filters), an items tab (every
// included item, greyed while the player's best rating is below its
// requirement) and an emotes tab. The grids are built once per menus load;
// each opening of the section comes back to the heroes tab.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "menus/collection/collection_emote_slot.h"
#include "menus/collection/emote_handler.h"
#include "menus/collection/hero_collection_slot.h"
#include "menus/hero_cheats/debug_hero_cheats.h"
#include "menus/links/collection_screen_links.h"
#include "menus/links/section_screen.h"
#include "menus/progression/widgets/item_collection_slot.h"
#include "sim/records/owned_items.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class EmoteDef;
class HeroDef;
class MemoryManager;
class PowerDef;
class TutorialMenusManager;

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace ui {
class ButtonVisuals;
class PersistentUIManager;
class PopupsManager;
}  // namespace ui

namespace menus {

class MenusManager;
class MenusShellLinks;

// What the collection uses of the rest of the game, handed in by its
// registration (`RegisterCollection`) and on by its layout to its tiles,
// bubbles and the developer build's hero cheats.
struct CollectionServices : ui::kit::Services<CollectionServices> {
  // The menus shell while the menus are loaded: whether it is set up, and
  // its tutorial, which points at a hero's tile.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The emotes' assets, loaded while shown.
  ui::kit::Source<MemoryManager> m_Memory;
  // The persistent canvas whose scale a dragged emote follows.
  ui::PersistentUIManager* m_PersistentUi = nullptr;
  // The blocker of the emotes' save, which starts as the section hides: none
  // once the persistent root is gone (a teardown may take it first).
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // What the layout hands on.
  HeroCollectionSlotServices m_HeroTiles;
  CollectionEmoteSlotServices m_EmoteTiles;
  EmoteHandlerServices m_Bubbles;
  DebugHeroCheatsServices m_Cheats;
  ItemCollectionSlotServices m_ItemTiles;
};

// The emote list's orders; the sort button alternates the first two.
enum class EmoteSortOrder : int { OWNED = 0, RARITY = 1, NEWEST = 2, COUNT = 3 };

// The handles of `CollectionHandler` its layout binds, in one value the
// compiler copies.
struct CollectionRefs : ui::kit::Refs<CollectionRefs> {
  engine::Ref<ui::ButtonVisuals> m_HeroButton;
  engine::Ref<ui::ButtonVisuals> m_ItemButton;
  engine::Ref<ui::ButtonVisuals> m_EmoteButton;
  engine::Ref<engine::Object> m_HeroesCollectionPanel;
  engine::Ref<engine::Object> m_HeroSlotPrefab;
  engine::Ref<engine::Object> m_HeroesContentContainer;
  engine::Ref<engine::Object> m_ItemsCollectionPanel;
  engine::Ref<engine::Object> m_ItemSlotPrefab;
  engine::Ref<engine::Object> m_ItemSlotPrefab_Mobile;
  engine::Ref<engine::Object> m_ItemsContentContainer;
  engine::Ref<engine::Object> m_EmotesCollectionPanel;
  // The emotes tab's two views: every emote, or the copies of one.
  engine::Ref<engine::Object> m_AllEmotesPanel;
  engine::Ref<engine::Object> m_EmoteGroupPanel;
  engine::Ref<engine::ScrollView> m_EmotesScrollRect;
  engine::Ref<engine::Object> m_CollectionEmoteSlotPrefab;
  engine::Ref<EmoteHandler> m_CollectionEmoteDragSlot;
  engine::Ref<engine::Object> m_AllEmotesCollectionContent;
  engine::Ref<engine::Object> m_EmotesGroupCollectionContent;
  engine::Ref<engine::Label> m_EmotesFilterButtonTextContent;
  std::vector<engine::Ref<EmoteHandler>> m_EmotesSetupList;
  // The heroes tab's element filters, in the order of the filters' values.
  engine::Ref<engine::Object> m_FilterButtonAll;
  engine::Ref<engine::Object> m_FilterButtonFire;
  engine::Ref<engine::Object> m_FilterButtonWater;
  engine::Ref<engine::Object> m_FilterButtonNature;
};

class CollectionHandler : public SectionScreen,
                          public CollectionScreenLinks,
                          public CollectionRefs,
                          public CollectionServices {
 public:
  // The filters' values, which index the filter buttons.
  static constexpr int kFilterAll = 0;
  static constexpr int kFilterFire = 1;
  static constexpr int kFilterWater = 2;
  static constexpr int kFilterNature = 3;

  // ---- state ----
  int m_CollectionTotal = 0;
  std::vector<engine::Ref<HeroCollectionSlot>> m_HeroSlots;
  std::vector<engine::Ref<engine::Image>> m_FilterButtonImages;
  int m_CurrentFilter = kFilterAll;
  bool m_EmotesTabOpened = false;
  bool m_EmotesUpToDate = true;
  std::vector<engine::Ref<CollectionEmoteSlot>> m_EmotesCollectionList;
  // The owned copies by emote, in the order of each emote's first copy.
  Raid::OrderedDictionary<std::string, std::vector<Raid::EmoteInstanceData>> m_EmotesDict;
  std::optional<std::string> m_OpenEmoteGroupId;
  EmoteSortOrder m_EmoteSortOrder = EmoteSortOrder::OWNED;

  explicit CollectionHandler(const CollectionServices& services = {});

  // ---- the menus' section ----
  // The section opens: back to the heroes tab, every hero shown.
  void Setup() override;
  bool Close() override { return CloseCollection(); }

  // Builds the grids; once per menus load.
  void SetUp() override;
  // Back on the heroes tab with every shown emote's assets loaded, input
  // blocked meanwhile.
  engine::Task OnCollectionLoad() override;
  void Filter(int filter);
  void OnHeroesClicked();
  void OnItemsClicked();
  void OnEmotesClicked();
  void RefreshHeros() override;
  int CollectionTotal() const override { return m_CollectionTotal; }
  // False while an emote group is open (it closes instead).
  bool CloseCollection();
  void ShowAllEmotesPanel(bool shown);

  // ---- the emotes tab ----
  void SetupEmotesCollection();
  void SetupEquippedEmotes();
  // A copy newly added to the player's collection.
  void RefreshEmotes(const Raid::EmoteInstanceData& emote);
  void ShowEmoteGroup(const std::string& emoteId, const std::vector<Raid::EmoteInstanceData>& copies);
  void SortEmotes(EmoteSortOrder order);
  void OnEmotesFilterClicked();
  void OnBeginDrag(const CollectionEmoteSlot& slot);
  void OnDrag(const engine::PointerEvent& event);
  void OnEndDrag();
  // The tile's copy dropped on an equipped slot.
  void SwapEmotes(CollectionEmoteSlot& slot, EmoteHandler& target);
  void SwapSetupAndCollectionEmote(CollectionEmoteSlot& slot, EmoteHandler& target);
  static void SwapSetupEmotes(EmoteHandler& first, EmoteHandler& second);
  void UpdateEmoteGroupVisual(const Raid::EmoteInstanceData& emote);
  // Shows the full list, and saves the equipped emotes once after the tab
  // was opened.
  void LeaveEmotesTab();
  void SaveEmotesSetup();

  // The copies of one emote, first the one its main tile shows (a strict
  // order; `setup` is the stored equipped set).
  static bool IsGroupCopyBefore(const Raid::EmoteInstanceData& x, const Raid::EmoteInstanceData& y,
                                const std::vector<Raid::AssetId>& setup, const std::optional<std::string>& remembered);

  void OnEnabled() override;
  void OnDisabled() override;

  // The grid's orders, strict: the definition id breaks every tie.
  static bool IsHeroBefore(const HeroDef& a, const HeroDef& b);
  // The item list's predicate as the merge sort asks it (a from the lower
  // run): unlocked first, then by modification type, requirement, rarity
  // and the first character of the translated name.
  static bool IsItemBefore(const PowerDef& a, const PowerDef& b, int bestElo);

 private:
  // Each enabling: once the menus are loaded, a load as the section's.
  engine::Task EnableRoutine();
  TutorialMenusManager* MenusTutorial() const;
  void SetupHeroesCollection();
  void SetupItemsCollection();
  void ShowTab(const engine::Ref<engine::Object>& panel, const engine::Ref<ui::ButtonVisuals>& button);
  void FilterPressed(float filter) { Filter(static_cast<int>(filter)); }
  void ClearEmoteGroup();
  CollectionEmoteSlot* NewEmoteTile(engine::Object& parent);
  bool HoldsCopy(const Raid::EmoteInstanceData& emote) const;
};

// The collection `shell` holds; null while none.
CollectionHandler* CollectionOf(const MenusManager& shell);

}  // namespace menus
