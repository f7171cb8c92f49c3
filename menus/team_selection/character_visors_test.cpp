// The menus' pedestals and their pointer surfaces on the loaded menus: when
// a pedestal may react, its locked visuals, the click that edits its hero,
// and the drag surface that turns a shown hero.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/session/persistent_auth_manager.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "core/scene/character_rotator.h"
#include "core/utils/manager_access.h"
#include "engine/testing/the.h"
#include "fight/hero_picker/character_selection_visor_handler.h"
#include "menus/frame/character_visor.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/hero_scene/popup_preview_skin_handler.h"
#include "menus/shop/popup_purchase_shop_item_handler.h"
#include "menus/shop/shop_manager.h"
#include "menus/shop/ui_shop_manager.h"
#include "menus/team_selection/container_character_visor.h"
#include "menus/team_selection/popup_character_selection_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/account_flags.h"
#include "ui/popups/popup_confirmation_options.h"

namespace menus {
namespace {

using engine::testing::The;

// Fixture for the tests below. Each starts the menus signed in, and most then open the team
// selection, because the pedestal checks read the visor handlers held by the shell.
class Pedestals : public menus_testing::MenusShellFixture {
 protected:
  static nlohmann::json Guest() {
    std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/input/returning_guest.json");
    nlohmann::json player = nlohmann::json::parse(file);
    // Assigning the whole mask drops whatever flags the loaded file carries, so exactly these two
    // are set.
    player["m_AccountFlags"] =
        Model::Mask(Model::AccountFlag::TUTO_01) | Model::Mask(Model::AccountFlag::TUTOS_COMPLETED);
    return player;
  }
  // The heroes on the pedestals that are ready, in pedestal order.
  std::vector<std::string> Ready() {
    // The variant definition is read only after IsReadyToUse, so an empty or blocked pedestal is
    // skipped before its definition is touched. The result can therefore be shorter than the
    // handler list.
    std::vector<std::string> ids;
    for (const engine::Ref<CharacterVisorHandler>& ref : Shell().m_CharacterVisorHandlers) {
      const CharacterVisorHandler& visor = The(ref.Get());
      if (visor.IsReadyToUse()) ids.push_back(The(visor.m_VariantDef).m_ParentHero.m_Id);
    }
    return ids;
  }
  // On the menus as after a log-in: the session counts as signed in.
  void StartSignedIn() {
    // A fatal assertion only returns from the function it stands in. The wrapper stops this helper
    // when the start fails, and callers wrap StartSignedIn the same way so that the test body
    // stops too.
    ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
    The(account::PersistentAuthManager::Current()).m_UserAuthenticated = true;
  }
  PopupCharacterSelectionHandler& OpenSelection() {
    Shell().SetCharacterSelectionSection(PlayMode::ARENA);
    // The frames run before the lookup, so the handler returned belongs to a section that has had
    // time to open.
    harness_.Step(2);
    return The(TeamSelectionOf(Shell()));
  }
};

TEST_F(Pedestals, NoneIsReadyUnderAPopupAndDuringTheTutorialOnlyItsHeroWhileAwaited) {
  ASSERT_NO_FATAL_FAILURE(StartSignedIn());
  OpenSelection();
  // This baseline gives the empty results below their meaning: all three could react until
  // something blocked them.
  ASSERT_EQ(Ready().size(), 3u) << "each pedestal holds a model";

  ui::PopupConfirmationOptions options;
  options.title = "POPUPS/TID_TEXT_WARNING";
  options.confirmText = "POPUPS/TID_BUTTON_ACCEPT";
  Popups().ShowPopupConfirmation(std::move(options));
  harness_.Step();
  EXPECT_TRUE(Ready().empty()) << "a popup is open";
  Popups().CloseAllPopups();
  // The popup has to be gone before the tutorial checks, or the next empty result could come from
  // the popup instead of the tutorial stage.
  harness_.Step(2);

  TutorialMenusManager& tutorial = The(Shell().m_TutorialManager.Get());
  tutorial.m_TutorialStage = 2;
  EXPECT_TRUE(Ready().empty()) << "the tutorial does not wait for the click yet";
  tutorial.m_WaitingForClickOnZazu = true;
  // Comparing the whole list checks both that the tutorial's hero is ready and that the other two
  // pedestals are not. It needs that hero to be in the guest's team.
  EXPECT_EQ(Ready(), (std::vector<std::string>{CharacterVisorHandler::kTutorialHeroId}));
  tutorial.m_WaitingForClickOnZazu = false;
  // With the stage back at 0 the tutorial no longer blocks anything, so the last check depends on
  // the missing model alone.
  tutorial.m_TutorialStage = 0;

  CharacterVisorHandler& first = The(Shell().GetCharacterVisors(0));
  engine::Object& model = The(first.m_HeroContainer.Get()).Child(0);
  // The model is destroyed at once and no frame runs before the check, so readiness has to look at
  // the container's present content. The reference is dead after this line.
  harness_->DestroyNow(model);
  EXPECT_FALSE(first.IsReadyToUse()) << "an empty pedestal";
}

TEST_F(Pedestals, ALockedPedestalIgnoresHoverButFollowsTheIgnoreLockCall) {
  ASSERT_NO_FATAL_FAILURE(StartSignedIn());
  OpenSelection();
  CharacterVisorHandler& visor = The(Shell().GetCharacterVisors(1));
  // The visuals go on before the lock is set, since the plain call has no effect on a locked
  // pedestal.
  visor.ActivateBaseHoveredVisuals(true);
  EXPECT_TRUE(visor.GetHoveredVisualsStatus());
  visor.m_HoveredVisualsLocked = true;
  visor.ActivateBaseHoveredVisuals(false);
  EXPECT_TRUE(visor.GetHoveredVisualsStatus());
  harness_.Step(2);
  EXPECT_TRUE(visor.GetHoveredVisualsStatus()) << "nor does the unhovered surface put them out";
  // The lock is still set here; this call changes the visuals in spite of it.
  visor.ActivateBaseHoveredVisualsIgnoreLock(false);
  EXPECT_FALSE(visor.GetHoveredVisualsStatus());
  visor.m_HoveredVisualsLocked = false;
  visor.ActivateBaseHoveredVisuals(true);
  // The same idle surface that left the locked visuals on above puts them out within one frame
  // now, which shows that the lock was what held them.
  harness_.Step();
  EXPECT_FALSE(visor.GetHoveredVisualsStatus()) << "unlocked, the unhovered surface puts them out";

  // Without particles the spotlight answers; without either, nothing is on.
  visor.m_ParticleSystem = nullptr;
  visor.ActivateBaseHoveredVisualsIgnoreLock(true);
  EXPECT_TRUE(visor.GetHoveredVisualsStatus());
  // Nothing is switched off here. The status turns false because there is no longer any object to
  // ask.
  visor.m_Spotlight = nullptr;
  EXPECT_FALSE(visor.GetHoveredVisualsStatus());
}

TEST_F(Pedestals, LockingKeepsTheOthersVisualsUnlockingPutsThemOutAndTheExceptedOneIsLeftAlone) {
  ASSERT_NO_FATAL_FAILURE(StartSignedIn());
  OpenSelection();
  CharacterVisorHandler& kept = The(Shell().GetCharacterVisors(0));
  CharacterVisorHandler& lit = The(Shell().GetCharacterVisors(1));
  CharacterVisorHandler& dark = The(Shell().GetCharacterVisors(2));
  const struct {
    const char* name;
    bool lock;
    bool litAfter;
  } cases[] = {
      {"locking", true, true},
      {"unlocking", false, false},
  };
  // With c.lock true, the lit pedestal stays on, the dark one stays off and both become locked.
  // With false, the lit one goes out and both end unlocked. The excepted pedestal stays lit and
  // unlocked in both cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The locking case leaves two pedestals locked, so the flags are cleared before each case.
    for (CharacterVisorHandler* visor : {&kept, &lit, &dark}) visor->m_HoveredVisualsLocked = false;
    kept.ActivateBaseHoveredVisualsIgnoreLock(true);
    lit.ActivateBaseHoveredVisualsIgnoreLock(true);
    dark.ActivateBaseHoveredVisualsIgnoreLock(false);
    Shell().LockAllBasesVisuals(c.lock, &kept);
    EXPECT_EQ(lit.GetHoveredVisualsStatus(), c.litAfter);
    EXPECT_FALSE(dark.GetHoveredVisualsStatus()) << "a lock lights nothing";
    EXPECT_EQ(lit.m_HoveredVisualsLocked, c.lock);
    EXPECT_EQ(dark.m_HoveredVisualsLocked, c.lock);
    EXPECT_FALSE(kept.m_HoveredVisualsLocked);
    EXPECT_TRUE(kept.GetHoveredVisualsStatus());
  }
}

TEST_F(Pedestals, SwappingTwoPedestalsExchangesAndReloadsTheirHeroesAndLightsOnlyTheEditedOne) {
  ASSERT_NO_FATAL_FAILURE(StartSignedIn());
  OpenSelection();
  // Reads the hero assigned to the pedestal, which changes with the swap itself, while modelOn
  // reads the object that was actually loaded and may lag behind.
  const auto heroOn = [&](int index) {
    const CharacterVisorHandler& visor = The(Shell().GetCharacterVisors(index));
    return The(visor.m_VariantDef).m_ParentHero.m_Id;
  };
  // The model under a pedestal, by its object's name.
  const auto modelOn = [&](int index) {
    const engine::Object& container = The(The(Shell().GetCharacterVisors(index)).m_HeroContainer.Get());
    return container.ChildCount() > 0 ? container.Child(0).Name() : std::string("-");
  };
  // True once no pedestal is loading. Model names are compared only after this holds.
  const auto loaded = [&] {
    return std::none_of(Shell().m_CharacterVisorHandlers.begin(), Shell().m_CharacterVisorHandlers.end(),
                        [](const engine::Ref<CharacterVisorHandler>& v) { return The(v.Get()).m_LoadingHero; });
  };
  ASSERT_TRUE(Until(loaded));
  const std::string first = heroOn(0);
  const std::string second = heroOn(1);
  const std::string firstModel = modelOn(0);
  const std::string secondModel = modelOn(1);
  // If both models had the same name, the checks after the swap would pass even when nothing was
  // reloaded.
  ASSERT_NE(firstModel, secondModel) << "the two models tell apart";
  const struct {
    const char* name;
    std::string edited;
    bool firstLit;
    bool secondLit;
  } cases[] = {
      // After the swap pedestal 0 shows `second`, pedestal 1 `first`.
      {"editing the hero moving to pedestal 0", second, true, false},
      {"editing a hero on neither", "hero_9999", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 3; ++i) {
      CharacterVisorHandler& visor = The(Shell().GetCharacterVisors(i));
      // All three start lit and locked, so every dark or unlocked result below was brought about
      // by the swap.
      visor.m_HoveredVisualsLocked = true;
      visor.ActivateBaseHoveredVisualsIgnoreLock(true);
    }
    Shell().SwapHeroVisors(0, 1, c.edited);
    // The assigned heroes are checked before waiting, because they must be exchanged as soon as
    // the call returns.
    EXPECT_EQ(heroOn(0), second);
    EXPECT_EQ(heroOn(1), first);
    ASSERT_TRUE(Until(loaded));
    EXPECT_EQ(modelOn(0), secondModel) << "each pedestal loads its new hero";
    EXPECT_EQ(modelOn(1), firstModel);
    // Light and lock are expected to agree. In the first case the edited hero lands on pedestal 0,
    // which stays lit and locked, while pedestal 1 loses both; in the second case both pedestals
    // lose both.
    for (const auto& [index, lit] : {std::pair{0, c.firstLit}, std::pair{1, c.secondLit}}) {
      const CharacterVisorHandler& visor = The(Shell().GetCharacterVisors(index));
      EXPECT_EQ(visor.GetHoveredVisualsStatus(), lit) << index;
      EXPECT_EQ(visor.m_HoveredVisualsLocked, lit) << index;
    }
    EXPECT_FALSE(The(Shell().GetCharacterVisors(2)).m_HoveredVisualsLocked) << "the third is unlocked and out";
    EXPECT_FALSE(The(Shell().GetCharacterVisors(2)).GetHoveredVisualsStatus());
    // Back as they were for the next case.
    Shell().SwapHeroVisors(0, 1, "");
    // Swapping the same pair again undoes the first swap, and the wait keeps a running load from
    // reaching into the next case.
    ASSERT_TRUE(Until(loaded));
    EXPECT_EQ(heroOn(0), first);
  }
}

TEST_F(Pedestals, AClickOnAPedestalWithAHeroEditsThatHero) {
  ASSERT_NO_FATAL_FAILURE(StartSignedIn());
  RecordSounds();
  PopupCharacterSelectionHandler& selection = OpenSelection();
  // Taken before the tap, so the selected id is compared with what the pedestal showed when it was
  // clicked.
  const std::string hero = The(The(Shell().GetCharacterVisors(1)).m_VariantDef).m_ParentHero.m_Id;
  driver_.Mark();
  EXPECT_TRUE(driver_.Tap("Visor1/Edit"));
  EXPECT_TRUE(selection.m_EditMode);
  EXPECT_EQ(selection.m_SelectedHeroId, hero);
  const std::vector<std::string> sounds = driver_.Lines("audio");
  // Other audio lines are allowed, but the click sound must occur exactly once; a click handled
  // twice would fail here.
  EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                          [](const std::string& line) { return line.find("PlaySound BUTTON_1") != std::string::npos; }),
            1)
      << "the pedestal's click sound";
  const auto* surface = The(The(selection.m_Visors[1].Get()).m_CharacterVisor.Get()).Get<ContainerCharacterVisor>();
  EXPECT_TRUE(The(surface).m_Clicked);
  // The selected pedestal's light is checked after a frame, unlike the edit mode and the clicked
  // mark, which are checked right after the tap.
  harness_.Step();
  EXPECT_TRUE(The(Shell().GetCharacterVisors(1)).GetHoveredVisualsStatus()) << "the selected pedestal is lit";
  EXPECT_TRUE(selection.CloseCharacterSelection());
  // Closing clears the clicked mark directly, with no frame in between.
  EXPECT_FALSE(surface->m_Clicked);
}

