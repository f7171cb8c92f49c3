// The hero views beside the menus: the hero details and the cutscenes load
// the hero scene through the scene manager, and leaving them unloads it and
// frees the shown models and the hero's skills, also when the player leaves
// before the scene or the model has come in. The pedestals stand idle again
// when shown again.
#include <string>

#include <gtest/gtest.h>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/frame/character_visor.h"
#include "menus/frame/menus_manager.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/hero_scene/hero_unlocked_timeline_controller.h"
#include "menus/team_selection/popup_character_selection_handler.h"
#include "menus/testing/hero_details_fixture.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/testing/recording_loading_screen.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/popups/persistent_ui_manager.h"

namespace menus {
namespace {

using engine::testing::The;

constexpr const char* kHeroScene = "scene/hero_details";

// Opens and leaves each kind of hero view through the shell and checks what stays loaded. The
// helpers count scenes, models, prefab instances and skills, so a test can take a count before
// opening and compare it after leaving.
class HeroView : public menus_testing::HeroDetailsFixture {
 protected:
  shell::GameSceneManager& Scenes() { return The(harness_->FindFirst<shell::GameSceneManager>()); }
  bool HeroSceneLoaded() { return harness_->GetScenes().IsLoaded(kHeroScene); }
  // The details' models: the container's children past its two lights.
  std::size_t Models() {
    // The subtraction is unsigned, so the container must still hold its lights: two lights and one
    // model give 3 - 2 = 1, but fewer children than the index would wrap to a huge number.
    return The(Shell().m_3DHeroDetailsContainer.Get()).ChildCount() - MenusManager::kDetailsModelIndex;
  }
  // Counts instances of the variant's prefab wherever they stand, so pedestal models are included
  // and tests compare against an earlier count.
  int Instances(const std::string& variantId) {
    const HeroVariantDef& variant = GameUtils::GameData().GetHeroVariantById(variantId);
    return harness_->Facility<engine::Assets>().InstanceCount(variant.m_PrefabReference);
  }
  std::size_t LoadedSkills(const std::string& heroId) {
    const MemoryManager& memory = The(harness_->FindFirst<MemoryManager>());
    std::size_t n = 0;
    // Each loaded skill adds 1 through the bool conversion; a null entry adds 0 and is never
    // passed to the memory manager.
    for (const SkillDef* skill : Hero(heroId).GetOwnedSkills()) n += skill != nullptr && memory.SkillIsLoaded(*skill);
    return n;
  }
  // The persistent UI's camera background picture, which the client's
  // persistent root does not place.
  void PlaceCameraBackground() {
    ui::PersistentUIManager& persistent = The(harness_->FindFirst<ui::PersistentUIManager>());
    engine::Object& picture = harness_->CreateObject("CameraBackground");
    // Marked persistent because the hero scene comes and goes while the persistent UI keeps
    // referring to this picture.
    harness_->MarkPersistent(picture);
    persistent.m_CameraBackgroundImage = &picture.Add<engine::Image>();
    persistent.m_DefaultBackgroundSprite = engine::Sprite::Make("default", 1920.0f, 1080.0f);
  }
  std::string CameraBackground() {
    const ui::PersistentUIManager& persistent = The(harness_->FindFirst<ui::PersistentUIManager>());
    const engine::Image& image = The(persistent.m_CameraBackgroundImage.Get());
    // An empty string means no sprite is set, which differs from the default background with its
    // own name.
    return image.GetSprite() != nullptr ? image.GetSprite()->name : "";
  }
  // Everything a hero view held is gone and the menus alone are loaded;
  // `pedestals` of the variant's models stand on the pedestals.
  void ExpectReleased(const std::string& variantId, int pedestals) {
    // The unload takes several frames, so the counts below are read only once the scene manager
    // has settled.
    EXPECT_TRUE(Until([&] { return !HeroSceneLoaded() && Scenes().IsCurrentSceneFullyLoaded(); }));
    EXPECT_EQ(Scenes().m_LoadedScenes.size(), 1u);
    EXPECT_EQ(harness_->GetScenes().Active()->Name(), "Menus");
    EXPECT_EQ(Models(), 0u);
    // A leaked details model would show here as `pedestals` + 1.
    EXPECT_EQ(Instances(variantId), pedestals);
    EXPECT_FALSE(Shell().m_CharacterBackgroundLoaded);
    EXPECT_EQ(Shell().m_3DHeroDisplayed, nullptr);
  }
  bool LoadingShown() { return The(harness_->FindFirst<ui::LoadingScreenManager>()).IsLoadingScreenActive(); }
  // A loading screen that keeps what it was told, in the real screen's
  // place for the rest of the test.
  using LoadingScreen = shell_testing::RecordingLoadingScreen;
  const LoadingScreen& RecordLoadingScreen() {
    engine::Object& holder = harness_->CreateObject("RecordedLoadingScreen");
    harness_->MarkPersistent(holder);
    auto& screen = holder.Add<LoadingScreen>();
    // Filling the slot redirects callers that look the loading screen up there; a test has to do
    // this before it opens a view, or the earlier calls are not recorded.
    LoadingScreenSlot(harness_.GetEngine()).Fill(screen);
    return screen;
  }
  enum class View { DETAILS, HERO_UNLOCKED, SKIN_UNLOCKED, SHOP_PREVIEW };
  static const HeroVariantDef& Skin() { return GameUtils::GameData().GetHeroVariantById("hero_0001_variant_02"); }
  // Opening only starts the view: scene, model and timeline arrive over later frames, so callers
  // wait before they check anything.
  void OpenView(View view) {
    switch (view) {
      case View::DETAILS:
        Open("hero_0001");
        break;
      case View::HERO_UNLOCKED:
        // This cutscene is a bare task, so the test starts it on the shell itself; the skin
        // cutscenes below have shell methods that start them.
        engine::StartTask(Shell(), Shell().PlayHeroUnlockedCutscene(Hero("hero_0002")));
        break;
      case View::SKIN_UNLOCKED:
        Shell().StartSkinUnlockedCutscene(Skin(), {});
        break;
      case View::SHOP_PREVIEW:
        Shell().StartShopPreviewCutscene(Skin());
        break;
    }
  }
  void LeaveView(View view) {
    switch (view) {
      case View::DETAILS:
        Shell().OnGoBack();
        break;
      case View::HERO_UNLOCKED:
      case View::SKIN_UNLOCKED:
        // Both unlock cutscenes end on a pointer press, so one tap serves for either.
        harness_.Tap(engine::Vec2{960.0f, 540.0f});
        break;
      case View::SHOP_PREVIEW:
        // The preview cutscene has already handed over to its popup and no longer listens for a
        // press; closing the popup is what leaves the view.
        Popups().ClosePopup(ui::PopupKind::SHOP_SKIN_PREVIEW);
        break;
    }
    // A few frames let the waiting cutscene task notice the press and run its ending.
    harness_.Step(3);
  }
};

// Runs all four views in one session, so anything one view leaves behind would also upset the
// counts of the next.
TEST_F(HeroView, LeavingAHeroViewUnloadsTheHeroSceneAndFreesItsModelAndSkills) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  PlaceCameraBackground();
  struct Case {
    const char* name;
    View view;
    const char* shown;
  };
  const Case cases[] = {
      {"the hero details, left by the back action", View::DETAILS, "hero_0001_variant_01"},
      {"the hero unlocked cutscene, ended by a press", View::HERO_UNLOCKED, "hero_0002_variant_01"},
      {"a skin unlocked cutscene, ended by a press", View::SKIN_UNLOCKED, "hero_0001_variant_02"},
      {"a shop preview, closed", View::SHOP_PREVIEW, "hero_0001_variant_02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each case, since a hero's variant may already stand on a pedestal: with one
    // there, the open view must bring the count to 2 and leaving must bring it back to 1.
    const int pedestals = Instances(c.shown);
    OpenView(c.view);
    // The details are ready once their model and the timeline controller exist. A cutscene must
    // also accept a click, because a press made while PlayUntilSkippable is still waiting is not
    // read and the view would stay open.
    ASSERT_TRUE(Until([&] {
      const HeroUnlockedTimelineController* controller = HeroTimelineControllerOf(harness_.GetEngine());
      return Instances(c.shown) == pedestals + 1 && controller != nullptr &&
             (c.view == View::DETAILS || controller->m_ClickToSkip);
    }));
    EXPECT_TRUE(HeroSceneLoaded());
    EXPECT_EQ(Scenes().m_LoadedScenes.size(), 2u) << "the scene manager holds the hero scene beside the menus";
    EXPECT_EQ(harness_->GetScenes().Active()->Name(), kHeroScene);
    EXPECT_EQ(CameraBackground(), "sprite_hero_background");
    LeaveView(c.view);
    ExpectReleased(c.shown, pedestals);
  }
  // The details loaded their hero's skills; leaving them freed the skills.
  const int pedestals = Instances("hero_0001_variant_01");
  Open("hero_0001");
  // Without this check the zero expected after leaving would also pass if no skill had ever been
  // loaded.
  EXPECT_GT(LoadedSkills("hero_0001"), 0u);
  Shell().OnGoBack();
  ExpectReleased("hero_0001_variant_01", pedestals);
  EXPECT_EQ(LoadedSkills("hero_0001"), 0u);
}

// Leaves while both the scene and the model are still loading, then checks that the late arrivals
// are dropped, and that opening again on the heels of a close ends with a single scene and a
// single model.
TEST_F(HeroView, LeavingBeforeTheSceneOrTheModelCameInStillFreesThemOnceTheyCome) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  // Both loads are slowed by script so that the two steps below end before the scene is in.
  harness_->GetScenes().ScriptLoad(kHeroScene, {8, false});
  harness_->Facility<engine::Assets>().Script("model/hero_0001_variant_01", {6, false, false});
  const int pedestals = Instances("hero_0001_variant_01");
  Shell().SetCharacterDetailsSection(Hero("hero_0001"), false);
  harness_.Step(2);
  // Guards the premise: had the scene loaded already, the rest would only repeat the ordinary
  // leave.
  ASSERT_FALSE(HeroSceneLoaded()) << "the scene is still on its way";
  Shell().OnGoBack();
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::CHARACTER_DETAILS));
  ExpectReleased("hero_0001_variant_01", pedestals);
  EXPECT_FALSE(LoadingShown()) << "the loading screen went with the details";
  // Further steps give a late model the chance to turn up; the count has to stay at zero after
  // them too.
  harness_.Step(10);
  EXPECT_EQ(Models(), 0u) << "a model that came after the close went at once";
  EXPECT_EQ(Instances("hero_0001_variant_01"), pedestals);

  // Opened again right after a close, the view waits for the unload and
  // loads its scene afresh.
  harness_->GetScenes().ScriptLoad(kHeroScene, {1, false});
  Open("hero_0001");
  EXPECT_TRUE(Until([&] { return HeroSceneLoaded() && Instances("hero_0001_variant_01") == pedestals + 1; }));
  // The close is followed at once by another opening, with no step between them in this test, so
  // the unload and the new load meet.
  Shell().AfterClosingCharacterDetailsCaller();
  Open("hero_0001");
  EXPECT_TRUE(Until([&] { return HeroSceneLoaded() && Scenes().IsCurrentSceneFullyLoaded(); }));
  // Two scenes are the menus and one hero scene; a load that was started twice would show as a
  // third, and a doubled model as 2 below.
  EXPECT_EQ(Scenes().m_LoadedScenes.size(), 2u);
  EXPECT_EQ(Models(), 1u);
  EXPECT_TRUE(Until([&] { return !LoadingShown(); })) << "the last opening takes the loading screen away";
}

