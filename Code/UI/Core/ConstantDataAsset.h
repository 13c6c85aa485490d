#pragma once

#include <string>
#include <vector>

namespace VEDErire {

// One named constant of a name database: the database entry that a constant class mirrors.
class IConstant {
public:
    virtual ~IConstant() = default;
    virtual std::string GetConstantValue() const = 0;
    // Ordinal: case and spaces count.
    virtual bool CompareConstant(const std::string& value) const = 0;
};

// A data asset whose entries a constant class of Code/Constants mirrors (ViewTypes, PopupTypes).
// The running app only reads the entries; the class and its folder name where the mirror lives.
class ConstantDataAsset {
public:
    static constexpr const char* DEFAULT_PATH_FILE_CONSTANTS = "Assets/VedErire/Code/Constants";

    virtual ~ConstantDataAsset() = default;
    virtual std::vector<const IConstant*> GetConstants() const = 0;

    std::string ClassName;
    std::string PathFileConstants = DEFAULT_PATH_FILE_CONSTANTS;
};

}  // namespace VEDErire
