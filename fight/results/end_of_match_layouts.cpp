// The two end-of-match popups' layouts: the shared window (title, name and
// avatar, the quest rows with their page buttons, the rewards, the close,
// quests and play-again buttons) and each popup's own blocks on the right.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/modes/raid_path_handler.h"
#include "fight/results/popup_end_of_match_pve_handler.h"
#include "fight/results/popup_end_of_match_pvp_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/popups/popup_layouts.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

namespace {

using C = EndOfMatchControls;
namespace kit = ui::kit;

// Offsets are taken from the parent's centre: the background has the window's full size and sits
// at {0, 0}. A height of 960 therefore runs from 480 down to -480, and the title at 420 with a
// height of 90 ends at 465, just inside the edge. Changing a size means checking such sums again,
// since nothing here lays blocks out by itself.
constexpr engine::Vec2 kWindow{1600.0f, 960.0f};
constexpr engine::Vec2 kButton{280.0f, 80.0f};
constexpr engine::Vec2 kRow{660.0f, 110.0f};
constexpr engine::Vec2 kBlock{640.0f, 170.0f};
constexpr engine::Color kBlockColour{0.1f, 0.12f, 0.18f, 0.85f};
constexpr engine::Color kBackgroundColour{0.35f, 0.35f, 0.45f, 0.35f};
constexpr engine::Color kRunestoneColour{0.55f, 0.8f, 1.0f, 1.0f};

// Gives the labels of both popups one alignment and an explicit font size. It returns the label
// that sits in the tree, because callers keep its address in the handler and write the match's
// values into it later.
engine::Label& Text(engine::Object& parent, const std::string& id, const std::string& textId, engine::Vec2 at,
                    engine::Vec2 size, float fontSize) {
  engine::Label& label = kit::Label(parent, id, textId, at, size);
  label.SetFontSize(fontSize);
  label.SetAlignment(engine::TextAlign::Center);
  return label;
}

// The backdrop is a child of the block and is added before the caller's own controls. Hiding the
// block therefore hides its backdrop too.
engine::Object& Block(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size) {
  engine::Object& block = kit::Panel(parent, id, at, size);
  kit::Image(block, "Back", {0.0f, 0.0f}, size).SetColor(kBlockColour);
  return block;
}

// The parts both popups share; the right column is left to each popup.
void BuildShared(engine::Object& root, PopupVictoryScreenHandler& h) {
  ui::BuildPopupWindow(root);
  root.Get<engine::RectNode>()->SetSizeDelta(kWindow);
  engine::Image& background = kit::Image(root, C::kBackground, {0.0f, 0.0f}, kWindow);
  background.SetColor(kBackgroundColour);
  h.m_ImageBackground = &background;
  h.m_Title = &Text(root, C::kTitle, "GAMEPLAY/TID_VICTORY", {0.0f, 420.0f}, {900.0f, 90.0f}, 60.0f);

  engine::Object& avatarArea = Block(root, C::kAvatarArea, {-400.0f, 290.0f}, {700.0f, 150.0f});
  h.m_AvatarContainer = &avatarArea;
  h.m_PlayerAvatar = &kit::Image(avatarArea, C::kAvatar, {-260.0f, 0.0f}, {120.0f, 120.0f});
  h.m_PlayerName = &Text(avatarArea, C::kName, "", {80.0f, 0.0f}, {480.0f, 80.0f}, 40.0f);

  engine::Object& quests = Block(root, C::kQuests, {-400.0f, -40.0f}, {700.0f, 480.0f});
  h.m_QuestsContainer = &quests;
  // Rows are 110 high and 125 apart, which leaves 15 between them. For i = 0, 1 and 2 the centres
  // lie at 160, 35 and -90, so the third row ends at -145 and clears the page buttons, which begin
  // at -165.
  for (int i = 0; i < C::kQuestRows; ++i) {
    engine::Object& row =
        kit::Panel(quests, C::kQuestRow + std::to_string(i), {0.0f, 160.0f - 125.0f * static_cast<float>(i)}, kRow);
    // Rows start hidden and are switched on as a page fills them, so a page with fewer quests than
    // rows shows no empty ones. The order of m_QuestEntries is the order on screen from the top,
    // and each call appends to it, so a handler is to be built once.
    row.SetActive(false);
    h.m_QuestEntries.emplace_back(&row);
  }
  engine::Object& pages = kit::Panel(quests, C::kPageButtons, {0.0f, -200.0f}, {660.0f, 70.0f});
  h.m_PageButtonsContainer = &pages;
  // The handler keeps the button's object rather than the button, so the whole control can be
  // hidden on the first page. The control's name is passed twice: once to name the object, once
  // with the handler as the action.
  h.m_PreviousPageButton =
      &kit::Button(pages, C::kPreviousPage, "", {-220.0f, 0.0f}, {90.0f, 60.0f}, h, C::kPreviousPage).GetObject();
  h.m_PageText = &Text(pages, C::kPageText, "", {0.0f, 0.0f}, {200.0f, 60.0f}, 32.0f);
  h.m_NextPageButton =
      &kit::Button(pages, C::kNextPage, "", {220.0f, 0.0f}, {90.0f, 60.0f}, h, C::kNextPage).GetObject();

  engine::Object& rewards = Block(root, C::kRewards, {400.0f, -230.0f}, kBlock);
  h.m_ContainerRewards = &rewards;
  // The chest and the runestones each take one half of the rewards block, 300 wide and centred at
  // -150 and 150. Each half is its own panel, so either can show without the other.
  engine::Object& chest = kit::Panel(rewards, C::kChest, {-150.0f, 0.0f}, {300.0f, 150.0f});
  h.m_Chest = &chest;
  h.m_ChestImage = &kit::Image(chest, C::kChestImage, {0.0f, 20.0f}, {100.0f, 100.0f});
  h.m_ChestName = &Text(chest, C::kChestName, "", {0.0f, -55.0f}, {300.0f, 40.0f}, 24.0f);
  engine::Object& runestones = kit::Panel(rewards, C::kRunestones, {150.0f, 0.0f}, {300.0f, 150.0f});
  h.m_SoftCurrencyReward = &runestones;
  kit::Image(runestones, "Icon", {0.0f, 20.0f}, {80.0f, 80.0f}).SetColor(kRunestoneColour);
  h.m_SoftCurrencyAmountText = &Text(runestones, C::kRunestonesAmount, "", {0.0f, -55.0f}, {300.0f, 40.0f}, 32.0f);

  engine::Object& buttons = kit::Panel(root, C::kButtons, {0.0f, -400.0f}, {1400.0f, 100.0f});
  h.m_ButtonContainer = &buttons;
  // The buttons sit at -420 and 0, and a third place at 420 stays free for the popup that adds
  // play again. None of them needs its own visibility: they appear with m_ButtonContainer.
  kit::Button(buttons, C::kQuestsButton, "PROFILE/TID_BUTTON_QUESTS", {-420.0f, 0.0f}, kButton, h, C::kQuestsButton);
  kit::Button(buttons, C::kClose, "MISC/TID_BUTTON_CLOSE", {0.0f, 0.0f}, kButton, h, C::kClose);
}

}  // namespace

