/*
 * Drives the bubble row by rescanning it: a method asks Bubbles() for the current children, picks
 * among them by their own flags, changes them and usually ends with a journal line. Three flags
 * carry the state: m_Active for a bubble within the round's maximum, m_IsEnabled for one not yet
 * spent, m_Highlight for a preview. Previews, spending and giving back share Pass and differ in
 * direction, filter and change. The refill is a task spread over time, whose spawn step must
 * finish before the previous maximum is updated. The fight screen is looked up through its slot at
 * each use; when absent, its numbers count as zero and its chosen cards as none.
 */
#include "fight/hud/mana_bar_handler.h"

#include <algorithm>
#include <string>

#include "core/audio/sound_id.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "fight/hud/mana_bubble_handler.h"
#include "fight/scene/raid_journal.h"
#include "sim/combat/skill.h"
#include "sim/records/condition_data.h"
#include "sim/records/skill_condition.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// "1-5", "3", "1-2,4" or "none".
std::string Positions(const std::vector<int>& positions) {
  // The positions must come in ascending order, since a run is found by comparing neighbours. For
  // {1, 2, 4} the first run grows to 1-2, then i jumps to the 4, which stands alone: "1-2,4".
  if (positions.empty()) return "none";
  std::string text;
  for (std::size_t i = 0; i < positions.size();) {
    std::size_t j = i;
    while (j + 1 < positions.size() && positions[j + 1] == positions[j] + 1) ++j;
    if (!text.empty()) text += ',';
    text += std::to_string(positions[i]);
    if (j > i) text += '-' + std::to_string(positions[j]);
    i = j + 1;
  }
  return text;
}

// A skill has two special slots and either may carry the reduction, so both are added up.
int OwnReduction(const Raid::Skill& skill) {
  int reduction = 0;
  if (skill.m_HasSpecial && skill.m_SpecialEffect == Raid::SpecialEffectType::NEXT_SKILL_COST_REDUCTION)
    reduction += skill.m_AmountSpecial;
  if (skill.m_HasSecondSpecial && skill.m_SpecialEffect2 == Raid::SpecialEffectType::NEXT_SKILL_COST_REDUCTION)
    reduction += skill.m_AmountSpecial2;
  return reduction;
}

// The amount of mana a chosen card melts, or -1 for a card that melts none.
int MeltAmount(const Raid::Skill& skill) {
  // -1 keeps "melts nothing" apart from a melt condition whose amount is 0.
  if (!skill.m_SkillCondition || !skill.m_SkillCondition->m_ConditionData) return -1;
  const Raid::ConditionData& data = *skill.m_SkillCondition->m_ConditionData;
  return data.m_Condition == Raid::ConditionType::MANA_MELT ? data.m_ConditionAmount : -1;
}

}  // namespace

// ---- bubbles ----

std::vector<ManaBubbleHandler*> ManaBarHandler::Bubbles() const {
  // Null entries stay in the list for children without a handler, so that index + 1 is still the
  // position. Callers therefore check each pointer.
  std::vector<ManaBubbleHandler*> bubbles;
  const engine::Object* content = m_Content.Get();
  if (content == nullptr || content->ChildCount() < 3) return bubbles;
  // Skips the first and last child: 14 children give the 12 bubbles at indices 1 to 12.
  for (std::size_t i = 1; i + 1 < content->ChildCount(); ++i)
    bubbles.push_back(content->Child(i).Get<ManaBubbleHandler>());
  return bubbles;
}

template <class Qualifies, class Change>
void ManaBarHandler::Pass(From from, int count, Qualifies qualifies, Change change) {
  if (count <= 0) return;
  std::vector<ManaBubbleHandler*> bubbles = Bubbles();
  if (from == From::Top) std::reverse(bubbles.begin(), bubbles.end());
  int changed = 0;
  for (ManaBubbleHandler* bubble : bubbles) {
    if (bubble == nullptr || !qualifies(*bubble)) continue;
    // Only qualifying bubbles count towards the limit. If fewer than `count` qualify, all of them
    // are changed and the rest of the count is dropped.
    if (changed == count) break;
    change(*bubble);
    ++changed;
  }
}

