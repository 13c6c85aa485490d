/*
 * Collects country records from a web service and writes them to one file. Start prepares the code
 * list and the counters, then launches Run, which sends one request, waits for it and appends the
 * record to JsonComplete before taking the next; Finish writes the file after the last. m_finished
 * is set on success and on the failures handled here, so IsFinished tells that the run is over,
 * not that it worked.
 */
#include "Code/UI/Localization/TranslationLanguajesName.h"

#include "Code/Core/Log.h"
#include "Code/Core/VedErireSettings.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Storage/DataFolder.h"

namespace VEDErire {
namespace {

struct ServiceSettings {
    std::string baseUrl;
    ZUV_RECORD(ServiceSettings, baseUrl)
};

// "es_ES" gives "ES": the language and the separator, three characters, are skipped. Three
// characters or fewer give an empty code, which Codes turns into "error".
std::string CodeOf(const std::string& fullISO) {
    return fullISO.size() > 3 ? fullISO.substr(3) : std::string();
}

}  // namespace

std::vector<std::string> TranslationLanguajesName::Codes(const CountriesInfo& countries) {
    std::vector<std::string> codes;
    for (const Country& country : countries.countries) {
        std::string code = CodeOf(country.fullISO);
        bool listed = false;
        for (const Country& other : countries.countries)
            if (!code.empty() && CodeOf(other.fullISO) == code) listed = true;
        if (!listed) code = "error";
        if (code == "EN") code = "GB";
        codes.push_back(code);
    }
    return codes;
}

void TranslationLanguajesName::Start() {
    if (!countriesFlags) {
        Log::Show("ERROR: no country list to translate", Log::LogType::ERROR);
        m_finished = true;
        return;
    }
    if (serviceUrl.empty()) serviceUrl = LoadSettingsRecord<ServiceSettings>(SETTINGS_NAME).baseUrl;
    isos = Codes(*countriesFlags);
    maxItems = static_cast<int>(isos.size());
    index = 0;
    StartRoutine(Run());
}

Engine::Routine TranslationLanguajesName::Run() {
    // An empty list has nothing to ask; the file still closes.
    if (maxItems == 0) {
        JsonComplete += "}";
        Finish();
        co_return;
    }
    while (index < maxItems) {
        auto request = Engine::WebRequest::Get(serviceUrl + ALPHA_PATH + isos[index]);
        request->SetTimeout(20);
        // Bound to a name: temporaries inside a co_await expression are not safe with every compiler.
        auto sent = request->SendWebRequest();
        co_await sent;
        // Stopping here skips Finish, so a failed request writes no file, even with earlier
        // answers already collected.
        if (request->result() != Engine::WebRequest::Result::Success) {
            Log::Show("ERROR: " + request->error(), Log::LogType::ERROR);
            m_finished = true;
            co_return;
        }
        std::string error;
        std::optional<MyCountry> country =
            Engine::Json::FromJson<MyCountry>(request->downloadHandler()->text(), &error);
        if (!country) {
            Log::Show("ERROR: " + isos[index] + ": " + error, Log::LogType::ERROR);
            m_finished = true;
            co_return;
        }
        // Writing the parsed record back, rather than the raw reply, keeps only the fields
        // MyCountry declares.
        JsonComplete += Engine::Json::ToJson(*country);
        JsonComplete += index < maxItems - 1 ? "," : "}";
        ++index;
    }
    Finish();
}

void TranslationLanguajesName::Finish() {
    std::string path = Engine::DataFolder::Resolve(FILE_NAME);
    if (Engine::DataFolder::WriteFileAtomic(path, JsonComplete))
        Log::Show("AssetPath:" + path);
    else
        Log::Show("ERROR: could not write " + path, Log::LogType::ERROR);
    // Set after the write attempt, so whoever sees IsFinished turn true finds the attempt done.
    m_finished = true;
}

}  // namespace VEDErire
