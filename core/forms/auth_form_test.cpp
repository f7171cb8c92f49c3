/*
 * Runs the sign-up form's functions on real engine controls with recorded managers behind them.
 * The fixture builds the controls on a canvas, fills their options and puts a private data source
 * in the slots that the tests steer by hand. A test sets `cached` for data the session holds, or
 * leaves it empty and answers through `pending`. The results are read from the controls, the
 * action counters, the recorded input blocks and, for colours, the drawn screen.
 */
#include "core/forms/auth_form.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/forms/form_fields.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"

namespace {

namespace AuthForm = GameUtils::AuthForm;

// Stands in for the backend: it keeps the completion callback instead of calling it, so a test
// chooses when and with which code the fetch ends.
class RecordingPrivateData : public PrivateDataSource {
 public:
  std::optional<PrivateUserData> cached;
  std::function<void(BackendResponseCode)> pending;
  // Tells a fetch from an answer out of `cached`, which does not raise it.
  int requests = 0;

  std::optional<PrivateUserData> GetPrivateData() const override { return cached; }
  void RequestPlayerPrivate(std::function<void(BackendResponseCode)> done) override {
    ++requests;
    pending = std::move(done);
  }
};

// The colour of a control's background image (clear without one).
engine::Color Background(const engine::Component& control) {
  const auto* image = control.GetObject().Get<engine::Image>();
  return image != nullptr ? image->GetColor() : engine::Color::Clear();
}

// A component for starting the form's tasks.
class FormScreen : public engine::Component {};

class AuthFormTest : public ::testing::Test {
 protected:
  AuthFormTest() {
    stand_ins.FillAll(ui.e);
    // Comes after FillAll so that the private data slot ends up holding this fixture's source.
    SlotsOf(ui.e).privateData.Fill(privateData);
    // The clock is set before the options are built, because the year list starts at the current
    // year.
    ui.h.SetUtcNow(1709510400000);  // 2024-03-04
    form.email = &Field("Email");
    form.userName = &Field("UserName");
    form.firstName = &Field("FirstName");
    form.surname = &Field("Surname");
    form.year = &Choice("Year");
    form.month = &Choice("Month");
    form.day = &Choice("Day");
    form.country = &Choice("Country");
    form.countryInput = &Field("CountryInput");
    form.firstButton = &engine::testing::MakeNode(*ui.canvasObject, "Submit").GetObject().Add<engine::Button>();
    form.secondButton = &engine::testing::MakeNode(*ui.canvasObject, "Back").GetObject().Add<engine::Button>();
    GameUtils::FormFields::InitDateAndCountryOptions(*form.year, *form.month, *form.day, names, *form.country);
  }

  // Builds a field with the two parts whose colours the tests read: an image on the object itself
  // and a label below it as the text. No placeholder is set, and the tinting skips a null one.
  engine::TextInput& Field(const char* name) {
    engine::Object& o = engine::testing::MakeNode(*ui.canvasObject, name).GetObject();
    o.Add<engine::Image>();
    auto& field = o.Add<engine::TextInput>();
    auto& text = engine::testing::MakeNode(o, "Text").GetObject().Add<engine::Label>();
    field.SetTextComponent(&text);
    return field;
  }
  engine::Dropdown& Choice(const char* name) {
    engine::Object& o = engine::testing::MakeNode(*ui.canvasObject, name).GetObject();
    o.Add<engine::Image>();
    auto& dropdown = o.Add<engine::Dropdown>();
    // This is the label that ApplyFieldColors finds, since it takes the first one among the
    // dropdown's children.
    auto& caption = engine::testing::MakeNode(o, "Label").GetObject().Add<engine::Label>();
    dropdown.SetCaptionText(&caption);
    return dropdown;
  }

