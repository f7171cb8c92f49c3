/*
 * Checks the wiring and equipping of a character view against small recording components that
 * stand in for the battle scene. The fixture wakes a view whose only child is the root, so the
 * next object parented to the view becomes the model. The equipping happens during that parenting,
 * which is why the tests look at the model at once without stepping a frame. Models whose contents
 * matter are built apart as templates and then instantiated under the view.
 */
#include "core/scene/detect_children_change.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/scene/character_view_links.h"
#include "engine/anim/animator.h"
#include "engine/core/harness.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace {

using engine::Vec3;

// Records the reference it was given. Deriving from both bases lets it sit in a component
// reference and still be found by the cast to the link.
class Follower : public engine::Component, public MovementFollower {
 public:
  engine::Object* reference = nullptr;
  void SetReferenceObject(engine::Object* r) override { reference = r; }
};

class Timeline : public engine::Component, public CharacterTimelineLink {
 public:
  engine::Object* root = nullptr;
  void SetCharacterRoot(engine::Object* r) override { root = r; }
};

// Stands for the game's animation controller component.
class FakeAnimationController : public engine::Component {};

// Records what the detector hands over and counts the controllers it had to make; the override
// controller stays null unless a test sets one.
class Handler : public engine::Component, public CharacterHandlerLink {
 public:
  std::shared_ptr<engine::AnimatorOverrideController> overrides;
  engine::Animator* animator = nullptr;
  engine::Component* controller = nullptr;
  int controllersMade = 0;

  std::shared_ptr<engine::AnimatorOverrideController> GetAnimatorOverrideController() const override {
    return overrides;
  }
  void SetAnimator(engine::Animator* a) override { animator = a; }
  void SetAnimationController(engine::Component* c) override { controller = c; }
  engine::Component* FindAnimationController(const engine::Object& model) const override {
    return model.Get<FakeAnimationController>();
  }
  engine::Component& AddAnimationController(engine::Object& model) override {
    ++controllersMade;
    return model.Add<FakeAnimationController>();
  }
};

// Two opposite corners are enough of a mesh here, as just the bounds are measured.
std::shared_ptr<const engine::Mesh> Cube(Vec3 half) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices = {-1.0f * half, half};
  return mesh;
}

class DetectChildrenChangeTest : public ::testing::Test {
 protected:
  DetectChildrenChangeTest() {
    view = &h->CreateObject("CharacterView");
    // Held inactive while the references are filled in, because the detector links the root when
    // it is created at activation; references set later would miss that.
    view->SetActive(false);
    root = &h->CreateObject("Root", view);
    handler = &view->Add<Handler>();
    follower = &view->Add<Follower>();
    fixedY = &view->Add<Follower>();
    timeline = &view->Add<Timeline>();
    detector = &view->Add<DetectChildrenChange>();
    detector->m_ParentCharacterHandler = *handler;
    detector->m_Root = *root;
    detector->m_CopyMovement = *follower;
    detector->m_CopyMovement_fixedY = *fixedY;
    detector->m_CharacterTimelineController = *timeline;
    view->SetActive(true);
  }

  // A model as the asset brings it: parts with renderer children.
  engine::Object& MakeModel() {
    // Built outside the view, so that its parts are already in place when the copy is attached and
    // the colliders are fitted.
    engine::Object& model = h->CreateTemplate("Model");
    return model;
  }
  engine::Object& AddPart(engine::Object& model, Vec3 position, std::vector<std::pair<Vec3, Vec3>> renderers) {
    engine::Object& part = h->CreateObject("Part", &model);
    // The part is placed before its meshes exist, so their positions are not shifted by this move.
    part.GetTransform().SetPosition(position);
    // Each pair is a centre and a half extent: (0, 1, 0) with (1, 1, 1) spans y 0 to 2.
    for (const auto& [at, half] : renderers) {
      engine::Object& mesh = h->CreateObject("Mesh", &part);
      mesh.GetTransform().SetPosition(at);
      mesh.Add<engine::Renderer>().mesh = Cube(half);
    }
    return part;
  }

  // Owns the world; the raw pointers below refer to objects and components inside it.
  engine::Harness h;
  engine::Object* view = nullptr;
  engine::Object* root = nullptr;
  Handler* handler = nullptr;
  Follower* follower = nullptr;
  Follower* fixedY = nullptr;
  Timeline* timeline = nullptr;
  DetectChildrenChange* detector = nullptr;
};

// Needs no call of its own: activating the view in the fixture has already run the linking.
TEST_F(DetectChildrenChangeTest, WakingUpLinksTheFollowersAndTimelineToTheRoot) {
  EXPECT_EQ(follower->reference, root);
  EXPECT_EQ(fixedY->reference, root);
  EXPECT_EQ(timeline->root, root);
}

