// A player's inputs of a round: the local player's planned actions, the
// mulligan offer, the decoding and checking of both players' round actions
// (result codes), and the raid shop purchases with their gold.
//
// Round actions come from the backend and from stored replays. Where a
// check would read something the record does not carry (a target, a power
// target, a skill), the round is refused with the code of that check.

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolver.h"
#include "sim/database/game_database.h"
#include "sim/json/json_error.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/moveset.h"
#include "sim/records/sim_config.h"
#include "sim/records/tutorial_config.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/int_math.h"

namespace Raid {

namespace {

// Matches by definition id, not by pointer, so another copy of the same card is found too. An
// action without a skill matches nothing.
bool SameSkill(const CharacterAction& action, const Skill& skill) {
  return action.m_Skill && action.m_Skill->m_SkillDefId == skill.m_SkillDefId;
}

// Returns the discount to hold after `skill` was counted: its own amount if it has the effect,
// else the value passed in. Amounts are replaced, not added, and the second special is read last:
// with 1 and 2 the result is 2.
int32_t NextSkillDiscount(const Skill& skill, int32_t discount) {
  if (skill.m_HasSpecial && skill.m_SpecialEffect == SpecialEffectType::NEXT_SKILL_COST_REDUCTION) {
    discount = skill.m_AmountSpecial;
  }
  if (skill.m_HasSecondSpecial && skill.m_SpecialEffect2 == SpecialEffectType::NEXT_SKILL_COST_REDUCTION) {
    discount = skill.m_AmountSpecial2;
  }
  return discount;
}

// Hand slots may be empty, and a card without an id counts as not held.
bool HandHolds(const Character& character, const Skill& skill) {
  return std::any_of(character.m_Hand.begin(), character.m_Hand.end(), [&skill](const SkillPtr& card) {
    return card && card->m_SkillDefId && card->m_SkillDefId == skill.m_SkillDefId;
  });
}

}  // namespace

// ---- planned actions -------------------------------------------------------------

void Simulator::AddAttemptedAction(SkillPtr skill, CharacterPtr caster, CharacterPtr target) {
  // Read before the moves below, which leave `skill` empty.
  const bool instant = skill && skill->m_Instant;
  CharacterAction action(true, std::move(skill), std::move(caster), std::move(target));
  if (instant) {
    // A later instant goes ahead of an earlier one, while the other skills keep the order they
    // were planned in.
    m_PlayerAttemptedActions.insert(m_PlayerAttemptedActions.begin(), std::move(action));
  } else {
    m_PlayerAttemptedActions.push_back(std::move(action));
  }
}

// Erases the first match and returns true, or changes nothing and returns false. Side and id of
// the caster must both fit, so the same card planned by another hero stays.
bool Simulator::RemoveAttemptedAction(const Character& caster, const Skill& skill) {
  const auto found =
      std::find_if(m_PlayerAttemptedActions.begin(), m_PlayerAttemptedActions.end(), [&](const CharacterAction& a) {
        return a.m_Caster && a.m_Caster->m_IsPlayer == caster.m_IsPlayer && a.m_Caster->m_Id == caster.m_Id &&
               SameSkill(a, skill);
      });
  if (found == m_PlayerAttemptedActions.end()) return false;
  m_PlayerAttemptedActions.erase(found);
  return true;
}

bool Simulator::SwapAttemptedActions(const Character& casterA, const Skill& skillA, const Character& casterB,
                                     const Skill& skillB) {
  // Searches from the back and gives -1 when nothing matches, so the index has to be signed.
  // `skip` leaves out one entry: the second search passes the first one's result, so two equal
  // requests find two different entries or fail.
  const auto lastMatching = [this](const Character& caster, const Skill& skill, std::ptrdiff_t skip) {
    for (auto i = static_cast<std::ptrdiff_t>(m_PlayerAttemptedActions.size()) - 1; i >= 0; --i) {
      const CharacterAction& action = m_PlayerAttemptedActions[static_cast<std::size_t>(i)];
      if (i != skip && action.m_Caster && action.m_Caster->m_Id == caster.m_Id && SameSkill(action, skill)) return i;
    }
    return std::ptrdiff_t{-1};
  };
  const std::ptrdiff_t a = lastMatching(casterA, skillA, -1);
  const std::ptrdiff_t b = lastMatching(casterB, skillB, a);
  if (a < 0 || b < 0) return false;
  std::swap(m_PlayerAttemptedActions[static_cast<std::size_t>(a)],
            m_PlayerAttemptedActions[static_cast<std::size_t>(b)]);
  return true;
}

// ---- the mulligan offer -------------------------------------------------------------

bool Simulator::OfferMulligans() {
  // False means that this call built no options.
  if (const TutorialConfig* tutorial = FindTutorialConfig(); tutorial && tutorial->m_SkipMulligan) return false;
  BuildMulliganOptions(m_SimBoard->m_Player1);
  if (BothSidesGetMulligan()) BuildMulliganOptions(!m_SimBoard->m_Player1);
  return true;
}

void Simulator::BuildMulliganOptions(bool forPlayer1) {
  std::optional<std::vector<SkillPtr>>& options = forPlayer1 ? m_MulliganOptionsPlayer1 : m_MulliganOptionsPlayer2;
  DeterministicRandom& generator = forPlayer1 ? *m_TolkRandomDrawPlayer1 : *m_TolkRandomDrawPlayer2;
  // There are always three slots, filled from the front with one card for each of the side's
  // characters in stage order. With two characters the last slot stays null, which is why the
  // offer check in ValidateRoundActions tests for null.
  options = std::vector<SkillPtr>(3);
  std::size_t next = 0;
  for (const CharacterPtr& character : m_StageCharacters) {
    if (IsPlayer1Character(*character) != forPlayer1) continue;
    // A side has at most three characters here; any further one gets no
    // entry of its own.
    if (next >= options->size()) break;
    (*options)[next++] = character->GetRandomDeckSkill(generator);
  }
}

bool Simulator::BothSidesGetMulligan() const {
  const SimConfig& config = Config();
  if (config.IsSandbox()) return true;
  // A live remote match against another player gives false, so only the local side gets options
  // then. A replay, a partial run, autoplay or an opponent that is no player gives true.
  if (config.IsRemotePvP()) return m_PlayReplay || m_PartialRun || m_MatchIsAutoplay || !m_MatchData->m_AgainstPlayer;
  return false;
}

// ---- both players' round actions ------------------------------------------------------

void Simulator::ApplyServerActions(DecodedChoices& player1, DecodedChoices& player2) {
  // Emptied before the first return, so that choices from an earlier round do not outlive it.
  player1 = DecodedChoices();
  player2 = DecodedChoices();
  if (!m_ServerActions) {
    m_SimResult.SetError(true, ActionResult::UNKNOWN_ERROR);
    return;
  }
  const SimBoard& board = *m_SimBoard;
  const std::optional<std::vector<Power>>& selection = board.m_RandomPowerSelection;

  // Decodes one side; SUCCESS or the code that refuses it.
  const auto decodeSide = [&](bool forPlayer1, const std::optional<SkillInstanceList>& instances,
                              const std::optional<std::vector<SkillPtr>>& options, std::vector<CharacterAction>& list,
                              DecodedChoices& choices) {
    // The round's kept record is read in place; only text is parsed.
    std::optional<ServerActions> parsed;
    // A pointer, because it is set inside the try and used after it. It may point into `parsed`,
    // so `parsed` has to live outside the try as well.
    const std::optional<ServerActions>* read = nullptr;
    try {
      read = forPlayer1 ? &m_ServerActions->ReadActions1(parsed) : &m_ServerActions->ReadActions2(parsed);
    } catch (const Json::JsonError&) {
      return ActionResult::UNKNOWN_ERROR;
    }
    const std::optional<ServerActions>& actions = *read;
    // A side without actions is played by the simulator, or sent nothing.
    if (!actions) return ActionResult::SUCCESS;
    if (forPlayer1) {
      if (!actions->DecodePerks(m_RaidPerksAssignation, m_StageCharacters)) return ActionResult::INVALID_PERK_TARGET;
      // Otherwise the decoded assignment is only stored: a live round does not buy the perks here.
      if (board.m_CurrentRound == 1 && (m_PlayReplay || m_PartialRun || m_MatchIsAutoplay)) {
        // The recorded purchases are bought now: a perk the game does not
        // know cannot be.
        if (m_RaidPerksAssignation) {
          for (const auto& entry : *m_RaidPerksAssignation) {
            // The ids are tested before the first purchase, because ApplyRaidPerksAssignation
            // looks them up with At() and an unknown one must not leave the purchase half done.
            if (!Database().Perks().ContainsKey(entry.first)) return ActionResult::PERK_NOT_IN_SHOP;
          }
        }
        // Comes before the actions are checked, so ValidateRoundActions works on heroes to whom
        // the perks were already applied.
        ApplyRaidPerksAssignation();
      }
    }
    const ActionResult decoded =
        actions->DecodeActions(Database(), m_StageCharacters, selection, options, board.m_StarterPowerIds, *m_MatchData,
                               instances, list, choices, m_RaidPowersAssignation, forPlayer1);
    if (decoded != ActionResult::SUCCESS) return decoded;
    // Nothing can play an action without a skill, whatever the kind.
    if (std::any_of(list.begin(), list.end(), [](const CharacterAction& action) { return !action.m_Skill; })) {
      // ValidateRoundActions refuses this too, but only after its early return for training, where
      // a missing skill would pass.
      return ActionResult::CARD_NOT_IN_HAND;
    }
    return ValidateRoundActions(selection, options, list, choices.m_Power, choices.m_PowerTarget, choices.m_Mulligan,
                                forPlayer1);
  };

  // Each side decodes into a buffer kept from round to round; the round's
  // list takes both only once both are accepted.
  m_DecodedActions1.clear();
  m_DecodedActions2.clear();
  // Player 1 is decoded first and a refusal ends the work, so when both records are bad the error
  // is player 1's.
  const ActionResult result1 =
      decodeSide(true, m_ServerActions->m_SkillInstances1, m_MulliganOptionsPlayer1, m_DecodedActions1, player1);
  if (result1 != ActionResult::SUCCESS) {
    m_SimResult.SetError(true, result1);
    m_DecodedActions1.clear();
    return;
  }
  const ActionResult result2 =
      decodeSide(false, m_ServerActions->m_SkillInstances2, m_MulliganOptionsPlayer2, m_DecodedActions2, player2);
  if (result2 != ActionResult::SUCCESS) {
    m_SimResult.SetError(false, result2);
    m_DecodedActions1.clear();
    m_DecodedActions2.clear();
    return;
  }
  // Reached only with both sides accepted; a refused round leaves m_AllActions as it was. Player
  // 1's actions go in first. Clearing the buffers afterwards drops the moved-from actions but
  // keeps their storage for the next round.
  m_AllActions.clear();
  m_AllActions.insert(m_AllActions.end(), std::make_move_iterator(m_DecodedActions1.begin()),
                      std::make_move_iterator(m_DecodedActions1.end()));
  m_AllActions.insert(m_AllActions.end(), std::make_move_iterator(m_DecodedActions2.begin()),
                      std::make_move_iterator(m_DecodedActions2.end()));
  m_DecodedActions1.clear();
  m_DecodedActions2.clear();
}

// Changes nothing and returns the code of the first check that fails, so the order of the checks
// is part of the result: power, power target, missing skill or caster, repeated card, then action
// by action the count, mana, owner, hand and target, and the mulligan last. A list with both a
// repeated card and two instants gives REPEATED_SKILL.
ActionResult Simulator::ValidateRoundActions(const std::optional<std::vector<Power>>& selection,
                                             const std::optional<std::vector<SkillPtr>>& options,
                                             const std::vector<CharacterAction>& actions,
                                             const std::optional<Power>& power, const CharacterPtr& powerTarget,
                                             const SkillPtr& mulligan, bool forPlayer1) const {
  const SimConfig& config = Config();
  if (config.IsAnyTraining()) return ActionResult::SUCCESS;
  const SimBoard& board = *m_SimBoard;
  const int32_t mana = forPlayer1 ? board.m_ManaPlayer1 : board.m_ManaPlayer2;
  // The hand of the side that is not this board's own is checked only when both sides are local.
  const bool checkHand = BothSidesAreLocal() || forPlayer1 == board.m_Player1;
  const bool sandbox = config.IsSandbox();
  const bool side = SideOf(forPlayer1);
  const bool recorded = m_PlayReplay || m_PartialRun;

  if (power) {
    const bool offered = selection && std::any_of(selection->begin(), selection->end(), [&power](const Power& p) {
                           return p.m_PowerDefId == power->m_PowerDefId;
                         });
    if (!offered) return ActionResult::POWER_NOT_OFFERED;
  }
  if (powerTarget && !sandbox) {
    // A local character counts as able without asking CanEquipItem, except in a recorded round,
    // where it is asked for both sides.
    const bool able = (powerTarget->m_IsPlayer && !recorded) || powerTarget->CanEquipItem(*this);
    if (able && powerTarget->m_IsPlayer != side) return ActionResult::INVALID_PERK_TARGET;
  }

  // The loops below follow m_Skill and m_Caster without testing them, so missing ones must be
  // refused first.
  if (std::any_of(actions.begin(), actions.end(),
                  [](const CharacterAction& action) { return !action.m_Skill || !action.m_Caster; })) {
    return ActionResult::CARD_NOT_IN_HAND;
  }
  for (std::size_t i = 0; i < actions.size(); ++i) {
    for (std::size_t j = i + 1; j < actions.size(); ++j) {
      // Compared over the whole list, not per hero: two heroes who each play the same card are
      // refused.
      if (actions[i].m_Skill->m_SkillDefId == actions[j].m_Skill->m_SkillDefId) return ActionResult::REPEATED_SKILL;
    }
  }

  bool instantSeen = false;
  int32_t count = 0;
  int32_t spent = 0;
  int32_t discount = 0;
  for (const CharacterAction& action : actions) {
    const Skill& skill = *action.m_Skill;
    const Character& caster = *action.m_Caster;
    // Instants stay out of `count`, so the longest list that passes has one instant and four other
    // skills.
    if (skill.m_Instant) {
      if (instantSeen) return ActionResult::TOO_MANY_INSTANTS;
      instantSeen = true;
    } else if (++count > 4) {
      return ActionResult::TOO_MANY_SKILLS;
    }

    // An ultimate adds nothing to `spent`, and it does not ask for the power target either.
    if (!skill.m_IsUltimate) {
      int32_t cost = caster.GetSkillManaCost(skill);
      if (power) {
        // The power's mana changes are counted for its target, which the
        // record must then name.
        if (!powerTarget) return ActionResult::INVALID_PERK_TARGET;
        // For a local caster in a live round the cost stays as GetSkillManaCost gave it. Otherwise
        // the chosen power's mana changes are worked in here, each starting from the cost the
        // previous one left.
        if (caster.m_Id == powerTarget->m_Id && (recorded || !caster.m_IsPlayer)) {
          for (const PowerEffect& effect : power->m_Effects) {
            if (effect.m_Type != PowerEffectType::INSTANT ||
                effect.m_InstantEffect != InstantEffectType::MANA_ALTERATION) {
              continue;
            }
            cost = ManaAlterationEnchantment(effect.m_ManaAlterationSkillType, effect.m_ManaAlterationEffectType,
                                             effect.m_Amount)
                       .AlterManaCost(skill, cost);
          }
        }
      }
      // A discount larger than the cost brings it to 0, not below: cost 2 with discount 3 adds 0.
      // The total is compared after each card, and spending exactly the mana passes.
      spent = WrapAdd(spent, std::max(WrapSub(cost, discount), 0));
      if (spent > mana) return ActionResult::NOT_ENOUGH_MANA;
    }
    // Set after this card's own cost was added, so a card does not discount itself. Ultimates get
    // here too and can set a discount.
    discount = NextSkillDiscount(skill, discount);

    if (caster.m_Id != skill.m_OwnerId) return ActionResult::WRONG_CASTER;
    // The card chosen as mulligan counts as held even if it is not in the hand. Whether it was
    // offered is tested at the end, so a card that gets through here can still end in
    // INVALID_MULLIGAN.
    if (checkHand && (!mulligan || mulligan->m_SkillDefId != skill.m_SkillDefId) && !HandHolds(caster, skill)) {
      return ActionResult::CARD_NOT_IN_HAND;
    }
    // Skips the target checks only; count, mana, owner and hand were checked above.
    if (sandbox) continue;

    const Character* target = action.m_Target.get();
    switch (skill.GetSelectableTargetType()) {
      case TargetType::ENEMY:
      case TargetType::SELF_AND_ENEMY:
        // `side` is the m_IsPlayer value of the acting side, so the same value on the target means
        // one of its own.
        if (target == nullptr || target->m_IsPlayer == side) return ActionResult::INVALID_TARGET;
        break;
      case TargetType::ALLY:
      case TargetType::SELF_AND_ALLY:
      case TargetType::OTHER_ALLY:
        if (target == nullptr || target->m_IsPlayer != side) return ActionResult::INVALID_TARGET;
        break;
      case TargetType::ENEMY_IN_FRONT: {
        // Worked out from the stage rather than taken from the record. With nobody in front, no
        // target is accepted.
        const CharacterPtr inFront = SkillResolver::GetEnemyInFront(caster, m_StageCharacters);
        if (target == nullptr || !inFront || target->m_Id != inFront->m_Id) return ActionResult::INVALID_TARGET;
        break;
      }
      default:
        // The remaining kinds take no chosen target, and one that is sent is refused, not ignored.
        if (target != nullptr) return ActionResult::TARGET_SHOULD_BE_NULL;
        break;
    }
  }

  if (mulligan) {
    // Missing options and empty slots both count as not offered.
    const bool offered = options && std::any_of(options->begin(), options->end(), [&mulligan](const SkillPtr& o) {
                           return o && o->m_SkillDefId == mulligan->m_SkillDefId;
                         });
    if (!offered) return ActionResult::INVALID_MULLIGAN;
  }
  return ActionResult::SUCCESS;
}

// ---- the raid shop --------------------------------------------------------------------

void Simulator::ApplyRaidPerksAssignation() {
  if (!m_RaidPerksAssignation) return;
  std::vector<Perk> perks;
  for (const auto& [perkId, heroDefId] : *m_RaidPerksAssignation) {
    const Perk& perk = Database().Perks().At(perkId);
    for (const CharacterPtr& character : m_StageCharacters) {
      if (character->m_IsPlayer && character->m_DefId == heroDefId) {
        ApplyPerk(perk, character, true);
        // One hero gets the perk, even if two local ones have the same definition id.
        break;
      }
    }
    perks.push_back(perk);
  }
  // Settled once with the full list, which is taken as the whole new inventory; a call for each
  // perk would give up the one before.
  SettleRaidPerkInventory(perks);
}

// Replaces the inventory with `perks` and books the difference: perks not yet owned cost their
// price, owned ones missing from the list bring back half. With prices of 20 a swap gives 10 - 20
// = -10, so 100 gold become 90.
void Simulator::SettleRaidPerkInventory(const std::vector<Perk>& perks) {
  SimBoard& board = *m_SimBoard;
  const GameDatabase& database = Database();
  int32_t cost = 0;
  for (const Perk& perk : perks) {
    const bool owned = std::find(board.m_RaidPerksInventory.begin(), board.m_RaidPerksInventory.end(),
                                 perk.m_Id.value_or("")) != board.m_RaidPerksInventory.end();
    if (!owned) cost = WrapAdd(cost, database.GetRarity(perk.m_Rarity).m_PerkRaidCost);
  }
  int32_t refund = 0;
  for (const std::string& id : board.m_RaidPerksInventory) {
    const bool kept = std::any_of(perks.begin(), perks.end(), [&id](const Perk& perk) { return perk.m_Id == id; });
    // Halved perk by perk with the fraction dropped: two prices of 25 would bring 12 + 12 = 24,
    // not 25.
    if (!kept) refund = WrapAdd(refund, database.GetRarity(database.Perks().At(id).m_Rarity).m_PerkRaidCost / 2);
  }
  const int32_t change = WrapSub(refund, cost);
  board.m_Gold = WrapAdd(board.m_Gold, change);
  // Only a net gain is added to m_DeltaGold; a swap that costs 10 leaves it alone.
  if (change > 0) board.m_DeltaGold = WrapAdd(board.m_DeltaGold, change);
  // Comes last, as both loops above read the old inventory.
  board.m_RaidPerksInventory.clear();
  for (const Perk& perk : perks) board.m_RaidPerksInventory.push_back(perk.m_Id.value_or(""));
}

}  // namespace Raid
