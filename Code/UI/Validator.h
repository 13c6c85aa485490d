#pragma once

namespace VEDErire {

class ZUVManager;

// The play checks of the lobby (funds, registration, birth date). Made when the lobby UI starts
// and dropped when it is left; the checks come with the lobby.
class Validator {
public:
    explicit Validator(ZUVManager* manager) : m_manager(manager) {}
    ZUVManager* manager() const { return m_manager; }

private:
    ZUVManager* m_manager;
};

}  // namespace VEDErire