// The handler is added before BuildShared, which fills its fields and gives it to the buttons.
// What follows adds the blocks for a match between players to the right column.
void BuildEndOfMatchPvpLayout(engine::Object& root, const PopupVictoryScreenServices& services) {
  using P = EndOfMatchPvpControls;
  auto& h = root.Add<PopupEndOfMatchPVPHandler>(services);
  h.m_PopupType = ui::PopupKind::END_MATCH_PVP;
  BuildShared(root, h);
  // This reads a field that BuildShared has set, so the play-again button can't be built before
  // that call.
  engine::Object& buttons = *h.m_ButtonContainer.Get();
  h.m_PlayAgainButton =
      &kit::Button(buttons, C::kPlayAgain, "POPUPS/TID_PLAY_AGAIN", {420.0f, 0.0f}, kButton, h, C::kPlayAgain)
           .GetObject();

  // The win streak and the tournament's trophy change are children of the root and not of this
  // block, so they can still show while the block is hidden.
  engine::Object& progress = Block(root, P::kProgress, {400.0f, 270.0f}, {640.0f, 210.0f});
  h.m_ProgressContainer = &progress;
  h.m_CupImage = &kit::Image(progress, P::kCup, {-240.0f, 30.0f}, {96.0f, 96.0f});
  h.m_TrophiesDelta = &Text(progress, P::kTrophiesDelta, "", {0.0f, 40.0f}, {300.0f, 70.0f}, 48.0f);
  h.m_Medal = &kit::Panel(progress, P::kMedal, {240.0f, 30.0f}, {96.0f, 96.0f});
  h.m_TrophiesProgressBar = &kit::Panel(progress, P::kTrophyBar, {0.0f, -60.0f}, {580.0f, 50.0f});
  // Between the trophy area and the skulls.
  h.m_WinStreakContainer = &kit::Panel(root, P::kWinStreak, {400.0f, 128.0f}, {340.0f, 66.0f});
  // Beside the trophy area, which a tournament's popup hides.
  h.m_DeltaTournamentTrophies = &Text(root, P::kTournamentDelta, "", {400.0f, 310.0f}, {300.0f, 60.0f}, 40.0f);

  // The right column is packed closely: the trophy area ends at 165, the win streak spans 161 to
  // 95, and this block spans 90 to -80. Moving or growing one of them means moving its neighbours.
  engine::Object& skulls = Block(root, P::kSkulls, {400.0f, 5.0f}, kBlock);
  h.m_SkullsContainer = &skulls;
  engine::Image& highlight = kit::Image(skulls, P::kSkullHighlight, {0.0f, 0.0f}, {620.0f, 150.0f});
  highlight.SetColor(kit::palette::kHighlight.WithAlpha(0.3f));
  h.m_SkullHighlightContainer = &highlight.GetObject();
  kit::Image(skulls, "Icon", {-120.0f, 0.0f}, {90.0f, 90.0f}).SetColor(ui::kit::palette::kSkull);
  h.m_SkullCount = &Text(skulls, P::kSkullCount, "", {60.0f, 0.0f}, {200.0f, 80.0f}, 52.0f);

  engine::Object& tutorial = Block(root, P::kTutorialRan, {400.0f, -60.0f}, {640.0f, 60.0f});
  Text(tutorial, "Text", "POPUPS/TID_CONGRATULATIONS", {0.0f, 0.0f}, {620.0f, 50.0f}, 32.0f);
  // Off from the start, because most matches don't end a tutorial; the handler turns it on for
  // that case.
  tutorial.SetActive(false);
  h.m_TutorialRanContainer = &tutorial;
}

