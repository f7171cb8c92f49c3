/*
 * Runs the form that creates a guild or edits the player's own. Setup comes first: it picks the
 * mode, fills the dropdowns and picture slots, loads the values and sets the cost. Field changes
 * and returns from the picture picker lead to UpdateCreateButtonInteractable, which weighs the
 * form against m_Cost and the player's soft currency. The action button builds a request, which is
 * checked locally, sent by Send with the input blocked, and ends in OnGuildCreated, OnGuildUpdated
 * or OnRequestFailed. The player's local balance changes only after a success.
 */
#include "menus/guilds/popup_create_guild_handler.h"

#include <random>
#include <string>

#include "content/lookup/game_data_lookup.h"
#include "content/presentation/guild_icons_data.h"
#include "core/errors/error_texts.h"
#include "core/forms/countries.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/while_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "menus/guilds/create_guild_layout.h"
#include "menus/guilds/guild_icon_selector_slot.h"
#include "menus/guilds/guild_reply.h"
#include "menus/guilds/guild_texts.h"
#include "menus/links/guild_screen_links.h"
#include "menus/progression/picture.h"
#include "model/player/player_data.h"
#include "net/endpoints/guild_api.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/kit/input_block.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

using JoinMethod = Model::GuildData::JoinMethod;

constexpr int kJoinMethodCount = 3;

std::string TextOf(const engine::Ref<engine::TextInput>& input) {
  const engine::TextInput* field = input.Get();
  return field != nullptr ? field->Text() : std::string();
}

int ValueOf(const engine::Ref<engine::Dropdown>& dropdown) {
  const engine::Dropdown* list = dropdown.Get();
  return list != nullptr ? list->Value() : 0;
}

void SetOptions(const engine::Ref<engine::Dropdown>& dropdown, const std::vector<std::string>& options) {
  engine::Dropdown* list = dropdown.Get();
  if (list == nullptr) return;
  list->ClearOptions();
  list->AddOptions(options);
}

// The option's value, or none for an index outside its list.
template <class F>
auto Chosen(const engine::Ref<engine::Dropdown>& dropdown, F at) -> std::optional<decltype(at(0))> {
  // The index look-ups report a bad index by throwing std::out_of_range. Turning that into an
  // empty optional lets Differs and OnActionButtonClicked each choose their own answer to it.
  try {
    return at(ValueOf(dropdown));
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

std::int32_t CreationCost(const net::ServerDataManager* server) {
  return server != nullptr ? server->GetGuildCreationSoftCost() : 0;
}

std::int32_t ImageCost(const net::ServerDataManager* server) {
  return server != nullptr ? server->GetGuildImageSoftCost() : 0;
}

int RandomBelow(std::size_t count) {
  // The distribution includes both ends, so 12 pictures give 0 to 11. A count of 0 has to leave
  // first, since 0 - 1 would wrap to the largest std::size_t.
  if (count == 0) return 0;
  static std::mt19937 random{std::random_device{}()};
  return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, count - 1)(random));
}

}  // namespace

PopupCreateGuildHandler::PopupCreateGuildHandler(const PopupCreateGuildServices& services)
    : PopupCreateGuildServices(services) {
  m_PopupType = ui::PopupKind::CREATE_GUILD;
  RegisterCall("OnBrowseClicked", &PopupCreateGuildHandler::OnBrowseClicked);
  RegisterCall("OnActionButtonClicked", &PopupCreateGuildHandler::OnActionButtonClicked);
  RegisterCall("Close", &PopupCreateGuildHandler::Close);
}

void PopupCreateGuildHandler::OnCreate() {
  for (engine::TextInput* input : {m_GuildName.Get(), m_GuildTag.Get(), m_GuildDesc.Get()}) {
    if (input != nullptr) {
      input->OnValueChanged().AddListener(engine::WhileAlive(
          *this, [](PopupCreateGuildHandler& popup, const std::string&) { popup.UpdateCreateButtonInteractable(); }));
    }
  }
  for (engine::Dropdown* list : {m_RequiredTrophies.Get(), m_Location.Get(), m_Access.Get()}) {
    if (list != nullptr) {
      list->OnValueChanged().AddListener(engine::WhileAlive(
          *this, [](PopupCreateGuildHandler& popup, int) { popup.UpdateCreateButtonInteractable(); }));
    }
  }
}

