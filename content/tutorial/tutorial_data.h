// `TutorialData`: everything the scripted tutorials say. Which raids are
// the tutorial matches and in which order; per match the switched-off
// rules, both sides' heroes and decks, the player's scripted actions per
// round with their help displays and dialogue, the opponent's moves, and
// the help shown the first time a match event happens; and the indicator
// of each step of the menus tutorial. Text fields (`m_Text`, `m_Message`,
// `m_RanWelcomeText`) hold text ids. Read from the catalogue entry of type
// "TutorialData"; reached through GameDataLookup::GetTutorialData. Nothing
// writes to it at run time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/defs/def_reader.h"
#include "content/defs/dictionary_json.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"

class TutorialData {
 public:
  // One scripted player action.
  class RoundActions {
   public:
    enum class ActionType : int32_t {
      PLAY_SKILL = 0,
      READY = 1,
      SWAP_SKILLS = 2,
      REMOVE_SKILL = 3,
      CLICK_SKILL = 4,
      MESSAGE = 5,
      CLICK_PREDICTION = 6,
    };
    // The occasion of a help display.
    enum class HelpType : int32_t {
      TIMER = 0,
      TARGETING = 1,
      MISS_TARGET = 2,
      SKILL_DETAILS = 3,
    };
    // One help display.
    class HelpData {
     public:
      enum class MessagePosition : int32_t {
        LEFT = 0,
        CENTER = 1,
        RIGHT = 2,
        BESIDE_MANA = 3,
        CENTER_SMALL = 4,
        TOP_RIGHT_CORNER = 5,
      };
      enum class HighlightType : int32_t {
        NONE = 0,
        READY = 1,
        TIMELINE = 2,
        MANA = 3,
        KILL_COUNT = 4,
        CENTER_MESSAGE = 5,
        ENEMY_TEAM = 6,
        SKILL = 7,
        PRIORITY_COIN = 8,
        VULNERABLE_EXPLANATION = 9,
        CARD_PLAYED = 10,
        PREDICTION = 11,
        ULTIMATE_HUD = 12,
      };

      friend bool operator==(const HelpData&, const HelpData&) = default;

      // Seconds before the help appears; for a message, 0 keeps it on screen
      // until it is clicked.
      float m_Timer = 0.0f;
      std::string m_Message;
      MessagePosition m_MessagePosition = MessagePosition::RIGHT;
      // The targeting hand is shown where it applies.
      bool m_HandVisuals = false;
      HighlightType m_Highlight = HighlightType::NONE;
    };

    using HelpDataDictionary = SerializedDictionary<HelpType, HelpData>;

    ActionType m_ActionType = ActionType::PLAY_SKILL;
    std::string m_SkillDefId;
    // SWAP_SKILLS: the skill swapped with m_SkillDefId.
    std::string m_SwapSkillDefId;
    // The skill must be played on m_TargetDefId; for an optional action the
    // target is the one the help points at.
    bool m_ForceTarget = false;
    std::string m_TargetDefId;
    // The player may act on their own instead.
    bool m_Optional = false;
    bool m_ShowHelp = false;
    HelpDataDictionary m_HelpData;
  };

  // One dialogue line.
  class Dialogue {
   public:
    friend bool operator==(const Dialogue&, const Dialogue&) = default;

    // The speaker, on the player's side when m_IsPlayer.
    std::string m_HeroDefId;
    bool m_IsPlayer = false;
    std::string m_Text;
    // Seconds on screen.
    float m_Duration = 0.0f;
    // A clip address, may be empty; the tutorial does not play it.
    std::string m_Voiceline;
    // The line belongs to the moment m_SkillDefId starts being played and is
    // left out of the round's sequence.
    bool m_ShowWhenSkillIsPlayed = false;
    std::string m_SkillDefId;
  };

