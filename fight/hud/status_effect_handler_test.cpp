/*
 * Checks the status icon through its widgets: each test builds an icon from the HUD template,
 * gives it a status and reads back label, frame, picture, colour or material. Tooltips are checked
 * through a recording button and through the view interface that the info tooltip reads. The
 * definitions come from the game data, and tests that need other flags change them through Edit.
 * The last test works on the display record alone and needs no icon.
 */
#include "fight/hud/status_effect_handler.h"

#include <gtest/gtest.h>

#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "fight/hud/hud_templates.h"
#include "fight/testing/hud_fixture.h"
#include "fight/testing/recording_keyword_button.h"
#include "ui/tooltips/info_tooltip_provider.h"
#include "ui/tooltips/info_tooltip_texts.h"

namespace fight {

namespace {

using engine::testing::The;
using Record = StatusEffectHandler::StatusDisplayData;

constexpr const char* kPoison = "status_effect_0030";     // an amount, never expires
constexpr const char* kProtected = "status_effect_0016";  // percent, two rounds

class StatusEffectHandlerTest : public fight_testing::HudFixture {
 protected:
  // Makes a new icon on every call, so a test that calls it twice holds two independent icons.
  StatusEffectHandler& Icon() {
    return The(CardsFixture::Make(fight::HudTemplates::kStatusIcon).Get<StatusEffectHandler>());
  }
  static const StatusEffectDef& Def(const char* id) { return GameUtils::GameData().GetStatusEffectById(id); }
  // The amount the icon draws, "" when the label is off.
  static std::string Amount(const StatusEffectHandler& icon) {
    // The enabled state is asked first because RefreshVisuals leaves the old text in a label it
    // hides; the text alone could report an amount that is no longer drawn.
    const engine::Label& label = The(icon.m_CooldownTextfield);
    return label.Enabled() ? label.Text() : "";
  }
  static bool Framed(const StatusEffectHandler& icon) { return The(icon.m_GuaranteedFrameImage).Enabled(); }
  static std::string Picture(const StatusEffectHandler& icon) {
    // Sprites are told apart by name, which for a HUD picture is the address it was made from.
    const engine::SpritePtr& sprite = The(icon.m_Image).GetSprite();
    return sprite != nullptr ? sprite->name : "";
  }
};

TEST_F(StatusEffectHandlerTest, TheAmountShowsOnlyWhenItHasOneAboveZeroAndRoomForIt) {
  struct Case {
    const char* name;
    bool hasAmount;
    bool percent;
    float amount;
    bool hud;
    bool mobile;
    std::string shown;
  } const cases[] = {
      {"amount", true, false, 3.0f, true, false, "3"},
      {"half rounds down to even", true, false, 2.5f, true, false, "2"},
      {"half rounds up to even", true, false, 3.5f, true, false, "4"},
      {"percentage", true, true, 25.0f, true, false, "25%"},
      {"zero", true, false, 0.0f, true, false, ""},
      {"no amount", false, false, 5.0f, true, false, ""},
      {"phone HUD", true, false, 3.0f, true, true, ""},
      {"phone overview", true, false, 3.0f, false, true, "3"},
  };
  // Every row edits this same definition, so each one sets both flags and inherits nothing from
  // the row before.
  StatusEffectDef& def = Edit(Def(kPoison));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    def.m_HasAmount = c.hasAmount;
    def.m_AmountIsPercentage = c.percent;
    // Only the combination of HUD and mobile hides the amount: the last two rows differ in the HUD
    // flag alone and expect "" and "3".
    slots.orientation.mobile = c.mobile;
    StatusEffectHandler& icon = Icon();
    icon.SetStatusEffect(c.hud, &def, Raid::Expiration::NEVER, false, false, c.amount, "hero", false);
    EXPECT_EQ(Amount(icon), c.shown);
    // The picture is expected in every row, so a hidden amount never takes the icon with it.
    EXPECT_EQ(Picture(icon), def.m_MobileHUDImage);
  }
}

TEST_F(StatusEffectHandlerTest, ATwoRoundTooltipTellsTheTurnsLeft) {
  struct Case {
    const char* id;
    bool firstRound;
    std::string ending;
  } const cases[] = {
      {kProtected, true, "\n<size=75%><color=#969696>2 turns left</color></size>"},
      {kProtected, false, "\n<size=75%><color=#969696>1 turns left</color></size>"},
      {kPoison, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.firstRound ? " first round" : ""));
    StatusEffectHandler& icon = Icon();
    // Added before the status is set, because SetupTooltip looks the button up at that moment.
    auto& button = icon.GetObject().Add<fight_testing::RecordingKeywordButton>();
    icon.SetStatusEffect(true, &Def(c.id), Def(c.id).m_Expiration, false, c.firstRound, 1.0f, "hero", false);
    // One status set means one tooltip written.
    ASSERT_EQ(button.calls.size(), 1u);
    const std::string& call = button.calls[0];
    // The prefix holds kTooltipScale, so a changed scale shows up here.
    EXPECT_EQ(call.rfind("text 1.2: ", 0), 0u) << call;
    // For the status that never expires the ending is empty and this comparison holds for any
    // text. The next check, that no turns are mentioned, is the one that counts there.
    EXPECT_EQ(call.substr(call.size() - c.ending.size()), c.ending) << call;
    EXPECT_EQ(call.find("turns left") != std::string::npos, !c.ending.empty()) << call;

    // The info tooltip on the icon reads the same status through its view.
    const auto* view = icon.GetObject().Get<ui::StatusEffectHandlerView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetStatusEffectDef(), &Def(c.id));
    const std::string tooltip = ui::StatusEffectText(*view->GetStatusEffectDef(), view->IsFirstRound());
    const std::string turns = c.firstRound ? "2 turns left" : "1 turns left";
    // The poison row runs with the first-round flag set, so it looks for "2 turns left" and must
    // not find it.
    EXPECT_EQ(tooltip.find(turns) != std::string::npos, !c.ending.empty()) << tooltip;
  }
}