ManaBubbleHandler* ManaBarHandler::NewBubble() {
  engine::Object* content = m_Content.Get();
  const engine::Object* prefab = m_ManaBubblePrefab.Get();
  if (content == nullptr || prefab == nullptr || content->ChildCount() < 2) return nullptr;
  // The new child is expected at the end, behind the trailing element, and is then moved one place
  // forward. With 12 bubbles the content grows from 14 to 15 children, so the new one lands at
  // index 13, position 13, and is named "Bubble13".
  engine::Object& created = engine::Instantiate(*prefab, content);
  // Just before the trailing element.
  created.SetSiblingIndex(static_cast<int>(content->ChildCount()) - 2);
  created.SetName("Bubble" + std::to_string(content->ChildCount() - 2));
  return created.Get<ManaBubbleHandler>();
}

void ManaBarHandler::Fade(ManaBubbleHandler& bubble, bool enabled, float seconds) {
  engine::StartTask(*this, bubble.SetEnabledCoroutine(enabled, seconds));
}

int ManaBarHandler::BallAmount() const {
  const RaidWidgetLinks* fight = ui::kit::Seated(m_Fight);
  return fight != nullptr ? fight->ManaBallAmount() : 0;
}

void ManaBarHandler::WriteMaxText() {
  const RaidWidgetLinks* fight = ui::kit::Seated(m_Fight);
  const int max = fight != nullptr ? fight->MaxManaAvailable() : 0;
  // The number comes from the fight, not from the maximum passed to Setup or the refill, so the
  // fight must already know the new value.
  ui::kit::SetText(m_MaxManaText, "Max: <size=140%>" + std::to_string(max) + "</size>");
}

// ---- the round ----

void ManaBarHandler::Setup(int maxMana) {
  const std::vector<ManaBubbleHandler*> bubbles = Bubbles();
  for (std::size_t i = 0; i < bubbles.size(); ++i) {
    ManaBubbleHandler* bubble = bubbles[i];
    if (bubble == nullptr) continue;
    const bool within = static_cast<int>(i) + 1 <= maxMana;
    // Must run before the bubble's Setup, which rewrites m_Active: particles are for bubbles that
    // newly come within the maximum.
    if (!bubble->m_Active && within) bubble->PlayParticles();
    bubble->Setup(within, false, true);
  }
  // Created bubbles keep the template's state until the next refill.
  if (maxMana >= kAuthoredBubbles + 1) {
    // The list was read before the loop, so it counts the bubbles that existed: for a maximum of
    // 14 with 12 present, k runs over 12 and 13 and two are created.
    for (int k = static_cast<int>(bubbles.size()); k < maxMana; ++k) NewBubble();
  }
  // m_PreviousMaxMana is left alone here, so the next refill still measures its difference from
  // the value that field holds.
  WriteMaxText();
  Journal("set-up");
}

engine::Task ManaBarHandler::SetupCoroutine(int maxMana) {
  const int manaDifference = maxMana - m_PreviousMaxMana;
  std::vector<ManaBubbleHandler*> bubbles = Bubbles();
  if (maxMana <= kAuthoredBubbles) {
    for (std::size_t i = kAuthoredBubbles; i < bubbles.size(); ++i) {
      // Bubbles created by an earlier, larger maximum are hidden rather than destroyed, so they
      // stay in the list and can be shown again.
      if (bubbles[i] != nullptr) bubbles[i]->GetObject().SetActive(false);
    }
  }
  // The smaller of the old and new maximum. From 6 to 7 the difference is 1 and 6 are kept,
  // leaving the seventh to the spawn step; from 12 to 10 the difference is negative and all 10 are
  // kept.
  const int kept = maxMana - std::max(manaDifference, 0);
  for (std::size_t i = 0; i < bubbles.size(); ++i) {
    // An unchanged maximum skips the waits, so the whole row is set up in one go.
    if (manaDifference != 0) co_await engine::Seconds(kBubbleSeconds);
    ManaBubbleHandler* bubble = bubbles[i];
    if (bubble == nullptr) continue;
    if (static_cast<int>(i) + 1 <= kept) {
      // Read before Setup, which marks the bubble as enabled. Only a bubble that had been spent
      // fades in and makes the sound.
      const bool wasEnabled = bubble->m_IsEnabled;
      bubble->Setup(true, false, true);
      if (!wasEnabled) {
        Fade(*bubble, true, kRefillFadeSeconds);
        GameUtils::PlaySound(SoundId::MANA_BAR_FILL);
      }
    } else {
      bubble->Setup(false, false, true);
    }
  }
  if (maxMana >= kAuthoredBubbles + 1) {
    const int count = static_cast<int>(Bubbles().size());
    for (int k = count; k < maxMana; ++k) {
      co_await engine::Seconds(kBubbleSeconds);
      GameUtils::PlaySound(SoundId::MANA_BAR_FILL);
      if (ManaBubbleHandler* created = NewBubble()) {
        // A created bubble stays hidden, inactive and fully transparent until the spawn step shows
        // it.
        created->GetObject().SetActive(false);
        created->m_Active = false;
        created->SetAlpha(0.0f);
      }
    }
  }
  // The spawn step reads m_PreviousMaxMana to find the new bubbles, so the field may be updated
  // only afterwards.
  co_await SpawnManaBubblesNextRound(manaDifference);
  m_PreviousMaxMana = maxMana;
  WriteMaxText();
  Journal("refill");
}

