// The shared utilities that reach managers, input and the simulator, with
// recording stand-ins in the slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/testing/shipped_files.h"
#include "core/utils/combat_view.h"
#include "core/utils/main_drag.h"
#include "core/utils/manager_access.h"
#include "core/utils/pending_tutorial_date.h"
#include "core/utils/player_names.h"
#include "core/utils/pointer_input.h"
#include "core/utils/price_text.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/harness.h"
#include "engine/core/scene.h"
#include "sim/combat/character.h"
#include "sim/records/status_effect_data.h"

namespace {

using core_testing::RecordingSlots;

class GameUtilsTest : public ::testing::Test {
 protected:
  GameUtilsTest() { stand_ins.FillAll(h.GetEngine()); }

  ManagerSlots& Slots() { return SlotsOf(h.GetEngine()); }
  // Counts journal lines on the "core" channel, where the utilities report a missing manager.
  std::size_t CoreWarnings() { return h.GetJournal().Count("core"); }

  // Registers an almost empty scene under the given name and loads it next to what is there. A
  // failed ASSERT leaves only this helper, not the test calling it, so a caller that depends on
  // the scene should check for it again.
  void LoadScene(const std::string& name) {
    h->GetScenes().Register(name, name, [](engine::Scene& scene) { scene.CreateRoot("Root"); });
    auto op = h->GetScenes().LoadAdditive(name);
    ASSERT_TRUE(h.StepUntil([&] { return op.IsDone(); }, 10));
  }

