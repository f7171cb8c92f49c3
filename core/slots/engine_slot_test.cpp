/*
 * Checks that each engine keeps its own slot per interface and that CurrentOf follows whichever
 * engine is current.
 */
#include "core/slots/engine_slot.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The virtual destructor is required: Slot::Fill applies dynamic_cast to the implementation, which
// compiles only for polymorphic types.
struct Greeter {
  virtual ~Greeter() = default;
};
struct Farewell {
  virtual ~Farewell() = default;
};

TEST(EngineSlotTest, CurrentOfReadsTheCurrentEnginesSlotAndIsNullWithoutOne) {
  Greeter greeter;
  EXPECT_EQ(CurrentOf<Greeter>(), nullptr);

  auto first = std::make_unique<engine::Engine>();
  EXPECT_EQ(CurrentOf<Greeter>(), nullptr);
  EngineSlot<Greeter>(*first).Fill(greeter);
  EXPECT_EQ(&EngineSlot<Greeter>(*first), &EngineSlot<Greeter>(*first));
  EXPECT_EQ(CurrentOf<Greeter>(), &greeter);
  EXPECT_EQ(CurrentOf<Farewell>(), nullptr);

  // The newest engine is the current one, and its slot is still empty.
  auto second = std::make_unique<engine::Engine>();
  EXPECT_FALSE(EngineSlot<Greeter>(*second).IsFilled());
  EXPECT_EQ(CurrentOf<Greeter>(), nullptr);

  // Destroying the newest engine makes the older one current again, with its slot still filled.
  second.reset();
  EXPECT_EQ(CurrentOf<Greeter>(), &greeter);
  first.reset();
  EXPECT_EQ(CurrentOf<Greeter>(), nullptr);
}

}  // namespace
