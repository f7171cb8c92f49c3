// Going to another screen or out of the game: the rune and EC stores of the
// menus, the Tolk id portal and the web3 marketplace links.
#pragma once

#include <string>
#include <string_view>

namespace GameUtils {

// The server data's key of the Tolk id log-in page's address.
inline constexpr std::string_view kTolkIdLoginUrlKey = "TolkIdLogin";

// The rune store, once the player has finished the tutorial.
void OpenRuneStore();
// Leaves the battle pass section first when the menus show it; then the EC
// store, once the player has finished the tutorial.
void OpenECStore();
// The Tolk id log-in page in the system browser for a player with a Tolk
// account; otherwise a popup that offers to open the account popup.
void OpenTolkIdPortal();
// In a web3 build the address in the system browser; otherwise a popup that
// tells the player to go to the marketplace (or to visit it to mint).
void OpenMarketplaceUrl(const std::string& url);
void OpenMintUrl(const std::string& url);

}  // namespace GameUtils
