// Every hero variant and enemy of the shipped content has a battle view to
// spawn: a definition without one leaves its fighter's slot empty.
#include "fight/scene/character_view_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/slots/manager_slots.h"
#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "fight/links/fight_controller_links.h"
#include "fight/scene/battle_clips.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_status_effect_handler.h"
#include "fight/testing/sample_content.h"
#include "ui/kit/services.h"

namespace fight {

namespace {

// Gives the sample content fixture a suite name of its own and adds nothing to it.
class CharacterViewTemplates : public fight_testing::SampleContent {};

TEST_F(CharacterViewTemplates, EveryHeroVariantAndEnemyOfTheContentHasAView) {
  engine::Assets& assets = h->Facility<engine::Assets>();
  // Registers the templates itself, so the keys checked below come from the same call and services
  // that views are built with.
  fight::RegisterCharacterViewTemplates(assets, FindCharacterViewServices(h.GetEngine()));
  const GameDataLookup& data = GameUtils::GameData();
  const auto variants = data.GetAllHeroVariants();
  const auto enemies = data.GetAllEnemies();
  // Empty lists would let both loops pass without checking a single address.
  ASSERT_FALSE(variants.empty());
  ASSERT_FALSE(enemies.empty());
  for (const HeroVariantDef* variant : variants) {
    // An expectation rather than an assertion, so one run reports every definition lacking a
    // template, with its id and address.
    EXPECT_TRUE(assets.IsValidKey(variant->m_PrefabReference)) << variant->m_Id << " " << variant->m_PrefabReference;
  }
  for (const EnemyDef* enemy : enemies) {
    EXPECT_TRUE(assets.IsValidKey(enemy->m_PrefabReference)) << enemy->m_Id << " " << enemy->m_PrefabReference;
  }
}

TEST_F(CharacterViewTemplates, EverySkillsClipIsACharactersAnimationClipAndNoOtherAsset) {
  engine::Assets& assets = h->Facility<engine::Assets>();
  // Made by the same function that fills each view's override table, so a clip found here is one a
  // built character carries.
  const std::shared_ptr<engine::AnimatorOverrideController> overrides = fight::MakeCharacterOverrides();
  std::size_t animated = 0;
  for (const SkillDef* skill : GameUtils::GameData().GetAllSkills()) {
    // Skills without an animation, or with no clip named, have nothing to look up and are left out
    // of the count.
    if (!skill->m_SkillAnimation.has_value() || skill->m_SkillAnimation->m_AnimationClip.empty()) continue;
    ++animated;
    const std::string& clip = skill->m_SkillAnimation->m_AnimationClip;
    const auto& entries = overrides->Overrides();
    // An entry may have no replacement clip, so the null check has to come before the name is
    // read.
    const bool played = std::any_of(entries.begin(), entries.end(), [&clip](const auto& entry) {
      return entry.override != nullptr && entry.override->Name() == clip;
    });
    EXPECT_TRUE(played) << skill->m_Id << " names " << clip << ", which no character can play";
    // A catalogue entry of that name would be a stand-in of another type.
    EXPECT_FALSE(assets.IsValidKey(clip)) << clip;
  }
  // Fails if every skill was skipped above, when the loop would have proved nothing.
  EXPECT_GT(animated, 0u);
}

// A view is made from its template's copy, so it and its status display
// have every service the registration handed in.
TEST_F(CharacterViewTemplates, AViewMadeFromATemplateHasEveryServiceItsRegistrationHandedIn) {
  engine::Assets& assets = h->Facility<engine::Assets>();
  RegisterCharacterViewTemplates(assets, FindCharacterViewServices(h.GetEngine()));
  const engine::Handle<engine::Object> handle = assets.InstantiateAsync("model/hero_0001", nullptr);
  // Instantiation is asynchronous; the step gives it a frame to finish before the result is read.
  h.Step();
  const engine::Object* view = handle.Result();
  ASSERT_NE(view, nullptr);
  const auto* handler = view->Get<CharacterHandler>();
  const auto* status = view->GetInChildren<CharacterStatusEffectHandler>(true);
  ASSERT_NE(handler, nullptr);
  ASSERT_NE(status, nullptr);
  std::size_t members = 0;
  // The casts give handler and display one common type, so a single loop can walk the services of
  // both.
  for (const engine::Component* part :
       {static_cast<const engine::Component*>(handler), static_cast<const engine::Component*>(status)}) {
    for (const ui::kit::ComponentServices& services : ui::kit::ServicesOf(*part)) {
      for (const ui::kit::ServiceState& member : services.members) {
        // Counted so that the check after the loops can fail if no service was listed at all;
        // otherwise the test would pass on empty lists.
        ++members;
        EXPECT_TRUE(member.handedIn) << services.services << "::" << member.name;
      }
    }
  }
  EXPECT_GT(members, 0u);
  // Compares addresses: being handed in is not enough, the copy must point at this engine's own
  // seats.
  EXPECT_EQ(handler->m_Controller, &FightControllerSlot(h.GetEngine()));
  EXPECT_EQ(status->m_Settings, &SlotsOf(h.GetEngine()).settings);
}

}  // namespace

}  // namespace fight
