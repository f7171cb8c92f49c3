// Registers the readers of every record type of the content layer with an
// engine's assets: the definitions, the records they embed that are assets
// of their own, and the placeholders. Call once per engine before loading.
#pragma once

namespace engine {
class Assets;
}

void RegisterContentReaders(engine::Assets& assets);
// The colour table, the presentation configurations and the tutorial
// script (part of the above).
void RegisterPresentationReaders(engine::Assets& assets);
