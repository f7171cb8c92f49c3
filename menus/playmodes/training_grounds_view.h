// The training grounds as the home screen shows them: the screen of the
// guided first matches over the home section, opened by the training tile
// as the section's open sub-view (any section change hides it), with a
// close button of its own.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
}

namespace fight {
struct TrainingGroundsServices;
}  // namespace fight

namespace menus {

struct TrainingGroundsViewControls {
  static constexpr const char* kView = "TrainingGrounds";
  static constexpr const char* kClose = "TrainingGroundsClose";
};

class TrainingGroundsView : public engine::Component {
 public:
  TrainingGroundsView();
  void Close();
};

// The view, hidden, over the home section `home`.
TrainingGroundsView& BuildTrainingGroundsView(engine::Object& home, const fight::TrainingGroundsServices& training);

}  // namespace menus
