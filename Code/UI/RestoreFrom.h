#pragma once

#include <string>

namespace VEDErire {

class ZUVManager;

// The lobby context put back after a game scene. What each context shows (the match result, the
// tournament turn, the play page) comes with the lobby screens.
class RestoreFrom {
public:
    explicit RestoreFrom(ZUVManager* manager) : m_manager(manager) {}
    virtual ~RestoreFrom() = default;
    virtual std::string Kind() const = 0;
    // Detaches whatever the context listens to.
    virtual void ClearEvents() { m_cleared = true; }
    bool IsCleared() const { return m_cleared; }
    ZUVManager* manager() const { return m_manager; }

private:
    ZUVManager* m_manager;
    bool m_cleared = false;
};

class RestoreFromVersus final : public RestoreFrom {
public:
    using RestoreFrom::RestoreFrom;
    std::string Kind() const override { return "RestoreFromVersus"; }
};

class RestoreFromTournament final : public RestoreFrom {
public:
    using RestoreFrom::RestoreFrom;
    std::string Kind() const override { return "RestoreFromTournament"; }
};

class RestoreFromInteractiveTutorial final : public RestoreFrom {
public:
    using RestoreFrom::RestoreFrom;
    std::string Kind() const override { return "RestoreFromInteractiveTutorial"; }
};

}  // namespace VEDErire