  engine::Harness h{core_testing::WithShippedFiles()};
  RecordingSlots stand_ins;
};

class Draggable : public IMainDraggable {};

engine::PointerEvent Event(int pointerId, engine::PointerButton button = engine::PointerButton::Left) {
  engine::PointerEvent event;
  event.pointerId = pointerId;
  event.button = button;
  return event;
}

// The refused element still has its pointer id written. A matching id is therefore no proof of a
// drag, and the last check shows that the main-drag flag is needed as well.
TEST_F(GameUtilsTest, ASecondDragIsRefusedButRecordsItsPointer) {
  Draggable first;
  Draggable second;
  EXPECT_TRUE(GameUtils::TryBeginMainDrag(first, Event(0), false));
  EXPECT_TRUE(stand_ins.input.dragging);
  EXPECT_FALSE(GameUtils::TryBeginMainDrag(second, Event(3), false));
  EXPECT_EQ(second.m_PointerId, 3);
  EXPECT_FALSE(second.m_MainDrag);
  EXPECT_TRUE(first.m_MainDrag);
  EXPECT_EQ(first.m_PointerId, 0);

  EXPECT_TRUE(GameUtils::IsMainDragEvent(first, Event(0), false));
  // Pointer -1 stands for an event made by the game and matches whichever pointer holds the drag.
  EXPECT_TRUE(GameUtils::IsMainDragEvent(first, Event(-1), false));
  EXPECT_FALSE(GameUtils::IsMainDragEvent(first, Event(0), true));
  EXPECT_FALSE(GameUtils::IsMainDragEvent(second, Event(3), false));
}

TEST_F(GameUtilsTest, ADragIsRefusedWhenBlockedOrNotTheLeftButton) {
  Draggable card;
  EXPECT_FALSE(GameUtils::TryBeginMainDrag(card, Event(1), true));
  EXPECT_FALSE(GameUtils::TryBeginMainDrag(card, Event(1, engine::PointerButton::Right), false));
  EXPECT_FALSE(stand_ins.input.dragging);
  // Both refusals, the blocked one and the one for the right button, have still recorded the
  // pointer.
  EXPECT_EQ(card.m_PointerId, 1);

  // A held right mouse button refuses the drag on a desktop layout only.
  engine::DeviceProfile desktop;
  // Touch is turned off so that the mouse buttons are told apart; under touch, one contact answers
  // for every button.
  desktop.touch = false;
  h.SetDevice(desktop);
  h.PointerDown(0, {10, 10}, engine::PointerButton::Right);
  h.Step();
  // Makes sure the right button really reads as held; otherwise the refusal below could have
  // another cause.
  ASSERT_TRUE(GameUtils::IsPointerPressed(1));
  stand_ins.orientation.mobile = false;
  EXPECT_FALSE(GameUtils::TryBeginMainDrag(card, Event(0), false));
  // Same held button, other layout: only the orientation flag changes between the two attempts, so
  // it alone decides the result.
  stand_ins.orientation.mobile = true;
  EXPECT_TRUE(GameUtils::TryBeginMainDrag(card, Event(0), false));
}

// Separates the return value from the release. A blocked event or the wrong button returns false
// but still ends the drag, whereas a foreign pointer returns false and leaves both the card and
// the input manager dragging.
TEST_F(GameUtilsTest, EndMainDrag) {
  const struct {
    const char* name;
    int pointer;
    engine::PointerButton button;
    bool blocked;
    bool result;
    bool stillDragging;
  } cases[] = {
      {"its pointer, left", 2, engine::PointerButton::Left, false, true, false},
      {"a pointer the game made", -1, engine::PointerButton::Left, false, true, false},
      {"blocked still lets go", 2, engine::PointerButton::Left, true, false, false},
      {"the right button still lets go", 2, engine::PointerButton::Right, false, false, false},
      {"another pointer changes nothing", 5, engine::PointerButton::Left, false, false, true},
  };
  for (const auto& c : cases) {
    Draggable card;
    // A row can leave the shared flag set, as the last one does, and a running drag would refuse
    // the next begin. Clearing it keeps the rows independent of their order.
    stand_ins.input.dragging = false;
    ASSERT_TRUE(GameUtils::TryBeginMainDrag(card, Event(2), false)) << c.name;
    EXPECT_EQ(GameUtils::EndMainDrag(card, Event(c.pointer, c.button), c.blocked), c.result) << c.name;
    EXPECT_EQ(card.m_MainDrag, c.stillDragging) << c.name;
    EXPECT_EQ(stand_ins.input.dragging, c.stillDragging) << c.name;
  }
  // The idle card was never the main drag. Even with pointer -1, which matches any drag, ending it
  // must not clear the flag that belongs to another element.
  Draggable idle;
  stand_ins.input.dragging = true;  // another element's drag
  EXPECT_FALSE(GameUtils::EndMainDrag(idle, Event(-1), false));
  EXPECT_TRUE(stand_ins.input.dragging);
}

TEST_F(GameUtilsTest, WithoutAnInputManagerADragIsRefusedWithAWarning) {
  Slots().input.Clear();
  Draggable card;
  EXPECT_FALSE(GameUtils::TryBeginMainDrag(card, Event(0), false));
  EXPECT_EQ(CoreWarnings(), 1u);
  EXPECT_FALSE(GameUtils::CanProcessInput());
  // The count is still 1 from the refused drag, so this second question added no warning of its
  // own.
  EXPECT_EQ(CoreWarnings(), 1u) << "CanProcessInput answers false for a missing manager by design";
}

TEST_F(GameUtilsTest, PointerQuestionsFollowTouchOrTheMouse) {
  // The harness starts with a touch device, so this press is a finger and not a mouse button.
  h.PointerDown(0, {100, 200});
  h.Step();
  EXPECT_TRUE(GameUtils::IsPointerPressed(0));
  EXPECT_TRUE(GameUtils::IsPointerPressed(2)) << "a touch answers for every button";
  EXPECT_TRUE(GameUtils::WasPointerPressedThisFrame(0));
  EXPECT_TRUE(GameUtils::IsAnyInputPressed());
  EXPECT_EQ(GameUtils::GetPointerPosition().x, 100.0f);
  EXPECT_EQ(GameUtils::GetPointerPosition().y, 200.0f);
  h.PointerUp(0);
  // Input takes effect with a step, so the release can be asked about only after this frame.
  h.Step();
  EXPECT_TRUE(GameUtils::WasPointerReleasedThisFrame(0));

  engine::DeviceProfile desktop;
  desktop.touch = false;
  h.SetDevice(desktop);
  // On a desktop the buttons are distinct: index 2 is the middle one. Index 0 is not held, and 3
  // and -1, which name no button, answer false.
  h.PointerDown(0, {5, 6}, engine::PointerButton::Middle);
  h.Step();
  EXPECT_TRUE(GameUtils::IsPointerPressed(2));
  EXPECT_FALSE(GameUtils::IsPointerPressed(0));
  EXPECT_FALSE(GameUtils::IsPointerPressed(3));
  EXPECT_FALSE(GameUtils::IsPointerPressed(-1));
  EXPECT_TRUE(GameUtils::IsAnyInputPressed());
  h.PointerUp(0, engine::PointerButton::Middle);
  // The middle button goes up in the same step as the key goes down, so the "any input" answer for
  // this frame has to come from the keyboard.
  h.KeyDown(engine::Key::F8);
  h.Step();
  EXPECT_TRUE(GameUtils::WasKeyPressedThisFrame(engine::Key::F8));
  EXPECT_TRUE(GameUtils::WasAnyInputPressedThisFrame());
  EXPECT_TRUE(GameUtils::IsKeyPressed(engine::Key::F8));
}

// Silence needs both conditions: visuals off and a gameplay scene loaded. BUTTON_2 plays with only
// the first. Once the scene is there, the one-shot sound and the voice line are dropped, while the
// loop still reaches the audio manager.
TEST_F(GameUtilsTest, SoundsAreSilentInAFightWithoutVisuals) {
  GameUtils::PlaySound(SoundId::BUTTON_1);
  stand_ins.fightPlayback.noVisuals = true;
  GameUtils::PlaySound(SoundId::BUTTON_2);  // no gameplay scene: still plays
  LoadScene("Gameplay-Logic_Mobile");
  ASSERT_TRUE(GameUtils::IsGameplaySceneLoaded());
  GameUtils::PlaySound(SoundId::VICTORY);
  GameUtils::PlayVoiceLine(std::make_shared<engine::AudioClip>(engine::AudioClip{"line", 1.0f}), false);
  GameUtils::PlaySoundLoop(SoundId::CHEST_HOVER);
  EXPECT_EQ(stand_ins.audio.calls, (std::vector<std::string>{"PlaySound 1", "PlaySound 2", "PlaySoundLoop 30"}));
}

TEST_F(GameUtilsTest, VoiceLinesPickOneClip) {
  const auto clip = [](const char* name) { return std::make_shared<engine::AudioClip>(engine::AudioClip{name, 1.0f}); };
  // An empty list makes no call at all, so there is no pick from nothing.
  GameUtils::PlayVoiceLine(std::vector<engine::AudioClipRef>{}, false, true);
  EXPECT_TRUE(stand_ins.audio.calls.empty());
  GameUtils::PlayVoiceLine({clip("only")}, true, true);
  GameUtils::PlayVoiceLine({clip("only")}, false, false);
  EXPECT_EQ(stand_ins.audio.calls,
            (std::vector<std::string>{"PlayVoiceLine only overlap", "PlayVoiceLineNoInterrupt only"}));

  std::vector<std::string> heard;
  // The pick is random, so the test draws often enough to hear all three clips. If the choice is
  // even, a given clip is missed in 40 draws with a chance of (2/3)^40, about 1 in 11 million.
  for (int i = 0; i < 40; ++i) {
    // Emptied each round so that the size check proves exactly one call per request.
    stand_ins.audio.calls.clear();
    GameUtils::PlayVoiceLine({clip("a"), clip("b"), clip("c")}, false, false);
    ASSERT_EQ(stand_ins.audio.calls.size(), 1u);
    heard.push_back(stand_ins.audio.calls.front());
  }
  for (const char* line : {"PlayVoiceLineNoInterrupt a", "PlayVoiceLineNoInterrupt b", "PlayVoiceLineNoInterrupt c"}) {
    EXPECT_NE(std::find(heard.begin(), heard.end(), line), heard.end()) << line;
  }
}

TEST_F(GameUtilsTest, WithoutAnAudioManagerASoundIsOneWarning) {
  Slots().audio.Clear();
  GameUtils::PlaySound(SoundId::ERROR);
  const auto warnings = h.GetJournal().Find("core");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].text, "No audio manager for PlaySound");
}

