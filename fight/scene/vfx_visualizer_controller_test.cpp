/*
 * Drives the effect player through the battle view fixture and judges it by the scene and the
 * journal. One group of tests calls SetUp directly with a hand-made VFXVisualization and checks
 * where the effect stands, whether it turns or follows, and how long it lives. A second group
 * fires the model's events by name, as a clip would, and counts the "vfx spawn" and "vfx destroy"
 * entries. The last test walks the sample catalogue and loads its effect records. Spawning and
 * loading take frames, so each test steps the harness before it looks at the result.
 */
#include "fight/scene/vfx_visualizer_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/core/quat.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/render/particle.h"
#include "fight/playback/skill_effect_templates.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/spawned_effect.h"
#include "fight/testing/battle_view_fixture.h"
#include "fight/testing/sample_content.h"

namespace fight {

namespace {

// The fixture registers its template under this address; a test that names another one in
// m_VFXPrefab would not get the particle child.
constexpr const char* kSpark = "test_character_spark";

// A character view with a controller beside it; the effect template has a
// particle system only on a child.
struct ControllerFixture : fight_testing::BattleViewFixture {
  ControllerFixture() {
    // A tenth of a second per frame, so Step(2) is 0.2 s and StepFor(1.0f) about ten frames. The
    // duration checks below count on this.
    h.SetFrameTime(0.1f);
    // The particle system sits one level below the root, so the play speed is seen to reach it
    // only if the player looks through the children and not just at the spawned object.
    h->Facility<engine::Assets>().RegisterTemplate(kSpark, {}, [](engine::Object& root) {
      engine::Object& child = root.GetEngine().CreateObject("particles", &root);
      child.Add<engine::ParticleSystem>();
    });
    view = &AddView("p1", true);
    // The view stands off the origin and is turned a quarter about y, so an effect left at the
    // origin, or an offset that is not turned, misses the expected point.
    view->GetObject().GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
    view->GetObject().GetTransform().SetRotation(engine::Quat::Euler({0.0f, 90.0f, 0.0f}));
    // The view template puts the effect player beside the view.
    controller = view->GetObject().Get<VFXVisualizerController>();
    model = view->m_AnimationController.Get();
  }

  // Where an effect at the default spawn point stands: the model.
  engine::Object& SpawnPoint() const { return model != nullptr ? model->GetObject() : view->GetObject(); }

