// Readers of the description tables: each a catalogue record of its own
// type ("SkillDescriptions", "KeywordDescriptions",
// "MiscellaneousDescriptions", ...) whose data is the table's fields.
#pragma once

namespace engine {
class Assets;
}

void RegisterDescriptionReaders(engine::Assets& assets);
