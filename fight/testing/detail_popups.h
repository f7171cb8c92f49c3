// The popups manager of a fight widget's test with the two detail popups
// the fight's widgets open, each a handler that records the arguments it
// is set up with ("skill ID caster=ATK/SUPP changes=ATK/SUPP instance=none
// flags=0,0,1", "item ID elo=0"), and the shipped confirmation popup.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Harness;
}
namespace ui {
class PopupsManager;
}

namespace fight_testing {

class DetailPopups {
 public:
  // Builds the manager on the harness's engine and sets it up.
  explicit DetailPopups(engine::Harness& harness);

  // The set-ups recorded since the last call.
  std::vector<std::string> Take();

  ui::PopupsManager* manager = nullptr;

 private:
  std::shared_ptr<std::vector<std::string>> calls_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace fight_testing