void BuildEndOfMatchPveLayout(engine::Object& root, const PopupVictoryScreenServices& services) {
  using P = EndOfMatchPveControls;
  auto& h = root.Add<PopupEndOfMatchPVEHandler>(services);
  h.m_PopupType = ui::PopupKind::END_MATCH_PVE;
  BuildShared(root, h);

  // Wider than the other blocks: at x = 400 a width of 800 reaches from the window's middle to its
  // right edge.
  engine::Object& pathArea = Block(root, P::kPathArea, {400.0f, 270.0f}, {800.0f, 150.0f});
  h.m_ContainerRaidPath = &pathArea;
  h.m_RaidPathHandler = &BuildRaidPath(pathArea, {0.0f, 0.0f});

  engine::Object& scoreArea = Block(root, P::kScoreArea, {400.0f, 60.0f}, {640.0f, 220.0f});
  h.m_ContainerScore = &scoreArea;
  // Builds one counter row with its component and returns the component, so that score and gold
  // differ only in name, caption and height on screen.
  const auto counter = [&scoreArea](const char* id, float y) -> ui::ContainerCurrencyIncreaseHandler& {
    engine::Object& row = kit::Panel(scoreArea, id, {0.0f, y}, {620.0f, 90.0f});
    auto& handler = row.Add<ui::ContainerCurrencyIncreaseHandler>();
    auto& tooltip = row.Add<ui::InfoTooltipProvider>();
    tooltip.m_TidIsText = true;
    // The id is turned into a std::string so that the comparison is between characters and not
    // between pointers.
    Text(row, "Name", std::string(id) == P::kScore ? "POPUPS/TID_SCORE" : "GAMEPLAY/TID_GOLD", {-200.0f, 0.0f},
         {220.0f, 60.0f}, 24.0f);
    handler.m_TextCurrentAmount = &Text(row, "Current", "", {20.0f, 0.0f}, {200.0f, 60.0f}, 40.0f);
    handler.m_TextDeltaAmount = &Text(row, "Delta", "", {170.0f, 10.0f}, {140.0f, 40.0f}, 28.0f);
    engine::Label& extra = Text(row, "Extra", "", {250.0f, -20.0f}, {140.0f, 40.0f}, 24.0f);
    // One label serves two fields: the label for writing the bonus amount, and its object for
    // hiding the bonus as a whole.
    handler.m_TextExtraAmount = &extra;
    handler.m_TextExtra = &extra.GetObject();
    return handler;
  };
  h.m_ScoreContainer = &counter(P::kScore, 50.0f);
  h.m_GoldContainer = &counter(P::kGold, -55.0f);

  engine::Object& experience = Block(root, P::kExperience, {400.0f, -100.0f}, {640.0f, 70.0f});
  h.m_ExperienceContainer = &experience;
  h.m_ExperienceDelta = &Text(experience, P::kExperienceDelta, "", {0.0f, 0.0f}, {600.0f, 60.0f}, 36.0f);
}

}  // namespace fight