  // The effect made so far, a root of the scene.
  engine::Object* Spawned() {
    // Looks at the roots of the active scene only and returns the first that carries a
    // SpawnedEffect. An effect hung on a bone is therefore not found, and the result is null as it
    // is when nothing was spawned.
    const engine::Scene* active = h->GetScenes().Active();
    for (std::size_t i = 0; i < active->RootCount(); ++i) {
      if (active->Root(i).Get<fight::SpawnedEffect>() != nullptr) return &active->Root(i);
    }
    return nullptr;
  }
  CharacterHandler* view = nullptr;
  VFXVisualizerController* controller = nullptr;
  AnimationController* model = nullptr;
};

// The link has to hold in both directions: the player needs its caster to find the spawn point,
// and the model needs the player to act on its animation events.
TEST(VfxVisualizerController, TheViewTemplateGivesEveryViewAnEffectPlayerForItsOwnModel) {
  ControllerFixture f;
  ASSERT_NE(f.controller, nullptr);
  ASSERT_NE(f.model, nullptr);
  EXPECT_EQ(f.controller->m_Caster.Get(), f.view);
  EXPECT_EQ(f.model->m_VFXVisualizerController.Get(), f.controller);
}

TEST(VfxVisualizerController, WithTheDefaultsTheEffectStandsAtTheSpawnPointForFourSeconds) {
  ControllerFixture f;
  // A play speed other than 1 shows two things at once: the particles take it over, while the
  // effect's lifetime does not shrink with it. Four seconds divided by 2 would end the task at 2 s
  // and fail the check after 3.5 s.
  f.playback->m_PlaySpeed = 2.0f;
  VFXVisualization visualization;
  visualization.m_VFXPrefab = kSpark;
  // The handle is kept because the task ends together with the effect, which makes IsRunning the
  // measure of its lifetime.
  const engine::TaskHandle run = engine::StartTask(*f.controller, f.controller->SetUp(visualization));
  f.h.Step(2);
  engine::Object* effect = f.Spawned();
  ASSERT_NE(effect, nullptr);
  const engine::Vec3 at = effect->GetTransform().Position();
  const engine::Vec3 spawn = f.SpawnPoint().GetTransform().Position();
  EXPECT_NEAR(at.x, spawn.x, 1e-4f);
  EXPECT_NEAR(at.z, spawn.z, 1e-4f);
  const engine::ParticleSystem* particles = effect->GetInChildren<engine::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->simulationSpeed, 2.0f);
  // With the 0.2 s already stepped this reaches 3.7 s, short of the default 4 s. The next 0.7 s
  // goes to 4.4 s, which leaves a few frames of slack for the spawn.
  f.h.StepFor(3.5f);
  EXPECT_TRUE(run.IsRunning());
  f.h.StepFor(0.7f);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx destroy"), 1u);
}

TEST(VfxVisualizerController, ANonPositiveDurationIsGoneInTheFrameItArrives) {
  ControllerFixture f;
  VFXVisualization visualization;
  visualization.m_VFXPrefab = kSpark;
  // Zero stands for the non-positive durations. The effect is still spawned and then destroyed, so
  // the journal must hold one destroy entry and not none.
  visualization.m_VisualEffectsDuration = 0.0f;
  const engine::TaskHandle run = engine::StartTask(*f.controller, f.controller->SetUp(visualization));
  f.h.Step(3);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx destroy"), 1u);
}

TEST(VfxVisualizerController, ALocalOffsetTurnsWithTheSpawnPoint) {
  ControllerFixture f;
  VFXVisualization visualization;
  visualization.m_VFXPrefab = kSpark;
  visualization.m_UseWorldCoords = false;
  // One unit along the point's own x axis. Under the quarter turn this axis no longer matches the
  // world's x, which is what tells a local offset from a world one.
  visualization.m_Offset = {1.0f, 0.0f, 0.0f};
  engine::StartTask(*f.controller, f.controller->SetUp(visualization));
  f.h.Step(2);
  engine::Object* effect = f.Spawned();
  ASSERT_NE(effect, nullptr);
  // The expected place comes from the spawn point's own transform, so the test holds wherever the
  // fixture puts the view.
  const engine::Vec3 expected = f.SpawnPoint().GetTransform().TransformPoint({1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(effect->GetTransform().Position().x, expected.x, 1e-4f);
  EXPECT_NEAR(effect->GetTransform().Position().z, expected.z, 1e-4f);
}

TEST(VfxVisualizerController, TheSpawnPointKindPicksTheModelsPointAndAMissingKindTheModel) {
  struct Case {
    const char* name;
    SpawnPointKind kind;
    // The name is compared as well as the position, so a case can't pass because two points happen
    // to share a place.
    const char* point;  // the object the effect stands at
  };
  // The test model answers WEAPON with its "Body" object. It has no waist, so WAIST falls back to
  // the model itself.
  for (const Case& c : {Case{"head", SpawnPointKind::HEAD, "Head"}, Case{"weapon", SpawnPointKind::WEAPON, "Body"},
                        Case{"waist, which the model has not", SpawnPointKind::WAIST, "Model"}}) {
    // A new fixture for each case: the effect lasts four seconds by default, so in a shared scene
    // Spawned() could return the one from the case before.
    ControllerFixture f;
    ASSERT_NE(f.model, nullptr);
    VFXVisualization visualization;
    visualization.m_VFXPrefab = kSpark;
    visualization.m_SpawnPoint = c.kind;
    engine::StartTask(*f.controller, f.controller->SetUp(visualization));
    f.h.Step(2);
    engine::Object* effect = f.Spawned();
    ASSERT_NE(effect, nullptr) << c.name;
    const engine::Object& point = f.model->GetProjectileSpawnPointTransform(c.kind);
    EXPECT_EQ(point.Name(), c.point) << c.name;
    const engine::Vec3 at = effect->GetTransform().Position();
    const engine::Vec3 expected = point.GetTransform().Position();
    EXPECT_NEAR(at.x, expected.x, 1e-4f) << c.name;
    EXPECT_NEAR(at.y, expected.y, 1e-4f) << c.name;
    EXPECT_NEAR(at.z, expected.z, 1e-4f) << c.name;
  }
}

TEST(VfxVisualizerController, AnEffectOnTheBoneFollowsItAndOneWithoutThePointsRotationIsUnturned) {
  ControllerFixture f;
  ASSERT_NE(f.model, nullptr);
  VFXVisualization onBone;
  onBone.m_VFXPrefab = kSpark;
  onBone.m_SpawnPoint = SpawnPointKind::HEAD;
  // Parents the effect to the spawn point instead of making it a root, so it has to be looked up
  // below the head.
  onBone.m_InstantiateInWorld = false;
  onBone.m_UseSpawnPointRotation = false;
  engine::StartTask(*f.controller, f.controller->SetUp(onBone));
  f.h.Step(2);
  EXPECT_EQ(f.Spawned(), nullptr) << "an effect on the bone is no root of the scene";
  engine::Object& head = f.model->GetProjectileSpawnPointTransform(SpawnPointKind::HEAD);
  fight::SpawnedEffect* spawned = head.GetInChildren<fight::SpawnedEffect>();
  ASSERT_NE(spawned, nullptr);
  engine::Object* effect = &spawned->GetObject();
  EXPECT_EQ(effect->Parent(), &head);
  const engine::Quat rotation = effect->GetTransform().Rotation();
  // A w of 1 is the identity rotation. A quarter turn taken over from the view would give about
  // 0.707 (the cosine of 45 degrees).
  EXPECT_NEAR(rotation.w, 1.0f, 1e-4f);
  // The head moves after the spawn and no frame is stepped before the check, so the effect must
  // follow through its parent and not by a per-frame update.
  head.GetTransform().SetPosition(head.GetTransform().Position() + engine::Vec3{0.0f, 2.0f, 0.0f});
  EXPECT_NEAR(effect->GetTransform().Position().y, head.GetTransform().Position().y, 1e-4f);
}

TEST(VfxVisualizerController, TheCharacterEffectEventPlaysOnlyTheKeysOfTheCharactersTable) {
  ControllerFixture f;
  ASSERT_NE(f.model, nullptr);
  auto table = std::make_shared<CharacterVFXDictionary>();
  VFXVisualization cast;
  cast.m_VFXPrefab = kSpark;
  // Shorter than the second stepped per case, so both the spawn and the destroy fall inside it and
  // can be compared with the same count.
  cast.m_VisualEffectsDuration = 0.5f;
  table->Add("cast", cast);
  struct Case {
    const char* name;
    bool withTable;
    const char* key;
    std::size_t spawned;
  };
  for (const Case& c : {Case{"a key of the table", true, "cast", 1}, Case{"a key it lacks", true, "roar", 0},
                        Case{"no table at all", false, "cast", 0}}) {
    // The cases share one fixture, so the journal is emptied first; otherwise the entries of the
    // first case would count in the later ones.
    f.h.GetJournal().Clear();
    if (c.withTable) {
      f.model->m_CharacterVFXDictionary = table;
    } else {
      // The table of an earlier case is still set on the model, so it has to be taken away for the
      // case without one.
      f.model->m_CharacterVFXDictionary.reset();
    }
    f.model->CallByName("EventCharacterVFX", std::string(c.key));
    f.h.StepFor(1.0f);
    EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx spawn"), c.spawned) << c.name;
    EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx destroy"), c.spawned) << c.name;
  }
}

// A view set up as a sample character, on the sample catalogue with the
// fight's readers and effect templates.
struct SampleViewFixture : ControllerFixture {
  // The base constructor has already made the view and registered the spark template. The readers
  // and effect templates can follow here because the tests load records only afterwards, through
  // Setup or an event.
  SampleViewFixture() {
    engine::Assets& assets = h->Facility<engine::Assets>();
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
    fight::RegisterVfxVisualizationReaders(h.GetEngine());
    fight::RegisterSkillEffectTemplates(assets);
  }

  std::size_t Errors() {
    std::size_t errors = 0;
    for (const engine::JournalEntry& e : h.GetJournal().Entries()) {
      // Both conditions are needed: other channels may log errors of their own, and the "game"
      // channel also carries entries that are no errors.
      if (e.channel == "game" && e.level == engine::Level::Error) ++errors;
    }
    return errors;
  }
};

TEST(VfxVisualizerController, ASampleCharacterGetsItsOwnTableAndOthersNone) {
  struct Case {
    const char* defId;
    std::size_t keys;
  };
  // The second id belongs to a character without a table and the empty id to no character; both
  // must end with no keys.
  for (const Case& c : {Case{"hero_0001_variant_01", 2}, Case{"hero_0002_variant_01", 0}, Case{"", 0}}) {
    SampleViewFixture f;
    ASSERT_NE(f.model, nullptr);
    f.view->Setup("p1", c.defId, 30, true, true, {});
    // The table arrives some frames after Setup asks for it, so it can't be read straight away.
    f.h.Step(3);
    const CharacterVFXDictionary* table = f.model->m_CharacterVFXDictionary.get();
    // A null table counts as 0 keys, which lets one comparison cover characters with and without a
    // table.
    EXPECT_EQ(table != nullptr ? table->Count() : 0u, c.keys) << c.defId;
  }
}

TEST(VfxVisualizerController, TheEffectEventPlaysTheRecordItNamesAndLogsOneThatIsNone) {
  struct Case {
    const char* address;
    std::size_t spawned;
    std::size_t errors;
  };
  // An unknown address logs exactly one error, while an empty one is passed over silently: nothing
  // spawned and nothing logged.
  for (const Case& c : {Case{"VFX/weapon_flash", 1, 0}, Case{"VFX/no_such_effect", 0, 1}, Case{"", 0, 0}}) {
    SampleViewFixture f;
    ASSERT_NE(f.model, nullptr);
    f.model->CallByName("EventVFX", std::string(c.address));
    // The record played here must last less than this second, or its destroy entry would be
    // missing from the count.
    f.h.StepFor(1.0f);
    EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx spawn"), c.spawned) << c.address;
    EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx destroy"), c.spawned) << c.address;
    EXPECT_EQ(f.Errors(), c.errors) << c.address;
  }
}

}  // namespace

namespace {

// The sample characters' effects: the records load through the readers the
// fight registers, and a view set up as such a character plays them.
class SampleCharacterEffects : public fight_testing::SampleContent {
 protected:
  void SetUp() override {
    SampleContent::SetUp();
    fight::RegisterVfxVisualizationReaders(h.GetEngine());
    fight::RegisterSkillEffectTemplates(h->Facility<engine::Assets>());
  }
};

// Checks the content and not the player: a record that doesn't parse, or that names an effect
// nobody registered, fails here with its address in the message.
TEST_F(SampleCharacterEffects, EveryRecordReadsAndNamesARegisteredEffect) {
  engine::Assets& assets = h->Facility<engine::Assets>();
  const std::vector<std::string>& templates = fight::SkillEffectTemplateAddresses();
  auto registered = [&templates](const std::string& address) {
    return std::find(templates.begin(), templates.end(), address) != templates.end();
  };
  int tables = 0;
  int records = 0;
  for (const engine::CatalogueEntry& entry : assets.GetCatalogue().Entries()) {
    if (entry.type == "CharacterVFXDictionary") {
      const engine::Handle<CharacterVFXDictionary> table = assets.Load<CharacterVFXDictionary>(entry.address);
      // The load finishes over the following frames; before that the handle has not succeeded yet.
      h.Step(2);
      // An ASSERT, because the table is dereferenced next. The template checks are EXPECTs, so one
      // run reports every wrong name in the table.
      ASSERT_TRUE(table.Succeeded()) << entry.address << ": " << table.Error();
      for (const auto& [key, visualization] : *table.Shared()) {
        EXPECT_TRUE(registered(visualization.m_VFXPrefab)) << entry.address << " " << key;
      }
      ++tables;
    } else if (entry.type == "VFXVisualization") {
      const engine::Handle<VFXVisualization> record = assets.Load<VFXVisualization>(entry.address);
      h.Step(2);
      ASSERT_TRUE(record.Succeeded()) << entry.address << ": " << record.Error();
      EXPECT_TRUE(registered(record.Shared()->m_VFXPrefab)) << entry.address;
      ++records;
    }
  }
  // Without these two checks an empty catalogue, or a renamed record type, would skip the loop's
  // branches and pass without testing anything.
  EXPECT_GT(tables, 0);
  EXPECT_GT(records, 0);
}

}  // namespace

}  // namespace fight
