// `PopupSkillDetailsHandler`: the SKILL_DETAILS popup. It shows one skill
// card large with its rarity, owner, ultimate charge and speed, the text of
// its next level and the player's copies, over a row of information
// containers (upgrade, cosmetics, statistics, mint, craft, max). From it
// the player upgrades an owned card by one level or as far as he can pay,
// previews the card at its top level, crafts a base card from a spare copy
// and mints a base card into a collectible. It works in the menus, the
// chest room and the fight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/defs/skill_instance.h"
#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "fight/cards/skill_details_upgrades.h"
#include "fight/tutorials/skill_details_tutorial_message.h"
#include "menus/details/skill_info_containers_handler.h"
#include "menus/tutorials/chest_room_tutorial_view.h"
#include "model/server/server_config_data.h"
#include "sim/combat/skill.h"
#include "sim/records/character_stats.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

class TreasureRoomTutorialManager;

namespace net {
class ServerDataManager;
}

namespace shell {
class AchievementsManager;
}

namespace ui {
class AnimatedFlyingItemsManager;
class PopupsManager;
}  // namespace ui

namespace fight {
class GameManager;
class GameplayHUDManager;
class SkillVisualsHandler;
class SkillVisualsLevel;
class SpellNextLevelDescriptionHandler;
class SpellUpgradeInfo;
}  // namespace fight

namespace engine {
class Button;
class Image;
class Label;
class Object;
class RectNode;
}  // namespace engine

namespace Raid {
class SkillInstanceData;
}