void PopupCreateGuildHandler::Setup(std::optional<Model::GuildData> guild) {
  const GuildIconsData* icons = GameUtils::GameData().GetGuildIconsData();
  // Kept as it was when the popup opened: Differs, OnBrowseClicked and OnGuildUpdated compare
  // against this copy. m_IsEdit is set from it, so edit mode implies a guild to read.
  m_Guild = std::move(guild);
  m_IsEdit = m_Guild.has_value();
  FillTrophiesDropdown();
  FillLocationDropdown();
  FillAccessDropdown();
  // The slots must exist before OnFrameClicked and OnArtClicked run below, because those mark the
  // chosen slot by index.
  CreateSlots(icons, true);
  CreateSlots(icons, false);
  ui::kit::SetShown(m_PanelBase, true);
  ui::kit::SetShown(m_PanelIcon, false);
  if (m_IsEdit) {
    ui::kit::SetText(m_TitleText, GameUtils::GetTranslation("GUILDS/TID_UPDATE_GUILD"));
    ui::kit::SetText(m_SubTitleText, GameUtils::GetTranslation("GUILDS/TID_UPDATE_GUILD_TAG"));
    // The player's own texts, typed as they are: these inputs show no markup.
    if (engine::TextInput* name = m_GuildName.Get()) name->SetTextWithoutNotify(m_Guild->m_Name.value_or(""));
    if (engine::TextInput* tag = m_GuildTag.Get()) tag->SetTextWithoutNotify(m_Guild->m_Tag.value_or(""));
    if (engine::TextInput* desc = m_GuildDesc.Get()) desc->SetTextWithoutNotify(m_Guild->m_Description.value_or(""));
    const std::pair<engine::Dropdown*, int> choices[] = {
        {m_RequiredTrophies.Get(), net::GuildApi::IndexOfRequiredTrophies(m_Guild->m_RequiredTrophies)},
        {m_Location.Get(), net::GuildApi::IndexOfLocation(m_Guild->m_Location.value_or(""))},
        {m_Access.Get(), net::GuildApi::IndexOfJoinMethod(m_Guild->m_JoinMethod)}};
    for (const auto& [list, index] : choices) {
      // An index below 0 selects nothing and leaves the list alone. The silent setters keep the
      // change listeners from judging a half-filled form; the call at the end of Setup does it
      // once.
      if (list != nullptr && index >= 0) list->SetValueWithoutNotify(index);
    }
    OnFrameClicked(m_Guild->m_Frame);
    OnArtClicked(m_Guild->m_Icon);
    ui::kit::SetText(m_ActionButtonText, GameUtils::GetTranslation("MISC/TID_UPDATE"));
    m_Cost = 0;
    ui::kit::SetText(m_ActionCostButtonText, GameUtils::GetTranslation("MISC/TID_FREE"));
  } else {
    ui::kit::SetText(m_TitleText, GameUtils::GetTranslation("MAIN_MENU/TID_CREATE_GUILD"));
    ui::kit::SetText(m_SubTitleText, GameUtils::GetTranslation("MAIN_MENU/TID_CREATE_GUILD_DESC"));
    for (engine::TextInput* input : {m_GuildName.Get(), m_GuildTag.Get(), m_GuildDesc.Get()}) {
      if (input != nullptr) input->SetTextWithoutNotify("");
    }
    for (engine::Dropdown* list : {m_RequiredTrophies.Get(), m_Location.Get(), m_Access.Get()}) {
      if (list != nullptr) list->SetValueWithoutNotify(0);
    }
    OnFrameClicked(RandomBelow(icons != nullptr ? icons->m_FrameSprites.size() : 0));
    OnArtClicked(RandomBelow(icons != nullptr ? icons->m_ArtSprites.size() : 0));
    ui::kit::SetText(m_ActionButtonText, GameUtils::GetTranslation("LOGIN/TID_BUTTON_CREATE"));
    ShowCost(CreationCost(ui::kit::Seated(m_ServerData)));
  }
  ui::kit::SetInteractable(m_GuildName, !m_IsEdit);
  ui::kit::SetInteractable(m_GuildTag, !m_IsEdit);
  ui::kit::SetShown(m_NameEditableIcon, !m_IsEdit);
  ui::kit::SetShown(m_GuildTagEditableIcon, !m_IsEdit);
  for (engine::ScrollView* row : {m_FramesScrollRect.Get(), m_ArtsScrollRect.Get()}) {
    if (row != nullptr) row->SetHorizontalNormalizedPosition(0.0f);
  }
  ui::kit::SetText(m_BrowseText, GameUtils::ToUpper(GameUtils::GetTranslation("MAIN_MENU/TID_BROWSE")));
  // Has to come last, since it reads the fields and the m_Cost set above.
  UpdateCreateButtonInteractable();
}

