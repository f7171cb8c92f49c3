/*
 * Checks that Boxed<std::string> can be filled, read, copied, emptied and moved like an optional,
 * and that copy assignment into a full box writes into the string already held.
 */
#include "sim/values/boxed.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace Raid {
namespace {

TEST(BoxedTest, ReadsAndCopiesAsAnOptional) {
  Boxed<std::string> empty;
  EXPECT_FALSE(empty);
  EXPECT_FALSE(empty.has_value());

  Boxed<std::string> box = std::string("condition");
  ASSERT_TRUE(box);
  EXPECT_EQ(*box, "condition");
  EXPECT_EQ(box->size(), 9u);

  // Copies are deep, both ways.
  Boxed<std::string> copy = box;
  *copy = "changed";
  EXPECT_EQ(*box, "condition");
  box = copy;
  EXPECT_EQ(*box, "changed");
  *copy = "again";
  EXPECT_EQ(*box, "changed");

  // Assigning an empty box, nullopt or an empty optional empties it.
  box = empty;
  EXPECT_FALSE(box);
  copy = std::nullopt;
  EXPECT_FALSE(copy);
  // The box is empty at this point, so the assignment has to allocate a new one.
  copy = std::optional<std::string>("from optional");
  EXPECT_EQ(*copy, "from optional");
  copy = std::optional<std::string>();
  EXPECT_FALSE(copy);

  // The arguments go to the string's count-and-character constructor, giving three x's.
  box.emplace(3, 'x');
  EXPECT_EQ(*box, "xxx");
  box.reset();
  EXPECT_FALSE(box);

  // A moved box hands its value over.
  Boxed<std::string> source = std::string("moved");
  Boxed<std::string> target = std::move(source);
  EXPECT_EQ(*target, "moved");
}

TEST(BoxedTest, AssigningIntoAFullBoxKeepsTheBox) {
  Boxed<std::string> box = std::string("first");
  // The address of the held string stays the same only if assignment writes into it instead of
  // swapping in a new allocation.
  const std::string* held = &*box;
  const Boxed<std::string> other = std::string("second");
  box = other;
  EXPECT_EQ(&*box, held);
  EXPECT_EQ(*box, "second");
  const Boxed<std::string>& itself = box;
  box = itself;
  EXPECT_EQ(*box, "second");
}

}  // namespace
}  // namespace Raid
