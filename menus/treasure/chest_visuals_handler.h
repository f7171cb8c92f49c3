// `ChestVisualsHandler`: the look of one chest model in the treasure room:
// its tap collider, the parts hidden when the reward pots appear, its
// animator ("hover" bool, "opening" state), the hover glow driven by two
// curves and the named effects its clips ask for. `ChestEventListener`
// sits on the model and passes the clips' events (`End`, `ActivateFX`,
// `PlaySound`) on to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class Animator;
class Collider;
class Object;
}  // namespace engine

namespace menus {

// The handles of `ChestVisualsHandler` its layout binds, in one value the
// compiler copies.
struct ChestVisualsRefs : ui::kit::Refs<ChestVisualsRefs> {
  engine::Ref<engine::Collider> m_Collider;
  std::vector<engine::Ref<engine::Object>> m_ObjectsToDeactivate;
  engine::Ref<engine::Animator> m_Animator;
  std::vector<engine::Ref<engine::Object>> m_FXHover;
};

class ChestVisualsHandler : public engine::Component, public ChestVisualsRefs {
 public:
  // The material property the glow curves drive.
  static constexpr const char* kProgressProperty = "Progress_";
  static constexpr const char* kSmokeImpact = "smokeImpact";

  // An effect a clip asks for by name: templates made under the chest, or
  // objects of the chest whose glow follows the curve.
  struct EffectsStruct {
    std::string m_Id;
    bool m_Prefabs = false;
    // Absent: the entry has no effects at all (an error line when asked).
    std::optional<std::vector<engine::Ref<engine::Object>>> m_Effects;
    std::optional<engine::Curve> m_Curve;
  };

  ChestVisualsHandler() = default;
  ChestVisualsHandler(const ChestVisualsHandler&) = default;

  engine::Curve m_InHoverEffect;
  engine::Curve m_OutHoverEffect;
  std::vector<EffectsStruct> m_FXEffects;
  bool m_Tutorial = false;
  bool m_ShowNewSpellAnimation = false;

  bool m_Ready = false;
  bool m_Hover = false;
  engine::Ref<engine::Object> m_SmokeImpactInstance;

  void ActivateCollider(bool enable);
  void ShowChest(bool show);
  void Hover(bool hover);
  // Cross-fades to `state` over 0.2 s.
  void PlayAnimation(const std::string& state);
  void ActivateFXEffect(const std::string& id);
  void FallEnd() { m_Ready = true; }

  // Drives the glow of `objects` along `curve` until its last key; the
  // value at that last key's time is never applied.
  engine::Task ApplyAnimationCurve(std::vector<engine::Ref<engine::Object>> objects, engine::Curve curve);
  engine::Task PlayHoverInEffect();
  engine::Task PlayHoverOutEffect();
};

class ChestEventListener : public engine::Component {
 public:
  ChestEventListener();
  ChestEventListener(const ChestEventListener&) = default;

  engine::Ref<ChestVisualsHandler> m_ChestHandler;
  // The clips' sounds by name.
  std::vector<std::pair<std::string, engine::AudioClipRef>> m_Sounds;

  void End();
  void ActivateFX(const std::string& id);
  void PlaySound(const std::string& clip);
};

}  // namespace menus
