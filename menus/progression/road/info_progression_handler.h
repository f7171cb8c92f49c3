// `InfoProgressionHandler`: the road's arena information panel: the heroes
// whose skill cards unlock at the arena (one row per hero), the arena's
// lore, and past the last arena the information text about the chest that
// follows. It offers the tabs that apply and selects the first of them.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/progression/widgets/item_collection_slot.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class HeroDef;
class MemoryManager;
class PowerDef;
class SkillDef;

namespace engine {
class Label;
}

namespace ui {
class ButtonVisuals;
}

namespace menus {

class PopupProgressionHandler;

// The handles of `InfoProgressionHandler` its layout binds, in one value the
// compiler copies.
struct InfoProgressionRefs : ui::kit::Refs<InfoProgressionRefs> {
  engine::Ref<ui::ButtonVisuals> m_ButtonInformation;
  engine::Ref<ui::ButtonVisuals> m_ButtonSpells;
  // Never shown.
  engine::Ref<ui::ButtonVisuals> m_ButtonItems;
  engine::Ref<ui::ButtonVisuals> m_ButtonLore;
  engine::Ref<engine::Object> m_PanelInformation;
  engine::Ref<engine::Object> m_PanelSpells;
  engine::Ref<engine::Object> m_PanelItems;
  engine::Ref<engine::Object> m_PanelLore;
  engine::Ref<engine::Label> m_InformationText;
  engine::Ref<engine::Object> m_ContainerInfoSpells;
  engine::Ref<engine::Object> m_PrefabSkillsUnlocked;
  engine::Ref<engine::Object> m_ContainerInfoItems;
  engine::Ref<engine::Object> m_PrefabItemsUnlocked;
  engine::Ref<engine::Label> m_LoreText;
  // The road whose arenas the panel describes.
  engine::Ref<PopupProgressionHandler> m_Road;
};

// What the arena information panel uses of the rest of the game.
struct InfoProgressionServices : ui::kit::Services<InfoProgressionServices> {
  // The unlocked skills' pictures, loaded before the panel lists them.
  MemoryManager* m_Memory = nullptr;
  // What the layout hands on: the unlocked items' tiles.
  ItemCollectionSlotServices m_ItemTiles;
};

class InfoProgressionHandler : public engine::Component, public InfoProgressionRefs, public InfoProgressionServices {
 public:
  // A hero and the skills of it that an arena unlocks, in list order.
  using HeroSkills = std::pair<const HeroDef*, std::vector<const SkillDef*>>;

  explicit InfoProgressionHandler(const InfoProgressionServices& services = {});
  InfoProgressionHandler(const InfoProgressionHandler&) = default;

  // Absent until the road first fills them.
  std::optional<std::vector<const SkillDef*>> m_UnlockedSkills;
  std::optional<std::vector<const SkillDef*>> m_NextUnlockedSkills;

  // The skills with loot criteria whose ELO needed is `elo`, in content
  // order.
  void SetUnlockedSkills(std::int32_t elo);
  void SetNextUnlockedSkills(std::int32_t elo);
  // Describes the current arena, or the next one.
  void Setup(bool next);

  void OnInfoSpellsClicked();
  void OnInfoItemsClicked();
  void OnInfoLoreClicked();
  void OnInfoInformationClicked();
  void ShowCurrentSelectedItemInfo() {}

  // The hero order of the Skills tab: more skills first; then the lower
  // unlock ELO; then the translated name (an empty one first).
  static bool SortSkills(const HeroSkills& a, const HeroSkills& b);
  // The power order of the Items tab: by modification type, then name.
  static bool SortItems(const PowerDef* a, const PowerDef* b);
  // The heroes of `skills` with their skills, in order of first meeting.
  static std::vector<HeroSkills> GroupByHero(const std::vector<const SkillDef*>& skills);
  // The powers the arena starting at `elo` lists: those of that minimum,
  // and for 100 those of minimum 0 too.
  static std::vector<const PowerDef*> PowersOf(std::int32_t elo);

 private:
  engine::Task SetupInfoPanelSkills(std::vector<const SkillDef*> skills);
  bool SetupInfoPanelItems(bool next);
  void SetupInfoPanelLore(bool next);
  void SetupInfoPanelInformation(bool next);
  void Select(const engine::Ref<engine::Object>& panel, const engine::Ref<ui::ButtonVisuals>& button);
};

}  // namespace menus
