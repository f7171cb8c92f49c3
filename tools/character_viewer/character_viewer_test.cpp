// The character viewer as the client loads it: its two sides and their ids,
// the backdrop's map scenes, the way back to the menus, and the overlay's
// panels, speed controls, keys and free camera, pressed through the driver.
#include "tools/character_viewer/character_viewer_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "core/performance/performance_settings.h"
#include "core/utils/scene_checks.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/scenes.h"
#include "engine/input/input_devices.h"
#include "engine/render/render_pipeline.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "fight/scene/character_handler.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/game_scene_manager.h"
#include "sim/combat/character.h"
#include "tools/character_viewer/character_viewer_layout.h"
#include "tools/character_viewer/character_viewer_scene.h"
#include "tools/character_viewer/cv_camera_manager.h"
#include "tools/testing/viewer_fixture.h"

namespace tools {
namespace {

using C = CharacterViewerControls;
using engine::testing::The;
using State = CharacterViewerManager::ViewerSceneState;

// The counts these helpers read from the journal are running totals that no test resets. After
// OpenViewer there are already 4 spawn lines, 1 for the side "character" and 3 for the opponents'
// row, so expected numbers start from there.
class CharacterViewer : public tools_testing::ViewerFixture {
 protected:
  // Copies the texts out, so a list saved before a choice can still be compared after the panel
  // has refilled its dropdown.
  std::vector<std::string> Options(const engine::Ref<engine::Dropdown>& list) const {
    std::vector<std::string> texts;
    for (const engine::DropdownOption& option : The(list).Options()) texts.push_back(option.text);
    return texts;
  }
  // The tint that marks a chosen list is read from the Image on the dropdown's own object.
  static engine::Color ImageColor(const engine::Ref<engine::Dropdown>& list) {
    return The(The(list).GetObject().Get<engine::Image>()).GetColor();
  }
  std::size_t Lines(const std::string& channel, const std::string& text) {
    return harness_.GetJournal().Find(channel, text).size();
  }
  // Separates the sides by the entry's "side" field, since the text "spawn" alone counts the views
  // of both.
  std::size_t Spawns(const std::string& side) {
    std::size_t count = 0;
    for (const engine::JournalEntry& entry : harness_.GetJournal().Find("tools", "spawn")) {
      if (entry.Field("side") == side) ++count;
    }
    return count;
  }
  // Steps the harness until the viewer reports the state and returns whether that happened.
  // Callers wrap it in ASSERT_TRUE, so a load that never ends stops the test there.
  bool UntilState(State state) {
    return Until([&] { return Viewer().m_SceneState == state; });
  }
};

// --- The viewer -------------------------------------------------------------

TEST_F(CharacterViewer, GetCharacterMakesANewCharacterForEveryCallAndFallsBackToTheMiddleSlot) {
  CharacterViewerManager& viewer = OpenViewer();
  // "somebody" carries neither side's prefix nor a slot, so it resolves to slot 1 of the character
  // side, "x_1". The two results have the same id, and only their addresses show that they are
  // separate objects.
  const Raid::Character* first = viewer.GetCharacter("somebody");
  const Raid::Character* second = viewer.GetCharacter("somebody");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->m_Id, "x_1");
  EXPECT_EQ(first->m_DefId, viewer.m_CharacterSideDef->m_Id);
  struct Case {
    std::string id;
    std::string made;
    bool opponent;
  };
  // Covers the outer slots of both sides. For "target_2" the id must come back unchanged while the
  // definition is the opponent side's.
  for (const Case& c : {Case{"x_0", "x_0", false}, Case{"x_2", "x_2", false}, Case{"target_2", "target_2", true},
                        Case{"target_0", "target_0", true}}) {
    const Raid::Character* made = viewer.GetCharacter(c.id);
    ASSERT_NE(made, nullptr) << c.id;
    EXPECT_EQ(made->m_Id, c.made);
    EXPECT_EQ(made->m_DefId, (c.opponent ? viewer.m_OpponentSideDef : viewer.m_CharacterSideDef)->m_Id) << c.id;
  }
  // The views answer by their slots.
  EXPECT_EQ(viewer.GetCharacterHandler("target_2"), The(viewer.m_OpponentInstances[2]).Get<fight::CharacterHandler>());
  EXPECT_EQ(viewer.GetCharacterHandler("anything"), The(viewer.m_CharacterInstances[1]).Get<fight::CharacterHandler>());
  EXPECT_EQ(The(viewer.GetCharacterHandler("target_1")).m_Id, "target_1");
  // The battle views see the viewer's scene, loaded with every fight asset
  // once, without a map.
  EXPECT_TRUE(GameUtils::IsCharacterViewerSceneLoaded());
  // One line in all: opening the viewer loads the fight assets a single time, whatever number of
  // characters it shows.
  EXPECT_EQ(Lines("memory", "OnGameplayLoad"), 1u);
}

TEST_F(CharacterViewer, ASecondViewerTakesItselfAwayAndTheFirstStays) {
  CharacterViewerManager& viewer = OpenViewer();
  engine::Object& other = harness_->CreateObject("AnotherViewer");
  // The duplicate is added to an object the test made itself. After two frames that object can
  // still be asked for the component, so only the component has gone, and the instance slot still
  // names the first viewer.
  other.Add<CharacterViewerManager>();
  harness_.Step(2);
  EXPECT_EQ(other.Get<CharacterViewerManager>(), nullptr);
  EXPECT_EQ(CharacterViewerManager::Instance(harness_.GetEngine()), &viewer);
}

TEST_F(CharacterViewer, AMapReplacesTheBackdropAndAnotherMapReplacesTheFirst) {
  CharacterViewerManager& viewer = OpenViewer();
  engine::Scenes& scenes = harness_->GetScenes();
  // Loads that take a few frames, so that the state in between shows.
  for (const char* map : {"scene/map_0001", "scene/map_0002"}) scenes.ScriptLoad(map, {8, false});
  ASSERT_TRUE(driver_.Choose(C::kScenes, "Saltmarsh Causeway"));
  EXPECT_EQ(viewer.m_SceneState, State::LOADING);
  // The backdrop is hidden as soon as the load starts, not when it ends.
  EXPECT_FALSE(The(viewer.m_Plane).ActiveSelf());
  ASSERT_TRUE(UntilState(State::LOADED));
  EXPECT_EQ(scenes.Active(), viewer.m_LoadedMapScene.Get());
  // The name is copied because m_LoadedMapScene will point to the second map by the time the first
  // one is checked.
  const std::string first = The(viewer.m_LoadedMapScene).Name();
  // The map's fight set-up is not shown in the viewer.
  const engine::Object* setup = harness_->FindByTag("MapSetup");
  // Both outcomes count as not shown: no object found under the tag, or one found but inactive.
  EXPECT_TRUE(setup == nullptr || !setup->ActiveSelf());

  ASSERT_TRUE(driver_.Choose(C::kScenes, "Emberdeep Mines"));
  // Back to the viewer's own scene while the first map goes.
  EXPECT_EQ(viewer.m_SceneState, State::LOADING);
  EXPECT_EQ(scenes.Active(), viewer.m_ViewerScene.Get());
  ASSERT_TRUE(UntilState(State::LOADED));
  // LOADED speaks only for the new map. The old one unloads on its own time, so its end is awaited
  // separately.
  ASSERT_TRUE(Until([&] { return !scenes.IsLoaded(first); }));
  EXPECT_NE(The(viewer.m_LoadedMapScene).Name(), first);
  EXPECT_EQ(Lines("tools", "map loaded Emberdeep Mines"), 1u);

  ASSERT_TRUE(driver_.Choose(C::kScenes, "Default"));
  // UNDEFINED is the state without a map. It is reached only by way of the unload, so the test
  // waits for it instead of reading it right after the choice.
  ASSERT_TRUE(UntilState(State::UNDEFINED));
  EXPECT_TRUE(The(viewer.m_Plane).ActiveSelf());
  EXPECT_EQ(scenes.Active(), viewer.m_ViewerScene.Get());
  EXPECT_EQ(viewer.m_LoadedMapScene.Get(), nullptr);
}

TEST_F(CharacterViewer, DefaultWithoutAMapOnlyShowsTheBackdropAgain) {
  CharacterViewerManager& viewer = OpenViewer();
  // The lighting is switched off by hand, so that finding it on again can only be the work of
  // ChangeScene.
  The(viewer.m_Lighting).SetActive(false);
  const std::size_t scenesLoaded = harness_->GetScenes().LoadedCount();
  viewer.ChangeScene("Default");
  EXPECT_EQ(viewer.m_SceneState, State::UNDEFINED);
  EXPECT_TRUE(The(viewer.m_Lighting).ActiveSelf());
  // Three frames give a load or unload started by mistake the time to show in the scene count.
  harness_.Step(3);
  EXPECT_EQ(harness_->GetScenes().LoadedCount(), scenesLoaded);
  EXPECT_EQ(Lines("tools", "map load"), 0u);
}

TEST_F(CharacterViewer, AChangeWhileAMapLoadsIsRefusedAndDropped) {
  CharacterViewerManager& viewer = OpenViewer();
  // No frame passes between the three calls, so the first is still loading when the others arrive.
  // Each of those two reports its own error, which makes 2, and "Default" is refused just like a
  // map.
  viewer.ChangeScene("Saltmarsh Causeway");
  viewer.ChangeScene("Drowned Abbey");
  viewer.ChangeScene("Default");
  EXPECT_EQ(Errors("Wait until the loading is complete"), 2u);
  ASSERT_TRUE(UntilState(State::LOADED));
  // The extra frames show that a refused change is dropped and not queued: a queued one would
  // start after LOADED and replace map_0001 or bring the plane back.
  harness_.Step(5);
  EXPECT_EQ(The(viewer.m_LoadedMapScene).Name(), "scene/map_0001");
  EXPECT_EQ(Lines("tools", "map load Drowned Abbey"), 0u);
  EXPECT_FALSE(The(viewer.m_Plane).ActiveSelf());
}

TEST_F(CharacterViewer, EscapeTwiceStartsOneReturnToTheMenus) {
  OpenViewer();
  ASSERT_TRUE(driver_.Key("escape"));
  // The second press finds the return already under way. It must not start another load, so the
  // journal holds one line for the menus.
  ASSERT_TRUE(driver_.Key("escape"));
  ASSERT_TRUE(Until([&] { return harness_->GetScenes().IsLoaded("Menus"); }));
  EXPECT_EQ(Lines("scene", "load MENUS"), 1u);
  // Gone with its scene, the viewer empties the fight's slot.
  EXPECT_EQ(CharacterViewerManager::Instance(harness_.GetEngine()), nullptr);
}

TEST_F(CharacterViewer, TheMapsSceneGoesWithTheViewerLoadedOrStillLoading) {
  // The order of the rounds matters. The first opens the viewer through the fixture and ends in
  // the menus, and the second starts from those menus.
  for (const bool waitForTheMap : {true, false}) {
    SCOPED_TRACE(waitForTheMap);
    engine::Scenes& scenes = harness_->GetScenes();
    if (waitForTheMap) {
      OpenViewer();
    } else {
      // The menus scene comes back from the first round; the viewer again.
      shell::GameSceneManager& manager = The(The(client_).m_GameScenesManager);
      // The manager must have finished with the menus before it is asked for the next scene.
      ASSERT_TRUE(Until([&] { return manager.IsCurrentSceneFullyLoaded(); }));
      engine::StartTask(manager, manager.LoadCharacterViewerScene(true));
      ASSERT_TRUE(Until([&] {
        // The instance is looked up anew in each frame, since it stays null until the viewer's
        // scene has been created, and it counts only once m_Ready is set.
        const CharacterViewerManager* viewer = CharacterViewerManager::Instance(harness_.GetEngine());
        return viewer != nullptr && viewer->m_Ready;
      }));
      // viewer_ still names the viewer of the first round, which went with its scene, so it is
      // pointed at the new one before the fixture is used again.
      viewer_ = CharacterViewerManager::Instance(harness_.GetEngine());
      harness_.Step(3);
      // This scripted load is longer than in the test of replaced maps, so that Escape arrives
      // while the map is still on its way.
      scenes.ScriptLoad("scene/map_0002", {30, false});
    }
    ASSERT_TRUE(driver_.Choose(C::kScenes, "Emberdeep Mines"));
    // Only the first round waits for the map. The second presses Escape at once and so covers a
    // map whose load outlives the request to leave.
    if (waitForTheMap) {
      ASSERT_TRUE(UntilState(State::LOADED));
    }
    ASSERT_TRUE(driver_.Key("escape"));
    ASSERT_TRUE(Until([&] { return scenes.IsLoaded("Menus") && !scenes.IsLoaded("CharacterViewer"); }, 400));
    // The map's scene is waited for after the viewer's, since a load still running can end only
    // later. What counts is that it does not stay behind in the menus.
    ASSERT_TRUE(Until([&] { return !scenes.IsLoaded("scene/map_0002"); }, 400));
    EXPECT_FALSE(scenes.IsLoaded("scene/map_0002"));
  }
}

TEST_F(CharacterViewer, AScaledEnemyStandsAtItsScaleInEverySlotAndAHeroAtItsModelsScale) {
  CharacterViewerManager& viewer = OpenViewer();
  const EnemyDef* boss = nullptr;
  for (const EnemyDef* enemy : viewer.m_AllEnemies) {
    // The last match wins. Comparing exactly with 1.0f is sound because 1 has an exact float
    // value. The element must be fire, as the name is then looked for in the fire list.
    if (enemy->m_Scale != 1.0f && enemy->m_Element == Raid::Element::FIRE) boss = enemy;
  }
  ASSERT_NE(boss, nullptr) << "the sample content has no scaled fire enemy";
  ASSERT_TRUE(driver_.Choose(InPanel(true, C::kFireEnemies), boss->Name));
  ASSERT_TRUE(UntilSpawned());
  // The opponent side is a row of three views of one enemy, and each must have the scale on all
  // three axes.
  for (int slot = 0; slot < 3; ++slot) {
    const engine::Vec3 scale =
        The(viewer.m_OpponentInstances[static_cast<std::size_t>(slot)]).GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, boss->m_Scale) << slot;
    EXPECT_FLOAT_EQ(scale.y, boss->m_Scale) << slot;
    EXPECT_FLOAT_EQ(scale.z, boss->m_Scale) << slot;
  }
  EXPECT_FLOAT_EQ(The(viewer.m_CharacterInstances[1]).GetTransform().LocalScale().x, 1.0f);
  // 4 spawn lines from the opening and 3 for the new row of opponents make 7. The hero's side adds
  // none.
  EXPECT_EQ(Lines("tools", "spawn"), 4u + 3u);
}

