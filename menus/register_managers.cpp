#include "menus/register_managers.h"

#include "engine/core/engine.h"
#include "menus/badges/todo_badges_link.h"
#include "menus/battle_pass/register_battle_pass.h"
#include "menus/collection/register_collection.h"
#include "menus/daily_rewards/register_daily_rewards.h"
#include "menus/details/register_details.h"
#include "menus/frame/menus_manager.h"
#include "menus/guilds/register_guilds.h"
#include "menus/header/popup_header.h"
#include "menus/header/register_header.h"
#include "menus/home/home_link.h"
#include "menus/home/register_home.h"
#include "menus/links/battle_pass_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/menus_content.h"
#include "menus/news/register_news.h"
#include "menus/notifications/register_notifications.h"
#include "menus/perks/perk_slot_layout.h"
#include "menus/progression/register_progression.h"
#include "menus/quests/register_quests.h"
#include "menus/rankings/register_rankings.h"
#include "menus/receivers/menus_notification_screens.h"
#include "menus/receivers/menus_player_receiver.h"
#include "menus/settings/register_settings.h"
#include "menus/shop/register_shop.h"
#include "menus/shop/shop_manager.h"
#include "menus/treasure/register_treasure.h"
#include "menus/tutorials/register_tutorials.h"
#include "menus/wallet/marketplace_queue.h"
#include "menus/wallet/register_wallet.h"
#include "net/session/menus_receiver.h"
#include "net/session/session_slots.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/toolkit_slots.h"

namespace menus {

// The layer's rooms put their managers in the root's places here, through
// shell::ReplaceManager, as the lower layers do.
void RegisterManagers(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  // The shell: the menus scene, its sections and headers.
  RegisterMenusContent(engine, MenusHeaderServices(root), MenusTutorialServices(root));
  // The HOME and EVENTS sections.
  RegisterHome(root);
  // The home screen and its skull bar as the toolkit reaches them, for the engine's life.
  engine.Facility<ui::ToolkitSlots>().menus.Fill(engine.Facility<HomeLink>());
  // What a fight's start remembers of them (the skulls and the ELO before
  // the match), for the animations the home plays after it.
  engine.Facility<ui::ToolkitSlots>().homeValues.Fill(engine.Facility<HomeLink>());
  // The badges: the session's refreshes by kind.
  net::SessionSlotsOf(engine).badges.Fill(engine.Facility<ToDoBadgesLink>());
  // The session's notification reactions and the player's account.
  const BattlePassReach battlePass{root.GetObject().Get<ui::PopupsManager>(), &BattlePassShellSlot(engine)};
  auto& screens = engine.Facility<MenusNotificationScreens>();
  screens.m_BattlePass = battlePass;
  screens.m_Marketplace = &engine.Facility<MarketplaceQueue>();
  MenusNotificationServices reactions;
  reactions.m_Shell = [&engine] { return MenusManager::Instance(engine); };
  reactions.m_Popups = root.GetObject().Get<ui::PopupsManager>();
  reactions.m_Purchases = [&root] { return root.Purchases(); };
  reactions.m_Shop = [] { return ShopManager::Current(); };
  screens.Hand(reactions);
  net::SessionSlotsOf(engine).notificationScreens.Fill(screens);
  auto& receiver = engine.Facility<MenusPlayerReceiver>();
  receiver.m_BattlePass = battlePass;
  MenusPlayerReceiverServices account;
  account.m_Shell = reactions.m_Shell;
  account.m_PersistentUi = [&engine] { return engine.FindFirst<ui::PersistentUIManager>(); };
  receiver.Hand(account);
  net::MenusReceiverSlot(engine).Fill(receiver);
  // The settings: their manager and the settings popup.
  RegisterSettings(root);
  // The hero details and hero-unlocked popups.
  RegisterCollectionPopups(root.GetObject());
  // The perk widgets, which the fight's screens make from their templates too.
  RegisterPerkTemplates(engine);
  // The menus header in the lower layers' popups that show one.
  RegisterPopupHeaders(root.GetObject(), &MenusShellSlot(root.GetEngine()));
  // The news and patch-notes popups.
  RegisterNewsPopups(root.GetObject());
  // The wallet popup and the marketplace banner.
  RegisterWalletPopups(root);
  // The phone's reminders and the floating texts.
  RegisterNotifications(root);
  // The shop: the purchase manager, the store screen and the purchase section.
  RegisterShop(root);
  // The skill book and the skill, perk, item and emote details.
  RegisterSkillbook(root);
  // The GUILD section and the guild create/edit popup.
  RegisterGuilds(root);
  // The collection's emote bubbles in the fight.
  RegisterCollection(root);
  // The rankings and the season countdowns.
  RegisterRankings(root);
  // The daily rewards popup.
  RegisterDailyRewardsPopup(root.GetObject());
  // The battle pass screen and its upgrade popup.
  RegisterBattlePass(root);
  // The quests popup and the end-of-match popups' quest rows.
  RegisterQuests(root);
  // The treasure room scene, its screen and chest templates.
  RegisterTreasureRoom(root);
  // The progression road's popups and the widgets other screens make.
  RegisterProgression(root);
}

}  // namespace menus
