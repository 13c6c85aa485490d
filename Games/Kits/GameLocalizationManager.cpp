/*
 * Answers a game's text lookups from one of two sources. Manager() picks the platform's text
 * service when there is one, and every lookup goes there; otherwise texts come from
 * StandaloneTable, a table cached for the process, while pictures and the language code have no
 * answer. Instance, Awake and OnDestroy share one registered reference, which decides which
 * component is in use.
 */
#include "Games/Kits/GameLocalizationManager.h"

#include <algorithm>
#include <optional>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/BuildSettings.h"

namespace Kits {

namespace {
// A function-local static, built on first use, so it does not depend on the order in which other
// globals are initialized.
Engine::Ref<GameLocalizationManager>& Registered() {
    static Engine::Ref<GameLocalizationManager> instance;
    return instance;
}
}  // namespace

GameLocalizationManager* GameLocalizationManager::Instance() {
    if (GameLocalizationManager* registered = Registered().Get()) return registered;
    if (auto* found = Engine::FindObjectOfType<GameLocalizationManager>()) {
        Registered() = found;
        return found;
    }
    auto* created = Engine::GameObject::Create(OBJECT_NAME)->AddComponent<GameLocalizationManager>();
    // Registered here as well, so the next call finds this object whether or not its Awake has
    // run.
    Registered() = created;
    return created;
}

void GameLocalizationManager::Awake() {
    GameLocalizationManager* registered = Registered().Get();
    if (!registered) {
        Registered() = this;
    } else if (registered != this) {
        // The whole object goes, not just this component, so anything else attached to a duplicate
        // is lost with it.
        Engine::Destroy(gameObject());
    }
}

void GameLocalizationManager::OnDestroy() {
    // A duplicate removed by Awake also comes through here; the check keeps it from clearing the
    // registration of the one that stays.
    if (Registered().Get() == this) Registered() = nullptr;
}

// Looked up on every call, so a platform that appears or goes away later is noticed. Null is what
// sends callers to the standalone table.
VEDErire::LocalizationManager* GameLocalizationManager::Manager() const {
    if (_manager) return _manager.get();
    VEDErire::ZUVManager* platform = VEDErire::ZUVManager::Instance();
    return platform ? platform->GetLocalizationManager() : nullptr;
}

std::optional<std::string> GameLocalizationManager::LanguageCode() const {
    VEDErire::LocalizationManager* manager = Manager();
    if (!manager) return std::nullopt;
    return manager->GetCorrectLanguageCode();
}

std::string GameLocalizationManager::GetLocalizedValue(const std::string& key) {
    VEDErire::LocalizationManager* manager = Manager();
    return manager ? manager->GetLocalizedText(key, false) : StandaloneText(key);
}

namespace {
// The platform's text table as the platform loads it, read on the first standalone lookup and
// kept for the process while the assets folder stays the same: every match of a game scene asks
// again. A table that cannot be read is logged by its reader and stays empty.
const VEDErire::TextsLocalization* StandaloneTable() {
    struct Read {
        std::string assets;
        std::shared_ptr<VEDErire::TextsLocalization> table;
    };
    static std::optional<Read> read;
    const std::string assets = Engine::BuildSettings::AssetsPath();
    // A failed load is remembered too, as a null table, and is not tried again until the assets
    // path changes. The returned pointer is owned by this cache and must not be held across a path
    // change.
    if (!read || read->assets != assets) {
        const std::shared_ptr<VEDErire::LocalizationManager> loaded = VEDErire::LocalizationManager::LoadFromAssets();
        read = Read{assets, loaded ? loaded->Localization : nullptr};
    }
    return read->table.get();
}
}  // namespace

// For game "golf" and key "title" the row "golf:title" is tried first. When neither row exists the
// plain key is looked up, so the standalone answer is "title" without the prefix.
std::string GameLocalizationManager::GetGameLocalizedValue(const std::string& game, const std::string& key) {
    const std::string own = game + ":" + key;
    return GetLocalizedValue(HasText(own) ? own : key);
}

bool GameLocalizationManager::HasText(const std::string& key) {
    VEDErire::LocalizationManager* manager = Manager();
    const VEDErire::TextsLocalization* table = manager ? manager->Localization.get() : StandaloneTable();
    return table && table->KeyValues.count(key) > 0;
}

std::string GameLocalizationManager::StandaloneText(const std::string& key) {
    const VEDErire::TextsLocalization* table = StandaloneTable();
    if (!table) return key;
    auto row = table->KeyValues.find(key);
    if (row == table->KeyValues.end()) return key;
    // By itself the game speaks English, as the platform has a game in front do.
    const std::vector<std::string>& codes = table->LanguageCodes;
    const auto english = std::find(codes.begin(), codes.end(), VEDErire::LocalizationManager::ENGLISH);
    // A language's place in LanguageCodes is its column in each row: with codes "es", "en" English
    // is column 1. Column 0 serves when English is not listed.
    const std::size_t column = english != codes.end() ? static_cast<std::size_t>(english - codes.begin()) : 0;
    std::string text = column < row->second.size() ? row->second[column] : std::string();
    // A short row or an empty English cell falls back to the first column; if that is empty as
    // well, the key itself is returned.
    if (text.empty() && !row->second.empty()) text = row->second[0];
    if (text.empty()) return key;
    // The table holds a line break as two characters, a backslash and an n; each pair becomes one
    // newline, and the search goes on right after it.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string GameLocalizationManager::GetLocalizedValueReplacingText(const std::string& key,
                                                                    const std::string& newText) {
    std::string text = GetLocalizedValue(key);
    const std::string mark = REPLACE_MARK;
    // The search resumes behind the inserted text, so a newText that itself contains the mark is
    // not replaced again and the loop ends. "Win $$$ now" with "50" gives "Win 50 now".
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + newText.size()))
        text.replace(at, mark.size(), newText);
    return text;
}

std::optional<Engine::Sprite> GameLocalizationManager::GetLocalizedImage(const std::string& key) {
    VEDErire::LocalizationManager* manager = Manager();
    if (!manager) return std::nullopt;
    return manager->GetLocalizedImage(key);
}

}  // namespace Kits
