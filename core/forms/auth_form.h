// The sign-up form's account side: fetching the player's private data,
// filling and locking what the account already knows, and greying the form
// while a request runs.
#pragma once

#include <functional>

#include "core/errors/backend_response_code.h"
#include "engine/core/color.h"
#include "engine/core/task.h"

namespace engine {
class Button;
class Dropdown;
class Focusable;
class TextInput;
}  // namespace engine

namespace GameUtils::AuthForm {

// The form's controls; any of them may be missing (null).
struct SignUpControls {
  engine::TextInput* email = nullptr;
  engine::TextInput* userName = nullptr;
  engine::TextInput* firstName = nullptr;
  engine::TextInput* surname = nullptr;
  engine::Dropdown* year = nullptr;
  engine::Dropdown* month = nullptr;
  engine::Dropdown* day = nullptr;
  engine::Dropdown* country = nullptr;
  engine::TextInput* countryInput = nullptr;
  engine::Button* firstButton = nullptr;
  engine::Button* secondButton = nullptr;
};

// Background and text colours of an editable ("on") and a locked ("off")
// control.
struct FieldColors {
  engine::Color backgroundOn;
  engine::Color backgroundOff;
  engine::Color textOn;
  engine::Color textOff;
};

// Calls back SUCCESS at once when the session holds the private data;
// otherwise fetches it and calls back with the fetch's result code.
engine::Task RequestPrivateData(std::function<void(BackendResponseCode)> callback);

// Blocks input while `busy` (and lifts the block when not). Busy or
// `lockOnly`: the controls (not the first name and surname) become
// interactable exactly when not busy; otherwise the form is filled from the
// private data. Then every control gets the colours of its state.
void SetFormBusy(const SignUpControls& form, const FieldColors& colors, const std::function<void()>& dateAction,
                 const std::function<void(int)>& countryAction, bool busy, bool lockOnly);

// Writes what the private data gives into its control and locks it; what it
// does not give stays editable. The date action runs after the year and the
// month are chosen, the country action (with 0) after the country.
void FillFromPrivateData(const SignUpControls& form, const std::function<void()>& dateAction,
                         const std::function<void(int)>& countryAction);

// The control's image takes the background colour of its state, its text
// and placeholder (a dropdown's caption) the text colour.
void ApplyFieldColors(engine::TextInput& field, const FieldColors& colors);
void ApplyFieldColors(engine::Dropdown& dropdown, const FieldColors& colors);

}  // namespace GameUtils::AuthForm