TEST_F(GameUtilsTest, UltimateCostSegments) {
  std::vector<engine::Object*> segments;
  for (int i = 0; i < 3; ++i) segments.push_back(&h->CreateObject("Segment" + std::to_string(i)));
  const auto shown = [&] {
    int count = 0;
    // Reads each segment's own active flag, which is the one the function sets.
    for (engine::Object* s : segments) count += s->ActiveSelf() ? 1 : 0;
    return count;
  };
  // One short of the second threshold: 399 reaches 200 but not 400. The next call, at exactly 400,
  // shows that the threshold itself counts.
  GameUtils::ShowUltimateCostSegments(&segments, 399);
  EXPECT_EQ(shown(), 1);
  GameUtils::ShowUltimateCostSegments(&segments, 400);
  EXPECT_EQ(shown(), 2);
  // Going down from two segments to none shows that the function also hides what an earlier call
  // had shown.
  GameUtils::ShowUltimateCostSegments(&segments, 0);
  EXPECT_EQ(shown(), 0);
  GameUtils::ShowUltimateCostSegments(nullptr, 600);
}

TEST_F(GameUtilsTest, PerkSlotsOpenAtLevelsOneThreeAndEight) {
  EXPECT_EQ(GameUtils::GetPerkSlotUnlockLevel(0), 1);
  EXPECT_EQ(GameUtils::GetPerkSlotUnlockLevel(1), 3);
  EXPECT_EQ(GameUtils::GetPerkSlotUnlockLevel(2), 8);
  // Slot 3 lies past the last perk slot and gets -1 instead of a level.
  EXPECT_EQ(GameUtils::GetPerkSlotUnlockLevel(3), -1);
}