  engine::testing::UiFixture ui;
  core_testing::RecordingSlots stand_ins;
  RecordingPrivateData privateData;
  AuthForm::SignUpControls form;
  std::vector<std::string> names;
  int dateActions = 0;
  // Keeps the argument of each call, so a test sees both how often the action ran and that it was
  // given 0.
  std::vector<int> countryActions;
  std::function<void()> dateAction = [this] { ++dateActions; };
  std::function<void(int)> countryAction = [this](int v) { countryActions.push_back(v); };
  const AuthForm::FieldColors colors{
      engine::Color::White(), {0.5f, 0.5f, 0.5f, 1.0f}, engine::Color::Black(), {0.3f, 0.3f, 0.3f, 1.0f}};
};

TEST_F(AuthFormTest, KnownDataIsFilledAndLocked) {
  // The empty third value is the surname, the one field left for the player to fill in.
  privateData.cached = PrivateUserData{"ilsa@example.org", "Ilsa", "", "1990", "2", "14", "FR"};
  stand_ins.player.displayName = "IlsaOfTheNorth";
  AuthForm::FillFromPrivateData(form, dateAction, countryAction);

  EXPECT_EQ(form.email->Text(), "ilsa@example.org");
  EXPECT_FALSE(form.email->Interactable());
  EXPECT_EQ(form.firstName->Text(), "Ilsa");
  EXPECT_TRUE(form.surname->Interactable()) << "not given: editable";
  EXPECT_EQ(form.userName->Text(), "IlsaOfTheNorth");
  EXPECT_FALSE(form.userName->Interactable());
  // The years run downwards from 2024 at index 1, so 1990 sits at index 35; the text is compared
  // rather than the index.
  EXPECT_EQ(form.year->Options()[static_cast<std::size_t>(form.year->Value())].text, "1990");
  // The placeholder takes index 0, so a month's index is its number.
  EXPECT_EQ(form.month->Value(), 2);
  EXPECT_EQ(dateActions, 2) << "after the year and the month";
  EXPECT_EQ(form.country->Options()[static_cast<std::size_t>(form.country->Value())].text, "France");
  EXPECT_EQ(countryActions, std::vector<int>{0});
  EXPECT_FALSE(form.country->Interactable());
  EXPECT_FALSE(form.countryInput->Interactable());
  EXPECT_TRUE(form.firstButton->Interactable());
}

TEST_F(AuthFormTest, AnUnknownCountryCodeChoosesNothingButLocks) {
  PrivateUserData data;
  data.country = "ZZ";
  privateData.cached = data;
  AuthForm::FillFromPrivateData(form, dateAction, countryAction);
  // No country has this code, so the placeholder at 0 stays chosen.
  EXPECT_EQ(form.country->Value(), 0);
  EXPECT_FALSE(form.country->Interactable());
  EXPECT_FALSE(form.countryInput->Interactable());
  EXPECT_TRUE(form.year->Interactable());
  // Empty year and month only unlock their dropdowns and do not run the date action.
  EXPECT_EQ(dateActions, 0);
}

TEST_F(AuthFormTest, ABusyFormBlocksInputAndGreysItsControls) {
  AuthForm::SetFormBusy(form, colors, dateAction, countryAction, true, false);
  EXPECT_EQ(stand_ins.input.blocks, std::vector<bool>{true});
  EXPECT_FALSE(form.email->Interactable());
  EXPECT_FALSE(form.country->Interactable());
  EXPECT_FALSE(form.secondButton->Interactable());
  // The first name is outside the list that a busy form locks, so it also keeps the "on" colours
  // checked below.
  EXPECT_TRUE(form.firstName->Interactable()) << "the names are not touched";
  EXPECT_EQ(Background(*form.email), colors.backgroundOff);
  ASSERT_NE(form.email->TextComponent(), nullptr);
  EXPECT_EQ(form.email->TextComponent()->GetColor(), colors.textOff);
  EXPECT_EQ(Background(*form.firstName), colors.backgroundOn);

  // Neither busy nor `lockOnly`: this goes through the fill, and with nothing cached the email is
  // unlocked by its empty value.
  AuthForm::SetFormBusy(form, colors, dateAction, countryAction, false, false);
  EXPECT_EQ(stand_ins.input.blocks, (std::vector<bool>{true, false}));
  EXPECT_TRUE(form.email->Interactable()) << "nothing known: editable again";
  EXPECT_EQ(Background(*form.year), colors.backgroundOn);

  // The draw list shows the colours.
  AuthForm::SetFormBusy(form, colors, dateAction, countryAction, true, false);
  // A step is run first so that the dump shows the colours just set.
  ui.h.Step();
  const std::string dump = ui.e.Facility<engine::UiScreen>().Dump();
  // The grey of 0.5 is drawn as 80 in hex: 0.5 * 255 = 127.5, rounded up to 128.
  EXPECT_NE(dump.find("Canvas/Email Image [910,490 100x100] #808080FF"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Canvas/FirstName Image [910,490 100x100] #FFFFFFFF"), std::string::npos) << dump;
}

TEST_F(AuthFormTest, PrivateDataIsFetchedOnlyWhenTheSessionLacksIt) {
  auto& screen = ui.canvasObject->Add<FormScreen>();
  std::vector<BackendResponseCode> answers;
  const auto record = [&](BackendResponseCode code) { answers.push_back(code); };

  engine::StartTask(screen, AuthForm::RequestPrivateData(record));
  // Two steps without an answer show that the task keeps waiting and does not call back early.
  ui.h.Step(2);
  EXPECT_TRUE(answers.empty());
  ASSERT_EQ(privateData.requests, 1);
  privateData.pending(BackendResponseCode::USER_NOT_FOUND);
  // The code is stored by the call above, but the waiting task sees it only when it is stepped.
  ui.h.Step();
  EXPECT_EQ(answers, std::vector<BackendResponseCode>{BackendResponseCode::USER_NOT_FOUND});

  // An empty record still counts as held data, because the check is whether the optional has a
  // value.
  privateData.cached = PrivateUserData{};
  engine::StartTask(screen, AuthForm::RequestPrivateData(record));
  // There is no step in between: the task finishes inside StartTask, as it never has to wait.
  EXPECT_EQ(answers.back(), BackendResponseCode::SUCCESS) << "at once";
  EXPECT_EQ(privateData.requests, 1);
}

}  // namespace