TEST_F(CharacterViewer, AnUnknownCharacterIsAnErrorAndChangesNothing) {
  CharacterViewerManager& viewer = OpenViewer();
  const engine::Object* shown = viewer.m_CharacterInstances[1].Get();
  const CharacterDef* def = viewer.m_CharacterSideDef;
  // The two calls pass the flags in opposite order, and each reports its own error, hence 2.
  viewer.SpawnCharacter("Nobody", true, false);
  viewer.SpawnCharacter("Nobody", false, true);
  harness_.Step(3);
  EXPECT_EQ(Errors("Spawn character Nobody not found"), 2u);
  // The same object and the same definition remain: the name is looked up before anything of the
  // old character is removed.
  EXPECT_EQ(viewer.m_CharacterInstances[1].Get(), shown);
  EXPECT_EQ(viewer.m_CharacterSideDef, def);
  EXPECT_EQ(Lines("tools", "spawn"), 4u);
}

TEST_F(CharacterViewer, AnAspectReplacesTheViewsButKeepsTheSkillsAndAnimations) {
  CharacterViewerManager& viewer = OpenViewer();
  // Kept for comparing addresses only. The view behind it is replaced below, so it must not be
  // dereferenced after the choice.
  const engine::Object* before = viewer.m_CharacterInstances[1].Get();
  const std::vector<std::string> skills = Options(Panel(false).m_DropdownSkill);
  const std::vector<std::string> aspects = Options(Panel(false).m_DropdownAspect);
  // Entry 0 is "Default", so at least two entries are needed for aspects[1] to be a real variant.
  ASSERT_GE(aspects.size(), 2u);
  ASSERT_TRUE(driver_.Choose(InPanel(false, C::kAspects), aspects[1]));
  ASSERT_TRUE(Until([&] {
    const engine::Object* now = viewer.m_CharacterInstances[1].Get();
    // The slot may be empty for a moment between the old view and the new, so null does not yet
    // count as replaced.
    return now != nullptr && now != before;
  }));
  // The new view takes over the id of its slot, so lookups by "x_1" still find it.
  EXPECT_EQ(The(The(viewer.m_CharacterInstances[1]).Get<fight::CharacterHandler>()).m_Id, "x_1");
  EXPECT_EQ(Options(Panel(false).m_DropdownSkill), skills);
  // No entrance, and no spawn line: the character stays the same.
  EXPECT_EQ(Lines("tools", "spawn"), 4u);
}

