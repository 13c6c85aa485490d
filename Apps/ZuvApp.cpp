#include "Engine/Core/Log.h"

int main() {
    Engine::Debug::Log("zuv: starting");
    return 0;
}