engine::Task ManaBarHandler::SpawnManaBubblesNextRound(int manaDifference) {
  co_await engine::Seconds(kSpawnDelaySeconds);
  for (int i = 0; i < manaDifference; ++i) {
    const std::vector<ManaBubbleHandler*> bubbles = Bubbles();
    // From 6 to 7 this is position 7. The list is read again on each turn because the move below
    // shifts positions; those beyond p keep theirs, so the next p still finds the right bubble.
    const int p = m_PreviousMaxMana + i + 1;
    if (p > static_cast<int>(bubbles.size()) || bubbles[static_cast<std::size_t>(p - 1)] == nullptr) continue;
    engine::Object& object = bubbles[static_cast<std::size_t>(p - 1)]->GetObject();
    object.SetActive(true);
    // Index 1 is right behind the leading element. From 12 to 14, Bubble13 goes to the front and
    // then Bubble14 before it, so the new bubbles end up at positions 1 to `manaDifference`.
    object.SetSiblingIndex(1);
  }
  co_await engine::Seconds(kSpawnShowSeconds);
  // The two waits and this sound also run when no bubble is new.
  GameUtils::PlaySound(SoundId::MANA_BAR_NEW_BUBBLE);
  const std::vector<ManaBubbleHandler*> bubbles = Bubbles();
  for (int p = 1; p <= manaDifference && p <= static_cast<int>(bubbles.size()); ++p) {
    ManaBubbleHandler* bubble = bubbles[static_cast<std::size_t>(p - 1)];
    if (bubble == nullptr) continue;
    bubble->PlayParticles();
    bubble->m_Active = true;
    bubble->SetAlpha(1.0f);
  }
}

// ---- the hand of cards ----

void ManaBarHandler::OnSpellStartDrag(int cost) {
  // Marks the bubbles that playing the card would spend, with the same direction and filter as
  // OnSpellPlayed.
  Pass(
      From::Top, cost, [](const ManaBubbleHandler& b) { return b.m_Active && b.m_IsEnabled; },
      [](ManaBubbleHandler& b) { b.SetHighlight(true); });
  Journal("spend-preview");
}

int ManaBarHandler::RemovalCost(int cost, const Raid::Skill* skill) const {
  const RaidWidgetLinks* fight = ui::kit::Seated(m_Fight);
  return cost - GetRemovalManaCorrection(
                    skill, fight != nullptr ? fight->OrderedChosenSkills() : std::vector<Raid::SkillPtr>{});
}

void ManaBarHandler::OnSpellEndDrag(int cost, const Raid::Skill* skill) {
  Pass(
      From::Top, RemovalCost(cost, skill), [](const ManaBubbleHandler& b) { return b.m_Active && b.m_Highlight; },
      [](ManaBubbleHandler& b) { b.SetHighlight(false); });
  Journal("preview-end");
}

void ManaBarHandler::OnSpellChosenStartDrag(int cost, const Raid::Skill* skill) {
  // Marks the spent bubbles that OnSpellCancelled would give back, using the corrected cost and
  // not the paid one.
  Pass(
      From::Bottom, RemovalCost(cost, skill), [](const ManaBubbleHandler& b) { return b.m_Active && !b.m_IsEnabled; },
      [](ManaBubbleHandler& b) { b.SetHighlight(true); });
  Journal("give-back-preview");
}

