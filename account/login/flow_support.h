// Small pieces the desktop, launcher and console log-in screens share: the
// soft input block, the text of a dropdown's chosen option, the cloud
// sign-out, the information popup of an error, the colours and controls of
// the personal-data form, and the "login" channel's alert lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/errors/backend_response_code.h"
#include "core/forms/auth_form.h"
#include "engine/core/color.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"

namespace engine {
class Dropdown;
class Engine;
class Image;
class Label;
class TextInput;
}  // namespace engine

namespace account::flow {

std::string T(std::string_view term);

bool IsAnyPopupShown(engine::Engine& engine);
// The settings popup (kind SETTINGS_BASE).
void ShowSettingsPopup(engine::Engine& engine);
// A non-empty text in the information popup: one confirm button, no
// action.
void ShowInformationPopup(engine::Engine& engine, const std::string& text);

// Signs the cloud session out; nothing without one.
void CloudSignOut();
// There is a current cloud user and it is not anonymous.
bool HasSignedInCloudUser();
bool HasCloudUser();
// The backend session forgets the player's private data.
void ClearPrivateData();

// The text of the dropdown's chosen option, "" without one.
std::string ChosenText(const engine::Dropdown* dropdown);

// The form's colours: editable as `background` and `text`, read-only as
// the background minus 0.075 on red, green and blue and 0.15 on alpha, and
// the text (0, 1, 1, 1).
GameUtils::AuthForm::FieldColors FormColors(engine::Color background, engine::Color text);
// The colour of the image on the control's object; white without one.
engine::Color BackgroundOf(const engine::TextInput* field);

// Writes `text` into `label` and, when it changed, the line "alert
// text=..." on the "login" channel.
void ShowAlert(engine::Engine& engine, engine::Label* label, const std::string& text);
// The reconnecting line's dots: the translated text, then one, two and
// three dots a second apart, over again every four seconds; runs until
// stopped.
engine::Task AnimateReconnecting(engine::Engine& engine, engine::Ref<engine::Label> label);
// The launcher's and console's reconnecting line: a start while the dots
// run shows the line and starts them over; a stop hides it.
void StartReconnecting(engine::Component& owner, engine::TaskHandle& routine, const engine::Ref<engine::Label>& label);
void StopReconnecting(engine::Component& owner, engine::TaskHandle& routine, const engine::Ref<engine::Label>& label);

// The line "section NAME" on the "login" channel.
void JournalSection(engine::Engine& engine, const std::string& flow, const char* section);

}  // namespace account::flow
