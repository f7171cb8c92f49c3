#include "menus/home/register_home.h"

#include "engine/core/object.h"
#include "menus/home/events_layout.h"
#include "menus/home/home_layout.h"
#include "menus/playmodes/training_grounds_view.h"
#include "menus/section_registry.h"

namespace menus {

void RegisterHome(engine::Engine& engine) {
  RegisterSection(engine, SECTIONS::HOME, [](engine::Object& root) {
    BuildHomeLayout(root);
    BuildTrainingGroundsView(root);
  });
  RegisterSection(engine, SECTIONS::EVENTS, BuildEventsLayout);
}

}  // namespace menus
