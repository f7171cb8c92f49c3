/*
 * Registers the three description tables as plain records, each read by the shared ReadRecord
 * template under its own type name; RegisterContentReaders calls this as one of its steps.
 */
#include "content/catalogue/description_readers.h"

#include "content/defs/def_reader.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/miscellaneous_descriptions.h"
#include "content/describe/skill_descriptions.h"

void RegisterDescriptionReaders(engine::Assets& assets) {
  using DefReading::ReadRecord;
  assets.RegisterReader<SkillDescriptions>("SkillDescriptions", &ReadRecord<SkillDescriptions>);
  assets.RegisterReader<KeywordDescriptions>("KeywordDescriptions", &ReadRecord<KeywordDescriptions>);
  assets.RegisterReader<MiscellaneousDescriptions>("MiscellaneousDescriptions", &ReadRecord<MiscellaneousDescriptions>);
}