void PopupCreateGuildHandler::FillTrophiesDropdown() {
  std::vector<std::string> options;
  for (std::size_t i = 0; i < Model::GuildData::REQUIRED_TROPHIES.size(); ++i) {
    const std::int32_t trophies = net::GuildApi::GetRequiredTrophiesAt(static_cast<int>(i));
    // Entry 0 shows a dash in place of its number. The entries follow REQUIRED_TROPHIES in order
    // because Chosen turns the selected position straight back into a value.
    options.push_back(i == 0 ? std::string("- <sprite name=trophy_icon>")
                             : std::to_string(trophies) + " <sprite name=trophy_icon>");
  }
  SetOptions(m_RequiredTrophies, options);
}

void PopupCreateGuildHandler::FillLocationDropdown() {
  // The default location takes position 0, so the first country is at 1 and the tenth at 10.
  // GetLocationAt and IndexOfLocation have to count the same way.
  std::vector<std::string> options{std::string(Model::GuildData::DEFAULT_LOCATION)};
  for (const GameUtils::CountryEntry& country : GameUtils::Countries) options.emplace_back(country.name);
  SetOptions(m_Location, options);
}

void PopupCreateGuildHandler::FillAccessDropdown() {
  std::vector<std::string> options;
  for (int i = 0; i < kJoinMethodCount; ++i) {
    options.push_back(net::GuildApi::GetJoinMethodLabel(net::GuildApi::GetJoinMethodAt(i)));
  }
  SetOptions(m_Access, options);
}

void PopupCreateGuildHandler::CreateSlots(const GuildIconsData* icons, bool frames) {
  std::vector<engine::Ref<GuildIconSelectorSlot>>& slots = frames ? m_FrameSlots : m_ArtSlots;
  for (const engine::Ref<GuildIconSelectorSlot>& slot : slots) {
    // If Setup runs again on the same popup, the earlier copies are destroyed before new ones join
    // the container.
    if (GuildIconSelectorSlot* old = slot.Get()) GetEngine().DestroyNow(old->GetObject());
  }
  slots.clear();
  const engine::Object* prefab = m_PrefabGuildIconSelectorSlot.Get();
  engine::Object* container = (frames ? m_ContainerFrameIcons : m_ContainerArtIcons).Get();
  if (icons == nullptr || prefab == nullptr || container == nullptr) return;
  const std::size_t count = frames ? icons->m_FrameSprites.size() : icons->m_ArtSprites.size();
  for (std::size_t i = 0; i < count; ++i) {
    engine::Object& copy = engine::Instantiate(*prefab, container);
    copy.SetName(frames ? FrameSlotName(static_cast<int>(i)) : ArtSlotName(static_cast<int>(i)));
    copy.SetActive(true);
    GuildIconSelectorSlot* slot = copy.Get<GuildIconSelectorSlot>();
    if (slot == nullptr) continue;
    // The list position doubles as the picture index in OnFrameClicked and OnArtClicked. That
    // holds because the copies share one prefab, so they all carry the slot component or all lack
    // it.
    slots.emplace_back(slot);
    slot->Setup(icons, *this, frames, static_cast<int>(i));
  }
}