// --- The panels ---------------------------------------------------------------

TEST_F(CharacterViewer, AfterSetUpThePanelsShowTheFirstHeroAndTheFirstFireEnemy) {
  CharacterViewerManager& viewer = OpenViewer();
  const HeroDef& hero = *viewer.m_AllHeroes.front();
  EXPECT_EQ(driver_.Text(InPanel(false, C::kHeroes)), hero.Name);
  const std::vector<std::string> aspects = Options(Panel(false).m_DropdownAspect);
  ASSERT_FALSE(aspects.empty());
  EXPECT_EQ(aspects.front(), "Default");
  EXPECT_EQ(aspects.size(), 3u);  // the sample heroes have two variants each
  std::vector<std::string> heroSkills;
  for (const SkillDef* skill : viewer.m_AllSkills) {
    // A skill is listed if this hero owns it and its animation is not disabled. The names are
    // gathered in the order of m_AllSkills, and the comparison below checks that order too.
    if (skill->m_OwnedByHero && skill->m_ParentHero.m_Id == hero.m_Id && !skill->m_DisableAnimationAndVFX) {
      heroSkills.push_back(skill->Name);
    }
  }
  // Guards the next check, which two empty lists would also pass.
  EXPECT_FALSE(heroSkills.empty());
  EXPECT_EQ(Options(Panel(false).m_DropdownSkill), heroSkills);

  const EnemyDef* fire = nullptr;
  for (const EnemyDef* enemy : viewer.m_AllEnemies) {
    // The null test keeps the first fire enemy and ignores later ones, as the panel selects the
    // first.
    if (fire == nullptr && enemy->m_Element == Raid::Element::FIRE) fire = enemy;
  }
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(driver_.Text(InPanel(true, C::kFireEnemies)), fire->Name);
  EXPECT_EQ(driver_.Text(InPanel(true, C::kHeroes)), "Non selected");
  EXPECT_TRUE(Options(Panel(true).m_DropdownAspect).empty());
  // An enemy's skills come from its own combat data, not from the owner filter used for heroes.
  EXPECT_EQ(Options(Panel(true).m_DropdownSkill).size(), fire->m_CombatData.m_Skills.size());
  // Enemies of no element's list are in none of them.
  const std::size_t listed = Options(Panel(true).m_DropdownFireEnemies).size() +
                             Options(Panel(true).m_DropdownNatureEnemies).size() +
                             Options(Panel(true).m_DropdownWaterEnemies).size() - 3;
  // The 3 taken off above are the "Non selected" entries, one per list. Lists of 4, 3 and 4
  // entries thus hold 8 enemies, which must equal, say, 10 enemies less 2 of the element NORMAL.
  std::size_t normal = 0;
  for (const EnemyDef* enemy : viewer.m_AllEnemies) normal += enemy->m_Element == Raid::Element::NORMAL ? 1 : 0;
  EXPECT_EQ(listed, viewer.m_AllEnemies.size() - normal);
  EXPECT_EQ(Options(Overlay().m_DropdownScenes),
            (std::vector<std::string>{"Default", "Saltmarsh Causeway", "Emberdeep Mines", "Drowned Abbey"}));
  driver_.Snapshot("character_viewer_overlay");
}

