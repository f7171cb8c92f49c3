/*
 * Checks that an instance of each registered widget points at its own parts and not at those of
 * its template. A table maps each address to a function that reads some parts from the instance's
 * handler, and the test climbs from each part to see whether it reaches the instance. The registry
 * and the table are compared both ways, so an entry missing on either side fails.
 */
#include "fight/hud/raid_widget_templates.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/testing/the.h"
#include "fight/cards/chosen_enemy_item_handler.h"
#include "fight/cards/item_card_handler.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/hud/hero_overview_all_perks_panel.h"
#include "fight/hud/hero_overview_handler.h"
#include "fight/hud/mana_bar_handler.h"
#include "fight/hud/match_versus_handler.h"
#include "fight/hud/priority_token_handler.h"
#include "fight/hud/raid_modifier_icon_handler.h"
#include "fight/hud/raid_shop_handler.h"
#include "fight/hud/raid_widget_registry.h"
#include "fight/hud/score_viewer_handler.h"
#include "fight/hud/stats_labels.h"
#include "fight/hud/stats_summary_handler.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/playback/item_visualization_manager.h"
#include "fight/scene/skulls_handler.h"
#include "fight/testing/raid_widgets_fixture.h"

namespace fight {

namespace {

using engine::testing::The;
using T = fight::RaidWidgetTemplates;

// Whether `part` lies in the tree under `root`.
bool Inside(const engine::Object& root, const engine::Object* part) {
  // Climbs from the part through its parents. The root itself counts as inside, and a null part
  // skips the loop and gives false.
  for (const engine::Object* at = part; at != nullptr; at = at->Parent()) {
    if (at == &root) return true;
  }
  return false;
}

// Wraps a function that reads parts from one handler type into one that takes a plain object, so
// that widgets with different handlers fit in one table.
template <class H>
std::function<std::vector<const engine::Object*>(const engine::Object&)> Parts(
    std::function<std::vector<const engine::Object*>(const H&)> parts) {
  return [parts](const engine::Object& instance) -> std::vector<const engine::Object*> {
    const H* handler = instance.GetInChildren<H>(true);
    // One null part, not an empty list: an empty list would run no check, and a widget without its
    // handler would pass.
    if (handler == nullptr) return {nullptr};
    return parts(*handler);
  };
}

// The fixture base supplies the engine `e` and the `canvasObject` that the instances are made
// under.
class RaidWidgetTemplatesTest : public ::testing::Test, public fight_testing::RaidWidgetsFixture {};

using PartsOf = std::function<std::vector<const engine::Object*>(const engine::Object&)>;

// A copy whose handler still pointed at the template's parts would change
// the template, not the widget on screen. The widgets are those the
// registry holds: one registered without its parts here fails, and so
// does one here that no declaration registers.
TEST_F(RaidWidgetTemplatesTest, EachRegisteredWidgetsInstanceHasItsHandlerWiredToItsOwnParts) {
  fight::RegisterRaidWidgetTemplates(e);
  // The table is used up as the test runs: each registered widget takes its entry out, so whatever
  // remains at the end has no registration.
  std::map<std::string, PartsOf> cases = {
      {T::kReadyButton, Parts<ButtonReadyHandler>([](const ButtonReadyHandler& w) {
         // A part read with a plain `Get` can come out null here; the loop below reports it with
         // the widget's address.
         return std::vector<const engine::Object*>{&The(w.m_Fill).GetObject(), &The(w.m_ReadyButtonTitle).GetObject(),
                                                   w.m_HighlightSuddenDeath.Get()};
       })},
      {T::kManaBar, Parts<ManaBarHandler>([](const ManaBarHandler& w) {
         return std::vector<const engine::Object*>{w.m_Content.Get(), &The(w.m_MaxManaText).GetObject()};
       })},
      {T::kPriorityToken, Parts<PriorityTokenHandler>([](const PriorityTokenHandler& w) {
         return std::vector<const engine::Object*>{w.m_CoinMesh.Get(), w.m_Background.Get()};
       })},
      {T::kScoreViewer, Parts<ScoreViewerHandler>([](const ScoreViewerHandler& w) {
         return std::vector<const engine::Object*>{&The(w.m_ProgressBar).GetObject(),
                                                   &The(w.m_ChestDroppedAnim).GetObject()};
       })},
      {T::kMatchVersus, Parts<MatchVersusHandler>([](const MatchVersusHandler& w) {
         return std::vector<const engine::Object*>{&The(w.m_PlayerPanel).GetObject(), &The(w.m_EnemyPanel).GetObject(),
                                                   &The(w.m_AnimationHandler).GetObject()};
       })},
      {T::kRaidModifierIcon, Parts<RaidModifierIconHandler>([](const RaidModifierIconHandler& w) {
         return std::vector<const engine::Object*>{&The(w.m_ImageFrame).GetObject(),
                                                   &The(w.m_TooltipPlayerModifier).GetObject()};
       })},
      // The offers and target slots answer to the copy's shop.
      {T::kRaidShop, Parts<RaidShopHandler>([](const RaidShopHandler& w) {
         // Reaches through the slots as well: the buy button of the first offer and the shop that
         // the first target slot refers to. Index 2 also needs the copy to have at least three
         // offers.
         return std::vector<const engine::Object*>{w.m_ContainerInventorySlots.Get(), w.m_EquipPerkSlot.Get(),
                                                   &The(w.m_ShopSlots.at(2)).GetObject(),
                                                   &The(The(w.m_ShopSlots.at(0)).m_ButtonBuy).GetObject(),
                                                   &The(The(w.m_EquipPerkTargetSlots.at(0)).m_ShopHandler).GetObject()};
       })},
      {T::kTabSummary, Parts<TabSummaryHandler>([](const TabSummaryHandler& w) {
         // Index 2 asks for a third summary entry of the first player, so a copy with a shorter
         // list does not get through.
         return std::vector<const engine::Object*>{&The(w.m_RoundAndStage).GetObject(),
                                                   &The(w.m_SummaryP1.at(2)).GetObject(),
                                                   &The(w.m_SpeedToken).GetObject()};
       })},
      {T::kHeroOverview, Parts<HeroOverviewHandler>([](const HeroOverviewHandler& w) {
         return std::vector<const engine::Object*>{&The(w.m_MainContainer).GetObject(), &The(w.m_HeroName).GetObject(),
                                                   w.m_ButtonAllPerks.Get()};
       })},
      {T::kAllPerksPanel, Parts<HeroOverviewAllPerksPanel>([](const HeroOverviewAllPerksPanel& w) {
         return std::vector<const engine::Object*>{w.m_ContainerPerkEntrySlots.Get()};
       })},
      {T::kSkull, Parts<SkullsHandler>([](const SkullsHandler& w) {
         return std::vector<const engine::Object*>{&The(w.m_BaseImage).GetObject(),
                                                   &The(w.m_LastAnimation).GetObject()};
       })},
      // The opponent's chosen power ends its animation on the copy's manager.
      {T::kPowerChoice, Parts<ItemVisualizationManager>([](const ItemVisualizationManager& w) {
         // Takes the last of three item cards, so the list has to be filled that far and not only
         // at its start.
         return std::vector<const engine::Object*>{&The(w.m_ItemCards.at(2)).GetObject(),
                                                   &The(w.m_PowerEnemyChosen).GetObject(), w.m_ShowArenaButton.Get()};
       })},
  };
  // Walks the registry and not the table, so a newly declared widget is tested without being asked
  // for.
  for (const RaidWidget& widget : RegisteredRaidWidgets(e)) {
    const auto parts = cases.find(widget.address);
    // A widget without an entry is a failure that does not stop the test, so one run reports all
    // such widgets.
    if (parts == cases.end()) {
      ADD_FAILURE() << widget.address << " is registered, but its parts are not named here";
      continue;
    }
    const engine::Object* original = e.GetTemplates().Get(widget.address);
    // Stops the test here, because the next line dereferences the template.
    ASSERT_NE(original, nullptr) << widget.address;
    // The instance is a separate tree from its template. A reference that still led to the
    // template would climb to the template's top without meeting `instance`, and `Inside` would
    // give false.
    const engine::Object& instance = e.Instantiate(*original, canvasObject);
    for (const engine::Object* part : parts->second(instance)) {
      // Has to stop before the next check, whose failure message reads the part's name and would
      // dereference null.
      ASSERT_NE(part, nullptr) << widget.address;
      EXPECT_TRUE(Inside(instance, part)) << widget.address << ": " << part->Name();
    }
    // Comes after the last use of `parts`, since erasing invalidates that iterator. The entries of
    // the other widgets are not affected.
    cases.erase(parts);
  }
  // For example, an entry whose declaration was dropped from the registration's table is never
  // erased above and is reported here.
  for (const auto& [address, parts] : cases)
    ADD_FAILURE() << address << " is named here, but no declaration registers it";
}

}  // namespace

}  // namespace fight
