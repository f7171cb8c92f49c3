// What the menus shell hands its rooms through `menus::MenusShellLinks`,
// its hero screens through `menus::HeroShellLinks` and its other narrow
// faces: the screens it holds, its 3D views, a task run as its own, the
// shop's cameras and its rarity effects' place.
#include "menus/frame/menus_manager.h"

#include <cstddef>
#include <utility>

#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"
#include "fight/cards/power_card_3d_handler.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/home/home_handler.h"
#include "menus/links/guild_screen_links.h"
#include "menus/links/section_screen.h"
#include "menus/tutorials/tutorial_menus_manager.h"

namespace menus {

// Gives callers plain pointers to the screens, models and cameras the shell holds, each read from
// its member when called, so the answer follows what is held at that moment. A caller has to be
// ready for null wherever nothing is held. The home and tutorial managers are each handed out
// under two types, one pointer serving as the full class and as a narrower face. `RunTask` alone
// starts work instead of answering with a pointer.
MainMenuHeaderManager* MenusManager::HeaderBar() const { return m_HeaderManager.Get(); }

HomeHandler* MenusManager::HomeScreen() const { return m_HomeManager.Get(); }

HomeScreenLinks* MenusManager::HomeButtons() const { return m_HomeManager.Get(); }

// The guild screen sits in the section table under its general type, so the cast asks whether that
// object also offers the guild's face. An empty entry or a screen without that face gives null.
GuildScreenLinks* MenusManager::GuildScreen() const {
  return dynamic_cast<GuildScreenLinks*>(m_SectionScreens[static_cast<std::size_t>(SECTIONS::GUILD)].Get());
}

TutorialMenusManager* MenusManager::MenusTutorial() const { return m_TutorialManager.Get(); }

HomePlayTutorialLinks* MenusManager::HomePlayTutorial() const { return m_TutorialManager.Get(); }

void MenusManager::RunTask(engine::Task task) { engine::StartTask(*this, std::move(task)); }

engine::Object* MenusManager::DetailsModelContainer() const { return m_3DHeroDetailsContainer.Get(); }

engine::VirtualCamera* MenusManager::ShopItemCamera() const { return m_CameraShopItem.Get(); }

engine::VirtualCamera* MenusManager::ShopChestCamera() const { return m_CameraShopChest.Get(); }

engine::Object* MenusManager::ItemRarityEffects() const { return m_3DItemRarityVFX.Get(); }

// The section can be any value, so its index is checked against the table first. A negative value
// would become a huge index in the cast and fail the same test.
SectionScreen* MenusManager::SectionScreenOf(SECTIONS section) const {
  const auto index = static_cast<std::size_t>(section);
  return index < m_SectionScreens.size() ? m_SectionScreens[index].Get() : nullptr;
}

// `Child` gives a reference and cannot answer "none", so the count is tested first: index n needs
// at least n + 1 children.
engine::Object* MenusManager::DetailsHeroModel() const {
  engine::Object* container = m_3DHeroDetailsContainer.Get();
  return container != nullptr && container->ChildCount() > kDetailsModelIndex ? &container->Child(kDetailsModelIndex)
                                                                              : nullptr;
}

engine::VirtualCamera* MenusManager::CharacterDetailsCamera() const { return m_CameraCharacterDetails.Get(); }

fight::PowerCard3DHandler* MenusManager::ItemCard3D() const { return m_3DPowerCardHandler.Get(); }

}  // namespace menus