TEST_F(CharacterViewer, AnEnemyListResetsTheOtherListsWithoutSpawningAndIsTheOnlyOneTinted) {
  OpenViewer();
  CVUIController& panel = Panel(false);
  // Copied now, since the side's definition changes with later choices and the name is needed to
  // choose the hero again.
  const std::string hero = Viewer().m_CharacterSideDef->Name;
  // "Non selected" keeps the character, resets the enemy lists and clears
  // the tint.
  ASSERT_TRUE(driver_.Choose(InPanel(false, C::kHeroes), "Non selected"));
  harness_.Step(3);
  EXPECT_EQ(Viewer().m_CharacterSideDef->Name, hero);
  EXPECT_EQ(ImageColor(panel.m_DropdownHeroes), engine::Color::White());
  EXPECT_EQ(Spawns("character"), 1u);

  const std::vector<std::string> nature = Options(panel.m_DropdownNatureEnemies);
  // Entry 0 is "Non selected", so nature[1] is the first real enemy.
  ASSERT_GE(nature.size(), 2u);
  // Three choices in a row, each replacing the one before: hero, fire enemy, nature enemy. With
  // the spawn from the opening they account for the 4 expected below.
  ASSERT_TRUE(driver_.Choose(InPanel(false, C::kHeroes), hero));
  ASSERT_TRUE(driver_.Choose(InPanel(false, C::kFireEnemies), Options(panel.m_DropdownFireEnemies).back()));
  ASSERT_TRUE(driver_.Choose(InPanel(false, C::kNatureEnemies), nature[1]));
  ASSERT_TRUE(UntilSpawned());
  harness_.Step(2);
  EXPECT_EQ(The(panel.m_DropdownHeroes).Value(), 0);
  EXPECT_EQ(The(panel.m_DropdownFireEnemies).Value(), 0);
  EXPECT_EQ(The(panel.m_DropdownWaterEnemies).Value(), 0);
  EXPECT_EQ(The(panel.m_DropdownAspect).Value(), 0);
  // -1 means that no list is being changed. While lists are reset their own change events arrive
  // too, and an index left behind would affect the next real choice.
  EXPECT_EQ(panel.m_ChangingIndex, -1);
  EXPECT_EQ(ImageColor(panel.m_DropdownNatureEnemies), CVUIController::kChosenListColor);
  // Goes through pointers to the members, so the references are not copied into the loop's list.
  for (const auto* list : {&panel.m_DropdownHeroes, &panel.m_DropdownFireEnemies, &panel.m_DropdownWaterEnemies}) {
    EXPECT_EQ(ImageColor(*list), engine::Color::White());
  }
  EXPECT_EQ(Viewer().m_CharacterSideDef->Name, nature[1]);
  // The resets spawned nothing: only the three chosen characters came.
  ASSERT_TRUE(Until([&] { return Spawns("character") >= 4u; }));
  harness_.Step(5);
  EXPECT_EQ(Spawns("character"), 4u);
  EXPECT_TRUE(Options(panel.m_DropdownAspect).empty());
}

