// The layout of the menus' PROFILE section: the profile screen with its
// level bar, league blocks, season statistics, Tolk link texts, avatar panel
// with the grid's slot template, and the section's buttons. The overview
// panel, the league banners and the win streak belong to the menus and are
// plugged into the screen's slots by whoever places the section.
#pragma once

namespace engine {
class Object;
}

namespace account {

void BuildProfileSectionLayout(engine::Object& root);

}  // namespace account
