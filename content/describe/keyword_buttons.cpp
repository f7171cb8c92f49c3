// The keyword buttons beside skill cards and power descriptions.
#include <string>

#include "content/convert/sim_data_converter.h"
#include "content/defs/power_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/describe/description_tables.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/keyword_button.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "content/describe/text_replace.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "sim/combat/skill.h"
#include "sim/values/ordered_dictionary.h"

namespace {

// The null test comes first because a tag's pair may carry no entry. A keyword that fails this
// check takes no place in the row, so the next one that passes moves up into its slot.
bool GetsAButton(const KeywordPair& pair) {
  return pair.second != nullptr && pair.second->m_ShowAsTooltip && pair.second->m_HasAtlasIcon;
}

// Compares the tag as written, brackets and trailing K included, because that is the form a
// KeywordPair holds; the table's own identifiers have neither.
bool IsRandomTag(const std::string& tag) { return tag == "[randomBuffK]" || tag == "[randomDebuffK]"; }

// `used` is the index of the first button without a keyword. When the row is full it equals the
// size and nothing is hidden; null slots are passed over.
void HideFrom(std::span<KeywordButton* const> buttons, std::size_t used) {
  for (std::size_t i = used; i < buttons.size(); ++i) {
    if (buttons[i] != nullptr) buttons[i]->SetActive(false);
  }
}

// Whether a random pool starts with a status effect of that side.
bool PoolStartsWith(const std::vector<RandomStatusEffectData>& pool, bool buff) {
  // Only the first entry decides the side of a pool. An empty pool, or a first id that the game
  // data doesn't know, matches neither side, so it is not taken for a debuff pool.
  if (pool.empty()) return false;
  const StatusEffectDef* first = GameUtils::GameData().FindStatusEffectById(pool.front().m_StatusEffectDef);
  return first != nullptr && first->m_IsBuff == buff;
}

// The passive skill of the power whose random pool gives that side.
const SkillDef* RandomPoolSkill(const PowerDef& power, bool buff) {
  // Effects are tried in their stored order and the first match wins. A skill whose first pool
  // starts with a buff and whose second starts with a debuff is found for both sides.
  for (const PowerEffectData& effect : power.m_Effects) {
    const SkillDef* skill = effect.m_PassiveSkill.Get();
    if (effect.m_Type != Raid::PowerEffectType::PASSIVE || skill == nullptr) continue;
    if (!skill->m_IsPassive || !skill->m_HasSpecial) continue;
    // The random-status special decides; its first pool, else the second,
    // must start with a status effect of the side.
    if (skill->m_SpecialEffect != Raid::SpecialEffectType::RANDOM_STATUS_EFFECTS) continue;
    if (PoolStartsWith(skill->m_PoolOfRandomStatus, buff) || PoolStartsWith(skill->m_PoolOfRandomStatus2, buff)) {
      return skill;
    }
  }
  return nullptr;
}

}  // namespace

// Walks the skill's keywords and hands each one that qualifies to the next button, then hides the
// rest of the row. The container is only switched on here: when no keyword qualifies it stays as
// the caller left it.
void DescriptionTextBuilder::SetupSkillKeywordButtons(const Raid::Skill& skill, const Raid::CharacterStats& casterStats,
                                                      const Raid::CharacterStats& targetStats,
                                                      std::span<KeywordButton* const> buttons, float scale,
                                                      engine::Object* container) {
  if (buttons.empty()) return;
  KeywordList list = DescriptionTables::Skills().GetKeywordedDescription(&skill, true).second;
  std::size_t used = 0;
  // The list grows while it is read: explanations bring random keywords.
  for (std::size_t index = 0; index < list.size() && used < buttons.size(); ++index) {
    // Taken by value, and reached by index, because the emplace_back calls below can move the
    // list's storage and would leave a reference or iterator dangling.
    const KeywordPair pair = list[index];
    if (!GetsAButton(pair)) continue;
    KeywordButton* button = buttons[used];
    if (button != nullptr) {
      button->SetActive(true);
      if (IsRandomTag(pair.first)) {
        // The list of random effects is set up at 1.5 whatever `scale` is; the power row passes
        // its own scale instead.
        button->SetupListOfRandomStatus(*pair.second, skill, casterStats, targetStats, 1.5f);
      } else {
        button->Setup(*pair.second, scale);
        // Only ordinary keywords have their explanation searched. A random keyword takes the other
        // branch and adds nothing, so the list can't go on feeding itself.
        const std::string explanation = GameUtils::GetTranslation(pair.second->m_DescriptionTID);
        const KeywordDescriptions& keywords = DescriptionTables::Keywords();
        if (DescriptionText::Contains(explanation, "[randomBuffK]")) {
          // The tag is stored with its brackets so that IsRandomTag recognises it when the loop
          // gets there, while the table is asked for the bare identifier. Two explanations that
          // mention it add it twice.
          list.emplace_back("[randomBuffK]", keywords.GetKeywordConfiguration("randomBuff"));
        }
        if (DescriptionText::Contains(explanation, "[randomDebuffK]")) {
          list.emplace_back("[randomDebuffK]", keywords.GetKeywordConfiguration("randomDebuff"));
        }
      }
    }
    // A null button still uses up its slot: with buttons {a, null, c} and three keywords, the
    // second is dropped and the third goes to c.
    ++used;
    if (container != nullptr) container->SetActive(true);
  }
  HideFrom(buttons, used);
}

// Works like the skill row, but on the tags of the given text alone: explanations are not searched
// for random keywords, so the list stays fixed during the loop.
void DescriptionTextBuilder::SetupPowerKeywordButtons(const PowerDef& power, std::string_view description,
                                                      std::span<KeywordButton* const> buttons,
                                                      engine::Object* container, float scale) {
  const KeywordList list = ParseKeywords(description);
  if (buttons.empty()) return;
  std::size_t used = 0;
  for (const KeywordPair& pair : list) {
    if (used >= buttons.size()) break;
    if (!GetsAButton(pair)) continue;
    if (KeywordButton* button = buttons[used]) {
      button->SetActive(true);
      // A random tag without a matching pool still explains the keyword
      // itself rather than showing an empty button.
      const SkillDef* passive =
          IsRandomTag(pair.first) ? RandomPoolSkill(power, pair.first == "[randomBuffK]") : nullptr;
      // The skill is held by a pointer local to this pass and the stats are temporaries, so a
      // button must not keep references to them after the call.
      const Raid::SkillPtr skill = passive != nullptr ? SimDataConverter::CreateSkill(*passive) : nullptr;
      if (skill != nullptr) {
        button->SetupListOfRandomStatus(*pair.second, *skill, Raid::CharacterStats(), Raid::CharacterStats(), scale);
      } else {
        button->Setup(*pair.second, scale);
      }
    }
    if (container != nullptr) container->SetActive(true);
    ++used;
  }
  HideFrom(buttons, used);
  // Hides a container that may still be on from an earlier power whose description did have
  // keywords.
  if (used == 0 && container != nullptr) container->SetActive(false);
}