TEST_F(CharacterViewer, TheSearchIgnoresSpacesAndCapitalsAndAnEmptySearchShowsEverySkill) {
  OpenViewer();
  CVUIController& panel = Panel(false);
  const std::vector<std::string> all = Options(panel.m_DropdownSkill);
  ASSERT_GE(all.size(), 2u);
  // The last skill's name, written with spaces and capitals.
  const std::string name = all.back();
  // Each character is followed by a space, and the name's own spaces add just one more. "Fire
  // Bolt" becomes "F I R E  B O L T ", which must still find the skill.
  std::string loud;
  for (const char c : name) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    if (c != ' ') loud += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    loud += ' ';
  }
  ASSERT_TRUE(driver_.Type(InPanel(false, C::kSkillSearch), loud));
  const std::vector<std::string> byLoud = Options(panel.m_DropdownSkill);
  The(panel.m_InputFieldSkill).SetText("");
  EXPECT_EQ(Options(panel.m_DropdownSkill), all);
  // Typing the normalised name must give the same result as the loud spelling, so the same
  // normalising applies to what is typed and to what is searched.
  ASSERT_TRUE(driver_.Type(InPanel(false, C::kSkillSearch), NormalizeName(name)));
  EXPECT_EQ(Options(panel.m_DropdownSkill), byLoud);
  EXPECT_EQ(byLoud, std::vector<std::string>{name});
  // The search narrows what is shown, never the panel's own list.
  EXPECT_EQ(panel.m_SkillList.size(), all.size());
}

TEST_F(CharacterViewer, EnterAndKeypadEnterInOneFramePlayOnlyTheCharacterPanelsSkill) {
  OpenViewer();
  engine::Devices& devices = harness_.GetDevices();
  // Both keys go down before the single step, so the viewer sees them in the same frame and has to
  // choose between them.
  devices.KeyDown(engine::Key::Enter);
  devices.KeyDown(engine::Key::NumpadEnter);
  harness_.Step();
  devices.KeyUp(engine::Key::Enter);
  devices.KeyUp(engine::Key::NumpadEnter);
  harness_.Step();
  const std::vector<engine::JournalEntry> played = harness_.GetJournal().Find("tools", "play");
  // One play line with the caster x_1 shows that Enter takes precedence. The opponent panel's
  // request is not kept for later either.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played.front().Field("caster"), "x_1");
  EXPECT_TRUE(Viewer().m_VisualizationPlaying);
  // While it plays, the panels' play buttons and the speed controls are locked.
  EXPECT_FALSE(driver_.Interactable(InPanel(false, C::kPlaySkill)));
  EXPECT_FALSE(driver_.Interactable(C::kSpeedSlider));
  // Only playing and speed are locked. The skill list stays usable, so the next skill can be
  // chosen meanwhile.
  EXPECT_TRUE(driver_.Interactable(InPanel(false, C::kSkills)));
  ASSERT_TRUE(Until([&] { return !Viewer().m_VisualizationPlaying; }, 2000));
  EXPECT_TRUE(driver_.Interactable(InPanel(true, C::kPlaySkill)));
  // The keypad's Enter alone plays the opponent panel's.
  ASSERT_TRUE(driver_.Key("numpadEnter"));
  const std::vector<engine::JournalEntry> again = harness_.GetJournal().Find("tools", "play");
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again.back().Field("caster"), "target_1");
}

