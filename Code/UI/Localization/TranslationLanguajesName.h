#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Localization/CountriesInfo.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Component.h"

namespace VEDErire {

// A country as the country-information service answers it, with only the names the file keeps.
struct MyCountry {
    struct Translations {
        std::string de, es, fr, ja, it, br, pt, nl, hr, fa;
        ZUV_RECORD(Translations, de, es, fr, ja, it, br, pt, nl, hr, fa)
    };
    std::string ISO;
    std::string name;
    Translations translations;
    ZUV_RECORD(MyCountry, ISO, name, translations)
};

// Developer tool: writes "countries.json" in the data folder with the names of the app's
// countries in several languages, asked one at a time from a country-information service.
class TranslationLanguajesName : public Engine::Behaviour {
public:
    static constexpr const char* FILE_NAME = "countries.json";
    static constexpr const char* ALPHA_PATH = "/rest/v2/alpha/";
    // Names the setting that holds the service's base address.
    static constexpr const char* SETTINGS_NAME = "CountryNamesService";

    std::shared_ptr<CountriesInfo> countriesFlags;
    // The service's base address; the setting's when left empty.
    std::string serviceUrl;
    std::string JsonComplete = "{";
    std::vector<std::string> isos;
    int index = 0;
    int maxItems = 0;

    void Start() override;
    // True once the file is written or the run has stopped on a failure.
    bool IsFinished() const { return m_finished; }

    // The two-letter codes of the list, in order, as the service knows them.
    static std::vector<std::string> Codes(const CountriesInfo& countries);

private:
    Engine::Routine Run();
    void Finish();

    bool m_finished = false;
};

}  // namespace VEDErire
