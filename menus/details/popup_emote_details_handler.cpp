/*
 * Fills the emote details popup and runs the purchase of a shop emote. Setup remembers the emote
 * and decides which texts and buttons show; a click on the buy button then starts a coroutine that
 * sends the request and passes the answer to a success or a failure method. Success updates the
 * local player data and asks the menus to refresh their currencies, and both outcomes normally end
 * in a message. The remembered emote pointer links these steps, so the definition must outlive its
 * use here.
 */
#include "menus/details/popup_emote_details_handler.h"

#include <cstddef>
#include <exception>
#include <string>

#include "content/defs/emote_def.h"
#include "content/defs/rarity_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_sprites.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "model/player/player_data.h"
#include "net/endpoints/inventory_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

using Source = Raid::EmoteSource;

// The "out of" text's two places: "{0}" and "{1}", or in texts written
// without braces the first "0" and the first "1" after it.
std::string Formatted(std::string pattern, const std::string& first, const std::string& second) {
  const bool braces = pattern.find("{0}") != std::string::npos;
  const std::string one = braces ? "{0}" : "0";
  const std::string two = braces ? "{1}" : "1";
  std::size_t at = pattern.find(one);
  // Without a first place the pattern is returned untouched, even if it has a second one.
  if (at == std::string::npos) return pattern;
  pattern.replace(at, one.size(), first);
  // Searching on from the end of the inserted text keeps its digits from being taken for the
  // second place. With "0 out of 1", "#12" and "500", the first step gives "#12 out of 1"; the
  // search then starts after "#12", skips the 1 in it and yields "#12 out of 500".
  at = pattern.find(two, at + first.size());
  if (at != std::string::npos) pattern.replace(at, two.size(), second);
  return pattern;
}

const char* CurrencySprite(Raid::CurrencyType currency) {
  if (currency == Raid::CurrencyType::HARD) return "<sprite name=currency_hard>";
  if (currency == Raid::CurrencyType::SOFT) return "<sprite name=currency_soft>";
  return "";
}

}  // namespace

PopupEmoteDetailsHandler::PopupEmoteDetailsHandler(const PopupEmoteDetailsServices& services)
    : PopupEmoteDetailsServices(services) {
  // Buttons reach these methods by name, so the strings must match the ones the layout gives its
  // buttons.
  RegisterCall("Close", &PopupEmoteDetailsHandler::Close);
  RegisterCall("OnBuyClicked", &PopupEmoteDetailsHandler::OnBuyClicked);
}

// A null emote clears m_Emote and returns with the controls as they were; OnBuyClicked and
// ShownTexts check for that null. The owned copy may be null too, which means there is no
// collectible number to show.
void PopupEmoteDetailsHandler::Setup(const Raid::EmoteInstanceData* owned, const EmoteDef* emote) {
  m_Emote = emote;
  if (emote == nullptr) return;
  const RarityDef* rarity = emote->GetRarityDef();
  std::string number;
  // Number 12 becomes "#12". The text stays empty for an emote that is not owned or not
  // collectible, and that emptiness hides the header's number below.
  if (owned != nullptr && owned->IsCollectible()) {
    number.push_back('#');
    number.append(std::to_string(owned->m_Collectible->m_Number));
  }
  m_Header.Show(GameUtils::GetTranslation(emote->m_NameTID), rarity);
  ui::kit::SetText(m_HeaderCollectibleNumberText, number);
  ui::kit::SetShown(m_HeaderCollectible, !number.empty());
  if (engine::Image* picture = m_EmoteImage.Get()) fight::SetCardSprite(*picture, emote->m_ImageRef);
  const bool collectible = owned != nullptr && owned->IsCollectible();
  ui::kit::SetShown(m_CollectibleNumberText, collectible);
  if (collectible) {
    // The supply is optional. Without it the second place is filled with nothing, so the text
    // keeps its wording but names no total.
    const std::optional<std::int64_t> total = owned->m_Collectible->m_Supply;
    ui::kit::SetText(m_CollectibleNumberText, Formatted(GameUtils::GetTranslation("EMOTE/TID_0_OUT_OF_1"), number,
                                                        total ? std::to_string(*total) : std::string()));
  }
  ui::kit::SetText(m_TitleText, GameUtils::GetTranslation(emote->m_TitleTID));
  ui::kit::SetText(m_DescriptionText, GameUtils::GetTranslation(emote->m_DescriptionTID));
  // Stays null for SHOP, where the buy button takes the place of the source text.
  const char* sourceText = nullptr;
  switch (emote->m_Source) {
    case Source::UNDEFINED:
      sourceText = "EMOTE/TID_CURRENTLY_UNAVAILABLE";
      break;
    case Source::MARKETPLACE:
      sourceText = "EMOTE/TID_AVAILABLE_MARKETPLACE";
      break;
    case Source::PROGRESSION:
      sourceText = "EMOTE/TID_AVAILABLE_PROGRESSION";
      break;
    case Source::STARTER:
      sourceText = "EMOTE/TID_STARTER_EMOTE";
      break;
    case Source::SHOP:
      break;
  }
  const bool shop = emote->m_Source == Source::SHOP;
  ui::kit::SetShown(m_SourceText, !shop);
  if (sourceText != nullptr) ui::kit::SetText(m_SourceText, GameUtils::GetTranslation(sourceText));
  ui::kit::SetShown(m_BuyButton, shop);
  if (shop) {
    const int price = rarity != nullptr ? rarity->GetEmotePrice(emote->m_ValidCurrency) : -1;
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    // Without player data the emote counts as not payable, which keeps the button from being
    // pressed.
    const bool payable =
        player != nullptr && player->HasEnoughCurrency(static_cast<float>(price), emote->m_ValidCurrency);
    const bool ownedAlready = player != nullptr && player->m_Emotes.HasEmote(emote->m_Id);
    // Only soft and hard currency have a price to show; any other leaves
    // the text empty rather than a bare number.
    const std::string sprite = CurrencySprite(emote->m_ValidCurrency);
    ui::kit::SetText(m_BuyButtonText, sprite.empty() ? std::string() : std::to_string(price) + " " + sprite);
    ui::kit::SetInteractable(m_BuyButton, payable && !ownedAlready);
  }
  // Comes last so that an emote's own availability text replaces the one chosen from its source.
  // It changes the wording and not whether the label is shown.
  if (!emote->m_AvailabilityTID.empty())
    ui::kit::SetText(m_SourceText, GameUtils::GetTranslation(emote->m_AvailabilityTID));
}

