/*
 * Runs the singleton's registration inside an engine harness: a duplicate, a scene unloaded and
 * loaded again, an inactive object, and a lookup made before the creation step. The slot is a
 * static per T and so outlives each test's harness; the tests rely on its weak handle reading null
 * once an earlier director is destroyed.
 */
#include "core/base/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/core/scene.h"

namespace {

class Director : public Singleton<Director> {};
class Extra : public engine::Component {};

// Reads the instance from its own creation step, before the director's.
class EarlyReader : public engine::Component {
 public:
  void OnCreate() override { seen = Director::Instance(); }
  Director* seen = nullptr;
};

TEST(SingletonTest, TheFirstCreatedStaysAndADuplicateLosesItsWholeObject) {
  engine::Harness h;
  engine::Object& first = h->CreateObject("First");
  auto& director = first.Add<Director>();
  engine::Object& second = h->CreateObject("Second");
  // The extra component makes the second object more than a bare holder of the duplicate, which is
  // destroyed along with it.
  second.Add<Extra>();
  second.Add<Director>();
  const engine::Ref<engine::Object> secondRef(second);

  // The duplicate's creation step returns before it assigns the slot, so the first director is
  // still the registered one.
  EXPECT_EQ(Director::Instance(), &director);
  // Destruction is deferred to the end of the frame, so the weak reference is checked only after a
  // step.
  h.Step();
  EXPECT_FALSE(secondRef) << "the duplicate's object is destroyed at frame end";
  EXPECT_EQ(Director::Instance(), &director);
}

TEST(SingletonTest, AfterItsSceneUnloadsInstanceReadsNoneUntilTheNextLoad) {
  engine::Harness h;
  // This scene stays loaded throughout, so after the unload Instance() still has a scene to search
  // and finds no director in it.
  h->GetScenes().CreateEmpty("Login");
  h->GetScenes().Register("menus", "Menus",
                          [](engine::Scene& scene) { scene.CreateRoot("MenusManager").Add<Director>(); });
  auto load = h->GetScenes().LoadAdditive("menus");
  ASSERT_TRUE(h.StepUntil([&] { return load.IsDone(); }, 10));
  Director* loaded = Director::Instance();
  ASSERT_NE(loaded, nullptr);

  engine::Scene* menus = h->GetScenes().Find("Menus");
  ASSERT_NE(menus, nullptr);
  auto unload = h->GetScenes().Unload(*menus);
  ASSERT_TRUE(h.StepUntil([&] { return unload.IsDone(); }, 10));
  ASSERT_TRUE(unload.Succeeded());
  EXPECT_EQ(Director::Instance(), nullptr);

  auto again = h->GetScenes().LoadAdditive("menus");
  ASSERT_TRUE(h.StepUntil([&] { return again.IsDone(); }, 10));
  // The empty result above does not stick: the director of the new load can register itself in the
  // slot again.
  EXPECT_NE(Director::Instance(), nullptr);
}

TEST(SingletonTest, InstanceFindsOneCreatedBeforeAnyRegistration) {
  engine::Harness h;
  engine::Object& holder = h->CreateObject("Holder");
  // While the holder is inactive the director has not registered, and the search considers only
  // active components, so both ways of finding it give null.
  holder.SetActive(false);
  auto& director = holder.Add<Director>();  // its creation step waits for activation
  EXPECT_EQ(Director::Instance(), nullptr);
  holder.SetActive(true);
  EXPECT_EQ(Director::Instance(), &director);
}

TEST(SingletonTest, AnInstanceHandedOutBeforeItsCreationStepStays) {
  engine::Harness h;
  // Both components are put on a template, so the instantiated object already has its director
  // when the reader's creation step looks for it.
  engine::Object& holder = h->CreateTemplate("Managers");
  holder.Add<EarlyReader>();
  holder.Add<Director>();
  engine::Object& live = h->Instantiate(holder);
  auto* reader = live.Get<EarlyReader>();
  ASSERT_NE(reader, nullptr);
  const engine::Ref<engine::Object> liveRef(live);
  h.Step();
  // The early lookup stored the director in the slot. Its own creation step then finds itself
  // registered, and the comparison with self keeps it from destroying its object.
  EXPECT_TRUE(liveRef) << "the director found early is not taken for a duplicate";
  EXPECT_EQ(Director::Instance(), live.Get<Director>());
  EXPECT_EQ(reader->seen, live.Get<Director>()) << "found before its own creation step";
}

}  // namespace
