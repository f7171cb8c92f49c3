/*
 * Builds the profile panel's object tree and hands each control to the handler that fills it. The
 * labels start out empty; their text comes from the handler's set-up methods, which the caller
 * runs on the returned reference.
 */
#include "menus/header/profile_overview_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/badges/todo_handler.h"
#include "menus/badges/todo_layout.h"
#include "menus/header/profile_overview_handler.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace kit = ui::kit;
using C = ProfileOverviewControls;

ProfileOverviewHandler& BuildProfileOverview(engine::Object& parent, const std::string& id, engine::Vec2 at,
                                             const ProfileOverviewServices& services) {
  engine::Object& panel = kit::Panel(parent, id, at, {520.0f, 110.0f});
  // Added before the buttons because each of them is given the handler and the name of a call it
  // registers in its constructor.
  auto& h = panel.Add<ProfileOverviewHandler>(services);
  engine::Button& avatar = kit::Button(panel, C::kAvatar, "", {-200.0f, 0.0f}, {96.0f, 96.0f}, h, "OnAvatarClicked");
  h.m_Avatar = &kit::Image(avatar.GetObject(), "Picture", {0.0f, 0.0f}, {84.0f, 84.0f});
  engine::Button& nickname =
      kit::Button(panel, C::kNickname, "", {60.0f, 25.0f}, {360.0f, 50.0f}, h, "OnNicknameClicked");
  h.m_Nickname = &kit::Label(nickname.GetObject(), "Text", "", {0.0f, 0.0f}, {360.0f, 50.0f});
  h.m_Level = &kit::Label(panel, C::kLevel, "", {-80.0f, -22.0f}, {120.0f, 44.0f});
  h.m_Elo = &kit::Label(panel, C::kElo, "", {140.0f, -22.0f}, {220.0f, 44.0f});
  engine::Image& experience = kit::Image(panel, C::kExperience, {60.0f, -48.0f}, {360.0f, 10.0f});
  // The handler sets only a fill amount; this type and the horizontal method make it a share of
  // the width, so 0.25 covers 90 of the 360 units.
  experience.SetType(engine::ImageType::Filled);
  experience.SetFillMethod(engine::FillMethod::Horizontal);
  h.m_Experience = &experience;
  // A child of the avatar button, so it moves and hides with it.
  h.m_ToDo = &BuildToDo(avatar.GetObject(), ToDoType::NONE, {40.0f, 30.0f});
  return h;
}

}  // namespace menus