void PopupCreateGuildHandler::OnFrameClicked(int index) {
  // An index without a slot is skipped here but still stored below: with 12 slots, frame 40 marks
  // nothing yet stays the selection.
  const auto mark = [this](int at, bool on) {
    if (at >= 0 && static_cast<std::size_t>(at) < m_FrameSlots.size()) {
      if (GuildIconSelectorSlot* slot = m_FrameSlots[static_cast<std::size_t>(at)].Get()) slot->Select(on);
    }
  };
  // The old slot is unmarked before its index is overwritten. Clicking the selected slot again
  // turns it off and on, so it stays marked.
  mark(m_SelectedFrame, false);
  m_SelectedFrame = index;
  mark(index, true);
  const GuildIconsData* icons = GameUtils::GameData().GetGuildIconsData();
  ShowPicture(m_GuildFrame.Get(), icons != nullptr ? icons->GetFrameSprite(index) : std::string());
}

void PopupCreateGuildHandler::OnArtClicked(int index) {
  const auto mark = [this](int at, bool on) {
    if (at >= 0 && static_cast<std::size_t>(at) < m_ArtSlots.size()) {
      if (GuildIconSelectorSlot* slot = m_ArtSlots[static_cast<std::size_t>(at)].Get()) slot->Select(on);
    }
  };
  mark(m_SelectedArt, false);
  m_SelectedArt = index;
  mark(index, true);
  const GuildIconsData* icons = GameUtils::GameData().GetGuildIconsData();
  ShowPicture(m_GuildArt.Get(), icons != nullptr ? icons->GetArtSprite(index) : std::string());
}

void PopupCreateGuildHandler::OnBrowseClicked() {
  engine::Object* form = m_PanelBase.Get();
  // This is the state to switch to, not the present one: a hidden form is to be shown. A missing
  // form gives false, which opens the picker.
  const bool formShown = form != nullptr && !form->ActiveSelf();
  ui::kit::SetShown(m_PanelBase, formShown);
  ui::kit::SetShown(m_PanelIcon, !formShown);
  if (!formShown) {
    ui::kit::SetText(m_BrowseText, GameUtils::ToUpper(GameUtils::GetTranslation("MISC/TID_BUTTON_CONFIRM")));
    return;
  }
  ui::kit::SetText(m_BrowseText, GameUtils::ToUpper(GameUtils::GetTranslation("MAIN_MENU/TID_BROWSE")));
  if (m_IsEdit) {
    // The price is settled on return to the form, not at each click in the picker. If the guild
    // has art 3 and frame 1, choosing art 5 brings the image cost, and going back to art 3 makes
    // it free again.
    if (m_SelectedArt != m_Guild->m_Icon || m_SelectedFrame != m_Guild->m_Frame) {
      ShowCost(ImageCost(ui::kit::Seated(m_ServerData)));
    } else {
      m_Cost = 0;
      ui::kit::SetText(m_ActionCostButtonText, GameUtils::GetTranslation("MISC/TID_FREE"));
    }
  }
  UpdateCreateButtonInteractable();
}

void PopupCreateGuildHandler::ShowCost(int cost) {
  // Only stored and shown here; the callers refresh the button afterwards, because its state
  // depends on m_Cost. Where the culture groups with commas, 5000 reads 5,000 before the currency
  // sprite.
  m_Cost = cost;
  ui::kit::SetText(m_ActionCostButtonText, guilds::GroupedNumber(cost) + "<sprite name=currency_soft>");
}

