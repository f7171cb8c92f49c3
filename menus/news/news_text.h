// The texts of the news and patch-notes popups, as rich text: a news
// bulletin's header and its entries in the player's language, and the
// patch notes' waiting, notes, not-found and failure texts.
#pragma once

#include <string>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "engine/core/tracked.h"
#include "model/documents/news_instance_data.h"

namespace engine {
class Label;
}

namespace menus {

// The entries under `languageCode`, else those under "en"; none when the
// bulletin has neither.
std::vector<Model::NewsInstanceData::NewsEntry> NewsByLanguage(const Model::NewsInstanceData& news,
                                                               const std::string& languageCode);
// "PC", "ANDROID", "IOS", "PS5"; empty for any other value.
std::string NewsPlatformName(Model::NewsPlatform platform);
// The header with platform and date (day/month/year, UTC), then each entry
// titled in its type's colour, a blank line pair between entries.
std::string BuildNewsText(const Model::NewsInstanceData& news, const std::string& languageCode);

// The centred "loading" line both popups show while they wait.
std::string WaitingText();
// The notes with their build in the title.
std::string PatchNotesText(const std::string& build, const std::string& notes);
std::string PatchNotesNotFoundText();
std::string PatchNotesFailureText(BackendResponseCode code);

// Lays the label's rectangle out now, so that its scroll view has the new
// content size in this frame.
void RebuildTextLayout(const engine::Ref<engine::Label>& text);

}  // namespace menus
