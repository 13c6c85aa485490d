#pragma once

#include <string>
#include <vector>

#include "Engine/Native/Clipboard.h"

namespace Tests {

// Takes the device's clipboard while it lives and keeps every text put on it.
class FakeClipboard final : public Engine::Clipboard::Backend {
public:
    FakeClipboard() { Engine::Clipboard::SetBackend(this); }
    ~FakeClipboard() override { Engine::Clipboard::SetBackend(nullptr); }
    FakeClipboard(const FakeClipboard&) = delete;
    FakeClipboard& operator=(const FakeClipboard&) = delete;

    void SetText(const std::string& text) override { copied.push_back(text); }
    std::string GetText() const override { return copied.empty() ? std::string() : copied.back(); }

    std::vector<std::string> copied;
};

// Takes the device's toast while it lives and keeps every message shown.
class FakeToast final : public Engine::Toast::Backend {
public:
    FakeToast() { Engine::Toast::SetBackend(this); }
    ~FakeToast() override { Engine::Toast::SetBackend(nullptr); }
    FakeToast(const FakeToast&) = delete;
    FakeToast& operator=(const FakeToast&) = delete;

    void Show(const std::string& text) override { shown.push_back(text); }

    std::vector<std::string> shown;
};

}  // namespace Tests