TEST_F(Pedestals, DraggingRightOnTheRotatorSurfaceTurnsTheHeroBackAndReleasingEasesItBack) {
  ASSERT_NO_FATAL_FAILURE(StartSignedIn());
  engine::Harness& h = harness_;
  engine::Object& hero = h->CreateObject("Hero");
  // The rotator sits on the hero and the surface on an object of its own; SetCharacterRotator
  // below is the only link between them.
  auto& rotator = hero.Add<CharacterRotator>();
  auto& surface = h->CreateObject("Surface").Add<ContainerCharacterRotator>();
  // The pointer held (a touch on this device), then moved 10 units right.
  h.PointerDown(0, {100.0f, 100.0f});
  h.Step();
  h.Step();
  engine::PointerEvent event;
  // The event stays default-constructed and never carries a position, so the turn measured below
  // comes from the pointer's movement, not from the event.
  surface.OnBeginDrag(event);
  h.Step();
  EXPECT_NEAR(hero.GetTransform().EulerAngles().y, 0.0f, 1e-3f) << "no rotator assigned yet, or no movement";
  surface.SetCharacterRotator(&rotator);
  h.PointerMove(0, {110.0f, 100.0f});
  h.Step();
  // Moving from 100 to 110 turns the hero by -0.5 degrees per unit, so -5 in all, which reads as
  // 355 because the angle is given within a full turn.
  EXPECT_NEAR(hero.GetTransform().EulerAngles().y, 355.0f, 1e-2f) << "10 units right: -5 degrees";
  EXPECT_TRUE(surface.IsDragging());
  surface.OnEndDrag(event);
  h.PointerUp(0);
  for (int i = 0; i < 240; ++i) h.Step();
  const float yaw = hero.GetTransform().EulerAngles().y;
  // The yaw comes back towards zero from just under 360, so both ends of the range count as facing
  // forward: 359.8 and 0.2 both pass.
  EXPECT_TRUE(yaw < 0.5f || yaw > 359.5f) << yaw;
}