// While they load, the details hide the menus' 3D view behind the loading
// screen; their hero's spot stands outside that view, so it shows.
TEST_F(HeroView, TheDetailsOpenBehindTheLoadingScreenUntilTheyAreSetUp) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  // Installed before the details open, since the first thing checked is the call that shows the
  // screen.
  const LoadingScreen& loading = RecordLoadingScreen();
  harness_->GetScenes().ScriptLoad(kHeroScene, {4, false});
  const engine::Object& view = The(Shell().m_Container3DView.Get());
  const engine::Object& canvas = The(Shell().m_Canvas.Get());
  const engine::Object& spot = The(Shell().m_3DHeroDetailsContainer.Get());

  Shell().SetCharacterDetailsSection(Hero("hero_0001"), false);
  // No step has run since the opening, so the screen must be shown and the 3D view hidden within
  // that call, before a frame could reveal the change.
  EXPECT_TRUE(loading.m_IsShown);
  EXPECT_EQ(harness_.GetJournal().Count(
                "ui.loading", "text Loading " + GameUtils::GetTranslation("MISC/TID_CHARACTER_SCENE") + "..."),
            1u);
  EXPECT_FALSE(view.ActiveSelf());
  // The details leave the canvas active; only the cutscenes hide it, in EnterHeroScene.
  EXPECT_TRUE(canvas.ActiveSelf());
  harness_.Step(2);
  ASSERT_FALSE(HeroSceneLoaded());
  EXPECT_TRUE(loading.m_IsShown) << "the screen stays while the hero scene loads";

  ASSERT_TRUE(Until([&] { return !loading.m_IsShown; }));
  const HeroVariantDef* shown = Details().GetDisplayedVariant();
  EXPECT_TRUE(shown != nullptr && shown->m_Id == "hero_0001_variant_01") << "the screen goes once they are set up";
  EXPECT_TRUE(HeroSceneLoaded());
  EXPECT_FALSE(view.ActiveSelf());
  // ActiveInTree also takes the parents into account, so this fails if the spot is placed under
  // the hidden 3D view.
  EXPECT_TRUE(spot.ActiveInTree());
  EXPECT_EQ(Models(), 1u);

  Shell().OnGoBack();
  harness_.Step(3);
  EXPECT_TRUE(view.ActiveSelf());
  EXPECT_FALSE(spot.ActiveSelf());
  EXPECT_FALSE(loading.m_IsShown);
}

