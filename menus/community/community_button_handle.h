// `CommunityButtonHandle`: the button that joins a community by its code.
// It asks for the code (up to ten ASCII letters and digits), sends it in
// lower case, and shows the answer; a joined community's avatar is
// unlocked for the player. Input is blocked while the backend answers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "ui/kit/services.h"
#include "ui/popups/input_asker_types.h"

namespace ui {
class PopupsManager;
}

namespace menus {

// What the community button uses of the rest of the game.
struct CommunityButtonServices : ui::kit::Services<CommunityButtonServices> {
  // The code's input popup and the answer's message box.
  ui::PopupsManager* m_Popups = nullptr;
};

class CommunityButtonHandle : public engine::Component, public CommunityButtonServices {
 public:
  static constexpr std::size_t kMaxCodeLength = 10;

  explicit CommunityButtonHandle(const CommunityButtonServices& services = {});
  CommunityButtonHandle(const CommunityButtonHandle&) = default;

  void OnClick();
  // The input popup's exit condition: the check of the first field.
  static void ValidateCodeInput(const ui::InputReply& reply, const std::vector<std::string>& inputs);
  // "" for an acceptable code, else the translated reason.
  static std::string ValidateCode(const std::string& code);
  void OnCodeConfirmed(const std::vector<std::string>& inputs);

 private:
  engine::Task JoinCommunity(std::string code);
};

}  // namespace menus
