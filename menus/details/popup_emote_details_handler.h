// `PopupEmoteDetailsHandler`: the EMOTE_DETAILS popup: one emote, owned or
// only known by its definition, with its name, rarity, title, description,
// where it is obtained and a collectible copy's number. A shop emote the
// player can pay for and does not own is bought here through the backend.
#pragma once

#include <optional>
#include <string>

#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/details/rarity_header.h"
#include "sim/records/owned_items.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

class EmoteDef;

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace menus {

// What the layout sets, in one value: the handler's copy (a template's
// instance) copies every one of them.
struct EmoteDetailsRefs : ui::kit::Refs<EmoteDetailsRefs> {
  RarityHeader m_Header;
  engine::Ref<engine::Object> m_HeaderCollectible;
  engine::Ref<engine::Label> m_HeaderCollectibleNumberText;
  engine::Ref<engine::Image> m_EmoteImage;
  engine::Ref<engine::Label> m_CollectibleNumberText;
  engine::Ref<engine::Label> m_TitleText;
  engine::Ref<engine::Label> m_DescriptionText;
  engine::Ref<engine::Label> m_SourceText;
  engine::Ref<engine::Button> m_BuyButton;
  engine::Ref<engine::Label> m_BuyButtonText;
};

class HeroShellLinks;
class MenusShellLinks;

// What the emote details use of the rest of the game, handed in by their
// registration (`RegisterSkillbook`).
struct PopupEmoteDetailsServices : ui::kit::Services<PopupEmoteDetailsServices> {
  // The menus shell while the menus are loaded: the banner that tells a
  // purchase's outcome.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The menus shell's face to the hero screens: the header's currencies
  // after a purchase.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
};

class PopupEmoteDetailsHandler : public ui::PopupHandler,
                                 public ui::EmoteDetailsSetup,
                                 public EmoteDetailsRefs,
                                 public PopupEmoteDetailsServices {
 public:
  static constexpr float kMessageSeconds = 2.5f;

  explicit PopupEmoteDetailsHandler(const PopupEmoteDetailsServices& services = {});

  void Setup(const Raid::EmoteInstanceData* owned, const EmoteDef* emote) override;
  void OnBuyClicked();
  ui::PopupTexts ShownTexts() const override;

  const EmoteDef* ShownEmote() const { return m_Emote; }

 private:
  engine::Task BuyEmote(std::string emoteId);
  void OnEmoteBought(const Raid::EmoteInstanceData& bought);
  void OnEmoteBuyFailed(BackendResponseCode code);
  void ShowMessage(const std::string& text) const;

  const EmoteDef* m_Emote = nullptr;
};

}  // namespace menus
