#pragma once

#include <string>
#include <vector>

#include "Engine/Native/ShareSheet.h"

namespace Tests {

// Takes the device's share sheet while it lives and keeps every text handed to it.
class FakeShareSheet final : public Engine::ShareSheet::Backend {
public:
    FakeShareSheet() { Engine::ShareSheet::SetBackend(this); }
    ~FakeShareSheet() override { Engine::ShareSheet::SetBackend(nullptr); }
    FakeShareSheet(const FakeShareSheet&) = delete;
    FakeShareSheet& operator=(const FakeShareSheet&) = delete;

    void Share(const std::string& text) override { shared.push_back(text); }

    std::vector<std::string> shared;
};

}  // namespace Tests
