/*
 * Exercises RefsOf on a component whose handles struct mixes single handles, vectors, a raw
 * pointer, a nested struct and plain values. The test binds some of them, reads the report back
 * through Names as short strings, then destroys a target and reads again. RefsOf is called anew
 * for each reading, because a list it returned earlier keeps the bound flags of that earlier
 * moment.
 */
#include "ui/kit/refs.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/ui/label.h"

namespace ui::kit {
namespace {

struct BadgeRefs : Refs<BadgeRefs> {
  engine::Ref<engine::Label> m_Title;
  engine::Ref<engine::Object> m_Glow;
};

struct PanelRefs : Refs<PanelRefs> {
  engine::Ref<engine::Object> m_Close;
  std::vector<engine::Ref<engine::Object>> m_Slots;
  std::vector<engine::Object*> m_Separators;
  engine::Object* m_Anchor = nullptr;
  BadgeRefs m_Badge;
  // No handles: flags, texts and numbers are skipped.
  bool m_Shown = false;
  std::string m_Sprite = "Frame";
  float m_Speed = 1.0f;
  engine::Ref<engine::Object> m_Found;
  static constexpr std::array kOptional{std::string_view("m_Found")};
  static constexpr std::array kBadge{std::string_view("m_Close"), std::string_view("m_Anchor")};
  // Holds spans over other arrays, so those arrays need static storage and must be declared above
  // it.
  static constexpr std::array kForms{std::span<const std::string_view>(kBadge)};
};

struct Panel : engine::Component, PanelRefs {};
struct Plain : engine::Component {};

// Turns each state into one string, so a single comparison covers the names, the flags and their
// order.
std::vector<std::string> Names(const std::vector<HandleState>& handles) {
  std::vector<std::string> names;
  for (const HandleState& handle : handles)
    names.push_back(handle.name + (handle.bound ? "=bound" : "=unbound") + (handle.required ? "" : " (optional)"));
  return names;
}

TEST(Refs, AHandlesStructListsEachHandleByNameWithItsBoundState) {
  engine::Harness h;
  engine::Scene& store = h.GetEngine().GetScenes().Templates();
  engine::Object& root = store.CreateRoot("Panel");
  engine::Object& a = store.CreateRoot("A");
  engine::Object& b = store.CreateRoot("B");
  auto& panel = root.Add<Panel>();
  panel.m_Close = &a;
  // One null element is enough to make the whole vector count as unbound, although the first
  // element is set.
  panel.m_Slots = {&a, nullptr};
  panel.m_Separators = {&b};
  panel.m_Badge.m_Glow = &b;

  const std::vector<ComponentRefs> refs = RefsOf(panel);
  ASSERT_EQ(refs.size(), 1u);
  EXPECT_EQ(refs[0].forms, (std::vector<std::vector<std::string>>{{"m_Close", "m_Anchor"}}));
  EXPECT_NE(refs[0].refs.find("PanelRefs"), std::string::npos) << refs[0].refs;
  // Handles come in declaration order, with the nested struct's own in its place under the prefix
  // "m_Badge.".
  EXPECT_EQ(Names(refs[0].handles), (std::vector<std::string>{"m_Close=bound", "m_Slots=unbound", "m_Separators=bound",
                                                              "m_Anchor=unbound", "m_Badge.m_Title=unbound",
                                                              "m_Badge.m_Glow=bound", "m_Found=unbound (optional)"}));

  // A destroyed target no longer counts as bound; an empty vector never did.
  panel.m_Slots = {};
  // The slots were emptied first, so index 1 below tests an empty vector and not one holding a
  // dead target.
  h.GetEngine().DestroyNow(a);
  EXPECT_EQ(Names(RefsOf(panel)[0].handles)[0], "m_Close=unbound");
  EXPECT_EQ(Names(RefsOf(panel)[0].handles)[1], "m_Slots=unbound");
  // A component without a handles struct gives no entry at all, rather than an entry with no
  // handles.
  EXPECT_TRUE(RefsOf(root.Add<Plain>()).empty());
}

}  // namespace
}  // namespace ui::kit
