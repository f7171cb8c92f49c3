// `DialogueManager`: the persistent overlay on which the menus' scripted
// tutorials speak to the player: a left and a right portrait, a text box
// beside each (a normal and a raised one), the speakers' names, the
// backgrounds, a click-anywhere hint and the tutorial arrow. It holds no
// tutorial logic; it shows the step it is given until the next one.
#pragma once

#include "content/tables/tips_system.h"
#include "content/tutorial/tutorial_data.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/tutorials/highlight_arrow_handler.h"
#include "shell/root/dialogue_control.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class AudioPlayback;

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct DialogueManagerRefs : ui::kit::Refs<DialogueManagerRefs> {
  engine::Ref<engine::Object> m_ContainerTutorialDialogue;
  engine::Ref<engine::Object> m_DialogueLeftContainer;
  engine::Ref<engine::Object> m_DialogueLeftUpContainer;
  engine::Ref<engine::Label> m_DialogueLeftText;
  engine::Ref<engine::Label> m_DialogueLeftUpText;
  engine::Ref<engine::Object> m_DialogueRightContainer;
  engine::Ref<engine::Object> m_DialogueRightUpContainer;
  engine::Ref<engine::Label> m_DialogueRightText;
  engine::Ref<engine::Label> m_DialogueRightUpText;
  engine::Ref<engine::Image> m_DialogueLeftImage;
  engine::Ref<engine::Image> m_DialogueRightImage;
  engine::Ref<engine::Label> m_DialogueNameLeft;
  engine::Ref<engine::Label> m_DialogueNameRight;
  engine::Ref<engine::Object> m_ClickAnywhereAsset;
  engine::Ref<HighlightArrowHandler> m_HighlightArrow;
  // A full black cover the menus tutorial switches itself.
  engine::Ref<engine::Object> m_BlackScreen;
  engine::Ref<engine::Object> m_ContainerDialogueBackgrounds;
  engine::Ref<engine::Object> m_BackgroundDialogueDefault;
  engine::Ref<engine::Object> m_BackgroundFull;
  engine::Ref<engine::Object> m_BackgroundMenus;
  engine::Ref<engine::Object> m_BackgroundLeft;
  engine::Ref<engine::Object> m_BackgroundRight;
  engine::Ref<engine::Object> m_BackgroundTop;
};

// What the panel uses of the rest of the game, handed in by its
// registration on the persistent root.
struct DialogueManagerServices : ui::kit::Services<DialogueManagerServices> {
  // The game's audio: the step's sound and its voice line.
  Slot<AudioPlayback>* m_Audio = nullptr;
};

class DialogueManager : public engine::Component,
                        public shell::DialogueControl,
                        public DialogueManagerRefs,
                        public DialogueManagerServices {
 public:
  enum class BackgroundType { NONE, FULLSCREEN, MENUS, RIGHT_ALPHA, LEFT_ALPHA, TOP_ALPHA };
  // A darkened portrait: grey 118/255.
  static constexpr engine::Color kDarkened{118.0f / 255.0f, 118.0f / 255.0f, 118.0f / 255.0f, 1.0f};

  explicit DialogueManager(const DialogueManagerServices& services = {}) : DialogueManagerServices(services) {}
  DialogueManager(const DialogueManager&) = default;

  // Hides the panel; the menus tutorial calls it when it starts.
  void Setup();
  // Shows one step; null hides the panel at once.
  void SetupDialogueStep(const DialogueData::DialogueStep* step) override;
  const DialogueData::DialogueStep* CurrentStep() const override { return step_; }
  void SetupBackground(BackgroundType kind, bool hideDefault);
  void ShowClickText(bool show);
  void ShowHighlightArrow(bool show, const engine::RectNode* target);
  void ShowHighlightArrow(bool show, engine::Vec3 point, bool flip);
  void ShowHighlightArrow(bool show, const engine::RectNode* target, const TutorialData::WaitingPoint& point);

 private:
  void ShowPortrait(engine::Ref<engine::Image>& image, engine::Handle<engine::Sprite>& load, const std::string& address,
                    bool darken);

  const DialogueData::DialogueStep* step_ = nullptr;
  // The step the panel shows, kept whole: the caller's may not outlive it.
  DialogueData::DialogueStep shown_;
  engine::Handle<engine::Sprite> leftLoad_;
  engine::Handle<engine::Sprite> rightLoad_;
};

// The panel's layout on `parent` (a full-screen overlay), its handles put
// into `manager`; hidden until a step shows.
void BuildDialoguePanel(engine::Object& parent, DialogueManager& manager);

}  // namespace fight
