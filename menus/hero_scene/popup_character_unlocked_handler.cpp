/*
 * Fills the unlocked popup for a hero or a skin and decides what its closing sets off. Both Setup
 * overloads lock the popup again, so MakeClosable(true) has to come after Setup, not before. Setup
 * also records whether a skin is shown and whether it came from the shop, and ClosePopup reads
 * those flags to choose which screens to bring back.
 */
#include "menus/hero_scene/popup_character_unlocked_handler.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/hero_scene/shop_return.h"
#include "menus/links/hero_shell_links.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

// Works byte by byte; the unsigned char parameter matters because toupper is undefined for
// negative values other than EOF.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void PopupCharacterUnlockedHandler::Setup(const HeroDef& hero) {
  m_Closable = false;
  // Both flags are reset in case the popup showed a skin before; a stale m_IsSkin would make a
  // hero's popup call the shell on closing.
  m_FromShop = false;
  m_IsSkin = false;
  // A hero named "Nova" gives the key HERO/TID_NOVA_TITLE, and the label shows the translated
  // name, a comma and the translated title.
  std::string title = "HERO/TID_";
  title += Upper(hero.Name);
  title += "_TITLE";
  std::string line = GameUtils::GetTranslation(hero.m_NameTID);
  line += ", ";
  line += GameUtils::GetTranslation(title);
  ui::kit::SetText(m_TextHeroNameAndTitle, line);
  ui::kit::SetText(m_TextUnlocked, GameUtils::GetTranslation("POPUPS/TID_HERO_UNLOCKED"));
}

void PopupCharacterUnlockedHandler::Setup(const HeroVariantDef& skin, bool fromShop) {
  m_Closable = false;
  m_IsSkin = true;
  m_FromShop = fromShop;
  ui::kit::SetText(m_TextHeroNameAndTitle, GameUtils::GetTranslation(skin.m_NameTID));
  ui::kit::SetText(m_TextUnlocked, GameUtils::GetTranslation("POPUPS/TID_SKIN_UNLOCKED"));
}

bool PopupCharacterUnlockedHandler::ClosePopup(bool byManager, bool runDefault) {
  // A refused close returns before any side effect, so it can be tried again later.
  if (!m_Closable) return false;
  HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  if (m_IsSkin && shell != nullptr) shell->AfterClosingSkinPreviewer();
  if (m_FromShop) ReopenShopTab(ui::kit::Seated(m_Shop));
  return ui::PopupHandler::ClosePopup(byManager, runDefault);
}

ui::PopupTexts PopupCharacterUnlockedHandler::ShownTexts() const {
  ui::PopupTexts texts;
  // A label that is not set leaves its field at the default.
  if (const engine::Label* title = m_TextHeroNameAndTitle.Get()) texts.title = title->Text();
  if (const engine::Label* text = m_TextUnlocked.Get()) texts.text = text->Text();
  return texts;
}

void BuildCharacterUnlockedLayout(engine::Object& root, const PopupCharacterUnlockedServices& services) {
  // Hidden until shown, as every popup.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
  auto& h = root.Add<PopupCharacterUnlockedHandler>(services);
  h.m_TextUnlocked = &ui::kit::Label(root, "Unlocked", "", {0.0f, -260.0f}, {1200.0f, 70.0f});
  h.m_TextUnlocked.Get()->SetFontSize(40.0f);
  h.m_TextHeroNameAndTitle = &ui::kit::Label(root, "NameAndTitle", "", {0.0f, -340.0f}, {1400.0f, 80.0f});
  h.m_TextHeroNameAndTitle.Get()->SetFontSize(52.0f);
  // Centred under the hero, whatever the name's length.
  for (engine::Label* text : {h.m_TextUnlocked.Get(), h.m_TextHeroNameAndTitle.Get()}) {
    text->SetAlignment(engine::TextAlign::Center);
  }
}

}  // namespace menus