TEST_F(CharacterViewer, AnAnimationWithoutOverrideCannotBePlayedAndOneWithItPlaysItsState) {
  CharacterViewerManager& viewer = OpenViewer();
  // A base clip the character does not override.
  engine::Animator& animator = The(The(The(viewer.m_CharacterInstances[1]).Get<fight::CharacterHandler>()).m_Animator);
  // Sets the override to null but keeps its entry, so the state is still listed, now with
  // "(EMPTY)" in place of a clip name.
  ASSERT_TRUE(animator.OverrideController()->Set("victory_0", nullptr));
  // The first hero is already selected, and choosing it again would not change the dropdown's
  // value. Going through "Non selected" makes the second choice a real change, which respawns the
  // hero and refills the animation list.
  ASSERT_TRUE(driver_.Choose(InPanel(false, C::kHeroes), "Non selected"));
  ASSERT_TRUE(driver_.Choose(InPanel(false, C::kHeroes), viewer.m_AllHeroes.front()->Name));
  ASSERT_TRUE(UntilSpawned());
  harness_.Step(2);
  const std::vector<std::string> animations = Options(Panel(false).m_DropdownAnimations);
  ASSERT_NE(std::find(animations.begin(), animations.end(), "victory_0 (EMPTY)"), animations.end());
  // Fetched again because the respawn replaced the view, so the animator above is no longer the
  // one on screen.
  engine::Animator& shown = The(The(The(viewer.m_CharacterInstances[1]).Get<fight::CharacterHandler>()).m_Animator);
  ASSERT_TRUE(driver_.Choose(InPanel(false, C::kAnimations), "victory_0 (EMPTY)"));
  harness_.Step();
  ASSERT_TRUE(driver_.Tap(InPanel(false, C::kPlayAnimation)));
  harness_.Step(3);
  EXPECT_FALSE(shown.IsInState("victory_0"));
  // The label is the state followed by its clip in brackets. The state played is the part before
  // the brackets.
  ASSERT_TRUE(driver_.Choose(InPanel(false, C::kAnimations), "defeat_0 (defeat_0)"));
  harness_.Step();
  ASSERT_TRUE(driver_.Tap(InPanel(false, C::kPlayAnimation)));
  harness_.Step(3);
  EXPECT_TRUE(shown.IsInState("defeat_0"));
  // The viewer's speed reaches the animator through this parameter, 1.25 while the slider is at 1.
  EXPECT_FLOAT_EQ(shown.GetFloat("speedMultiplier"), viewer.m_VisualizationSpeed);
  // Without the loop the controls are free again at once.
  EXPECT_FALSE(viewer.m_VisualizationPlaying);
}

TEST_F(CharacterViewer, ALoopedAnimationReplaysAfterItsClipUntilTheLoopIsTurnedOff) {
  CharacterViewerManager& viewer = OpenViewer();
  // Counts entries into the state over all animators, so one playback by the opponents' row adds
  // 3.
  const auto entered = [&](const std::string& state) {
    std::size_t count = 0;
    for (const engine::JournalEntry& entry : harness_.GetJournal().Find("animator", "State entered")) {
      if (entry.Field("state") == state) ++count;
    }
    return count;
  };
  ASSERT_TRUE(driver_.Tap(C::kLoop));
  ASSERT_TRUE(driver_.Choose(InPanel(true, C::kAnimations), "heal_0 (heal_0)"));
  harness_.Step();
  ASSERT_TRUE(driver_.Tap(InPanel(true, C::kPlayAnimation)));
  // Every view of the row of three plays it, and again after the clip.
  ASSERT_TRUE(Until([&] { return entered("heal_0") >= 6u; }, 2000));
  EXPECT_TRUE(viewer.m_VisualizationPlaying);
  EXPECT_FALSE(driver_.Interactable(InPanel(true, C::kPlayAnimation)));
  // Turning the loop off does not cut the clip short: it runs to its end, and only then is the
  // playing flag cleared.
  ASSERT_TRUE(driver_.Tap(C::kLoop));
  ASSERT_TRUE(Until([&] { return !viewer.m_VisualizationPlaying; }, 2000));
  const std::size_t played = entered("heal_0");
  // The frames after the stop are there to expose a replay that was already scheduled.
  harness_.Step(200);
  EXPECT_EQ(entered("heal_0"), played);
}

TEST_F(CharacterViewer, TheSliderScalesTheNormalSpeedAndTheResetWritesItsOwnText) {
  CharacterViewerManager& viewer = OpenViewer();
  EXPECT_FLOAT_EQ(viewer.m_VisualizationSpeed, 1.25f);
  // The slider is a factor on the normal speed of 1.25, so 2.0 gives 2.5.
  The(Overlay().m_SliderSpeed).SetValue(2.0f);
  EXPECT_EQ(driver_.Text(C::kSpeedText), "Speed: x2.00");
  EXPECT_FLOAT_EQ(viewer.m_VisualizationSpeed, 2.5f);
  ASSERT_TRUE(driver_.Tap(C::kSpeedReset));
  // The reset writes a fixed text with a comma, while the slider's text has a point. Moving the
  // slider back to 1 must not overwrite it with "x1.00".
  EXPECT_EQ(driver_.Text(C::kSpeedText), "Speed: x1,00");
  EXPECT_FLOAT_EQ(viewer.m_VisualizationSpeed, 1.25f);
  EXPECT_FLOAT_EQ(The(Overlay().m_SliderSpeed).Value(), 1.0f);
}

