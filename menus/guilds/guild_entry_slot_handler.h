// `GuildEntrySlotHandler`: one row of the guild search's results: the
// guild's pictures, name, access with its coloured dot, members, whether it
// is active, location and required trophies. A tap opens its guild card.
#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "model/guild/guild_data.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace menus {

class GuildSearchHandler;

// The handles of `GuildEntrySlotHandler` its layout binds, in one value the
// compiler copies.
struct GuildEntrySlotRefs : ui::kit::Refs<GuildEntrySlotRefs> {
  engine::Ref<engine::Image> m_BackgroundImage;
  engine::Ref<engine::Image> m_IconArt;
  engine::Ref<engine::Image> m_IconFrame;
  engine::Ref<engine::Label> m_GuildName;
  engine::Ref<engine::Label> m_TextAccess;
  engine::Ref<engine::Label> m_TextMembers;
  engine::Ref<engine::Label> m_TextDonations;
  engine::Ref<engine::Label> m_TextLocation;
  engine::Ref<engine::Label> m_TextTrophies;
  engine::Ref<engine::Image> m_DotAccess;
  // The search view whose card a tap opens.
  engine::Ref<GuildSearchHandler> m_Search;
};

class GuildEntrySlotHandler : public engine::Component, public GuildEntrySlotRefs {
 public:
  GuildEntrySlotHandler();
  GuildEntrySlotHandler(const GuildEntrySlotHandler&) = default;

  engine::Color m_BGColor1;
  engine::Color m_BGColor2;

  std::optional<Model::GuildData> m_Guild;

  void Setup(const Model::GuildData& guild, bool evenRow);
  void OnClicked();
  void SetAccess(Model::GuildData::JoinMethod method);
  // "-" for no requirement, else the number in plain digits.
  static std::string FormatRequiredTrophies(int trophies);
};

}  // namespace menus
