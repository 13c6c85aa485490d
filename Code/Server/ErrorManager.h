#pragma once

#include <string>

#include "Engine/Core/Event.h"

namespace VEDErire {

// A failed call's text turned into a localized error.
struct FullLocalizedError {
    std::string description;
    std::string extraInfo;
};

// Translates failures and announces them. Stands in until the server layer translates errors.
class ErrorManager {
public:
    ErrorManager(std::string errorDatabase, std::string errorTranslator)
        : m_errorDatabase(std::move(errorDatabase)), m_errorTranslator(std::move(errorTranslator)) {}
    static inline Engine::Event<const FullLocalizedError&> OnServerError;

private:
    std::string m_errorDatabase;
    std::string m_errorTranslator;
};

}  // namespace VEDErire
