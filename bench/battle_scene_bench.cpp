// Twenty battle character views animating at once, one frame each pass:
// a third slide to their target and back with their skill, a third take
// hit after hit (flash curves over the hit reaction), the rest dissolve in
// and out; every animation restarts when it ends.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "core/utils/scene_checks.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/skill_visualizer.h"

namespace {

constexpr int kViews = 20;

// The skill playback's part: it counts what the clips report.
struct CountingVisualizer : engine::Component, fight::SkillVisualizer {
  CountingVisualizer() = default;
  CountingVisualizer(const CountingVisualizer&) = default;
  const SkillDef* skillDef = nullptr;
  int events = 0;
  const SkillDef* GetSkillDef() const override { return skillDef; }
  void OnEventDamage1(float) override { ++events; }
  void OnEventDamage2(float) override { ++events; }
  void OnEventHeal1(float) override { ++events; }
  void OnEventHeal2(float) override { ++events; }
  void OnEventShield1() override { ++events; }
  void OnEventShield2() override { ++events; }
  void OnEventSpecial() override { ++events; }
  void OnEventSpecial2() override { ++events; }
  void OnEventStatusEffect(bool) override { ++events; }
  void OnEventStatChanges() override { ++events; }
  void OnEventFX(const std::string&) override { ++events; }
  void SetActivateProjectileTriggered() override { ++events; }
  void ChangeTargetMaterial() override { ++events; }
  void RestoreTargetMaterial() override { ++events; }
};

// Owns the whole scene and its animations. The constructor builds the views without animating
// them; Frame then starts whatever is idle through Restart and advances the engine by one step.
struct Views {
  fight::CharacterHandler& AddView(const std::string& id, bool isPlayer, bool isHero = true) {
    engine::Object& root = scene->CreateRoot(id);
    // The root stays inactive until the view is built and its id, side and hero flag are filled
    // in, so activation finds them set.
    root.SetActive(false);
    fight::BuildCharacterView(root, fight::FindCharacterViewServices(root.GetEngine()));
    fight::CharacterHandler& view = *root.Get<fight::CharacterHandler>();
    view.m_Id = id;
    view.m_IsPlayer = isPlayer;
    view.m_IsHero = isHero;
    root.SetActive(true);
    return view;
  }

  Views() {
    scene = &h->GetScenes().CreateEmpty(std::string(GameUtils::kGameplayDesktopScene));
    h->GetScenes().SetActive(*scene);
    engine::Object& controller = scene->CreateRoot("GameManager");
    fight::VisualizationManager& playback =
        controller.Add<fight::VisualizationManager>(fight::FindVisualizationServices(controller.GetEngine()));
    // The playback manager is added first because the game manager needs its address.
    controller.Add<fight::GameManager>().m_VisualizationManager = &playback;
    skill.m_Id = "skill_fire";
    SkillAnimation animation;
    animation.m_AnimationClip = "clip_cast_fire";
    skill.m_SkillAnimation = animation;
    skill.m_ApplySliding = true;
    // The shared target of the attacks is not put into the views list, so Restart never animates
    // it.
    target = &AddView("target", false, false);
    target->GetObject().GetTransform().SetPosition({0.0f, 0.0f, 12.0f});
    for (int i = 0; i < kViews; ++i) {
      std::string id = "p";
      id += std::to_string(i);
      fight::CharacterHandler& view = AddView(id, true);
      // The views stand two units apart on x, from 0 for the first to 38 for the last, while the
      // target waits at z 12.
      view.GetObject().GetTransform().SetPosition({static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
      auto& visualizer = view.GetObject().Add<CountingVisualizer>();
      // All visualizers point at the one skill member, so this object must stay where it is while
      // they are in use.
      visualizer.skillDef = &skill;
      views.push_back(&view);
      visualizers.push_back(&visualizer);
      // Restart is reached only through the IsDone check in Frame, so an empty handle has to count
      // as done for the first animation to begin.
      tasks.emplace_back();
    }
    h.Step();
  }

  // The remainder of the index fixes a view's kind for the whole run: of 20 views, 7 attack, 7
  // take hits and 6 dissolve. View 4, for instance, gives 1 and takes hits each time.
  void Restart(int i) {
    fight::CharacterHandler& view = *views[static_cast<std::size_t>(i)];
    fight::AnimationController* controller = view.m_AnimationController.Get();
    if (controller == nullptr) return;
    switch (i % 3) {
      case 0:
        tasks[static_cast<std::size_t>(i)] = engine::StartTask(
            view, view.PlayAnim(fight::AnimState::ATTACK, {target}, visualizers[static_cast<std::size_t>(i)]));
        break;
      case 1:
        controller->UpdateAnimationState(fight::AnimState::RECEIVE_ATTACK);
        tasks[static_cast<std::size_t>(i)] = engine::StartTask(*controller, controller->ReceiveDamageEffect());
        break;
      default:
        tasks[static_cast<std::size_t>(i)] =
            engine::StartTask(*controller, (frame++ % 2) != 0 ? controller->PerformSpawnEffect(true, 1.0f)
                                                              : controller->PerformDespawnEffect(true, 1.0f));
        break;
    }
  }

  void Frame() {
    for (int i = 0; i < kViews; ++i) {
      // Finished animations are replaced before the step, so the new one already takes part in
      // this frame.
      if (tasks[static_cast<std::size_t>(i)].IsDone()) Restart(i);
    }
    h.Step();
    // Emptied each frame so that journal entries do not pile up over a long run.
    h.GetJournal().Clear();
  }

  // Declared first and therefore destroyed last: the task handles go while the engine they came
  // from still exists.
  engine::Harness h;
  engine::Scene* scene = nullptr;
  SkillDef skill;
  fight::CharacterHandler* target = nullptr;
  // Views, visualizers and tasks run in parallel: index i means the same character in all three.
  std::vector<fight::CharacterHandler*> views;
  std::vector<CountingVisualizer*> visualizers;
  std::vector<engine::TaskHandle> tasks;
  int frame = 0;
};

void BM_TwentyViewsAnimating(benchmark::State& state) {
  Views views;
  for (int i = 0; i < 120; ++i) views.Frame();  // every kind of animation under way
  for (auto _ : state) views.Frame();
  // Evidence that the skills played: the clip events they reported.
  int events = 0;
  // The sum includes the events of the 120 warm-up frames, and it grows with the number of
  // iterations the benchmark chooses.
  for (const CountingVisualizer* visualizer : views.visualizers) events += visualizer->events;
  state.counters["clip_events"] = static_cast<double>(events);
}
BENCHMARK(BM_TwentyViewsAnimating)->Unit(benchmark::kMicrosecond);

}  // namespace