TEST_F(StatusEffectHandlerTest, TheExtraStatusFormHidesAmountFrameAndTooltipUntilANewStatus) {
  StatusEffectHandler& icon = Icon();
  // Present before the first status is set, so that both the switching off and the switching on
  // again can be observed.
  auto& tooltip = icon.GetObject().Add<ui::InfoTooltipProvider>();
  icon.SetStatusEffect(true, &Def(kPoison), Raid::Expiration::NEVER, true, false, 3.0f, "hero", false);
  EXPECT_TRUE(Framed(icon));
  EXPECT_EQ(Amount(icon), "3");

  const engine::SpritePtr extra = engine::Sprite::Make("status_extra", 44.0f, 44.0f);
  icon.MakeExtraStatus("hero", extra);
  EXPECT_FALSE(Framed(icon));
  EXPECT_EQ(Amount(icon), "");
  EXPECT_FALSE(tooltip.Enabled());
  EXPECT_EQ(Picture(icon), "status_extra");
  icon.SetBlank();
  EXPECT_EQ(Picture(icon), "status_extra") << "the extra form is not blanked";
  EXPECT_EQ(icon.m_StatusEffectDef, &Def(kPoison));

  // Another icon copying it takes the status behind the extra form.
  StatusEffectHandler& copy = Icon();
  // The source still holds amount 3 although its own label is off; the copy has its own extra flag
  // unset and therefore draws it.
  copy.CopyStatusEffect(icon);
  EXPECT_EQ(copy.m_StatusEffectDef, &Def(kPoison));
  EXPECT_EQ(Picture(copy), Def(kPoison).m_MobileHUDImage);
  EXPECT_EQ(Amount(copy), "3");

  // The new amount, 2 instead of 3, shows that the label was rewritten and not merely switched on
  // again.
  icon.SetStatusEffect(true, &Def(kPoison), Raid::Expiration::NEVER, true, false, 2.0f, "hero", false);
  EXPECT_TRUE(Framed(icon));
  EXPECT_EQ(Amount(icon), "2");
  EXPECT_TRUE(tooltip.Enabled());
  EXPECT_EQ(Picture(icon), Def(kPoison).m_MobileHUDImage);
}

TEST_F(StatusEffectHandlerTest, ABlankIconIsTransparentAndAnInvisibleOneHasNoFrame) {
  StatusEffectHandler& icon = Icon();
  // Guaranteed and an amount of 3 are passed on purpose: without a definition neither may appear.
  icon.SetStatusEffect(true, nullptr, Raid::Expiration::NEVER, true, false, 3.0f, "hero", false);
  EXPECT_EQ(Picture(icon), "");
  EXPECT_FLOAT_EQ(The(icon.m_Image).GetColor().a, 0.0f);
  EXPECT_FALSE(Framed(icon));

  StatusEffectDef& invisible = Edit(Def(kPoison));
  invisible.m_IsInvisible = true;
  icon.SetStatusEffect(true, &invisible, Raid::Expiration::NEVER, true, false, 3.0f, "hero", false);
  EXPECT_FALSE(Framed(icon));
  // Invisible only costs the icon its frame; the image itself is back to full opacity after the
  // blank state above.
  EXPECT_FLOAT_EQ(The(icon.m_Image).GetColor().a, 1.0f);
}

TEST_F(StatusEffectHandlerTest, PredictedStatusesTakeThePredictionMaterial) {
  StatusEffectHandler& icon = Icon();
  icon.SetStatusEffect(true, &Def(kPoison), Raid::Expiration::NEVER, false, false, 1.0f, "hero", true);
  EXPECT_EQ(The(icon.m_Image).Material(), icon.m_PredictionMaterial);
  // The icon's own flag is still true here, so RefreshVisuals first puts the prediction material
  // back. The null material expected below proves that the record's look is applied after it.
  icon.CopyStatusEffectOverview(
      Record(false, &Def(kPoison), Raid::Expiration::NEVER, Raid::Decimal(1), false, false, "hero", false));
  EXPECT_EQ(The(icon.m_Image).Material(), nullptr);
  EXPECT_TRUE(icon.m_IsPrediction) << "the overview copy keeps the icon's own flag";
}

TEST_F(StatusEffectHandlerTest, ARecordFromValuesCarriesTheDefinitionsIdThroughUpdates) {
  Record record(true, &Def(kPoison), Raid::Expiration::END_OF_ROUND, Raid::Decimal(2), false, true, "hero", true);
  EXPECT_EQ(record.m_Status.m_Id, kPoison);
  // Every value differs from the constructor's, so a field that was not updated would be noticed;
  // the id and both flags must survive.
  record.UpdateValues(Raid::Expiration::NEVER, Raid::Decimal(5), true, false, "other");
  EXPECT_EQ(record.m_Status.m_Id, kPoison);
  EXPECT_EQ(record.m_Status.m_Amount, Raid::Decimal(5));
  EXPECT_EQ(record.m_Status.m_Expiration, Raid::Expiration::NEVER);
  EXPECT_TRUE(record.m_Status.m_IsGuaranteed);
  EXPECT_EQ(record.m_CharacterId, "other");
  EXPECT_TRUE(record.m_IsPrediction);
  EXPECT_TRUE(record.m_IsHUD);
}

}  // namespace

}  // namespace fight