  // The player's scripted actions and the dialogue of one round.
  class ActionsPerRound {
   public:
    int32_t m_Round = 0;
    std::vector<RoundActions> m_Actions;
    std::vector<Dialogue> m_Dialogue;
  };

  // The opponent's scripted moves of one round.
  class EnemyActions {
   public:
    class ActionData {
     public:
      friend bool operator==(const ActionData&, const ActionData&) = default;

      std::string m_SkillDefId;
      std::string m_TargetDefId;
    };
    class ItemChoiceData {
     public:
      friend bool operator==(const ItemChoiceData&, const ItemChoiceData&) = default;

      std::string m_ItemDefId;
      std::string m_TargetDefId;
    };

    friend bool operator==(const EnemyActions&, const EnemyActions&) = default;

    int32_t m_Round = 0;
    std::vector<ActionData> m_Actions;
    ItemChoiceData m_ItemChoice;
  };

  // The forced set-up of one hero of either side.
  class HeroConfig {
   public:
    class SkillInfo {
     public:
      friend bool operator==(const SkillInfo&, const SkillInfo&) = default;

      std::string m_DefId;
      int32_t m_Level = 0;
    };

    friend bool operator==(const HeroConfig&, const HeroConfig&) = default;

    std::string m_HeroDefId;
    // The line-up dresses the hero in this variant instead of its default.
    bool m_IsHeroVariant = false;
    // The player's side when set, the opponent's otherwise.
    bool m_IsPlayer = false;
    Raid::CharacterStats m_Stats;
    Raid::Element m_Element = Raid::Element::FIRE;
    std::vector<SkillInfo> m_Deck;
    // Extra cards at the start of the match.
    int32_t m_StartingCards = 0;
    // Skill ids in the order the hero draws them.
    std::vector<std::string> m_SkillsOrder;
  };

  // The script of one tutorial match.
  class TutorialConfig {
   public:
    enum class InterruptionType : int32_t {
      FIRST_KILL = 0,
      FIRST_DEATH = 1,
      ROUND_6 = 2,
      SUDDEN_DEATH = 3,
      VICTORY = 4,
      FIRST_INSTANT_PREPARED = 5,
      FIRST_ITEM_OFFER = 6,
      FIRST_VULNERABLE_ATTACK = 7,
      FIRST_VINES_TRAP_PLAYED = 8,
      DEFEAT = 9,
      FIRST_ULTIMATE_DRAWN = 10,
    };
    using InterruptionsDictionary = SerializedDictionary<InterruptionType, RoundActions::HelpData>;

    // The key the script is found by.
    std::string m_RaidDefId;
    // The reward for completing the match.
    std::string m_ChestDefId;
    bool m_RanWelcome = false;
    std::string m_RanWelcomeText;
    bool m_Player1GoesSecond = false;
    bool m_HidePriorityCoin = false;
    bool m_DisablePrediction = false;
    bool m_DisableTimelineInteraction = false;
    bool m_SkipMulligan = false;
    bool m_SkipItems = false;
    bool m_ForceToSpendMana = false;
    bool m_SmallFirstOffer = false;
    bool m_DisableUltimates = false;
    bool m_DisableClickHUD = false;
    // Item ids offered to the player, in order.
    std::vector<std::string> m_ForcedItems;
    std::vector<HeroConfig> m_HeroesConfig;
    std::vector<ActionsPerRound> m_RoundActions;
    // A round without an entry is played by the normal opponent logic.
    std::vector<EnemyActions> m_EnemyActions;
    InterruptionsDictionary m_Interruptions;

    // The first entry of m_RoundActions for that round; absent when the
    // round has no script.
    const ActionsPerRound* GetActionsForRound(int32_t round) const;
  };

  // The indicator of one menus-tutorial step.
  class WaitingPoint {
   public:
    enum class IndicatorType : int32_t {
      HAND = 0,
      MESSAGE = 1,
    };
    enum class IndicatorPosition : int32_t {
      TOP = 0,
      BOTTOM = 1,
      RIGHT = 2,
      LEFT = 3,
    };