// The bare model gets each piece, and the handler is told of the same animator and controller that
// sit on the model.
TEST_F(DetectChildrenChangeTest, OnlyTheSecondChildIsEquippedAndOnlyOnce) {
  EXPECT_EQ(root->Get<engine::Rigidbody>(), nullptr) << "one child changes nothing";
  engine::Object& model = h->CreateObject("Model", view);
  const auto* body = model.Get<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(body->useGravity);
  EXPECT_NE(model.Get<engine::CapsuleCollider>(), nullptr);
  EXPECT_NE(model.Get<engine::BoxCollider>(), nullptr);
  const engine::Animator* animator = model.Get<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(handler->animator, animator);
  EXPECT_TRUE(animator != nullptr && animator->OverrideController() == nullptr) << "none on the handler";
  EXPECT_EQ(handler->controller, model.Get<FakeAnimationController>());
  // The first child stays bare even after the second has arrived.
  EXPECT_EQ(root->ComponentCount(), 0u);
  const std::size_t equipped = model.ComponentCount();
  // A third child triggers another pass over the same second child, which now finds everything in
  // place.
  h->CreateObject("Extra", view);
  EXPECT_EQ(model.ComponentCount(), equipped) << "a second change adds nothing";
  EXPECT_EQ(handler->controllersMade, 1);
}

// The box is put on the template, so the copy arrives with it. Its values differ from anything a
// fit would produce here, and the missing capsule shows that the whole collider step was skipped.
TEST_F(DetectChildrenChangeTest, AnExistingBoxColliderIsKept) {
  engine::Object& model = h->CreateTemplate("Model");
  engine::BoxCollider& box = model.Add<engine::BoxCollider>();
  box.center = {1.0f, 2.0f, 3.0f};
  box.size = {4.0f, 5.0f, 6.0f};
  engine::Object& placed = engine::Instantiate(model, view);
  const auto* kept = placed.Get<engine::BoxCollider>();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->center, (Vec3{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(kept->size, (Vec3{4.0f, 5.0f, 6.0f}));
  EXPECT_EQ(placed.Get<engine::CapsuleCollider>(), nullptr);
}

// The controller needs no base, since only its identity is compared: the animator must hold the
// handler's own instance.
TEST_F(DetectChildrenChangeTest, TheOverrideControllerGoesOnTheNewAnimator) {
  handler->overrides = std::make_shared<engine::AnimatorOverrideController>(nullptr);
  engine::Object& model = h->CreateObject("Model", view);
  const engine::Animator* animator = model.Get<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator != nullptr && animator->OverrideController() == handler->overrides.get());
}

// The first part alone would give centre (0, 1, 0) and size (2, 2, 2), which the second part
// overwrites. That one merges to x -1 to 3, y 0 to 4 and z -1 to 1, so the centre is (1, 2, 0)
// less the part's (1, 0, 0).
TEST_F(DetectChildrenChangeTest, CollidersFitTheLastPartsRenderers) {
  engine::Object& model = MakeModel();
  AddPart(model, {0.0f, 0.0f, 0.0f}, {{{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}});
  // Two renderers from y 0 to 4 and x -1 to 3, the part at (1, 0, 0).
  AddPart(model, {1.0f, 0.0f, 0.0f},
          {{{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}, {{2.0f, 3.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}});
  engine::Object& placed = engine::Instantiate(model, view);
  const auto* box = placed.Get<engine::BoxCollider>();
  const auto* capsule = placed.Get<engine::CapsuleCollider>();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(box->center, (Vec3{0.0f, 2.0f, 0.0f}));
  EXPECT_EQ(box->size, (Vec3{4.0f, 4.0f, 2.0f}));
  EXPECT_EQ(capsule->center, box->center);
  EXPECT_FLOAT_EQ(capsule->height, 4.0f);
}

// The empty box sits at the origin, so subtracting the part's (2, 3, 0) leaves (-2, -3, 0).
TEST_F(DetectChildrenChangeTest, APartWithoutRenderersGivesItsOffsetAndNoSize) {
  engine::Object& model = MakeModel();
  AddPart(model, {2.0f, 3.0f, 0.0f}, {});
  engine::Object& placed = engine::Instantiate(model, view);
  const auto* box = placed.Get<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, Vec3::Zero());
  EXPECT_EQ(box->center, (Vec3{-2.0f, -3.0f, 0.0f}));
}

// The reference is cleared after waking but before the model arrives. The animator does not depend
// on the handler; the animation controller does, as nobody else can make one.
TEST_F(DetectChildrenChangeTest, WithoutAHandlerTheModelIsStillEquipped) {
  detector->m_ParentCharacterHandler = {};
  engine::Object& model = h->CreateObject("Model", view);
  EXPECT_NE(model.Get<engine::Animator>(), nullptr);
  EXPECT_EQ(model.Get<FakeAnimationController>(), nullptr);
  EXPECT_EQ(handler->animator, nullptr);
}

}  // namespace
