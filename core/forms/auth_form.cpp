/*
 * Fetches the player's private data and turns it into the state of the sign-up form.
 * RequestPrivateData reports through a result code; FillFromPrivateData then reads the same source
 * and writes and locks the known fields, leaving the others editable. SetFormBusy frames a
 * request: it locks controls while busy, and afterwards refills the form or plainly unlocks it.
 * Colours come last, because ApplyFieldColors reads the interactable flag that the earlier steps
 * set.
 */
#include "core/forms/auth_form.h"

#include <memory>
#include <optional>
#include <string>

#include "core/forms/countries.h"
#include "core/slots/manager_slots.h"
#include "core/utils/manager_access.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

namespace GameUtils::AuthForm {

namespace {

void SetInteractable(engine::Focusable* control, bool interactable) {
  if (control != nullptr) control->SetInteractable(interactable);
}

// Writes a given value into the field and locks it; an empty one leaves the
// field editable.
void FillField(engine::TextInput* field, const std::string& value) {
  if (field == nullptr) return;
  if (!value.empty()) field->SetText(value);
  field->SetInteractable(value.empty());
}

// Chooses the option whose text is `text`; false (nothing chosen) when no
// option has it.
bool Choose(engine::Dropdown& dropdown, const std::string& text) {
  const auto& options = dropdown.Options();
  // The first option with the text wins, and its position in the list becomes the dropdown's
  // value.
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].text == text) {
      dropdown.SetValue(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

// Sets a dropdown from a known value, or unlocks it when the value is empty. A value that matches
// no option leaves the choice as it was, yet the dropdown is still locked and the action still
// runs. A null or empty action is skipped.
void FillDropdown(engine::Dropdown* dropdown, const std::string& value, const std::function<void()>* action) {
  if (dropdown == nullptr) return;
  if (value.empty()) {
    dropdown->SetInteractable(true);
    return;
  }
  Choose(*dropdown, value);
  dropdown->SetInteractable(false);
  if (action != nullptr && *action) (*action)();
}

void Tint(engine::Graphic* graphic, const engine::Color& color) {
  if (graphic != nullptr) graphic->SetColor(color);
}

}  // namespace

engine::Task RequestPrivateData(std::function<void(BackendResponseCode)> callback) {
  PrivateDataSource* source = RequireCurrent(&ManagerSlots::privateData, "backend manager", "RequestPrivateData");
  if (source == nullptr) {
    // Without a source the caller still gets an answer, so it does not wait for one that cannot
    // come.
    if (callback) callback(BackendResponseCode::UNDEFINED);
    co_return;
  }
  if (source->GetPrivateData()) {
    if (callback) callback(BackendResponseCode::SUCCESS);
    co_return;
  }
  // The result is shared between this task and the source's callback, so an answer that comes
  // after the task has gone still has a place to be written.
  auto result = std::make_shared<std::optional<BackendResponseCode>>();
  source->RequestPlayerPrivate([result](BackendResponseCode code) { *result = code; });
  // The task sleeps until the callback has stored a code; `callback` then runs from the task, not
  // from inside the source's own call.
  co_await engine::Until([&result] { return result->has_value(); });
  if (callback) callback(**result);
}

void SetFormBusy(const SignUpControls& form, const FieldColors& colors, const std::function<void()>& dateAction,
                 const std::function<void(int)>& countryAction, bool busy, bool lockOnly) {
  if (InputControl* input = RequireCurrent(&ManagerSlots::input, "input manager", "SetFormBusy"))
    input->BlockInput(busy);
  // With `lockOnly` and not busy, the listed controls all become editable, even those that known
  // data had locked. Without `lockOnly`, the end of a request goes through the fill, which locks
  // the known ones again.
  if (busy || lockOnly) {
    for (engine::Focusable* control :
         {static_cast<engine::Focusable*>(form.email), static_cast<engine::Focusable*>(form.userName),
          static_cast<engine::Focusable*>(form.year), static_cast<engine::Focusable*>(form.month),
          static_cast<engine::Focusable*>(form.day), static_cast<engine::Focusable*>(form.country),
          static_cast<engine::Focusable*>(form.firstButton), static_cast<engine::Focusable*>(form.secondButton),
          static_cast<engine::Focusable*>(form.countryInput)}) {
      SetInteractable(control, !busy);
    }
  } else {
    FillFromPrivateData(form, dateAction, countryAction);
  }
  for (engine::TextInput* field : {form.email, form.firstName, form.surname}) {
    if (field != nullptr) ApplyFieldColors(*field, colors);
  }
  // The date is coloured as a group: if one of the three dropdowns is missing, the other two keep
  // their colours.
  if (form.year != nullptr && form.month != nullptr && form.day != nullptr) {
    for (engine::Dropdown* date : {form.year, form.month, form.day}) ApplyFieldColors(*date, colors);
  }
  if (form.country != nullptr) ApplyFieldColors(*form.country, colors);
  for (engine::TextInput* field : {form.userName, form.countryInput}) {
    if (field != nullptr) ApplyFieldColors(*field, colors);
  }
}

void FillFromPrivateData(const SignUpControls& form, const std::function<void()>& dateAction,
                         const std::function<void(int)>& countryAction) {
  const PrivateDataSource* source = FindCurrent(&ManagerSlots::privateData);
  // A missing source and data not yet fetched both give an empty record, which leaves the data's
  // fields editable.
  const PrivateUserData data =
      source != nullptr ? source->GetPrivateData().value_or(PrivateUserData{}) : PrivateUserData{};

  FillField(form.email, data.email);
  FillField(form.firstName, data.name);
  FillField(form.surname, data.surname);
  if (form.userName != nullptr) {
    // The user name comes from the player view, not from the private data. Any player locks the
    // field, even one with an empty display name.
    const PlayerView* player = GetPlayerView();
    if (player != nullptr) form.userName->SetText(player->GetDisplayName());
    form.userName->SetInteractable(player == nullptr);
  }
  // The date action runs after the year and again after the month, so the day is chosen last, from
  // the options that action leaves.
  FillDropdown(form.year, data.birthYear, &dateAction);
  FillDropdown(form.month, data.birthMonth, &dateAction);
  FillDropdown(form.day, data.birthDay, nullptr);

  if (!data.country.empty()) {
    if (form.country != nullptr) {
      // The data holds a code such as "FR", while the options show names such as "France". An
      // unknown code chooses nothing, but the country action still runs and both country controls
      // are locked.
      const std::string_view name = CountryNameOfCode(data.country);
      if (!name.empty()) Choose(*form.country, std::string(name));
      if (countryAction) countryAction(0);
    }
    SetInteractable(form.country, false);
    SetInteractable(form.countryInput, false);
  } else {
    SetInteractable(form.country, true);
    SetInteractable(form.countryInput, true);
  }
  // The buttons are unlocked whatever is known, which ends the lock of a busy form.
  SetInteractable(form.firstButton, true);
  SetInteractable(form.secondButton, true);
}

void ApplyFieldColors(engine::TextInput& field, const FieldColors& colors) {
  const bool on = field.Interactable();
  Tint(field.GetObject().Get<engine::Image>(), on ? colors.backgroundOn : colors.backgroundOff);
  Tint(field.Placeholder(), on ? colors.textOn : colors.textOff);
  Tint(field.TextComponent(), on ? colors.textOn : colors.textOff);
}

void ApplyFieldColors(engine::Dropdown& dropdown, const FieldColors& colors) {
  const bool on = dropdown.Interactable();
  Tint(dropdown.GetObject().Get<engine::Image>(), on ? colors.backgroundOn : colors.backgroundOff);
  // The caption is the dropdown's first label (its shown list, when open,
  // comes later in the tree).
  Tint(dropdown.GetObject().GetInChildren<engine::Label>(true), on ? colors.textOn : colors.textOff);
}

}  // namespace GameUtils::AuthForm
