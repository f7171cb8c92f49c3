/*
 * Builds the perk details popup under the given root and stores its parts in the handler's fields
 * for later use. Both the keyword row and the card holder are built whatever the perk, so the
 * handler can switch between them instead of building anything on opening. The root is left
 * switched off.
 */
#include "menus/details/perk_details_layout.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/card_seats.h"
#include "fight/cards/keyword_button_handler.h"
#include "fight/cards/keyword_button_layout.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/details/popup_perk_details_handler.h"
#include "menus/perks/perk_slot_layout.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/popups/popup_kind.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = PerkDetailsControls;

constexpr engine::Vec2 kWindow{1100.0f, 860.0f};
// Shared by the progress panel, its back, its fill and its text, so a full fill covers the back
// exactly.
constexpr engine::Vec2 kBar{420.0f, 30.0f};
constexpr float kSlotSide = 120.0f;
constexpr int kKeywordButtons = 4;
constexpr engine::Color kProgressFill{0.3f, 0.75f, 0.95f, 1.0f};

}  // namespace

void BuildPerkDetailsLayout(engine::Object& root, const PopupPerkDetailsServices& services) {
  engine::Engine& engine = root.GetEngine();
  // Has to come before the kMenuCard lookup further down, which needs the template to be
  // registered.
  fight::RegisterCardTemplates(engine);
  auto& h = root.Add<PopupPerkDetailsHandler>(services);
  h.m_PopupType = ui::PopupKind::PERK_DETAILS;
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kWindow);
  root.Add<engine::Image>().SetColor(kit::palette::kDetailsWindow);
  h.m_Header = BuildRarityHeader(root, kWindow);
  engine::Object& slot = kit::Panel(root, C::kSlot, {-400.0f, 220.0f}, {kSlotSide, kSlotSide});
  BuildPerkSlot(slot, kSlotSide);
  // Read after BuildPerkSlot, which equips the panel as a perk slot.
  h.m_PerkSlot = slot.Get<fight::PerkSlotHandler>();
  engine::Label& description = kit::TextLine(root, C::kDescription, {80.0f, 220.0f}, {760.0f, 150.0f}, 24.0f);
  description.SetRichText(true);
  h.m_PerkDescription = &description;

  engine::Object& keywords = kit::Panel(root, C::kKeywords, {0.0f, 40.0f}, {900.0f, 80.0f}, false);
  const fight::KeywordButtonServices keywordServices = fight::KeywordButtonServicesOf(fight::FindCardSeats(engine));
  // Places the buttons at x = -150, -50, 50 and 150, centred on the row. Changing kKeywordButtons
  // without the -150 start would move the row off centre.
  for (int i = 0; i < kKeywordButtons; ++i) {
    fight::KeywordButtonHandler& button = fight::BuildKeywordButton(
        keywords, "Keyword" + std::to_string(i), {-150.0f + 100.0f * static_cast<float>(i), 0.0f}, keywordServices);
    // Starts hidden, so a button that gets no keyword does not show up empty.
    button.GetObject().SetActive(false);
    h.m_KeywordButtons.emplace_back(&button);
  }
  h.m_ContainerKeywordButtons = keywords;

  engine::Object& cardHolder = kit::Panel(root, C::kCard, {0.0f, -40.0f}, {300.0f, 400.0f}, false);
  // Without the template the holder stays empty and m_SkillVisualsHandler is not assigned, but the
  // holder itself is still handed over below.
  if (const engine::Object* face = engine.GetTemplates().Get(fight::CardTemplates::kMenuCard)) {
    engine::Object& card = engine::Instantiate(*face, &cardHolder);
    card.SetName("Card");
    h.m_SkillVisualsHandler = card.Get<fight::SkillVisualsHandler>();
  }
  h.m_ContainerSpellCard = cardHolder;

  h.m_TextUnlockDescription = &kit::TextLine(root, C::kUnlock, {0.0f, -270.0f}, {900.0f, 40.0f}, 24.0f);
  engine::Object& progress = kit::Panel(root, C::kProgress, {0.0f, -320.0f}, kBar);
  kit::Image(progress, "Back", {0.0f, 0.0f}, kBar).SetColor(kit::palette::kDetailsBarBack);
  engine::Image& fill = kit::Image(progress, "Fill", {0.0f, 0.0f}, kBar);
  // As a horizontal filled image, it shows progress through its fill amount rather than its size:
  // 3 of 6 gives 0.5, half the bar's width.
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetColor(kProgressFill);
  h.m_ImageProgressBar = &fill;
  // PerkDetailsControls::kProgressText finds this label by the path "PerkProgress/Text", so the
  // name here and that constant must change together.
  h.m_TextUnlockProgress = &kit::TextLine(progress, "Text", {0.0f, 0.0f}, kBar, 20.0f);
  h.m_ContainerProgressBar = progress;
  engine::Button& close =
      kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {0.0f, -385.0f}, {220.0f, 56.0f}, h, "Close");
  if (auto* image = close.GetObject().Get<engine::Image>()) image->SetColor(kit::palette::kButton);
}

}  // namespace menus
