// `PopupCreateGuildHandler`: the CREATE_GUILD popup. Without a guild it
// creates one: name, tag, description, required trophies, location, access
// and the two pictures, for the creation cost in soft currency. With the
// player's guild it edits it: name and tag locked, and a picture change
// costs the image-change cost. The fields are checked before anything is
// sent; a confirmed guild goes to the guild home, the panel shows HOME and
// the popup closes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/guild/guild_data.h"
#include "model/guild/guild_requests.h"
#include "model/replies/vorn_response.h"
#include "net/rest/rest_outcome.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

class GuildIconsData;

namespace engine {
class Button;
class Dropdown;
class Image;
class Label;
class Object;
class ScrollView;
class TextInput;
}  // namespace engine

namespace net {
class ServerDataManager;
}

namespace ui {
class PopupsManager;
}

namespace menus {

class GuildIconSelectorSlot;
class GuildScreenLinks;

// What the popup uses of the rest of the game, handed in by its
// registration (`RegisterGuilds`).
struct PopupCreateGuildServices : ui::kit::Services<PopupCreateGuildServices> {
  // The menus' banner: the confirmations and the failures.
  std::function<void(const std::string&)> m_Banner;
  // The creation and picture-change costs of the server's configuration.
  ui::kit::Source<net::ServerDataManager> m_ServerData;
  // The GUILD section while the menus are loaded: its home takes the
  // confirmed guild.
  ui::kit::Source<GuildScreenLinks> m_Guilds;
};

// The handles of `PopupCreateGuildHandler` its layout binds, in one value the
// compiler copies.
struct PopupCreateGuildRefs : ui::kit::Refs<PopupCreateGuildRefs> {
  engine::Ref<engine::Label> m_TitleText;
  engine::Ref<engine::Label> m_SubTitleText;
  engine::Ref<engine::Object> m_PanelBase;
  engine::Ref<engine::Object> m_PanelIcon;
  engine::Ref<engine::Image> m_GuildArt;
  engine::Ref<engine::Image> m_GuildFrame;
  engine::Ref<engine::Label> m_BrowseText;
  engine::Ref<engine::TextInput> m_GuildName;
  engine::Ref<engine::TextInput> m_GuildTag;
  engine::Ref<engine::TextInput> m_GuildDesc;
  engine::Ref<engine::Dropdown> m_RequiredTrophies;
  engine::Ref<engine::Dropdown> m_Location;
  engine::Ref<engine::Dropdown> m_Access;
  engine::Ref<engine::Button> m_ActionButton;
  engine::Ref<engine::Label> m_ActionButtonText;
  engine::Ref<engine::Label> m_ActionCostButtonText;
  engine::Ref<engine::Object> m_NameEditableIcon;
  engine::Ref<engine::Object> m_GuildTagEditableIcon;
  engine::Ref<engine::Object> m_PrefabGuildIconSelectorSlot;
  engine::Ref<engine::Object> m_ContainerFrameIcons;
  engine::Ref<engine::Object> m_ContainerArtIcons;
  engine::Ref<engine::ScrollView> m_FramesScrollRect;
  engine::Ref<engine::ScrollView> m_ArtsScrollRect;
};

class PopupCreateGuildHandler : public ui::PopupHandler, public PopupCreateGuildRefs, public PopupCreateGuildServices {
 public:
  explicit PopupCreateGuildHandler(const PopupCreateGuildServices& services = {});
  PopupCreateGuildHandler(const PopupCreateGuildHandler&) = default;

  std::optional<Model::GuildData> m_Guild;
  bool m_IsEdit = false;
  int m_SelectedFrame = 0;
  int m_SelectedArt = 0;
  std::vector<engine::Ref<GuildIconSelectorSlot>> m_FrameSlots;
  std::vector<engine::Ref<GuildIconSelectorSlot>> m_ArtSlots;
  int m_Cost = 0;

  void OnCreate() override;

  // Creating with none, editing with the player's guild.
  void Setup(std::optional<Model::GuildData> guild);
  void UpdateCreateButtonInteractable();
  void OnFrameClicked(int index);
  void OnArtClicked(int index);
  void OnBrowseClicked();
  void OnActionButtonClicked();
  // From the picker, back to the form instead of closing.
  bool ClosePopup(bool byManager, bool runDefault) override;

  // Waits for a create or update call with the input blocked, then hands
  // the guild of a success to `done`.
  engine::Task Send(net::BackendCall<Model::VornResponse<Model::GuildData>> call,
                    void (PopupCreateGuildHandler::*done)(const Model::GuildData&));
  void OnGuildCreated(const Model::GuildData& guild);
  void OnGuildUpdated(const Model::GuildData& guild);
  void OnRequestFailed(BackendResponseCode code);

 private:
  void FillTrophiesDropdown();
  void FillLocationDropdown();
  void FillAccessDropdown();
  void CreateSlots(const GuildIconsData* icons, bool frames);
  void SendCreate(const Model::CreateGuildRequest& request);
  void SendUpdate(const Model::UpdateGuildRequest& request);
  void ShowCost(int cost);
  // The confirmed guild to the home and the panel, and the popup closed.
  void Confirmed(const Model::GuildData& guild);
  bool Differs() const;
};

// Shows the CREATE_GUILD popup: for a new guild without one, else to edit it;
// nothing without a popups manager.
PopupCreateGuildHandler* ShowPopupCreateGuild(ui::PopupsManager* popups, std::optional<Model::GuildData> guild);

}  // namespace menus
