// `PopupNewsHandler`: the NEWS popup, one backend news bulletin as rich
// text in a scrolling label; it keeps the last bulletin it was given and
// shows it again each time it opens.
#pragma once

#include <memory>

#include "engine/core/tracked.h"
#include "model/documents/news_instance_data.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace ui {
class PopupsManager;
}

namespace menus {

// What the news popup uses of the rest of the game.
struct PopupNewsServices : ui::kit::Services<PopupNewsServices> {
  // The popups manager that closes it right after a set-up that does not
  // keep it open.
  ui::PopupsManager* m_Popups = nullptr;
};

class PopupNewsHandler : public ui::PopupHandler, public PopupNewsServices {
 public:
  explicit PopupNewsHandler(const PopupNewsServices& services = {});
  PopupNewsHandler(const PopupNewsHandler&) = default;

  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::ScrollView> m_ScrollRect;
  std::shared_ptr<const Model::NewsInstanceData> m_NewsData;

  void OnEnabled() override;
  // Shows `news`; without `keepOpen` the popup is closed right away (the
  // text is kept for its next opening).
  void Setup(std::shared_ptr<const Model::NewsInstanceData> news, bool keepOpen);

 private:
  void Render();
};

}  // namespace menus