TEST_F(CharacterViewer, WithTheLoopOnTheSameSkillPlaysUntilTheLoopIsTurnedOff) {
  CharacterViewerManager& viewer = OpenViewer();
  ASSERT_TRUE(driver_.Tap(C::kLoop));
  ASSERT_TRUE(Overlay().IsLooped());
  ASSERT_TRUE(driver_.Tap(InPanel(false, C::kPlaySkill)));
  const std::size_t plays = Lines("tools", "play");
  ASSERT_EQ(plays, 1u);
  // Each playback sets the visualiser up again with the same snapshot.
  const auto caster = [&] { return harness_.GetJournal().Find("fight.skill").size(); };
  const std::size_t first = caster();
  // More than twice the first count, plus a margin of 2, can come only from a further playback. If
  // the first reading is 3, it waits for 9 lines.
  ASSERT_TRUE(Until([&] { return caster() > 2 * first + 2; }, 3000)) << "the skill did not play again";
  EXPECT_TRUE(viewer.m_VisualizationPlaying);
  // The play line is written when the snapshot is built. Replays reuse the snapshot, so the count
  // stays at 1.
  EXPECT_EQ(Lines("tools", "play"), 1u) << "the snapshot is not built again";
  ASSERT_TRUE(driver_.Tap(C::kLoop));
  ASSERT_TRUE(Until([&] { return !viewer.m_VisualizationPlaying; }, 3000));
  EXPECT_TRUE(driver_.Interactable(C::kSpeedReset));
}

TEST_F(CharacterViewer, TheLightTurnsByItsAngleAndTheReloadShowsItsNoticeUntilTheAssetsAreBack) {
  CharacterViewerManager& viewer = OpenViewer();
  engine::Transform& light = The(viewer.m_DirectionalLight).GetTransform();
  // Turning the forward vector by the light's rotation gives the direction of the beam, which is
  // easier to compare than the rotation itself.
  const engine::Vec3 start = light.Rotation() * engine::Vec3::Forward();
  ASSERT_TRUE(driver_.Tap(C::kLightRight));
  const engine::Vec3 right = light.Rotation() * engine::Vec3::Forward();
  // The first tap undoes the turn to the right and the second goes as far to the left, so the
  // headings are +30, 0 and -30 degrees from the start.
  ASSERT_TRUE(driver_.Tap(C::kLightLeft));
  ASSERT_TRUE(driver_.Tap(C::kLightLeft));
  const engine::Vec3 left = light.Rotation() * engine::Vec3::Forward();
  // About the world's up axis: the height of the beam stays, its heading turns.
  EXPECT_NEAR(right.y, start.y, 1e-4f);
  // The heading is measured from +z towards +x in degrees. The differences are not wrapped, so the
  // start must lie more than 30 degrees from the ±180 line: a turn from 170 to 200 would read as
  // -330.
  const auto heading = [](engine::Vec3 v) { return std::atan2(v.x, v.z) * 180.0f / 3.14159265f; };
  EXPECT_NEAR(heading(right) - heading(start), 30.0f, 1e-2f);
  EXPECT_NEAR(heading(left) - heading(start), -30.0f, 1e-2f);

  ASSERT_TRUE(driver_.Tap(C::kReload));
  EXPECT_TRUE(driver_.Shown(C::kReloading));
  ASSERT_TRUE(Until([&] { return !driver_.Shown(C::kReloading); }));
  EXPECT_EQ(Lines("memory", "OnGameplayUnload"), 1u);
  // One load from the opening and one from the reload, with a single unload between them.
  EXPECT_EQ(Lines("memory", "OnGameplayLoad"), 2u);
}

TEST_F(CharacterViewer, AListChangeUnderAnotherIdIsAnErrorAndSpawnsNothing) {
  OpenViewer();
  // Calls the list's change handler by name, with an id that belongs to none of the panel's lists.
  ASSERT_TRUE(Panel(false).CallByName("OnDropdownValueChange", std::string("bosses")));
  harness_.Step(2);
  EXPECT_EQ(Errors("Unknown dropdownId: bosses"), 1u);
  // The failed call must leave no list marked as changing, or the next real choice would be taken
  // for part of a reset.
  EXPECT_EQ(Panel(false).m_ChangingIndex, -1);
  EXPECT_EQ(Spawns("character"), 1u);
}

// --- The camera ---------------------------------------------------------------