// A definition table that knows one status effect.
class OneStatusEffectKind : public StatusEffectKinds {
 public:
  std::optional<Raid::Expiration> GetExpiration(std::string_view id) const override {
    if (id == "status_effect_0169") return Raid::Expiration::END_OF_ROUND;
    return std::nullopt;
  }
};

TEST_F(GameUtilsTest, StatusEffectViewsOneForEachAttachedStatus) {
  auto hero = std::make_shared<Raid::Character>();
  hero->m_Id = "hero";
  Raid::StatusEffectData burn;
  burn.m_Id = "status_effect_0169";
  burn.m_Amount = Raid::Decimal(12);
  burn.m_IsGuaranteed = true;
  burn.m_FirstRound = false;
  burn.m_StatusEffect.emplace();
  // The record says UNTIL_HIT while the definition table says END_OF_ROUND. They differ so that
  // the result shows which source was used.
  burn.m_StatusEffect.Edit().m_Expiration = Raid::Expiration::UNTIL_HIT;
  Raid::StatusEffectData shield;
  shield.m_Id = "status_effect_0002";
  shield.m_Amount = Raid::Decimal(5);
  shield.m_StatusEffect.emplace();
  shield.m_StatusEffect.Edit().m_Expiration = Raid::Expiration::SKILL_CASTED;
  hero->m_AttachedStatusEffects = {burn, shield};

  auto views = GameUtils::GetStatusEffectInfos(hero.get());
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].m_Id, "status_effect_0169");
  EXPECT_EQ(views[0].m_Amount, Raid::Decimal(12));
  EXPECT_TRUE(views[0].m_IsGuaranteed);
  EXPECT_FALSE(views[0].m_FirstRound);
  EXPECT_EQ(views[0].m_Expiration, Raid::Expiration::UNTIL_HIT) << "the record's kind until definitions are there";
  // The shield's first-round flag was never set above, so this is the record's default carried
  // through.
  EXPECT_TRUE(views[1].m_FirstRound);

  OneStatusEffectKind kinds;
  Slots().statusEffectKinds.Fill(kinds);
  views = GameUtils::GetStatusEffectInfos(hero.get());
  EXPECT_EQ(views[0].m_Expiration, Raid::Expiration::END_OF_ROUND) << "the definition's kind";
  EXPECT_EQ(views[1].m_Expiration, Raid::Expiration::SKILL_CASTED) << "an unknown definition keeps the record's";

  EXPECT_TRUE(GameUtils::GetStatusEffectInfos(nullptr).empty());
  // The null first entry must be stepped over for the hero behind it to be found.
  const std::vector<std::shared_ptr<Raid::Character>> board{nullptr, hero};
  EXPECT_EQ(GameUtils::FindCharacterById(board, "hero"), hero.get());
  EXPECT_EQ(GameUtils::FindCharacterById(board, "villain"), nullptr);
}

