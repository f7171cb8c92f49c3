// The battle map of the sample content, made in code for each map scene:
// the object tagged "MapSetup" with a stage layout for every team of one to
// three characters on either side, with and without a boss; the
// end-of-match stage and its points; the main, boss and end cameras; both
// area selectors; both board-event decorations; a banner on either flank
// that sways or flutters now and then; the victory and defeat overlays;
// and the cutscene player with the five cutscenes and the markers the
// playback registers for.
#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace fight {

// The holder of the map's decorations, under the map's root; the banners'
// resting state and the triggers that vary it.
inline constexpr const char* kMapDecor = "Decor";
inline constexpr const char* kBannerStill = "still";
inline constexpr const char* kBannerTriggers[] = {"Sway", "Flutter"};

void BuildBattleMap(engine::Scene& scene, const std::string& mapId);

}  // namespace fight
