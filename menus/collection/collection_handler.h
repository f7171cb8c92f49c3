// `CollectionHandler`: the collection section: a heroes tab (every hero,
// owned or not, in a grid with four element filters), an items tab (every
// included item, greyed while the player's best rating is below its
// requirement) and an emotes tab. The grids are built once per menus load;
// each opening of the section comes back to the heroes tab.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "menus/shell/section_screen.h"

class HeroDef;
class PowerDef;

namespace engine {
class Image;
}

namespace ui {
class ButtonVisuals;
}

namespace menus {

class HeroCollectionSlot;

class CollectionHandler : public SectionScreen {
 public:
  // The filters' values, which index the filter buttons.
  static constexpr int kFilterAll = 0;
  static constexpr int kFilterFire = 1;
  static constexpr int kFilterWater = 2;
  static constexpr int kFilterNature = 3;

  // ---- the layout's references ----
  engine::Ref<ui::ButtonVisuals> m_HeroButton;
  engine::Ref<ui::ButtonVisuals> m_ItemButton;
  engine::Ref<ui::ButtonVisuals> m_EmoteButton;
  engine::Ref<engine::Object> m_HeroesCollectionPanel;
  engine::Ref<engine::Object> m_HeroSlotPrefab;
  engine::Ref<engine::Object> m_HeroesContentContainer;
  engine::Ref<engine::Object> m_FilterButtonAll;
  engine::Ref<engine::Object> m_FilterButtonFire;
  engine::Ref<engine::Object> m_FilterButtonWater;
  engine::Ref<engine::Object> m_FilterButtonNature;
  engine::Ref<engine::Object> m_ItemsCollectionPanel;
  engine::Ref<engine::Object> m_ItemSlotPrefab;
  engine::Ref<engine::Object> m_ItemSlotPrefab_Mobile;
  engine::Ref<engine::Object> m_ItemsContentContainer;
  engine::Ref<engine::Object> m_EmotesCollectionPanel;
  // The emotes tab's two views: every emote, or the copies of one.
  engine::Ref<engine::Object> m_AllEmotesPanel;
  engine::Ref<engine::Object> m_EmoteGroupPanel;

  // ---- state ----
  int m_CollectionTotal = 0;
  std::vector<engine::Ref<HeroCollectionSlot>> m_HeroSlots;
  std::vector<engine::Ref<engine::Image>> m_FilterButtonImages;
  int m_CurrentFilter = kFilterAll;
  bool m_EmotesTabOpened = false;

  CollectionHandler();

  // ---- the menus' section ----
  // The section opens: back to the heroes tab, every hero shown.
  void Setup() override;
  bool Close() override { return CloseCollection(); }

  // Builds the grids; once per menus load.
  void SetUp();
  void OnCollectionLoad();
  void Filter(int filter);
  void OnHeroesClicked();
  void OnItemsClicked();
  void OnEmotesClicked();
  void RefreshHeros();
  // False while an emote group is open (it closes instead).
  bool CloseCollection();
  void ShowAllEmotesPanel(bool shown);

  void OnEnabled() override;

  // The grid's orders, strict: the definition id breaks every tie.
  static bool IsHeroBefore(const HeroDef& a, const HeroDef& b);
  // The item list's predicate as the merge sort asks it (a from the lower
  // run): unlocked first, then by modification type, requirement, rarity
  // and the first character of the translated name.
  static bool IsItemBefore(const PowerDef& a, const PowerDef& b, int bestElo);

 private:
  void SetupHeroesCollection();
  void SetupItemsCollection();
  void ShowTab(const engine::Ref<engine::Object>& panel, const engine::Ref<ui::ButtonVisuals>& button);
  void FilterPressed(float filter) { Filter(static_cast<int>(filter)); }
};

}  // namespace menus
