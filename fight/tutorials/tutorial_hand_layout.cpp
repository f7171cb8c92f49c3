/*
 * Builds the tutorial hand and the animator controller that every hand shares. BuildTutorialHand
 * puts the image, handler, animator and trail together and hands the handler the parts it works
 * with. From then on control goes round: bools set on the animator move it from pose to pose, and
 * clips answer with an event at their end. FightHandServices ties the handler to a running fight
 * through two callbacks.
 */
#include "fight/tutorials/tutorial_hand_layout.h"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/call_arg.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"
#include "engine/ui/image.h"
#include "fight/controller/game_manager.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "ui/kit/animation_kit.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

namespace kit = ui::kit;
using S = TutorialHandStates;
using H = TutorialHandHandler;

// Each time is both a clip's length and the moment its event fires. From the first grab to the end
// of the reappearance the clips alone take 0.3 + 0.3 + 0.25 + 0.3 = 1.15 s, with the travel and
// the pause on top.
constexpr float kGrabSeconds = 0.3f;
constexpr float kReleaseSeconds = 0.3f;
constexpr float kDespawnSeconds = 0.25f;
constexpr float kRespawnSeconds = 0.3f;
constexpr float kLoopSeconds = 1.0f;

// The animator finds its bools by these spellings, and the layout test reads "end_drag" as a plain
// string, so a name changed here must change wherever it is set or read.
struct Bools {
  static constexpr const char* kPoint = "point";
  static constexpr const char* kClick = "click";
  static constexpr const char* kDragSquare = "drag_square";
  static constexpr const char* kEndDrag = "end_drag";
  static constexpr const char* kDespawn = "despawn";
  static constexpr const char* kRespawn = "respawn";
};

// A pose that sends `event` to the handler as its clip ends.
engine::ClipRef Reporting(const std::string& name, float seconds, const char* event) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds);
  clip->AddEvent(seconds, "EndOfAnimation", engine::CallArg(std::string(event)));
  return clip;
}

// A pose held until a bool ends it: it carries no event, so its length sets no pace for the
// demonstration.
engine::ClipRef Looping(const std::string& name) {
  return std::make_shared<engine::AnimationClip>(name, kLoopSeconds, true);
}