void PopupEmoteDetailsHandler::OnBuyClicked() {
  if (m_Emote == nullptr) return;
  // No second request while one runs.
  ui::kit::SetInteractable(m_BuyButton, false);
  engine::StartTask(*this, BuyEmote(m_Emote->m_Id));
}

// Takes the id by value: the coroutine keeps its own copy while it waits for the answer, even if
// the popup is set up for another emote meanwhile.
engine::Task PopupEmoteDetailsHandler::BuyEmote(std::string emoteId) {
  const auto reply = co_await net::Reply(net::InventoryApi::PurchaseEmote(emoteId), net::PayloadRule::Optional);
  // The pointer leads into the reply, which stays alive in the coroutine until the call below has
  // returned.
  if (const Raid::EmoteInstanceData* bought = reply.Success()) {
    OnEmoteBought(*bought);
  } else {
    // An answer without a body reads as CONNECTION_ERROR here, and a
    // success without the emote keeps its own code.
    OnEmoteBuyFailed(reply.emptyAnswer ? BackendResponseCode::CONNECTION_ERROR : reply.code);
  }
}

void PopupEmoteDetailsHandler::OnEmoteBought(const Raid::EmoteInstanceData& bought) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  // The price is looked up again from the bought emote's definition, not from m_Emote, which may
  // have changed during the wait. If the lookup throws, the error is logged and the emote is still
  // added below, since the purchase itself has succeeded.
  try {
    const EmoteDef& emote = GameUtils::GameData().GetEmoteById(bought.m_DefId.value_or(""));
    const RarityDef* rarity = emote.GetRarityDef();
    if (rarity != nullptr) {
      player->TrySpendCurrency(static_cast<float>(rarity->GetEmotePrice(emote.m_ValidCurrency)), emote.m_ValidCurrency);
    }
  } catch (const std::exception& error) {
    GetEngine().GetJournal().Error("menus", std::string("bought emote: ") + error.what());
  }
  player->m_Emotes.AddEmote(bought);
  // Runs after the spending above, so the refreshed currencies include it. With no shell seated
  // the refresh is skipped.
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->UpdateCurrencies();
  ShowMessage(GameUtils::GetTranslation("POPUPS/TID_TEXT_BOUGHT_SUCCESSFUL"));
}

void PopupEmoteDetailsHandler::OnEmoteBuyFailed(BackendResponseCode code) {
  // Undoes the switch-off in OnBuyClicked so the player can try again. The success path leaves the
  // button off, as the emote is then owned.
  ui::kit::SetInteractable(m_BuyButton, true);
  ShowMessage(GameUtils::GetErrorText(code));
}

void PopupEmoteDetailsHandler::ShowMessage(const std::string& text) const {
  // With no menus shell seated the message is dropped silently.
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->ShowRefusalText(text, kMessageSeconds);
}

// Describes the popup by the same name and description that Setup displays; both stay empty while
// no emote is set.
ui::PopupTexts PopupEmoteDetailsHandler::ShownTexts() const {
  ui::PopupTexts texts;
  if (m_Emote == nullptr) return texts;
  texts.title = GameUtils::GetTranslation(m_Emote->m_NameTID);
  texts.text = GameUtils::GetTranslation(m_Emote->m_DescriptionTID);
  return texts;
}

}  // namespace menus