TEST_F(CharacterViewer, WhileASearchIsEditedNoKeyOrMouseMovesTheCamera) {
  CharacterViewerManager& viewer = OpenViewer();
  engine::Object& camera = The(The(viewer.m_CVCameraManager).m_VirtualCamera);
  engine::Devices& devices = harness_.GetDevices();
  // Holds the key for two frames so that a movement shows, then steps once more so that the
  // release is seen before the next key.
  const auto hold = [&](engine::Key key) {
    devices.KeyDown(key);
    harness_.Step(2);
    devices.KeyUp(key);
    harness_.Step();
  };
  // Not editing: W flies the camera forward and F puts it back.
  const engine::Vec3 start = camera.GetTransform().Position();
  hold(engine::Key::W);
  // The camera starts out facing along +z, so flying forward makes z larger.
  EXPECT_GT(camera.GetTransform().Position().z, start.z);
  hold(engine::Key::F);
  EXPECT_FLOAT_EQ(camera.GetTransform().Position().z, start.z);

  // Typing leaves the search field in editing, and that is what switches the camera off. The
  // position and rotation to compare with are taken only after it.
  ASSERT_TRUE(driver_.Type(InPanel(true, C::kSkillSearch), "x"));
  ASSERT_FALSE(viewer.IsCameraActive());
  driver_.Snapshot("character_viewer_search");
  const engine::Vec3 at = camera.GetTransform().Position();
  const engine::Quat turned = camera.GetTransform().Rotation();
  for (const engine::Key key : {engine::Key::W, engine::Key::A, engine::Key::S, engine::Key::D, engine::Key::Q,
                                engine::Key::E, engine::Key::F, engine::Key::F12}) {
    hold(key);
  }
  // The wheel (a touch would end the editing, as a tap beside the field does).
  devices.MouseScroll({0.0f, 3.0f});
  harness_.Step();
  const engine::Vec3 after = camera.GetTransform().Position();
  EXPECT_FLOAT_EQ(after.x, at.x);
  EXPECT_FLOAT_EQ(after.y, at.y);
  EXPECT_FLOAT_EQ(after.z, at.z);
  EXPECT_FLOAT_EQ(camera.GetTransform().Rotation().w, turned.w);
  EXPECT_TRUE(The(Overlay().m_Canvas).ActiveSelf());  // F12 did not hide the overlay
  // The labels belong to the last frame drawn, and no step may come between taking this reference
  // and the checks.
  const std::vector<engine::GuiLabel>& labels = harness_->Facility<engine::RenderPipeline>().LastFrame().labels;
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels.front().text, "Camera disabled");
  const engine::ScreenInfo& screen = harness_->GetScreen();
  // The label is 200 wide and centred. On a screen 1920 wide it starts at 1920 / 2 - 100 = 860 and
  // ends at 1060. The division is done in whole numbers, as in the viewer.
  EXPECT_FLOAT_EQ(labels.front().rect.x, static_cast<float>(screen.width / 2 - 100));
  EXPECT_FLOAT_EQ(labels.front().rect.width, 200.0f);
}

// On the touch screen a drag holds both the turning and the panning
// button: it only turns.
TEST_F(CharacterViewer, F12FlipsTheOverlayAndATouchDragOnlyTurnsTheCamera) {
  CharacterViewerManager& viewer = OpenViewer();
  engine::Object& camera = The(The(viewer.m_CVCameraManager).m_VirtualCamera);
  engine::Devices& devices = harness_.GetDevices();
  const PerformanceSettings& performance = The(The(client_).m_PerformanceSettingsManager);
  // The saved value is what counts: F12 flips the setting, so the test compares with it instead of
  // expecting on or off.
  const bool fps = performance.m_ShowFPS;
  ASSERT_TRUE(driver_.Key("f12"));
  EXPECT_FALSE(The(Overlay().m_Canvas).ActiveSelf());
  EXPECT_NE(performance.m_ShowFPS, fps);
  ASSERT_TRUE(driver_.Key("f12"));
  EXPECT_TRUE(The(Overlay().m_Canvas).ActiveSelf());
  EXPECT_EQ(performance.m_ShowFPS, fps);

  const engine::Vec3 at = camera.GetTransform().Position();
  const engine::Vec3 facing = camera.GetTransform().Forward();
  // Down, move and up each get a frame of their own, so the camera sees a drag of 100 across and
  // 50 along the other axis, not a jump or a tap.
  devices.TouchDown(0, {900.0f, 500.0f});
  harness_.Step();
  devices.TouchMove(0, {1000.0f, 450.0f});
  harness_.Step();
  devices.TouchUp(0);
  harness_.Step();
  const engine::Vec3 moved = camera.GetTransform().Position();
  EXPECT_FLOAT_EQ(moved.x, at.x);
  EXPECT_FLOAT_EQ(moved.y, at.y);
  EXPECT_FLOAT_EQ(moved.z, at.z);
  const engine::Vec3 turned = camera.GetTransform().Forward();
  // Any change of direction is enough. The sum of both differences does not fix which way the drag
  // turns the camera.
  EXPECT_GT(std::abs(turned.x - facing.x) + std::abs(turned.y - facing.y), 1e-4f);
}

}  // namespace
}  // namespace tools

namespace tools {
namespace {

// Opened on its own, without the persistent root, the viewer first loads
// the persistent scene, and sets nothing up before the content is loaded.
TEST(CharacterViewerAlone, LoadsThePersistentSceneFirstAndWaitsForTheContent) {
  engine::Harness h;
  // This persistent scene has one root object and no managers on it, so it does get loaded, but
  // the content the viewer waits for never arrives.
  h->GetScenes().Register("PersistentScene", "PersistentScene",
                          [](engine::Scene& scene) { scene.CreateRoot("PersistentManagers"); });
  RegisterCharacterViewerScene(h.GetEngine());
  h->GetScenes().LoadAdditive("CharacterViewer");
  ASSERT_TRUE(h.StepUntil([] { return GameUtils::IsPersistentSceneLoaded(); }, 50));
  // Ten further frames give a set-up that does not wait the chance to run, which m_Ready, the hero
  // list or the middle slot would then show.
  h.Step(10);
  const CharacterViewerManager& viewer = engine::testing::The(CharacterViewerManager::Instance(h.GetEngine()));
  EXPECT_FALSE(viewer.m_Ready);
  EXPECT_TRUE(viewer.m_AllHeroes.empty());
  EXPECT_EQ(viewer.m_CharacterInstances[1].Get(), nullptr);
}

}  // namespace
}  // namespace tools