// Shared by every hand: clips and their events are assets, the same for
// each instance.
std::shared_ptr<const engine::AnimatorController> HandController() {
  // Built on the first call and then kept; the pointer is to const because a change would reach
  // every hand at once.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    engine::AnimatorController& c = *made;
    c.name = "TutorialHand";
    kit::AddBools(
        c, {Bools::kPoint, Bools::kClick, Bools::kDragSquare, Bools::kEndDrag, Bools::kDespawn, Bools::kRespawn});
    kit::AddState(c, S::kIdle, Looping("TutorialHandIdle"));
    kit::AddState(c, S::kGrab, Reporting("TutorialHandGrab", kGrabSeconds, H::kDragStart));
    kit::AddState(c, S::kGrabSquare, Reporting("TutorialHandGrabSquare", kGrabSeconds, H::kDragStart));
    kit::AddState(c, S::kDrag, Looping("TutorialHandDrag"));
    kit::AddState(c, S::kRelease, Reporting("TutorialHandRelease", kReleaseSeconds, H::kDragEnd));
    kit::AddState(c, S::kDespawn, Reporting("TutorialHandDespawn", kDespawnSeconds, H::kDespawn));
    kit::AddState(c, S::kHidden, Looping("TutorialHandHidden"));
    // Reappearing reports the same event as a grab, so one wait for "drag_start" serves both, and
    // later loops enter Drag without passing through Grab.
    kit::AddState(c, S::kRespawn, Reporting("TutorialHandRespawn", kRespawnSeconds, H::kDragStart));
    kit::AddState(c, S::kPoint, Looping("TutorialHandPoint"));
    kit::AddState(c, S::kClick, Looping("TutorialHandClick"));
    c.defaultState = S::kIdle;
    // Clicking and pointing take over from any pose.
    kit::AddTransition(c, "", S::kClick, {kit::WhenBool(Bools::kClick, true)});
    kit::AddTransition(c, "", S::kPoint, {kit::WhenBool(Bools::kPoint, true)});
    // Only Click needs a way back to Idle; Point leaves straight into a grab below.
    kit::AddTransition(c, S::kClick, S::kIdle, {kit::WhenBool(Bools::kClick, false)});
    // At rest, or once the player's drag is over, the hand grabs again.
    for (const char* from : {S::kIdle, S::kPoint}) {
      // The two transitions from each pose differ only in "drag_square", so exactly one fits. With
      // all three bools false, Idle does not stay: it goes on to Grab.
      for (const bool square : {false, true}) {
        kit::AddTransition(c, from, square ? S::kGrabSquare : S::kGrab,
                           {kit::WhenBool(Bools::kPoint, false), kit::WhenBool(Bools::kClick, false),
                            kit::WhenBool(Bools::kDragSquare, square)});
      }
    }
    kit::AddTransitionAtEnd(c, S::kGrab, S::kDrag);
    kit::AddTransitionAtEnd(c, S::kGrabSquare, S::kDrag);
    // The loop runs Drag, Release, Despawn, Hidden, Respawn and back to Drag. Leaving Drag,
    // Release and Hidden takes a bool, while Despawn and Respawn move on at their clip's end.
    kit::AddTransition(c, S::kDrag, S::kRelease, {kit::WhenBool(Bools::kEndDrag, true)});
    kit::AddTransition(c, S::kRelease, S::kDespawn, {kit::WhenBool(Bools::kDespawn, true)});
    kit::AddTransitionAtEnd(c, S::kDespawn, S::kHidden);
    kit::AddTransition(c, S::kHidden, S::kRespawn, {kit::WhenBool(Bools::kRespawn, true)});
    kit::AddTransitionAtEnd(c, S::kRespawn, S::kDrag);
    return made;
  }();
  return controller;
}

}  // namespace

TutorialHandServices FightHandServices(GameManager& game) {
  // Both callbacks hold their own copy of this reference and look the fight up again on each call,
  // as they may be called after it has gone.
  const engine::Ref<GameManager> controller(&game);
  TutorialHandServices services;
  // An empty id stands for no drag, whether nothing is dragged or the fight has gone; the stored
  // id counts only while the flag is set.
  services.m_DraggedSkill = [controller] {
    const GameManager* fight = controller.Get();
    return fight != nullptr && fight->m_DraggingSkill ? fight->m_DraggingSkillId : std::string();
  };
  services.m_ResetOrigin = [controller] {
    if (GameManager* fight = controller.Get()) fight->SetHandOriginForHighlightedSkill();
  };
  return services;
}

TutorialHandHandler& BuildTutorialHand(engine::Object& parent, engine::Vec2 size, bool shown) {
  return BuildTutorialHand(parent, size, shown, {});
}

TutorialHandHandler& BuildTutorialHand(engine::Object& parent, engine::Vec2 size, bool shown,
                                       const TutorialHandServices& services) {
  engine::Image& image = kit::Image(parent, TutorialHandControls::kHand, {0.0f, 0.0f}, size);
  // The hand is drawn over the element it shows, so presses must pass through to what lies
  // beneath.
  image.SetRaycastTarget(false);
  engine::Object& hand = image.GetObject();
  TutorialHandHandler& handler = hand.Add<TutorialHandHandler>(services);
  handler.m_Container = &hand;
  // The animator sits on the handler's own object, where the clips' EndOfAnimation events find
  // their receiver.
  engine::Animator& animator = hand.Add<engine::Animator>();
  animator.SetController(HandController());
  handler.m_Animator = &animator;
  // As a child of the hand, the trail moves with it and is hidden with it.
  handler.m_TrailRenderer =
      &parent.GetEngine().CreateObject(TutorialHandControls::kTrail, &hand).Add<engine::TrailRenderer>();
  hand.SetActive(shown);
  return handler;
}

}  // namespace fight
