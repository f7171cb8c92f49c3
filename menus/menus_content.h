// The menus' content, built in code: the menus scene ("Menus") with the
// shell, its containers, the 3D pedestals and the banner; one desktop and
// one phone template per section; the two header templates; the section
// configuration; and a placeholder model for every hero variant whose
// model address nothing provides.
#pragma once

#include <string>

#include "menus/links/sections.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

struct TutorialMenusServices;

namespace menus {

struct CharacterVisorServices;
struct MainMenuHeaderServices;

inline constexpr const char* kMenusSceneAddress = "Menus";
inline constexpr const char* kDesktopHeaderAddress = "Menus/Header_Desktop";
inline constexpr const char* kMobileHeaderAddress = "Menus/Header_Mobile";

// "Menus/Sections/HOME_Desktop", "…_Mobile".
std::string SectionAddress(SECTIONS section, bool mobile);
// Every section once, each placed and loaded as its registration says.
SectionList DefaultSectionConfig(engine::Engine& engine);

// The scene, its pedestals with `pedestals` and its menus tutorial with
// `tutorial`.
void BuildMenusScene(engine::Scene& scene, const CharacterVisorServices& pedestals,
                     const TutorialMenusServices& tutorial);
// The scene's builder (in place of any other) and the templates; the
// header bar's with `header`, the menus tutorial's with `tutorial`.
void RegisterMenusContent(engine::Engine& engine, const MainMenuHeaderServices& header,
                          const TutorialMenusServices& tutorial);

}  // namespace menus
