#include "content/catalogue/content_readers.h"

#include "content/catalogue/placeholder_readers.h"
#include "content/defs/chest_def.h"
#include "content/defs/def_reader.h"
#include "content/defs/quest_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/skill_vfx.h"
#include "content/defs/status_effect_def.h"

void RegisterContentReaders(engine::Assets& assets) {
  RegisterPlaceholderReaders(assets);
  RegisterSkillVfxReader(assets);
  DefReading::RegisterDefReader<StatusEffectDef>(assets, "StatusEffectDef");
  DefReading::RegisterDefReader<ChestDef>(assets, "ChestDef");
  DefReading::RegisterDefReader<QuestDef>(assets, "QuestDef");
  DefReading::RegisterDefReader<RaidDef>(assets, "RaidDef");
}
