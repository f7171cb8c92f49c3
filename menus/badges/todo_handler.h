// `ToDoHandler`: the badge on a menu button (a number, "!" or a word). A
// badge of a kind recomputes itself from the player's data; the engine's
// registry (`menus/badges/todo_registry.h`) keeps the one badge per kind
// that the class-wide `Refresh` reaches. Owners may also set a badge
// directly with `SetUp`.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "menus/badges/todo_type.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class ClipPlayer;
class Engine;
class Label;
class Object;
}  // namespace engine

namespace menus {

class MenusShellLinks;
struct ShopToDo;
struct ToDoRegistry;

// What a badge of a kind uses of the rest of the game, handed in by the
// layout that places it.
struct ToDoServices : ui::kit::Services<ToDoServices> {
  // The menus shell: whether the menus are loaded (a badge registers once
  // they are), and the home, collection and guild screens it reads.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The engine's badges by kind, which the badge enters.
  ToDoRegistry* m_Registry = nullptr;
  // What the shop counts for its badges.
  const ShopToDo* m_Shop = nullptr;

  // A badge its owner sets (of no kind) reads none of them.
  static constexpr std::array kOptional{std::string_view("m_Shell"), std::string_view("m_Registry"),
                                        std::string_view("m_Shop")};
};

// The handles of `ToDoHandler` its layout binds, in one value the
// compiler copies.
struct ToDoRefs : ui::kit::Refs<ToDoRefs> {
  engine::Ref<engine::Object> m_ToDoContainer;
  engine::Ref<engine::Label> m_ToDoText;
};

class ToDoHandler : public engine::Component, public ToDoRefs, public ToDoServices {
 public:
  explicit ToDoHandler(const ToDoServices& services = {}) : ToDoServices(services) {}

  ToDoType m_Type = ToDoType::NONE;
  engine::Ref<engine::ClipPlayer> m_IconAnimation;

  // Null or empty hides the badge; any other text shows it.
  void SetUp(const std::string& text);
  // Below 1 hides the badge; else its decimal text shows.
  void SetUp(int count);
  // Recomputes the badge registered for the kind; nothing without one.
  static void Refresh(ToDoType kind);
  // The badge registered for the kind in the engine; null while none.
  static ToDoHandler* Registered(engine::Engine& engine, ToDoType kind);

  void ShowToDo(bool show);
  void ShowBadge(const std::string& text);
  void HideBadge();
  void Register();
  void UpdateBadge();
  bool IsShown() const;

  void OnStart() override;
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  void PlayIconAnimation();
  void StopIconAnimation();
  void HandleMenusLoaded();
  bool listening_ = false;
};

}  // namespace menus