// The popup is reachable through several slots, each typed by one of its bases. The casts turn the
// popup into that base before comparing, as a base's address may differ from the object's own.
TEST_F(HeroView, TheShellHoldsTheOpenDetailsAndTheFightsPerksPanelUntilThePopupGoes) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  EXPECT_EQ(Shell().m_CharacterDetailsManager.Get(), nullptr) << "none before the first opening";
  PopupCharacterDetailsHandler& details = Open("hero_0001");
  EXPECT_EQ(Shell().m_CharacterDetailsManager.Get(), static_cast<HeroDetailsLinks*>(&details));
  EXPECT_EQ(HeroDetailsOf(Shell()), &details);
  EXPECT_EQ(fight::HeroPerksPanelSlot(harness_.GetEngine()).Get(), static_cast<fight::HeroPerksPanel*>(&details));
  // Destroyed directly instead of closed, so the slot has to empty itself without any closing code
  // running.
  harness_->DestroyNow(details.GetObject());
  EXPECT_EQ(Shell().m_CharacterDetailsManager.Get(), nullptr) << "a gone popup is let go";
  EXPECT_EQ(HeroDetailsOf(Shell()), nullptr);
}

// Back in the team selection after its hero's details, its camera leads
// the view again; a close elsewhere leaves the camera as it was.
TEST_F(HeroView, ClosingBackIntoTheTeamSelectionRaisesItsCamera) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  engine::VirtualCamera& camera = The(Shell().m_CameraCharacterDetails.Get(), "the details camera");
  const engine::CameraBrain& brain =
      The(The(GameUtils::GetMainCamera()).GetObject().Get<engine::CameraBrain>(), "the main camera's brain");
  PopupCharacterSelectionHandler& selection = The(TeamSelectionOf(Shell()));

  Shell().SetCharacterSelectionSection(PlayMode::ARENA);
  harness_.Step(2);
  // The starting state: the selection's camera has the raised priority and leads the view, which
  // is what the close must restore.
  EXPECT_EQ(camera.priority, MenusManager::kCharacterDetailsCameraPriority);
  EXPECT_EQ(brain.ActiveVirtualCamera(), &camera);
  // A team member's collection button opens the details in place of the
  // team selection; the hero scene's cameras lead while they show.
  selection.Setup("hero_0001", true);
  ASSERT_TRUE(driver_.Tap("Visor0/Buttons/Details"));
  ASSERT_TRUE(Until([&] { return HeroSceneLoaded() && Details().GetDisplayedVariant() != nullptr; }));
  harness_.Step(2);
  EXPECT_FALSE(selection.GetObject().ActiveSelf());
  // Tells a camera that came back from one that never stopped leading.
  EXPECT_NE(brain.ActiveVirtualCamera(), &camera);
  Shell().OnGoBack();
  ASSERT_TRUE(Until([&] { return !HeroSceneLoaded() && Scenes().IsCurrentSceneFullyLoaded(); }));
  harness_.Step(2);
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::CHARACTER_SELECTION);
  EXPECT_TRUE(selection.GetObject().ActiveSelf());
  EXPECT_EQ(brain.ActiveVirtualCamera(), &camera);

  // The close's own step, with the camera lowered and the selection hidden
  // before it (as a cutscene over the team selection leaves them).
  struct Case {
    const char* name;
    SECTIONS section;
    int priority;
  };
  // Each case starts from priority 0 with the selection hidden. In the team selection the close
  // must raise the priority to the constant and show the popup again; in the collection the
  // priority must still be 0 and the popup hidden.
  const Case cases[] = {
      {"in the team selection", SECTIONS::CHARACTER_SELECTION, MenusManager::kCharacterDetailsCameraPriority},
      {"in the collection", SECTIONS::COLLECTION, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The section is set first because it is what the close goes by when it decides whether to
    // bring the selection back.
    Shell().SetCurrentSection(c.section);
    camera.priority = 0;
    selection.GetObject().SetActive(false);
    Shell().AfterClosingCharacterDetailsCaller();
    harness_.Step(2);
    EXPECT_EQ(camera.priority, c.priority);
    EXPECT_EQ(selection.GetObject().ActiveSelf(), c.section == SECTIONS::CHARACTER_SELECTION);
  }
}

