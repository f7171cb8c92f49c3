/*
 * Builds the training grounds in a hidden panel with a close button that only deactivates it, so
 * the same view can be shown again.
 */
#include "menus/playmodes/training_grounds_view.h"

#include "engine/core/object.h"
#include "fight/modes/training_grounds_handler.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

using C = TrainingGroundsViewControls;

}  // namespace

// The layout passes this same constant to the close button as the call's name, which is what links
// the two.
TrainingGroundsView::TrainingGroundsView() { RegisterCall(C::kClose, &TrainingGroundsView::Close); }

void TrainingGroundsView::Close() { GetObject().SetActive(false); }

TrainingGroundsView& BuildTrainingGroundsView(engine::Object& home, const fight::TrainingGroundsServices& training) {
  // Hidden while built: the screen sets itself up each time it is shown.
  engine::Object& view = ui::kit::Panel(home, C::kView, {0.0f, 0.0f}, {1920.0f, 860.0f}, false);
  fight::BuildTrainingGrounds(view, training);
  auto& handler = view.Add<TrainingGroundsView>();
  // The constant serves twice here, as the button's id and as the call it makes.
  ui::kit::Button(view, C::kClose, "MISC/TID_BUTTON_CLOSE", {820.0f, 370.0f}, {200.0f, 80.0f}, handler, C::kClose);
  return handler;
}

}  // namespace menus
