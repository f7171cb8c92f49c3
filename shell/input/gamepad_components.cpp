/*
 * Keeps the UI selection and button clicks in step with hover, text editing and enabling, and
 * loads gamepad sprites into a map by button. The components find their targets through references
 * that are checked at each use, and the selection they change is the one shared in UiInput.
 */
#include "shell/input/gamepad_components.h"

#include "core/log/game_log.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/input/ui_input.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"

namespace shell {

namespace {

void Select(engine::Engine& engine, engine::Object* object) {
  engine.Facility<engine::UiInput>().GetSelection().SetSelected(object);
}

}  // namespace

// The button is looked up once, so it must be on the object before this component is added.
void ClickOnHover::OnCreate() { m_Button = engine::Ref<engine::Button>(GetObject().Get<engine::Button>()); }

void ClickOnHover::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (engine::Button* button = m_Button.Get()) button->OnClick().Invoke();
}

// Links the pair both ways: a click on the button selects the field, and the end of editing
// selects the button again. If either is missing, neither listener is added.
void InputFieldButton::OnStart() {
  m_Button = engine::Ref<engine::Button>(GetObject().Get<engine::Button>());
  engine::Button* button = m_Button.Get();
  engine::TextInput* field = m_InputField.Get();
  if (button == nullptr || field == nullptr) return;
  button->OnClick().AddListener(engine::WhileAlive(*this, [](InputFieldButton& me) {
    if (engine::TextInput* input = me.m_InputField.Get()) Select(me.GetEngine(), &input->GetObject());
  }));
  field->OnEndEdit().AddListener(engine::WhileAlive(*this, [](InputFieldButton& me, const std::string&) {
    if (engine::Button* own = me.m_Button.Get()) Select(me.GetEngine(), &own->GetObject());
  }));
}

void SelectOnEnable::OnCreate() { m_Selectable = engine::Ref<engine::Focusable>(GetObject().Get<engine::Focusable>()); }

void SelectOnEnable::OnEnabled() {
  if (engine::Focusable* selectable = m_Selectable.Get()) Select(GetEngine(), &selectable->GetObject());
}

// Entries appear only when a load succeeds, so a button whose sprite is still loading also logs
// the error and gives null.
std::shared_ptr<const engine::Sprite> UIGamepadAssets::GetButtonAsset(engine::GamepadButton button) const {
  const auto found = m_ButtonSprites.find(button);
  if (found == m_ButtonSprites.end()) {
    GameUtils::GameLog::LogError("No gamepad sprite loaded for button " + std::to_string(static_cast<int>(button)),
                                 true);
    return nullptr;
  }
  return found->second;
}

engine::Task UIGamepadAssets::LoadGamepadSprites() {
  m_PendingLoads = 0;
  co_await engine::While([this] { return m_PendingLoads > 0; });
}

void UIGamepadAssets::LoadButtonSprite(engine::GamepadButton button, const std::string& sprite) {
  // Counted before the request, so that a load completing at once cannot take the count below
  // zero.
  ++m_PendingLoads;
  engine::Handle<engine::Sprite> load = GetEngine().Facility<engine::Assets>().Load<engine::Sprite>(sprite);
  load.OnCompleted(engine::WhileAlive(*this, [button](UIGamepadAssets& me, const engine::Handle<engine::Sprite>& done) {
    if (done.Succeeded()) {
      me.m_ButtonSprites[button] = done.Shared();
    } else {
      GameUtils::GameLog::LogError("Error loading addressable gamepad UI  ", true);
    }
    // Lowered after success and failure alike; otherwise one bad sprite would keep the count above
    // zero for good.
    --me.m_PendingLoads;
  }));
}

}  // namespace shell
