#pragma once

#include <string>
#include <vector>

namespace VEDErire {

// One entry of a screen-name database; the databases define it.
class IConstant;

namespace SO {

// The base of the shared data assets whose values change while the app runs (variables, events)
// and of configuration assets. One instance is shared by every holder of a reference to it.
class DynamicDataAsset {
public:
    DynamicDataAsset() = default;
    DynamicDataAsset(const DynamicDataAsset&) = delete;
    DynamicDataAsset& operator=(const DynamicDataAsset&) = delete;
    virtual ~DynamicDataAsset() = default;
};

// The base of the screen-name databases: each mirrors a generated class of text constants.
class ConstantDataAsset {
public:
    // The constant class that mirrors the database.
    std::string ClassName;
    // The source folder of that class.
    std::string PathFileConstants = "Assets/VedErire/Code/Constants";

    ConstantDataAsset() = default;
    ConstantDataAsset(const ConstantDataAsset&) = delete;
    ConstantDataAsset& operator=(const ConstantDataAsset&) = delete;
    virtual ~ConstantDataAsset() = default;

    virtual std::vector<const IConstant*> GetConstants() const = 0;
};

}  // namespace SO
}  // namespace VEDErire
