/*
 * Puts the menus' own widgets into the account's profile layout and later connects them to the
 * profile screen on the same object. Building places the widgets, and plugging finds them again in
 * a made section through the paths in ProfileSectionControls, so names used on both sides must
 * agree. OnSectionLoaded does the plugging, after which Setup and Close simply forward to the
 * profile screen.
 */
#include "menus/frame/profile_section.h"

#include "account/profile/popup_profile_handler.h"
#include "account/profile/profile_section_layout.h"
#include "engine/core/object.h"
#include "menus/header/profile_overview_handler.h"
#include "menus/header/profile_overview_layout.h"
#include "menus/progression/progression_widgets_layout.h"
#include "menus/progression/win_defeat_wings_handler.h"
#include "menus/progression/win_streak_handler.h"

namespace menus {

namespace {

using C = ProfileSectionControls;
using Account = account::ProfileControls;

// Null both when the path leads nowhere and when the object there carries no T, so callers need
// one check.
template <typename T>
T* WidgetAt(engine::Object& section, const char* path) {
  engine::Object* object = section.FindChild(path);
  return object != nullptr ? object->Get<T>() : nullptr;
}

}  // namespace

void BuildProfileSection(engine::Object& root, const ProfileOverviewServices& overview) {
  account::BuildProfileSectionLayout(root);
  // The overview stands apart from the level block and the avatar button.
  BuildProfileOverview(root, C::kOverview, {0.0f, 420.0f}, overview);
  // Each banner sits above its league's rank and score lines.
  if (engine::Object* arena = root.FindChild(Account::kArenaLeague))
    BuildWinDefeatWings(*arena, "Banner", {0.0f, 40.0f});
  if (engine::Object* raid = root.FindChild(Account::kRaidLeague)) BuildWinDefeatWings(*raid, "Banner", {0.0f, 40.0f});
  BuildWinStreak(root, C::kWinStreak, {740.0f, -300.0f});
  root.Add<ProfileSectionScreen>();
}

void ProfileSectionScreen::OnSectionLoaded() { PlugProfileSection(GetObject()); }

void ProfileSectionScreen::Setup() {
  if (PopupProfileHandler* profile = Profile()) profile->Setup();
}

// Without a profile screen nothing can hold the section open, so the answer is true.
bool ProfileSectionScreen::Close() {
  PopupProfileHandler* profile = Profile();
  return profile == nullptr || profile->CloseProfile();
}

PopupProfileHandler* ProfileSectionScreen::Profile() const { return GetObject().Get<PopupProfileHandler>(); }

PopupProfileHandler* PlugProfileSection(engine::Object& section) {
  auto* profile = section.Get<PopupProfileHandler>();
  if (profile == nullptr) return nullptr;
  // A widget that is not found leaves its slot untouched and does not stop the others from being
  // filled.
  if (auto* overview = WidgetAt<ProfileOverviewHandler>(section, C::kOverview))
    profile->m_ProfileOverview.Fill(*overview);
  if (auto* arena = WidgetAt<WinDefeatWingsHandler>(section, C::kArenaBanner)) profile->m_ArenaBanner.Fill(*arena);
  if (auto* raid = WidgetAt<WinDefeatWingsHandler>(section, C::kRaidBanner)) profile->m_RaidBanner.Fill(*raid);
  if (auto* streak = WidgetAt<WinStreakHandler>(section, C::kWinStreak)) profile->m_WinStreakHandler.Fill(*streak);
  return profile;
}

}  // namespace menus
