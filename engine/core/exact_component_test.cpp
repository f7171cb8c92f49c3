#include "engine/core/exact_component.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace engine {
namespace {

class Part : public Component {};
class Marker final : public Part {};
class Other final : public Part {};

// The exact-type lookup must give what the cast gives, whatever sits
// before the wanted component.
TEST(ExactComponent, AnswersAsTheCastDoes) {
  Harness h;
  Object& object = h.GetEngine().CreateObject("Object");
  EXPECT_EQ(ExactComponent<Marker>(object), nullptr);
  object.Add<Part>();
  object.Add<Other>();
  EXPECT_EQ(ExactComponent<Marker>(object), nullptr);
  Marker& first = object.Add<Marker>();
  object.Add<Marker>();
  EXPECT_EQ(ExactComponent<Marker>(object), &first);
  EXPECT_EQ(ExactComponent<Marker>(object), object.Get<Marker>());
  EXPECT_EQ(ExactComponent<Other>(object), object.Get<Other>());
}

}  // namespace
}  // namespace engine
