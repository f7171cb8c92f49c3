// `SlotShopMarketplaceHandler`: the shop slot that carries no item: it
// stands for an unseen change of the publisher token's shop, marked "!",
// and opens that shop's page in the system browser when clicked, marking
// the change seen for the player and on the backend.
#pragma once

#include <string>

#include "content/shop/date_time_offset.h"
#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/replies/vorn_response.h"
#include "net/rest/rest_outcome.h"
#include "ui/kit/services.h"

namespace engine {
class Image;
}

namespace net {
class ServerDataManager;
}

namespace platform {
class Browser;
}

namespace ui {
class PopupsManager;
}

namespace menus {

class ShopManager;
class ToDoHandler;

// What the marketplace tile uses of the rest of the game, handed on to its
// template by the shop's layout.
struct SlotShopMarketplaceServices : ui::kit::Services<SlotShopMarketplaceServices> {
  // The address of the token's shop, and the browser it opens in.
  net::ServerDataManager* m_ServerData = nullptr;
  Slot<platform::Browser>* m_Browser = nullptr;
  // The error of a mark the backend did not get.
  ui::PopupsManager* m_Popups = nullptr;
};

class SlotShopMarketplaceHandler : public engine::Component, public SlotShopMarketplaceServices {
 public:
  engine::Ref<engine::Image> m_Frame;
  engine::Color m_BaseColor = engine::Color::White();
  engine::Color m_HoveredColor = engine::Color::White();
  engine::Ref<ToDoHandler> m_ToDoHandler;
  // The shop whose badges the click recomputes.
  engine::Ref<ShopManager> m_Shop;

  explicit SlotShopMarketplaceHandler(const SlotShopMarketplaceServices& services = {});
  SlotShopMarketplaceHandler(const SlotShopMarketplaceHandler&) = default;

  // "!" shows the badge, "" hides it.
  void SetToDo(const std::string& text);
  void OnPointerEnter();
  void OnPointerExit();
  void OnClick();
  void OnRequestError(BackendResponseCode code);

 private:
  engine::Task MarkSeen(net::BackendCall<Model::VornResponse<Model::DateTimeOffset>> call);
};

}  // namespace menus