bool PopupCreateGuildHandler::ClosePopup(bool byManager, bool runDefault) {
  const engine::Object* form = m_PanelBase.Get();
  // With the form showing, or no form bound, the base class closes the popup. Otherwise the picker
  // is open, and OnBrowseClicked confirms the pictures and updates the price, just as its button
  // does.
  if (form == nullptr || form->ActiveSelf()) return PopupHandler::ClosePopup(byManager, runDefault);
  OnBrowseClicked();
  return false;
}

bool PopupCreateGuildHandler::Differs() const {
  if (!m_Guild) return true;
  const auto trophies = Chosen(m_RequiredTrophies, net::GuildApi::GetRequiredTrophiesAt);
  const auto method = Chosen(m_Access, net::GuildApi::GetJoinMethodAt);
  const auto location = Chosen(m_Location, net::GuildApi::GetLocationAt);
  // Chosen gives an optional, and an empty one never equals a real value, so an out-of-range
  // selection counts as a change. A guild without a description compares as an empty text.
  return TextOf(m_GuildDesc) != m_Guild->m_Description.value_or("") || trophies != m_Guild->m_RequiredTrophies ||
         method != m_Guild->m_JoinMethod || location != m_Guild->m_Location || m_SelectedArt != m_Guild->m_Icon ||
         m_SelectedFrame != m_Guild->m_Frame;
}

void PopupCreateGuildHandler::UpdateCreateButtonInteractable() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Having exactly the cost is enough: 500 in hand covers a cost of 500. Without player data the
  // button stays off.
  bool interactable = player != nullptr && player->m_SoftCurrency >= m_Cost;
  if (m_IsEdit) {
    interactable = interactable && Differs() && !TextOf(m_GuildDesc).empty();
  } else {
    interactable =
        interactable && !TextOf(m_GuildName).empty() && !TextOf(m_GuildTag).empty() && !TextOf(m_GuildDesc).empty();
  }
  ui::kit::SetInteractable(m_ActionButton, interactable);
}

void PopupCreateGuildHandler::OnActionButtonClicked() {
  // Unlike Differs, a request needs a value in each field, so an out-of-range selection falls back
  // to 0 trophies, open access and the default location.
  const std::int32_t trophies = Chosen(m_RequiredTrophies, net::GuildApi::GetRequiredTrophiesAt).value_or(0);
  const JoinMethod method = Chosen(m_Access, net::GuildApi::GetJoinMethodAt).value_or(JoinMethod::OPEN);
  const std::string location =
      Chosen(m_Location, net::GuildApi::GetLocationAt).value_or(std::string(Model::GuildData::DEFAULT_LOCATION));
  if (m_IsEdit) {
    Model::UpdateGuildRequest request;
    request.description = TextOf(m_GuildDesc);
    request.icon = m_SelectedArt;
    request.frame = m_SelectedFrame;
    request.location = location;
    request.requiredTrophies = trophies;
    request.joinMethod = method;
    SendUpdate(request);
    return;
  }
  Model::CreateGuildRequest request;
  request.name = TextOf(m_GuildName);
  request.tag = TextOf(m_GuildTag);
  request.description = TextOf(m_GuildDesc);
  request.icon = m_SelectedArt;
  request.frame = m_SelectedFrame;
  request.location = location;
  request.requiredTrophies = trophies;
  request.joinMethod = method;
  SendCreate(request);
}

void PopupCreateGuildHandler::SendCreate(const Model::CreateGuildRequest& request) {
  // Off before the check and the call, so a second click can't send the guild twice. After a local
  // refusal it stays off until a field changes or the picker is left, as both run
  // UpdateCreateButtonInteractable.
  ui::kit::SetInteractable(m_ActionButton, false);
  const BackendResponseCode code = net::GuildApi::ValidateCreateRequest(request);
  if (code != BackendResponseCode::SUCCESS) {
    guilds::ShowError(m_Banner, code);
    return;
  }
  engine::StartTask(*this, Send(net::GuildApi::CreateGuild(request), &PopupCreateGuildHandler::OnGuildCreated));
}