namespace menus {

class HeroShellLinks;
class MenusShellLinks;
class SkillInfoContainersHandler;
class UpgradeSkillHandler;

// What the popup uses of the rest of the game, handed in by its
// registration: in the menus the shell and the hero screens it redraws
// after a card changed, in the chest room its tutorial, in the fight the
// fight and its widgets.
struct SkillDetailsServices : ui::kit::Services<SkillDetailsServices> {
  // The warnings and the close before the rune store opens.
  ui::PopupsManager* m_Popups = nullptr;
  // The menus shell while the menus are loaded: its refusal banner, its
  // section and back action, its tutorial.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The hero screens while the menus are loaded: the hero details and
  // their skill book redrawn after a card changed, and the currencies.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
  // The fight while one runs: the ultimate's charges and the hand's order.
  ui::kit::Source<fight::GameManager> m_Fight;
  // The fight's widgets, whose overviews close as the popup shows.
  ui::kit::Source<fight::GameplayHUDManager> m_Huds;
  // The chest-room tutorial while the chest room is shown.
  ui::kit::Source<TreasureRoomTutorialManager> m_ChestTutorial;
  // The server configuration that gives the marketplace's and mint's pages.
  ui::kit::Source<net::ServerDataManager> m_ServerData;
  // The achievements an upgrade counts towards.
  ui::kit::Source<shell::AchievementsManager> m_Achievements;
  // The experience flight after an upgrade, while a screen shows it.
  ui::kit::Source<ui::AnimatedFlyingItemsManager> m_Flights;
  // What the layout hands on to the information tabs.
  SkillInfoContainersServices m_Tabs;
};

// What the layout sets, in one value: the handler's copy (a template's
// instance) copies every one of them.
struct SkillDetailsRefs : ui::kit::Refs<SkillDetailsRefs> {
  // ---- the card and its header ----
  engine::Ref<fight::SkillVisualsHandler> m_SkillCard;
  engine::Ref<fight::SkillVisualsLevel> m_CurrentLevel;
  engine::Ref<engine::Image> m_GradientSkillRarityBackground;
  engine::Ref<engine::Object> m_ContainerHeroOwner;
  engine::Ref<engine::Image> m_ImageHeroOwner;
  engine::Ref<engine::RectNode> m_HorizontalLayout;
  // Where the card's column stands; the fight may lift it.
  engine::Vec2 m_CardColumnAt{};
  engine::Ref<engine::Object> m_ContainerBackground;
  engine::Ref<engine::Object> m_ContainerInfo;
  engine::Ref<engine::Button> m_CloseButton;
  engine::Ref<engine::Object> m_TextTapToClose;
  // ---- the ultimate ----
  engine::Ref<engine::Object> m_ContainerUltimate;
  engine::Ref<engine::Image> m_SliderUltimate;
  engine::Ref<engine::Label> m_TextUltimate;
  engine::Ref<engine::Label> m_TextUltimateSpeed;
  std::vector<engine::Object*> m_UltimateSeparators;
  // ---- the upgrade ----
  engine::Ref<engine::Object> m_ContainerProgressBar;
  engine::Ref<engine::Label> m_CopiesText;
  engine::Ref<engine::Object> m_ContainerCurrencies;
  engine::Ref<engine::Label> m_CurrencySoft;
  engine::Ref<UpgradeSkillHandler> m_UpgradeSkillHandler;
  engine::Ref<fight::SpellNextLevelDescriptionHandler> m_NextLevelDescription;
  engine::Ref<engine::Object> m_ContainerNextLevel;
  engine::Ref<fight::SpellUpgradeInfo> m_ContainerUpgradeInfo;
  engine::Ref<engine::Object> m_ButtonMax;
  engine::Ref<engine::Object> m_OnUpgradeVFX;
  engine::Ref<engine::Object> m_SkipAnimContainer;
  // ---- craft, mint and buy ----
  engine::Ref<engine::Button> m_ButtonCraft;
  engine::Ref<engine::Object> m_OnCraftVFX;
  engine::Ref<engine::Button> m_ButtonMint;
  engine::Ref<engine::Label> m_ButtonMintText;
  engine::Ref<engine::Object> m_ButtonMintLoading;
  engine::Ref<engine::Object> m_OnMintVFX;
  engine::Ref<engine::Button> m_ButtonBuySpell;
  // ---- the tracked statistics: the lines' parent and their template ----
  engine::Ref<engine::Object> m_TrackingContainer;
  engine::Ref<engine::Object> m_SpellTrackingSlotHandler;
  // ---- the tutorial highlight ----
  engine::Ref<engine::Object> m_ContainerTutorial;
  engine::Ref<engine::Label> m_TextTutorial;
  engine::Ref<SkillInfoContainersHandler> m_SkillInfoContainersHandler;
};

class PopupSkillDetailsHandler : public ui::PopupHandler,
                                 public ui::SkillDetailsSetup,
                                 public fight::SkillDetailsUpgrades,
                                 public fight::SkillDetailsTutorialMessage,
                                 public tutorials::SkillDetailsTutorialView,
                                 public SkillDetailsRefs,
                                 public SkillDetailsServices {
 public:
  // The level-up its answer is applied to.
  struct LevelUpState {
    int levelsUp = 0;
    std::string cardId;
  };

  static constexpr float kRefusalSeconds = 2.0f;
  static constexpr float kRunesRefusalSeconds = 2.5f;
  static constexpr float kEnterSeconds = 1.2f;
  static constexpr float kCloseSeconds = 1.0f;
  static constexpr float kBadgeDelaySeconds = 0.2f;
  // Above this level minus the extra levels the card has nothing to preview.
  static constexpr int kLastPreviewedLevel = 8;
  static constexpr int kTopLevel = 10;
  static constexpr float kGameplayPadding = 200.0f;

  explicit PopupSkillDetailsHandler(const SkillDetailsServices& services = {});

  // The show operation's set-up: skill, caster and target stats, the owned
  // card or null, whether the owner hero shows, read-only, card only.
  void Setup(const Raid::Skill& skill, const Raid::CharacterStats& caster, const Raid::CharacterStats& target,
             const SkillInstance* owned, bool showHeroOwner, bool readOnly, bool cardOnly) override;
  void Reload(const Raid::Skill& skill, const SkillInstance* owned);
  void SetupStats();
  void SetupCollectibleInfo();
  bool IsMintable() const;
  void StartPreviewSkillAtMaxLevel();
  void StopPreviewSkillAtMaxLevel();
  void OnBuySpellClicked();
  void OnCollectibleIdClicked();
  void OnRunesButtonClicked();
  void ShowTutorialHighlight(bool shown, const std::string& textId) override;
  void CenterCardOnGameplay();
  bool ClosePopup(bool byManager, bool runDefault) override;
  ui::PopupTexts ShownTexts() const override;

  // ---- the actions ----
  void OnUpgradeButtonClicked() override;
  void OnMaxUpgradeButtonClicked() override;
  engine::Task Upgrade(int levelsUp);
  void OnCraftButtonClicked();
  void OnMintButtonClicked();
  engine::Task PlayMintAnim(SkillInstance collectible);
  void SkipUpgradeAnim();

  // ---- the chest-room tutorial's view ----
  void ShowUpgradeTutorialMessage(bool show) override;
  const engine::RectNode* UpgradeButton() const override;
  const engine::RectNode* CloseButton() const override;

  const SkillInstance* GetSkillToUpgrade() const { return m_SkillToUpgrade ? &*m_SkillToUpgrade : nullptr; }
  const Raid::SkillPtr& GetSkill() const { return m_Skill; }
  bool IsPlayingAnim() const { return m_IsPlayingAnim; }
  bool IsPreviewingMaxLevel() const { return m_IsPreviewingMaxLevel; }
  bool IsCraftable() const { return m_Craftable; }

  static std::string GetUltimateSpeedText(int ultimateCost);

 private:
  void RegisterCalls();
  void SetupRarityAndOwner();
  void SetupUltimate();
  void SetupNextLevelDescription();
  void SetupMaxUpgradeButton();
  void ShowCard(const Raid::SkillPtr& skill);
  SkillInstance PlainCard() const;
  bool InUpgradeView() const { return m_SkillToUpgrade.has_value() && !m_ReadOnly; }
  void ProgressChestRoomTutorial(int stage) const;
  void ShowRefusalIfMenus(const std::string& text) const;

  void OnLevelUpAnswer(const LevelUpState& state, BackendResponseCode code);
  void OnLevelUpFailed();
  engine::Task AfterUpgrade(SkillInstance card, int levelsUp);
  engine::Task PlayUpgradeAnim(int levelsUp);
  void SetUpgradeInfo(bool shown);
  void FillUpgradeInfo(const Raid::Skill& before, int levels);
  engine::Task CraftSkill();
  void OnCraftAnswer(const Raid::SkillInstanceData* payload, BackendResponseCode code);
  void OnCraftFailed(BackendResponseCode code);
  engine::Task PlayCraftAnim();
  engine::Task MintSkill(std::string defId);
  void OnMintAnswer(const std::string& mintId);
  void OnMintFailed(BackendResponseCode code);
  engine::Task ShowCollectibleBadgeOnAnim(SkillInstance collectible);
  void SetUpgradeButtonInteractable(bool interactable);
  // The menus' skill book and hero details after a card changed.
  void RebuildSkillbook() const;
  void ShowWarning(const char* titleId, const std::string& text, const char* confirmId) const;
  // The page of `key` for `argument`; none without the server's table.
  std::optional<std::string> UrlOf(Model::ServerConfigData::UrlKey key, const std::string& argument) const;
  // The owner's charges in the fight's current snapshot; none outside a fight.
  std::optional<int> ChargesInFight(const Raid::Skill& skill) const;

  Raid::SkillPtr m_Skill;
  std::optional<SkillInstance> m_SkillToUpgrade;
  Raid::CharacterStats m_CasterStats;
  Raid::CharacterStats m_TargetStats;
  bool m_ShowHeroOwner = false;
  bool m_ReadOnly = false;
  bool m_CardOnly = false;
  bool m_Craftable = false;
  bool m_IsPlayingAnim = false;
  bool m_SkipAnimRequested = false;
  bool m_IsPreviewingMaxLevel = false;
  bool m_UpgradeWaiting = false;
  engine::TaskHandle m_Running;
};

}  // namespace menus