TEST_F(HeroView, TheCollectionCutsceneShowsItsHerosBackground) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  PlaceCameraBackground();
  Open("hero_0001");
  ui::PersistentUIManager& persistent = The(harness_->FindFirst<ui::PersistentUIManager>());
  // Opening the details has already set this hero's background, so it is reset first; otherwise
  // the last check would pass without the cutscene doing anything.
  persistent.SetCameraBackgroundImage(nullptr);
  ASSERT_EQ(CameraBackground(), "default");
  engine::StartTask(Shell(), Shell().PrepareAndPlayCharacterCollectionCutscene(Hero("hero_0001")));
  // Checked without a step, so the background must be in place by the time StartTask returns.
  EXPECT_EQ(CameraBackground(), "sprite_hero_background");
}

TEST_F(HeroView, PedestalsShownAgainStandInTheirIdle) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  Shell().SetCharacterSelectionSection(PlayMode::ARENA);
  harness_.Step(2);
  CharacterVisorHandler& first = The(Shell().GetCharacterVisors(0));
  engine::Animator& animator =
      The(The(first.m_HeroContainer.Get()).Child(0).GetInChildren<engine::Animator>(true), "the first hero's animator");
  ASSERT_TRUE(animator.IsInState("idle_team_selection"));
  // The second case never hides the pedestals: SetAllBasesVisibility restarts the idle on every
  // show, not just on a change from hidden to shown.
  for (bool hiddenFirst : {true, false}) {
    SCOPED_TRACE(hiddenFirst ? "hidden, then shown" : "shown while shown");
    // Moves the animator out of the expected state first, so that finding it there afterwards
    // proves the idle was started again.
    animator.Play("idle_collection_loop");
    if (hiddenFirst) first.SetAllBasesVisibility(false, nullptr);
    // The null variant excepts no pedestal, so the one the call is made on is covered as well.
    first.SetAllBasesVisibility(true, nullptr);
    harness_.Step(2);
    EXPECT_TRUE(animator.IsInState("idle_team_selection"));
  }
}

}  // namespace
}  // namespace menus
