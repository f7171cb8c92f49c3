/*
 * Runs a popup that collects one text per field and hands the texts to the caller's success
 * callback. Setup fills the popup from a request and leaves a change in the number of fields to a
 * task at the frame's end. Confirming refuses empty fields, then either succeeds at once or passes
 * the texts to the exit condition, whose reply ends in OnExitCondition. The counter showing_ ties
 * a reply to its showing: Setup, ClosePopup and an accepted reply raise it, and a reply holding an
 * older number is dropped. Input stays blocked from the confirm until success, refusal or close.
 */
#include "account/input_text/popup_ask_input_text_handler.h"

#include <set>
#include <utility>

#include "account/input_text/input_asker_controls.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"

namespace account {

namespace {

// The shown text of a field's placeholder label.
std::string PlaceholderText(const engine::TextInput& field) {
  const auto* label = dynamic_cast<const engine::Label*>(field.Placeholder());
  return label != nullptr ? label->Text() : std::string();
}

}  // namespace

PopupAskInputTextHandler::PopupAskInputTextHandler(const PopupAskInputTextServices& services)
    : PopupAskInputTextServices(services) {
  using C = InputAskerControls;
  // These names must equal the call names given to the buttons, which is why both come from
  // InputAskerControls.
  RegisterCall(C::kConfirmTexts, &PopupAskInputTextHandler::OnConfirmButtonClicked);
  RegisterCall(C::kClosePopup, &PopupAskInputTextHandler::Close);
}

void PopupAskInputTextHandler::Setup(ui::InputRequest request) {
  // A reply still owed to an earlier showing answers nothing now.
  ++showing_;
  const std::string& title = request.title;
  if (engine::Object* titleArea = m_Title.Get()) titleArea->SetActive(!title.empty());
  if (!title.empty())
    if (engine::Label* label = m_TitleText.Get()) label->SetText(title);

  // Old fields stay visible until the frame ends, so their texts are cleared now, even in those
  // about to be destroyed.
  for (int i = 0; i < static_cast<int>(m_InputFields.size()); ++i)
    if (engine::TextInput* field = Field(i)) field->SetText("");

  // Both counts are taken before the move below, after which the request's placeholders can no
  // longer be relied on.
  const int made = static_cast<int>(m_InputFields.size());
  const int wanted = static_cast<int>(request.placeholders.size());
  // Gathered into one value that a task can own, since the tasks resume after Setup has returned.
  Settings settings{std::move(request.placeholders), std::move(request.types), std::move(request.lengthRestrictions),
                    std::move(request.fontStyles)};
  if (made < wanted) {
    engine::StartTask(*this, AddInputFieldsRoutine(wanted, std::move(settings)));
  } else if (made > wanted) {
    engine::StartTask(*this, RemoveInputFieldsRoutine(wanted, std::move(settings)));
  } else {
    // With the count unchanged there is nothing to wait for, so the settings take effect before
    // Setup returns.
    ApplyFieldSettings(settings);
  }

  m_ExitCondition = std::move(request.exitCondition);
  ShowErrorLine("", kWhite);
  if (engine::Label* label = m_Message.Get()) label->SetText(request.message);
  m_OnSuccess = std::move(request.onSuccess);
}

// `count` is the total wanted, not the number to add: with one field present and a count of 3, the
// loop makes fields 1 and 2.
engine::Task PopupAskInputTextHandler::AddInputFieldsRoutine(int count, Settings settings) {
  co_await engine::EndOfFrame();
  engine::Object* container = m_InputContainer.Get();
  const engine::Object* original = m_InputFieldTemplate.Get();
  if (container != nullptr && original != nullptr) {
    for (int i = static_cast<int>(m_InputFields.size()); i < count; ++i) {
      engine::Object& copy = engine::Instantiate(*original, container);
      // The fields follow the leading children, so field 0 becomes child 2 and field 1 child 3.
      copy.SetSiblingIndex(i + kLeadingChildren);
      copy.SetActive(true);
      m_InputFields.emplace_back(copy.Get<engine::TextInput>());
    }
  } else {
    GameUtils::GameLog::LogError("[PopupAskInputTextHandler] No field template or container to make fields in");
  }
  ApplyFieldSettings(settings);
}

engine::Task PopupAskInputTextHandler::RemoveInputFieldsRoutine(int count, Settings settings) {
  co_await engine::EndOfFrame();
  // Destroys the surplus from the end of the kept range before the resize drops the handles that
  // lead to it.
  for (int i = count; i < static_cast<int>(m_InputFields.size()); ++i)
    if (engine::TextInput* field = Field(i)) engine::Destroy(field->GetObject());
  // The guard keeps resize from growing the list with unset handles when it is already shorter
  // than `count`.
  if (count < static_cast<int>(m_InputFields.size())) m_InputFields.resize(static_cast<std::size_t>(count));
  ApplyFieldSettings(settings);
}

// Applies a showing's settings to the fields that exist now. Content types start afresh, but a
// length limit or font style that this request does not name stays as an earlier showing left it.
void PopupAskInputTextHandler::ApplyFieldSettings(const Settings& settings) {
  const int fields = static_cast<int>(m_InputFields.size());
  // An index the fields do not have is the caller's mistake: it is left
  // out, and said.
  auto known = [fields](int index, const char* list) {
    if (index >= 0 && index < fields) return true;
    GameUtils::GameLog::LogError("[PopupAskInputTextHandler] " + std::string(list) + " names field " +
                                 std::to_string(index) + " of " + std::to_string(fields) + "; ignored");
    return false;
  };

  // Bounded by both lists, so placeholders beyond the last field are passed over without a log
  // line.
  for (int i = 0; i < static_cast<int>(settings.placeholders.size()) && i < fields; ++i) {
    engine::TextInput* field = Field(i);
    if (field == nullptr) continue;
    if (auto* label = dynamic_cast<engine::Label*>(field->Placeholder()))
      label->SetText(settings.placeholders[static_cast<std::size_t>(i)]);
    // Also removes what was typed into a reused field between Setup and the frame's end.
    field->SetText("");
  }

  // Starts with all indices and loses those given a type; the rest go back to Standard. With two
  // fields and a type for field 0, the set ends as {1}.
  std::set<int> standard;
  for (int i = 0; i < fields; ++i) standard.insert(i);
  for (const auto& [index, type] : settings.types) {
    if (!known(index, "The content types")) continue;
    standard.erase(index);
    if (engine::TextInput* field = Field(index)) field->SetContentType(type);
  }
  for (int index : standard)
    if (engine::TextInput* field = Field(index)) field->SetContentType(engine::ContentType::Standard);

  for (const auto& [index, limit] : settings.lengthRestrictions) {
    if (!known(index, "The length restrictions")) continue;
    if (engine::TextInput* field = Field(index)) field->SetCharacterLimit(limit);
  }
  for (const auto& [index, styles] : settings.fontStyles) {
    if (!known(index, "The font styles")) continue;
    engine::TextInput* field = Field(index);
    if (engine::Label* typed = field != nullptr ? field->TextComponent() : nullptr) typed->SetStyles(styles);
  }
}

// Blocks input first, so each way out has to release it: an empty field does so here, success
// without a condition at the end, and otherwise the reply or a close.
void PopupAskInputTextHandler::OnConfirmButtonClicked() {
  BlockInput(true);
  ShowErrorLine(GameUtils::GetTranslation("POPUPS/TID_WAITING_SERVER"), kWhite);
  std::vector<std::string> texts;
  // Stops at the first empty field and names it by its placeholder. A popup with no fields passes
  // with an empty list.
  for (int i = 0; i < static_cast<int>(m_InputFields.size()); ++i) {
    const engine::TextInput* field = Field(i);
    const std::string text = field != nullptr ? field->Text() : std::string();
    if (text.empty()) {
      ShowErrorLine(GameUtils::GetTranslation("POPUPS/TID_MISSING_FIELD") + ": " +
                        (field != nullptr ? PlaceholderText(*field) : std::string()),
                    kWhite);
      BlockInput(false);
      return;
    }
    texts.push_back(text);
  }
  if (m_ExitCondition) {
    // Captured by value, so the reply can compare the number of its own showing with the current
    // one.
    const int showing = showing_;
    // Copied: the condition may show this popup again while it runs.
    ui::InputExitCondition condition = m_ExitCondition;
    condition(engine::WhileAlive(*this,
                                 [showing](PopupAskInputTextHandler& popup, const std::string& error) {
                                   if (popup.showing_ == showing) popup.OnExitCondition(error);
                                 }),
              texts);
    // Input is left blocked here unless the condition has already replied.
    return;
  }
  // Called through a copy, because the callback may show this popup again and so replace
  // m_OnSuccess.
  if (ui::InputTextsCallback success = m_OnSuccess) success(texts);
  BlockInput(false);
  // Goes straight to the base class, so the override and its raise of showing_ are not run.
  ui::PopupHandler::ClosePopup(false, true);
}

// Takes the verdict of the exit condition: an empty error accepts, any other text refuses and is
// shown. A refusal leaves showing_ alone, so the player can confirm again.
void PopupAskInputTextHandler::OnExitCondition(const std::string& error) {
  if (engine::Label* label = m_ErrorText.Get()) label->SetColor(kLightRed);
  if (error.empty()) {
    // Answered once: a second reply of the same check does nothing.
    ++showing_;
    // Read anew from the fields, so a text changed while the check ran is handed over as it stands
    // now, not as it was checked.
    const std::vector<std::string> texts = CollectTexts();
    if (ui::InputTextsCallback success = m_OnSuccess) success(texts);
    BlockInput(false);
    ui::PopupHandler::ClosePopup(false, true);
    return;
  }
  if (engine::Label* label = m_ErrorText.Get()) label->SetText(error);
  BlockInput(false);
}

bool PopupAskInputTextHandler::ClosePopup(bool byManager, bool runDefault) {
  // Raised before the base class closes, so a reply still pending from this showing is dropped.
  ++showing_;
  BlockInput(false);
  return ui::PopupHandler::ClosePopup(byManager, runDefault);
}

ui::PopupTexts PopupAskInputTextHandler::ShownTexts() const {
  ui::PopupTexts texts;
  // Setup leaves the old title in the label when the new one is empty, so the title counts only
  // while its area is active.
  const engine::Object* titleArea = m_Title.Get();
  if (const engine::Label* label = m_TitleText.Get();
      label != nullptr && titleArea != nullptr && titleArea->ActiveSelf())
    texts.title = label->Text();
  if (const engine::Label* label = m_Message.Get()) texts.text = label->Text();
  if (const engine::Label* label = m_ErrorText.Get()) texts.subtext = label->Text();
  return texts;
}

// Gives null for an index out of range as well as for a handle with no live field, so callers must
// test the result.
engine::TextInput* PopupAskInputTextHandler::Field(int index) const {
  if (index < 0 || index >= static_cast<int>(m_InputFields.size())) return nullptr;
  return m_InputFields[static_cast<std::size_t>(index)].Get();
}

std::vector<std::string> PopupAskInputTextHandler::CollectTexts() const {
  std::vector<std::string> texts;
  for (int i = 0; i < static_cast<int>(m_InputFields.size()); ++i) {
    const engine::TextInput* field = Field(i);
    // A missing field still adds an empty text, which keeps positions equal to field indices.
    texts.push_back(field != nullptr ? field->Text() : std::string());
  }
  return texts;
}

void PopupAskInputTextHandler::ShowErrorLine(const std::string& text, engine::Color color) {
  engine::Label* label = m_ErrorText.Get();
  if (label == nullptr) return;
  label->SetColor(color);
  label->SetText(text);
}

void PopupAskInputTextHandler::BlockInput(bool block) const {
  if (InputControl* input = ui::kit::Seated(m_Input)) input->BlockInput(block);
}

}  // namespace account
