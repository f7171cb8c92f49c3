// `ManaBarHandler`: the row of mana bubbles of the local player for the
// current round, one bubble per mana point of the round's maximum, with a
// label of that maximum. The bubbles are the children of `m_Content`
// between a leading and a trailing element; position 1 is the first. The
// bar keeps no count of its own: spending takes the enabled bubbles with
// the highest positions, giving back re-enables the spent ones with the
// lowest, so the enabled bubbles always run from position 1. The hand of
// cards drives the previews, spending and giving back; the raid screen the
// set-up and refill; the played cards the melting of empowered mana. Each
// change is journalled on "fight.raid" with the bubbles' state and the
// change's name ("mana max=… enabled=… highlighted=… empowered=… change=…").
#pragma once

#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "fight/hud/raid_widget_links.h"
#include "fight/links/hand_mana_links.h"
#include "sim/combat/character_fwd.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace fight {

class ManaBubbleHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct ManaBarRefs : ui::kit::Refs<ManaBarRefs> {
  engine::Ref<engine::Object> m_Content;
  engine::Ref<engine::Label> m_MaxManaText;
  engine::Ref<engine::Object> m_ManaBubblePrefab;
};

// What the bar uses of the fight, handed in by its registration.
struct ManaBarServices : ui::kit::Services<ManaBarServices> {
  // The fight screen while a fight runs: the maximum label's value, the
  // chosen cards and the mana ball.
  Slot<RaidWidgetLinks>* m_Fight = nullptr;
};

class ManaBarHandler : public engine::Component, public ManaBarRefs, public ManaBarServices, public HandManaLinks {
 public:
  static constexpr int kStartingMaxMana = 6;
  // The bubbles the template authors; beyond them the bar creates more.
  static constexpr int kAuthoredBubbles = 12;
  // The refill's pace: between two bubbles, before and after the spawn.
  static constexpr float kBubbleSeconds = 0.1f;
  static constexpr float kSpawnDelaySeconds = 0.3f;
  static constexpr float kSpawnShowSeconds = 0.5f;
  static constexpr float kRefillFadeSeconds = 0.5f;

  explicit ManaBarHandler(const ManaBarServices& services = {}) : ManaBarServices(services) {}
  ManaBarHandler(const ManaBarHandler&) = default;

  int m_PreviousMaxMana = kStartingMaxMana;

  // ---- the round ----
  void Setup(int maxMana);
  engine::Task SetupCoroutine(int maxMana);
  engine::Task SpawnManaBubblesNextRound(int manaDifference);

  // ---- the hand of cards ----
  void OnSpellStartDrag(int cost) override;
  void OnSpellEndDrag(int cost, const Raid::Skill* skill) override;
  void OnSpellChosenStartDrag(int cost, const Raid::Skill* skill) override;
  void OnSpellPlayed(int manaSpent, const std::vector<Raid::SkillPtr>* orderedChosen) override;
  engine::Task OnSpellPlayedCoroutine(int manaSpent);
  void OnSpellCancelled(int amount, const Raid::Skill* skill,
                        const std::vector<Raid::SkillPtr>* orderedChosen) override;
  void OnSpellSwapped(int newTotal, int oldTotal) override;

  // ---- empowered mana ----
  void SetEmpoweredMana(const std::vector<Raid::SkillPtr>& orderedChosen);
  void ResetEmpoweredMana();
  engine::Task DisolveEmpoweredMana(int empowerMana);

  // ---- offered to the scene ----
  void ReloadAllMana();
  void RemoveManaStartCombat();
  engine::Task RemoveManaLeftEndRound();
  void BlinkAllManaBubbles();

  // The bubbles at positions 1 to n, in order.
  std::vector<ManaBubbleHandler*> Bubbles() const;
  // The change of the other chosen cards' cost that taking `skill` off the
  // timeline causes through next-skill cost reductions.
  static int GetRemovalManaCorrection(const Raid::Skill* skill, const std::vector<Raid::SkillPtr>& orderedChosen);

 private:
  enum class From { Top, Bottom };
  // Visits up to `count` bubbles that `qualifies` accepts, from the top or
  // the bottom, calling `change` on each.
  template <class Qualifies, class Change>
  void Pass(From from, int count, Qualifies qualifies, Change change);
  ManaBubbleHandler* NewBubble();
  // What taking a chosen card of this paid cost off the timeline gives back.
  int RemovalCost(int cost, const Raid::Skill* skill) const;
  void WriteMaxText();
  void Fade(ManaBubbleHandler& bubble, bool enabled, float seconds);
  int BallAmount() const;
  // The bubbles' state after `change` (set-up, spend-preview, give-back, …).
  void Journal(const char* change) const;
};

}  // namespace fight