void PopupCreateGuildHandler::SendUpdate(const Model::UpdateGuildRequest& request) {
  ui::kit::SetInteractable(m_ActionButton, false);
  const BackendResponseCode code = net::GuildApi::ValidateUpdateRequest(request);
  if (code != BackendResponseCode::SUCCESS) {
    guilds::ShowError(m_Banner, code);
    return;
  }
  engine::StartTask(*this, Send(net::GuildApi::UpdateGuild(request), &PopupCreateGuildHandler::OnGuildUpdated));
}

engine::Task PopupCreateGuildHandler::Send(net::BackendCall<Model::VornResponse<Model::GuildData>> call,
                                           void (PopupCreateGuildHandler::*done)(const Model::GuildData&)) {
  // Held over the wait and released before the outcome is handled, so the banner, the guild home
  // and the closing run with input free.
  ui::kit::InputBlock block;
  const auto reply = co_await net::Reply(std::move(call));
  block.Release();
  const BackendResponseCode code = guilds::CodeOf(reply);
  const Model::GuildData* guild = reply.Success();
  // Both are tested because `done` takes the guild by reference, so a null pointer must not get
  // past here.
  if (code != BackendResponseCode::SUCCESS || guild == nullptr) {
    OnRequestFailed(code);
    co_return;
  }
  (this->*done)(*guild);
}

void PopupCreateGuildHandler::OnRequestFailed(BackendResponseCode code) {
  // SendCreate or SendUpdate turned the button off; judging the form again lets the player retry.
  UpdateCreateButtonInteractable();
  guilds::ShowError(m_Banner, code);
}

void PopupCreateGuildHandler::OnGuildCreated(const Model::GuildData& guild) {
  UpdateCreateButtonInteractable();
  guilds::ShowBanner(m_Banner, GameUtils::GetTranslation("GUILDS/TID_GUILD_CREATED_SUCCES"));
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) {
    // The local balance is charged only once the backend has answered with success. The guild id
    // and join time are set before Confirmed, so the guild home opens on a player who already
    // belongs to the guild.
    player->TrySpendCurrency(static_cast<float>(CreationCost(ui::kit::Seated(m_ServerData))), Raid::CurrencyType::SOFT);
    player->m_GuildId = guild.m_Id;
    player->m_GuildJoinTime = GetEngine().GetClock().UtcNowMs();
  }
  Confirmed(guild);
}

void PopupCreateGuildHandler::OnGuildUpdated(const Model::GuildData& guild) {
  UpdateCreateButtonInteractable();
  guilds::ShowBanner(m_Banner, GameUtils::GetTranslation("GUILDS/TID_GUILD_UPDATED_SUCCES"));
  // Compares the guild as opened with the one the backend returned, not with the form's selection.
  // A new description alone costs nothing; moving from art 3 to art 5 charges one image cost, and
  // changing the frame as well adds no second.
  const bool picturesChanged = m_Guild && (m_Guild->m_Icon != guild.m_Icon || m_Guild->m_Frame != guild.m_Frame);
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr && picturesChanged) {
    player->TrySpendCurrency(static_cast<float>(ImageCost(ui::kit::Seated(m_ServerData))), Raid::CurrencyType::SOFT);
  }
  Confirmed(guild);
}

void PopupCreateGuildHandler::Confirmed(const Model::GuildData& guild) {
  // The local `guilds` hides the namespace of that name inside this statement. With no guild
  // section to reach, the popup just closes.
  if (GuildScreenLinks* guilds = ui::kit::Seated(m_Guilds)) guilds->ShowOwnGuild(guild);
  ClosePopup(false, true);
}

PopupCreateGuildHandler* ShowPopupCreateGuild(ui::PopupsManager* popups, std::optional<Model::GuildData> guild) {
  if (popups == nullptr) return nullptr;
  return popups->Show<PopupCreateGuildHandler>(ui::PopupKind::CREATE_GUILD, std::move(guild));
}

}  // namespace menus
