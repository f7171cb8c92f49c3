// Registers the readers of the data tables (ranking, experience, the arena
// road, tips, dialogues) and of the shop item definitions with an engine's
// assets.
#pragma once

namespace engine {
class Assets;
}

void RegisterTableReaders(engine::Assets& assets);