TEST_F(Pedestals, TheSkinPreviewHandsTheHeroToItsRotatorAndClosingRestoresTheMenusAndTheShop) {
  ASSERT_NO_FATAL_FAILURE(StartSignedIn());
  // The preview comes from the store's skins tab, over a purchase it hid.
  Shell().SetStoreSection(ShopTab::SKINS);
  // The shop manager may not exist yet while the section opens, hence the null test before its
  // state. Input must be accepted as well before the popups are driven.
  ASSERT_TRUE(Until([] {
    const ShopManager* shop = ShopManager::Current();
    return shop != nullptr && shop->m_CurrentState == ShopManager::ShopState::READY && GameUtils::CanProcessInput();
  }));
  UIShopManager& view = The(The(ShopManager::Current()).m_UIShopManager.Get());
  const struct {
    const char* name;
    bool cutsceneEnded;
    bool withRotator;
    bool overAPurchase;
  } cases[] = {
      {"closed after the cutscene", true, true, true},
      {"closed before the cutscene ends", false, true, true},
      {"without a rotator", true, false, true},
      {"straight from a shop tile", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.overAPurchase) {
      // The purchase is shown and then hidden before the preview opens, which leaves a hidden
      // popup for the preview's closing to bring back.
      The(Popups().ShowPopup(ui::PopupKind::PURCHASE_SHOP_ITEM)).Get<PopupPurchaseShopItemHandler>()->Hide(true);
    }
    engine::Object& popup = The(Popups().ShowPopup(ui::PopupKind::SHOP_SKIN_PREVIEW));
    PopupPreviewSkinHandler& preview = The(popup.Get<PopupPreviewSkinHandler>());
    // Kept before the field may be cleared, because the checks after closing and the restore at
    // the end of the loop still need the surface.
    ContainerCharacterRotator* surface = preview.m_ContainerCharacterRotator.Get();
    if (!c.withRotator) preview.m_ContainerCharacterRotator = nullptr;
    // The preview hides the menus' canvas while its cutscene plays.
    The(Shell().m_Canvas.Get()).SetActive(false);
    // Cleared so that a true value after closing can only have been set during this case.
    view.m_TabClicked = false;
    harness_.Step();
    if (c.cutsceneEnded) preview.EndOfCutscene();
    if (c.withRotator) {
      // The surface takes drags only once the cutscene has ended; closing earlier must find it
      // still disabled.
      EXPECT_EQ(The(surface).Enabled(), c.cutsceneEnded);
      if (c.cutsceneEnded) {
        EXPECT_EQ(surface->m_CharacterRotator.Get(),
                  The(Shell().m_3DHeroDetailsContainer.Get()).Get<CharacterRotator>());
      }
    }
    EXPECT_TRUE(Popups().ClosePopup(ui::PopupKind::SHOP_SKIN_PREVIEW));
    harness_.Step();
    EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::SHOP_SKIN_PREVIEW));
    EXPECT_TRUE(The(Shell().m_Canvas.Get()).ActiveSelf()) << "the menus are back";
    EXPECT_FALSE(The(surface).Enabled());
    EXPECT_TRUE(view.m_TabClicked) << "the shop's tab opens again";
    const engine::Object* purchase = Popups().GetPopupByType(ui::PopupKind::PURCHASE_SHOP_ITEM);
    // A missing popup and one that exists but is inactive both count as not shown.
    EXPECT_EQ(purchase != nullptr && purchase->ActiveSelf(), c.overAPurchase)
        << "only the purchase the preview hid shows again";
    // The purchase is closed again so that the last case, which expects none, does not find one
    // left over.
    if (c.overAPurchase) Popups().ClosePopup(ui::PopupKind::PURCHASE_SHOP_ITEM);
    harness_.Step();
    // Puts back the field that the case without a rotator cleared, so a later case that gets the
    // same popup finds its surface.
    preview.m_ContainerCharacterRotator = surface;
  }
}

}  // namespace
}  // namespace menus
