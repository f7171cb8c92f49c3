// The layouts of the END_SEASON and QUILLMAR_ROAD popups and their
// control names.
#pragma once

namespace engine {
class Object;
}

namespace menus {

// A forward declaration is enough, because the builder below takes the services by reference.
struct QuillmarRoadInfoServices;

// The names the builders give their controls, kept here so that other code can look up a control
// by the same string. The two close buttons have separate names.
struct SeasonPopupControls {
  static constexpr const char* kTitle = "SeasonTitle";
  static constexpr const char* kSubtitle = "SeasonSubtitle";
  static constexpr const char* kCongratulations = "SeasonCongratulations";
  static constexpr const char* kClickAnywhere = "SeasonClickAnywhere";
  static constexpr const char* kClose = "SeasonClose";
  static constexpr const char* kRoadClose = "RoadClose";
  static constexpr const char* kDescription = "RoadDescription";
  static constexpr const char* kCup = "RoadQuillmarCup";
  static constexpr const char* kSeasonArena = "RoadSeasonArena";
  static constexpr const char* kBanner = "RoadBanner";
  static constexpr const char* kLeague = "RoadLeague";
  static constexpr const char* kTrophies = "RoadTrophies";
};

// Expects a root without this handler yet, and leaves it inactive until the handler's Setup runs.
void BuildEndOfSeasonPopupLayout(engine::Object& root);
void BuildQuillmarRoadPopupLayout(engine::Object& root, const QuillmarRoadInfoServices& services);

}  // namespace menus