TEST_F(GameUtilsTest, PendingNewTutorialDate) {
  constexpr std::int64_t kNow = 1767225600000;
  // One day in milliseconds: 24 x 60 x 60 x 1000.
  constexpr std::int64_t kDay = 86'400'000;
  h.SetUtcNow(kNow);
  // The key contains the player id, so each player on a device has a separate entry.
  const std::string key = "NewTutoDate " + stand_ins.player.id;
  engine::Prefs& prefs = h->GetPrefs();
  EXPECT_EQ(GameUtils::GetPendingNewTutorialDate(), "") << "nothing stored";

  const std::string recent = std::to_string(kNow - kDay) + " tutorial_02";
  prefs.SetString(key, recent);
  EXPECT_EQ(GameUtils::GetPendingNewTutorialDate(), recent);
  // The age limit is inclusive: exactly two days old is still returned. This value also has no
  // text after the number, which is accepted.
  prefs.SetString(key, std::to_string(kNow - 2 * kDay));
  EXPECT_EQ(GameUtils::GetPendingNewTutorialDate(), std::to_string(kNow - 2 * kDay)) << "exactly two days back";

  // All of these read as nothing pending: one second in the future, three days old, empty, a word
  // before the number, letters stuck to the digits, and a leading space, which leaves the first
  // part empty.
  for (const std::string& stored : {std::to_string(kNow + 1000), std::to_string(kNow - 3 * kDay), std::string(),
                                    std::string("soon 123"), std::string("12x 5"), std::string(" 123")}) {
    prefs.SetString(key, stored);
    EXPECT_EQ(GameUtils::GetPendingNewTutorialDate(), "") << '"' << stored << '"';
  }
  prefs.SetInt(key, 5);
  EXPECT_EQ(GameUtils::GetPendingNewTutorialDate(), "") << "a value of another kind";

  // The server clock decides what "now" is.
  prefs.SetString(key, recent);
  // Moves "now" two days back while the stored time is only one day back. The same text that was
  // accepted above now lies a day ahead and is refused.
  stand_ins.serverClock.nowMs = kNow - 2 * kDay;
  Slots().serverClock.Fill(stand_ins.serverClock);
  EXPECT_EQ(GameUtils::GetPendingNewTutorialDate(), "") << "a day in the server's future";
}

TEST_F(GameUtilsTest, PriceTexts) {
  using Raid::CurrencyType;
  EXPECT_EQ(GameUtils::GetPriceText(false, 0, CurrencyType::HARD), "Free");
  // Zero reads as free even for ARENA_TICKET, a currency that has no sprite tag.
  EXPECT_EQ(GameUtils::GetPriceText(true, 0, CurrencyType::ARENA_TICKET), "Free");
  EXPECT_EQ(GameUtils::GetPriceText(false, 1500, CurrencyType::SOFT), "<sprite name=currency_soft> 1,500");
  EXPECT_EQ(GameUtils::GetPriceText(true, 20, CurrencyType::HARD), "<sprite name=currency_hard> 20");
  EXPECT_EQ(GameUtils::GetPriceText(false, 4.99, CurrencyType::MONEY), "$ 4.99");
  // TOLK gives two lines, the money price first and the same amount in grey below. Money amounts
  // always show two decimals here, so 12.5 becomes 12.50, while SOFT gets a thousands separator.
  EXPECT_EQ(GameUtils::GetPriceText(false, 12.5, CurrencyType::TOLK), "$ 12.50\n<color=grey>~Tolk 12.50</color>");
  // A currency without a price text gives no value, which a caller must tell apart from an empty
  // string.
  EXPECT_EQ(GameUtils::GetPriceText(false, 3, CurrencyType::HERO_FRAGMENT), std::nullopt);
  EXPECT_EQ(GameUtils::GetCurrencySpriteTag(CurrencyType::MONEY), "$");
  EXPECT_EQ(GameUtils::GetCurrencySpriteTag(CurrencyType::TOLK), "<sprite name=currency_tolk>");
  EXPECT_EQ(GameUtils::GetCurrencySpriteTag(CurrencyType::ARENA_TICKET), "");
}

