// The description tables as the text builders reach them: the loaded
// holder's table, or an empty table of that kind while there is no holder or
// it names none, so that a missing table reads as one without entries (a
// keyword look-up then logs its error and answers a blank entry).
#pragma once

class SkillDescriptions;
class KeywordDescriptions;
class MiscellaneousDescriptions;
class ConditionDescriptions;
class MasteryDescriptions;

namespace DescriptionTables {

const SkillDescriptions& Skills();
const KeywordDescriptions& Keywords();
const MiscellaneousDescriptions& Miscellaneous();
// Null while absent.
const ConditionDescriptions* Conditions();
const MasteryDescriptions* Masteries();

}  // namespace DescriptionTables
