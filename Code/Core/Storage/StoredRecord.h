#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// A stored item of any record class, as the store keeps it: its JSON and its class name.
class StoredRecord {
public:
    virtual ~StoredRecord() = default;

    virtual const std::string& ClassName() const = 0;
    virtual std::string ToJson() const = 0;
    // Overwrites the fields the text holds; false (record untouched) on malformed JSON.
    virtual bool FromJson(std::string_view json) = 0;

    // The record when it is a T, else nullptr.
    template <class T>
    T* As();
};

template <Engine::Json::IsRecord T>
class StoredRecordOf final : public StoredRecord {
public:
    explicit StoredRecordOf(std::string className) : m_className(std::move(className)) {}

    const std::string& ClassName() const override { return m_className; }
    std::string ToJson() const override { return Engine::Json::ToJson(value); }
    bool FromJson(std::string_view json) override { return Engine::Json::FromJsonOverwrite(json, value); }

    T value{};

private:
    std::string m_className;
};

template <class T>
T* StoredRecord::As() {
    auto* typed = dynamic_cast<StoredRecordOf<T>*>(this);
    return typed ? &typed->value : nullptr;
}

// Blank records by class name, as the stored-item table names them. "StoredCredentials" and
// "PlayerMatchScore" are always known.
class StorageRegistry {
public:
    using Factory = std::function<std::unique_ptr<StoredRecord>()>;

    template <Engine::Json::IsRecord T>
    static void Register(const std::string& className) {
        Add(className, [className] { return std::make_unique<StoredRecordOf<T>>(className); });
    }
    static bool IsRegistered(std::string_view className);
    // A blank record, or nullptr with an error line for a class nobody registered.
    static std::unique_ptr<StoredRecord> Create(std::string_view className);

private:
    static void Add(const std::string& className, Factory factory);
};

}  // namespace VEDErire