    friend bool operator==(const WaitingPoint&, const WaitingPoint&) = default;

    IndicatorType m_Type = IndicatorType::HAND;
    IndicatorPosition m_Position = IndicatorPosition::TOP;
    bool m_AdjustPosition = false;
    float m_Scale = 1.0f;
    // The indicator appears only after m_WaitingTime seconds of the step.
    bool m_WaitForTimer = false;
    float m_WaitingTime = 5.0f;
  };

  // The steps of the menus tutorial.
  enum class WaitingPointType : int32_t {
    OPEN_COLLECTION = 0,
    OPEN_RAN_DETAILS = 1,
    OPEN_SKILL_DETAILS = 2,
    UPGRADE_SKILL_BUTTON = 3,
    CLOSE_SKILL_DETAILS = 4,
    CLOSE_CHARACTER_DETAILS = 5,
    CLOSE_COLLECTION = 6,
    PLAY_SECOND_MATCH = 7,
    OPEN_CHEST_ROOM = 8,
    CLAIM_CHEST = 9,
    OPEN_SKILL_CHEST_ROOM = 10,
    UPGRADE_SKILL_CHEST_ROOM = 11,
    CLOSE_SKILL_CHEST_ROOM = 12,
    CLOSE_CHEST_ROOM = 13,
    OPEN_CHEST_PROGRESSION = 14,
    GO_CHARACTER_SELECTION = 15,
    CLICK_GIO_SLOT = 16,
    PLAY_LAST_MATCH = 17,
    PLAY_THIRD_MATCH = 18,
    CLOSE_SKILL_CHEST_ROOM_DESKTOP = 19,
    EDIT_DECK = 20,
    CLOSE_SKILLBOOK = 21,
    OPEN_PERKS = 22,
    LEVEL_HERO = 23,
    CLOSE_SKILLBOOK_DESKTOP = 24,
  };
  // The name the menus tutorial uses for a step.
  using WaitingPointKey = WaitingPointType;
  static constexpr int32_t kWaitingPointTypeCount = 25;
  using WaitingPointsDictionary = SerializedDictionary<WaitingPointType, WaitingPoint>;

  // "{TutorialType}.{AmountMatches}.{Iteration}", sent as "tutorialVersion"
  // with every tutorial log event.
  std::string m_TutorialVersion;
  // The tutorial matches in the order they are played.
  std::vector<std::string> m_OrderedRaidDefIds;
  std::vector<TutorialConfig> m_TutorialConfigs;
  WaitingPointsDictionary m_WaitingPoints;

  // The first script whose raid id equals `raidDefId` exactly (case
  // matters); absent when the raid is not a tutorial match.
  const TutorialConfig* GetTutorialConfig(std::string_view raidDefId) const;
  // The indicator of a step: its first entry; absent when it has none.
  const WaitingPoint* GetWaitingPoint(WaitingPointType step) const;
};

CONTENT_JSON_DECLARE(TutorialData::RoundActions::HelpData)
CONTENT_JSON_DECLARE(TutorialData::RoundActions)
CONTENT_JSON_DECLARE(TutorialData::Dialogue)
CONTENT_JSON_DECLARE(TutorialData::ActionsPerRound)
CONTENT_JSON_DECLARE(TutorialData::EnemyActions::ActionData)
CONTENT_JSON_DECLARE(TutorialData::EnemyActions::ItemChoiceData)
CONTENT_JSON_DECLARE(TutorialData::EnemyActions)
CONTENT_JSON_DECLARE(TutorialData::HeroConfig::SkillInfo)
CONTENT_JSON_DECLARE(TutorialData::HeroConfig)
CONTENT_JSON_DECLARE(TutorialData::TutorialConfig)
CONTENT_JSON_DECLARE(TutorialData::WaitingPoint)
CONTENT_JSON_DECLARE(TutorialData)
