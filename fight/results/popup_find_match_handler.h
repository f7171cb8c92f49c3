// `PopupFindMatchHandler`, least form (the results room completes it): the
// searching-match popup. It counts whole seconds from 1 while shown and
// runs its poke each time the count is a multiple of the poke interval (an
// interval of 0 never pokes), shows a friendly match's code, hands its
// cancel press to the search's cancel task, closes at once on
// `HardClosePopup`, and once the server stopped the search
// (`m_ServerStopOrder`) shows the end-of-search text and a close button.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/popups/popup_handler.h"

struct FindMatchControls {
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kSeconds = "Seconds";
  static constexpr const char* kCode = "Code";
  static constexpr const char* kCancel = "Cancel";
  static constexpr const char* kClose = "CloseSearch";
};

class PopupFindMatchHandler : public ui::PopupHandler {
 public:
  static constexpr const char* kChannel = "fight.results";

  PopupFindMatchHandler();

  // `titleId`: the search's text id; `code`: the friendly match's code
  // (empty: none shown); `cancel`: starts the search's cancel.
  void Setup(std::string titleId, int pokeSeconds, std::function<void()> poke, std::string code,
             std::function<void()> cancel);
  // Closes the popup now, whatever it shows.
  void HardClosePopup();
  // The server ended the search: the end-of-search text and a close button.
  void StopByServer();
  // The backend refused the cancel: the search goes on, cancel shown again.
  void CancelRefused();

  void OnCancel();
  void OnClose();

  int m_Seconds = 0;
  int m_PokeSeconds = 0;
  bool m_ServerStopOrder = false;
  bool m_Cancelling = false;
  engine::Ref<engine::Label> m_Title;
  engine::Ref<engine::Label> m_SecondsLabel;
  engine::Ref<engine::Label> m_CodeLabel;
  engine::Ref<engine::Button> m_CancelButton;
  engine::Ref<engine::Button> m_CloseButton;

  ui::PopupTexts ShownTexts() const override;

 private:
  engine::Task Count();

  std::function<void()> poke_;
  std::function<void()> cancel_;
};

// The popup's layout (registered for SEARCHING_MATCH).
void BuildFindMatchLayout(engine::Object& root);