void ManaBarHandler::OnSpellPlayed(int manaSpent, const std::vector<Raid::SkillPtr>* orderedChosen) {
  Pass(
      From::Top, manaSpent, [](const ManaBubbleHandler& b) { return b.m_Active && b.m_IsEnabled; },
      [this](ManaBubbleHandler& b) { Fade(b, false, 0.0f); });
  // A null list leaves the empowered marks as they are, which the delayed and the swap calls rely
  // on.
  if (orderedChosen != nullptr) SetEmpoweredMana(*orderedChosen);
  Journal("spend");
}

engine::Task ManaBarHandler::OnSpellPlayedCoroutine(int manaSpent) {
  co_await engine::Seconds(kSpawnDelaySeconds);
  OnSpellPlayed(manaSpent, nullptr);
}

void ManaBarHandler::OnSpellCancelled(int amount, const Raid::Skill* skill,
                                      const std::vector<Raid::SkillPtr>* orderedChosen) {
  // The correction needs the list to contain the card being taken off; a card not found in it
  // corrects by 0. The marks below are instead worked out from the fight's current choice.
  if (orderedChosen != nullptr) amount -= GetRemovalManaCorrection(skill, *orderedChosen);
  Pass(
      From::Bottom, amount, [](const ManaBubbleHandler& b) { return b.m_Active && !b.m_IsEnabled; },
      [this](ManaBubbleHandler& b) { Fade(b, true, 0.0f); });
  if (orderedChosen != nullptr) {
    const RaidWidgetLinks* fight = ui::kit::Seated(m_Fight);
    SetEmpoweredMana(fight != nullptr ? fight->OrderedChosenSkills() : std::vector<Raid::SkillPtr>{});
  }
  Journal("give-back");
}

void ManaBarHandler::OnSpellSwapped(int newTotal, int oldTotal) {
  const int d = newTotal - oldTotal;
  if (d >= 1) {
    OnSpellPlayed(d, nullptr);
  } else {
    // An equal total also comes here with an amount of 0: no bubble changes, but a "give-back"
    // line is still journalled.
    OnSpellCancelled(-d, nullptr, nullptr);
  }
}

int ManaBarHandler::GetRemovalManaCorrection(const Raid::Skill* skill,
                                             const std::vector<Raid::SkillPtr>& orderedChosen) {
  if (skill == nullptr) return 0;
  int sum = 0;
  for (std::size_t i = 0; i < orderedChosen.size(); ++i) {
    const Raid::SkillPtr& at = orderedChosen[i];
    // Cards are matched by m_SkillDefId, not by pointer. The last card has no follower to make
    // cheaper, so it adds nothing.
    if (at == nullptr || at->m_SkillDefId != skill->m_SkillDefId || i + 1 == orderedChosen.size()) continue;
    sum += OwnReduction(*skill);
    // The card before now reduces the follower instead. With A and B each reducing by 1, taking B
    // out of A, B, C gives 1 - 1 = 0.
    if (i > 0 && orderedChosen[i - 1] != nullptr) sum -= OwnReduction(*orderedChosen[i - 1]);
  }
  return sum;
}

// ---- empowered mana ----

void ManaBarHandler::SetEmpoweredMana(const std::vector<Raid::SkillPtr>& orderedChosen) {
  const int m = BallAmount();
  int e = 0;
  for (const Raid::SkillPtr& skill : orderedChosen) {
    if (skill == nullptr) continue;
    const int amount = MeltAmount(*skill);
    if (amount < 0) continue;
    // A melt that does not fit is skipped whole and later, smaller ones may still fit. With a ball
    // of 5, melts of 4, 2 and 1 give 4, then 6 is too much, then 5.
    if (e + amount <= m) e += amount;
  }
  const std::vector<ManaBubbleHandler*> bubbles = Bubbles();
  for (std::size_t i = 0; i < bubbles.size(); ++i) {
    if (bubbles[i] != nullptr) bubbles[i]->SetEmpowered(static_cast<int>(i) + 1 <= e);
  }
}

void ManaBarHandler::ResetEmpoweredMana() {
  for (ManaBubbleHandler* bubble : Bubbles()) {
    if (bubble != nullptr) bubble->SetEmpowered(false);
  }
  Journal("empowered-reset");
}

