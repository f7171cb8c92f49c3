// What a card reads of the content, with the content's faults made one kind
// of error. A card is set up from definitions by id (skill, rune, status
// effect), the element and rarity of a definition, the element's card look
// per cosmetic level and the description tables; an id or entry that the
// content lacks is a fault of the content data. The look-ups below throw
// `CardDataError` naming what is missing, and `GuardCardSetUp` turns it
// into the one error line of that set-up: the set-up stops, what it wrote
// already stays, and nothing leaves the frame.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

class DescriptionsHolder;
class ElementDef;
class KeywordConfigurationClass;
class RarityDef;
class RuneDef;
class SkillDef;
class SkillVisuals;
class StatusEffectDef;
class Def;

namespace fight {

class CardDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

const SkillDef& RequireSkillDef(const std::string& id);
const RuneDef& RequireRuneDef(const std::string& id);
const StatusEffectDef& RequireStatusEffectDef(const std::string& id);
const ElementDef& RequireElementDef(const Def& def);
const RarityDef& RequireRarityDef(const Def& def);
// The card look of a cosmetic level: entry `level` of the element's visual
// progression.
const SkillVisuals& RequireVisuals(const ElementDef& element, int level);
// The loaded description tables, with their skill and keyword tables.
const DescriptionsHolder& RequireDescriptions();
// The keyword table's entry of an identifier.
const KeywordConfigurationClass& RequireKeyword(const std::string& identifier);

// Runs `setUp`. A content fault it meets becomes the error line
//   "<card>: skill '<id>': <what is missing>"
// on the game log (any other failure likewise, by its message), and the
// set-up ends there.
template <class SetUp>
void GuardCardSetUp(std::string_view card, std::string_view skillId, SetUp&& setUp);

// The error line of a set-up that stopped.
void ReportCardSetUpStopped(std::string_view card, std::string_view skillId, std::string_view what);

template <class SetUp>
void GuardCardSetUp(std::string_view card, std::string_view skillId, SetUp&& setUp) {
  try {
    setUp();
  } catch (const std::exception& fault) {
    ReportCardSetUpStopped(card, skillId, fault.what());
  }
}

}  // namespace fight