TEST_F(GameUtilsTest, GeneratedNamesReadAsYouOrPlayer) {
  stand_ins.player.id = "ABCDEFGHIJKLMNOP";
  // Nine characters of the id still count as a chosen name; from the next line on, ten matching
  // characters mark it as generated.
  EXPECT_EQ(GameUtils::GetPlayerDisplayName("ABCDEFGHIJKLMNOP", "ABCDEFGHI", false), "ABCDEFGHI");
  EXPECT_EQ(GameUtils::GetPlayerDisplayName("ABCDEFGHIJKLMNOP", "ABCDEFGHIJ", false), "You");
  EXPECT_EQ(GameUtils::GetPlayerDisplayName("ABCDEFGHIJKLMNOP", "ABCDEFGHIJ", true), "abcdefghij")
      << "lowered, the name no longer prefixes the id";
  // The lowered name does prefix this lower-case id, so it counts as generated. The id differs in
  // case from the current player's, which makes it another player: "player", not "You".
  EXPECT_EQ(GameUtils::GetPlayerDisplayName("abcdefghijklmnop", "ABCDEFGHIJ", true), "player");
  EXPECT_EQ(GameUtils::GetPlayerDisplayName("QRSTUVWXYZ123", "QRSTUVWXYZ", false), "Player");
  EXPECT_EQ(GameUtils::GetPlayerDisplayName("QRSTUVWXYZ123", "Ragnhild the Bold", true), "ragnhild the bold");
}

TEST_F(GameUtilsTest, EnvironmentKeys) {
  const struct {
    BackendTarget target;
    const char* key;
  } cases[] = {{BackendTarget::DEV, "dev_players"},
               {BackendTarget::STAGE, "stage_players"},
               {BackendTarget::DEMO, "demo_players"},
               {BackendTarget::PROD, "prod_players"},
               {static_cast<BackendTarget>(9), "players"}};
  for (const auto& c : cases) {
    // Changed between calls in one test, so the prefix has to be worked out on each call and not
    // remembered from the first.
    stand_ins.backendTarget.target = c.target;
    EXPECT_EQ(GameUtils::GetEnvironmentKey("players"), c.key);
  }
}

TEST_F(GameUtilsTest, ManagerShortcuts) {
  stand_ins.player.eulaVersion = "3";
  stand_ins.serverData.eulaVersion = "3";
  EXPECT_TRUE(GameUtils::HasAcceptedCurrentEula());
  // Versions are compared as text: "3" and "3.0" are different, though equal as numbers.
  stand_ins.serverData.eulaVersion = "3.0";
  EXPECT_FALSE(GameUtils::HasAcceptedCurrentEula());
  // Each condition is put back before the next is broken, so every refusal has one cause: first
  // data that is not loaded, then a player who is not signed in.
  stand_ins.serverData.eulaVersion = "3";
  stand_ins.serverData.loaded = false;
  EXPECT_FALSE(GameUtils::HasAcceptedCurrentEula());
  stand_ins.serverData.loaded = true;
  stand_ins.authentication.authenticated = false;
  EXPECT_FALSE(GameUtils::HasAcceptedCurrentEula());

  EXPECT_FALSE(GameUtils::HasActiveBattlepass());
  stand_ins.serverData.activeBattlepass = "bp_0003";
  EXPECT_TRUE(GameUtils::HasActiveBattlepass());
  // A null material is a normal answer while its manager is present; the next check confirms that
  // it brings no warning.
  EXPECT_EQ(GameUtils::GetDesaturateMaterial(), nullptr);
  EXPECT_EQ(CoreWarnings(), 0u);

  Slots().cameras.Clear();
  EXPECT_EQ(GameUtils::GetMainCamera(), nullptr);
  EXPECT_EQ(CoreWarnings(), 1u) << "no cameras are set up";
}

// A plain TEST without the fixture, so no harness creates an engine. Questions answer false or
// null, and the sound call at the end only has to return.
TEST(GameUtilsWithoutEngine, AnswersNothing) {
  EXPECT_FALSE(GameUtils::IsGameplaySceneLoaded());
  EXPECT_FALSE(GameUtils::IsPlaying());
  EXPECT_FALSE(GameUtils::IsAnyInputPressed());
  EXPECT_EQ(GameUtils::GetPlayerView(), nullptr);
  GameUtils::PlaySound(SoundId::BUTTON_1);
}

}  // namespace
