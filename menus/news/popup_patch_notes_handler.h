// `PopupPatchNotesHandler`: the PATCH_NOTES popup, the notes of the running
// version in the player's language, fetched from the backend when it opens.
// One request serves the whole run (per engine): closing the popup leaves
// it running, reopening waits for it, and once notes have come every later
// opening shows them without asking again; a failure or an answer without
// notes is asked again at the next opening.
#pragma once

#include <optional>

#include "engine/core/async_result.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/account/user_models.h"
#include "model/replies/vorn_response.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

namespace engine {
class Engine;
class Label;
class ScrollView;
}  // namespace engine

namespace menus {

using PatchNotesReply = Model::VornResponse<Model::PatchNotesResponse>;

// The run's patch-notes request, kept by the engine.
struct PatchNotesRequest {
  explicit PatchNotesRequest(engine::Engine&) {}
  std::optional<engine::AsyncResult<PatchNotesReply>> current;

  // None yet, or the last one ended without notes.
  bool NeedsNew() const;
};

// What the patch-notes popup uses of the rest of the game.
struct PopupPatchNotesServices : ui::kit::Services<PopupPatchNotesServices> {
  // The run's request, which outlives the popup's openings.
  PatchNotesRequest* m_Request = nullptr;
};

class PopupPatchNotesHandler : public ui::PopupHandler, public PopupPatchNotesServices {
 public:
  explicit PopupPatchNotesHandler(const PopupPatchNotesServices& services = {});
  PopupPatchNotesHandler(const PopupPatchNotesHandler&) = default;

  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::ScrollView> m_ScrollRect;

  void OnEnabled() override;

 private:
  engine::Task ShowPatchNotes();
};

}  // namespace menus