engine::Task ManaBarHandler::DisolveEmpoweredMana(int empowerMana) {
  // Nothing at all when the ball holds less than asked.
  if (BallAmount() < empowerMana) co_return;
  // There is no wait in this task, so bubbles, ball and journal change together. The bubbles are
  // disabled directly instead of through a fade.
  Pass(
      From::Top, empowerMana, [](const ManaBubbleHandler& b) { return b.m_Active && b.m_IsEnabled; },
      [](ManaBubbleHandler& b) {
        b.PlayParticles();
        b.SetEnabled(false);
      });
  if (RaidWidgetLinks* fight = ui::kit::Seated(m_Fight)) fight->DiscountManaBall(empowerMana);
  Journal("empowered-melt");
}

// ---- offered to the scene ----

void ManaBarHandler::ReloadAllMana() {
  if (RaidWidgetLinks* fight = ui::kit::Seated(m_Fight)) fight->ResetManaBall();
  for (ManaBubbleHandler* bubble : Bubbles()) {
    // Active bubbles run without a gap from position 1, so the first inactive one ends the row.
    if (bubble == nullptr || !bubble->m_Active) break;
    Fade(*bubble, true, 0.4f);
  }
  Journal("reload");
}

void ManaBarHandler::RemoveManaStartCombat() {
  std::vector<ManaBubbleHandler*> bubbles = Bubbles();
  std::reverse(bubbles.begin(), bubbles.end());
  for (ManaBubbleHandler* bubble : bubbles) {
    if (bubble == nullptr || !bubble->m_Active || !bubble->m_IsEnabled) continue;
    bubble->SetEnabled(false);
    bubble->PlayParticles();
    // The ball loses one point per bubble emptied here, so bubbles already spent do not count.
    if (RaidWidgetLinks* fight = ui::kit::Seated(m_Fight)) fight->DiscountManaBall(1);
  }
  Journal("combat-start");
}

engine::Task ManaBarHandler::RemoveManaLeftEndRound() {
  std::vector<ManaBubbleHandler*> bubbles = Bubbles();
  std::reverse(bubbles.begin(), bubbles.end());
  for (ManaBubbleHandler* bubble : bubbles) {
    if (bubble != nullptr && bubble->m_Active) bubble->PlayParticles();
  }
  co_await engine::Seconds(0.2f);
  // The row may have been changed during the wait, so it is read again before anything is switched
  // off. Active bubbles go whether spent or not.
  bubbles = Bubbles();
  std::reverse(bubbles.begin(), bubbles.end());
  for (ManaBubbleHandler* bubble : bubbles) {
    if (bubble == nullptr || !bubble->m_Active) continue;
    bubble->m_Active = false;
    bubble->SetAlpha(0.0f);
    if (RaidWidgetLinks* fight = ui::kit::Seated(m_Fight)) fight->DiscountManaBall(1);
  }
  Journal("round-end");
}

void ManaBarHandler::BlinkAllManaBubbles() {
  for (ManaBubbleHandler* bubble : Bubbles()) {
    // Goes by the object's own active state, not by m_Active, and writes no journal line.
    if (bubble != nullptr && bubble->GetObject().ActiveSelf()) bubble->PlayBlink();
  }
}

void ManaBarHandler::Journal(const char* change) const {
  std::vector<int> enabled;
  std::vector<int> highlighted;
  std::vector<int> empowered;
  int max = 0;
  const std::vector<ManaBubbleHandler*> bubbles = Bubbles();
  for (std::size_t i = 0; i < bubbles.size(); ++i) {
    const ManaBubbleHandler* bubble = bubbles[i];
    if (bubble == nullptr || !bubble->m_Active) continue;
    const int p = static_cast<int>(i) + 1;
    // The journalled maximum is the number of active bubbles, which can differ from the number on
    // the label.
    ++max;
    if (bubble->m_IsEnabled) enabled.push_back(p);
    if (bubble->m_Highlight) highlighted.push_back(p);
    if (bubble->IsEmpowered()) empowered.push_back(p);
  }
  fight::RaidJournal(GetEngine(), "mana",
                     {{"max", std::to_string(max)},
                      {"enabled", Positions(enabled)},
                      {"highlighted", Positions(highlighted)},
                      {"empowered", Positions(empowered)},
                      {"change", change}});
}

}  // namespace fight
