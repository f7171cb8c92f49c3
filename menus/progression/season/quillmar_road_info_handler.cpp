/*
 * Fills the road popup from the player's current data on each call, without caching any of it. The
 * season's best trophies, compared with the top league's threshold, choose between the arena view
 * and the chest view, for the description as well as the pictures. The banner instead uses the
 * player's present trophies, so it can show a lower league beside the chest view. Missing player
 * data counts as 0 trophies throughout.
 */
#include "menus/progression/season/quillmar_road_info_handler.h"

#include "content/describe/description_text_builder.h"
#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/league_assets_configurator.h"
#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/home/home_handler.h"
#include "menus/progression/picture.h"
#include "menus/progression/road/road_content.h"
#include "menus/progression/win_defeat_wings_handler.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

const char* DivisionNumeral(Raid::Division division) {
  switch (division) {
    case Raid::Division::I:
      return "I";
    case Raid::Division::II:
      return "II";
    case Raid::Division::III:
      return "III";
    case Raid::Division::IV:
      return "IV";
    default:
      return "";
  }
}

std::int32_t SeasonBest() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->m_StatsSeason.m_PVPMaxTrophies : 0;
}

}  // namespace

QuillmarRoadInfoHandler::QuillmarRoadInfoHandler(const QuillmarRoadInfoServices& services)
    : QuillmarRoadInfoServices(services) {
  // Close is inherited, not declared in this class. The layout's button finds it by this string.
  RegisterCall("Close", &QuillmarRoadInfoHandler::Close);
}

std::string QuillmarRoadInfoHandler::Description() {
  // Setup below repeats this comparison for the pictures; both must stay the same or text and
  // picture would disagree.
  if (SeasonBest() >= GameUtils::GetQuillmarLeagueElo()) {
    return GameUtils::GetTranslation("PROGRESSION/TID_REACHED_QUILLMAR_CHEST");
  }
  const std::vector<Arena>& arenas = road::Arenas();
  // The last arena in the table stands for the season arena. The empty check is needed because
  // back() is undefined on an empty vector.
  const std::string name = arenas.empty() ? std::string() : GameUtils::GetTranslation(arenas.back().m_Name);
  return GameUtils::FormatComposite(GameUtils::GetTranslation("PROGRESSION/TID_REACHED_SEASON_ARENA"), {name});
}

void QuillmarRoadInfoHandler::Setup() {
  Setup(Description());
  SetupTrophyBanner();
}

// The caller may pass its own text, but background, cup and arena picture still follow the
// season's best.
void QuillmarRoadInfoHandler::Setup(const std::string& description) {
  const bool quillmar = SeasonBest() >= GameUtils::GetQuillmarLeagueElo();
  const std::vector<Arena>& arenas = road::Arenas();
  const int index = HomeHandler::LastArenaIndex(GetEngine());
  std::string background = m_QuillmarSprite;
  if (!quillmar) {
    // The index must be tested for negative values before the cast, since -1 would become a huge
    // unsigned number. An index outside the table gives an empty picture name.
    background = index >= 0 && static_cast<std::size_t>(index) < arenas.size()
                     ? arenas[static_cast<std::size_t>(index)].m_BackgroundRef
                     : std::string();
  }
  ShowPicture(m_Background.Get(), background);
  ui::kit::SetText(m_DescriptionText, description);
  // The cup and the arena picture share one place in the layout, so exactly one of them is shown.
  ui::kit::SetShown(m_QuillmarCup, quillmar);
  ui::kit::SetShown(m_SeasonalArenaImage, !quillmar);
}

void QuillmarRoadInfoHandler::SetupTrophyBanner() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::int32_t elo = player != nullptr ? player->m_ELO : 0;
  Raid::League league = Raid::League::BRONZE;
  Raid::Division division = Raid::Division::NONE;
  GameUtils::GetLeagueAndDivision(elo, league, division);
  const LeagueAssetsConfigurator* leagues = GameUtils::GameData().GetLeagueAssetsConfigurator();
  const LeagueAssetsConfigurator::LeagueSprites* sprites =
      leagues != nullptr ? leagues->m_LeagueSprites.Find(league) : nullptr;
  const std::string* badge = leagues != nullptr ? leagues->m_DivisionSprites.Find(division) : nullptr;
  // The sprites are dereferenced and so must exist, while the badge is passed on even when null.
  // If the sprites or the banner are missing, only the banner is skipped; the two captions below
  // are still written.
  if (WinDefeatWingsHandler* banner = m_TrophyImage.Get(); banner != nullptr && sprites != nullptr) {
    banner->SetUp(*sprites, badge, true);
  }
  ui::kit::SetText(m_LeagueText,
                   road::Upper(DescriptionTextBuilder::GetLeagueName(league)) + " " + DivisionNumeral(division));
  ui::kit::SetText(m_TrophyText, road::Trophies(elo));
}

bool QuillmarRoadInfoHandler::ClosePopup(bool byManager, bool runDefault) {
  // The services default to a null manager; in that case only the base class's closing runs.
  if (m_Popups != nullptr) m_Popups->DestroyQuillmarRoadPopup();
  return ui::PopupHandler::ClosePopup(byManager, runDefault);
}

ui::PopupTexts QuillmarRoadInfoHandler::ShownTexts() const {
  ui::PopupTexts texts;
  // Only the description is reported; the title keeps its default.
  if (const engine::Label* description = m_DescriptionText.Get()) texts.text = description->Text();
  return texts;
}

}  // namespace menus
