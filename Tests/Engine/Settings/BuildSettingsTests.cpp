/*
 * Runs BuildSettings against real files in scratch folders and checks both the values it returns
 * and what it logs. Asset files supply base settings under Settings/<name>.json, while one
 * override file holds entries for several settings keyed by name, and Load combines the two. The
 * asset folder and override path are process-wide state, so the fixture points them at its own
 * folders before a test and clears them afterwards. Later tests cover when files are read again
 * within one Application lifetime, and how bad input falls back to the asset or to nothing.
 */
#include "Engine/Settings/BuildSettings.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Engine/Codec/JsonErrors.h"
#include "Engine/Core/Application.h"

#include "Tests/Support/EnvVar.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Testing::EnvVar;
using Testing::LogCapture;
using Testing::ScratchFolder;
using Tree = nlohmann::ordered_json;

// Mixes nested objects, arrays and scalars so one asset exercises each merge rule; "keep" is there
// to be overridden with null.
constexpr const char* NET_ASSET = R"({
    "server": {"host": "a.example", "port": 1, "tls": {"on": true, "ciphers": ["x", "y"]}},
    "list": [1, 2, 3],
    "name": "base",
    "keep": 1
})";

// An array `depth` levels deep.
std::string Nested(std::size_t depth) {
    // Nested(2) gives "[[]]". A depth of 0 gives an empty string, which is not a JSON value.
    return std::string(depth, '[') + std::string(depth, ']');
}

class BuildSettingsTests : public ::testing::Test {
protected:
    // An empty override path means no override at all, whereas nullopt hands the choice to
    // ZUV_SETTINGS. Using "" here keeps a variable set on the developer's machine from changing
    // results.
    void SetUp() override {
        BuildSettings::SetAssetsPathForTests(assets.Path().string());
        BuildSettings::SetOverridePathForTests("");
    }
    // The hooks outlive the fixture object, so they must be cleared here or the next user of
    // BuildSettings would still point at this test's folders.
    void TearDown() override {
        BuildSettings::SetAssetsPathForTests(std::nullopt);
        BuildSettings::SetOverridePathForTests(std::nullopt);
    }
    // Sets the path on each call, even if it is unchanged. That matters because setting the hook
    // makes the next Load read the file again, whatever its size and time.
    void UseOverride(const std::string& content) {
        overrides.Write("override.json", content);
        BuildSettings::SetOverridePathForTests(overrides / "override.json");
    }
    static Tree Parsed(const std::optional<std::string>& text) {
        return text ? Tree::parse(*text) : Tree("<none>");
    }

    ScratchFolder assets;
    ScratchFolder overrides;
};

TEST_F(BuildSettingsTests, AssetsPathComesFromTestHookThenEnvironmentThenSourceTree) {
    EXPECT_EQ(BuildSettings::AssetsPath(), assets.Path().string());
    BuildSettings::SetAssetsPathForTests(std::nullopt);
    {
        EnvVar env("ZUV_ASSETS_DIR", "/opt/zuv/Assets");
        EXPECT_EQ(BuildSettings::AssetsPath(), "/opt/zuv/Assets");
    }
    // An unset variable and an empty one must both fall through to the source tree path, which has
    // to be absolute so it does not depend on the working directory.
    for (std::optional<std::string> unset : {std::optional<std::string>(), std::optional<std::string>("")}) {
        EnvVar env("ZUV_ASSETS_DIR", unset);
        std::string path = BuildSettings::AssetsPath();
        EXPECT_TRUE(path.ends_with("/Assets")) << path;
        EXPECT_TRUE(std::filesystem::path(path).is_absolute()) << path;
    }
}

TEST_F(BuildSettingsTests, ReadsAssetsBelowTheAssetsFolder) {
    assets.Write("Text/hello.txt", "hello");
    // Names that merely contain ".." are legal; only a whole ".." component is suspicious. The
    // explicit length 2 is needed because the content starts with a zero byte, which would
    // otherwise end the string at once.
    assets.Write("..dots/a..b", std::string("\x00\x01", 2));
    EXPECT_EQ(BuildSettings::ReadAssetText("Text/hello.txt"), "hello");
    EXPECT_EQ(BuildSettings::ReadAssetText("./Text/hello.txt"), "hello");
    EXPECT_EQ(BuildSettings::ReadAssetBytes("..dots/a..b"), (std::vector<uint8_t>{0x00, 0x01}));
}

TEST_F(BuildSettingsTests, RefusesPathsThatLeaveTheAssetsFolder) {
    assets.Write("inside.txt", "x");
    // Covers absolute paths, both slash styles, and paths such as "Settings/.." that stay inside
    // but name the assets folder itself. Each one is read as text and as bytes, hence two errors
    // per path.
    const char* refused[] = {"",           "/etc/hostname", "\\abs",        "..",         "../inside.txt",
                             "Text/../..", "a/../../x",     "a\\..\\..\\x", "Settings/.."};
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(BuildSettings::ReadAssetText(path), std::nullopt);
        EXPECT_EQ(BuildSettings::ReadAssetBytes(path), std::nullopt);
        EXPECT_EQ(log.Errors(), 2);
        EXPECT_TRUE(log.Has(LogType::Error, "refusing"));
    }
    LogCapture log;
    // The length 16 counts 10 bytes of "inside.txt", the zero byte and 5 bytes after it. Cut at
    // the zero byte, the path would name a file that exists, so the embedded zero itself has to
    // cause the refusal.
    EXPECT_EQ(BuildSettings::ReadAssetText(std::string_view("inside.txt\0/../x", 16)), std::nullopt);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(BuildSettingsTests, MissingAssetIsAnError) {
    LogCapture log;
    EXPECT_EQ(BuildSettings::ReadAssetText("nothing.txt"), std::nullopt);
    EXPECT_EQ(BuildSettings::ReadAssetBytes("nothing.bin"), std::nullopt);
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(BuildSettingsTests, WithoutOverrideTheAssetIsReturnedAsItIs) {
    assets.Write("Settings/Net.json", NET_ASSET);
    LogCapture log;
    EXPECT_EQ(Parsed(BuildSettings::Load("Net")), Tree::parse(NET_ASSET));
    // An override file without a "Net" entry is normal, so it leaves the asset unchanged and logs
    // nothing.
    UseOverride(R"({"Other": {"name": "x"}})");
    EXPECT_EQ(Parsed(BuildSettings::Load("Net")), Tree::parse(NET_ASSET));
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(BuildSettingsTests, OverrideMergesObjectsAndReplacesArraysAndScalars) {
    assets.Write("Settings/Net.json", NET_ASSET);
    // Objects merge key by key at every level: "port" goes from 1 to 2 while "host" and "tls.on"
    // survive. Arrays are replaced whole, so "ciphers" becomes ["z"] rather than growing. A null
    // is stored as a value and does not delete the field.
    UseOverride(R"({
        "Net": {
            "server": {"port": 2, "tls": {"ciphers": ["z"]}},
            "list": [9],
            "name": {"nested": true},
            "keep": null,
            "extra": {"k": [1]}
        },
        "Other": {"name": "ignored"}
    })");
    LogCapture log;
    std::optional<std::string> text = BuildSettings::Load("Net");
    ASSERT_TRUE(text);
    // Field order follows the asset; added fields come last.
    EXPECT_EQ(*text, R"({"server":{"host":"a.example","port":2,"tls":{"on":true,"ciphers":["z"]}},)"
                     R"("list":[9],"name":{"nested":true},"keep":null,"extra":{"k":[1]}})");
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(BuildSettingsTests, ScalarInOverrideReplacesAnObjectAndViceVersa) {
    assets.Write("Settings/Net.json", R"({"server": {"host": "a"}, "port": 1})");
    UseOverride(R"({"Net": {"server": "off", "port": {"main": 1, "spare": 2}}})");
    EXPECT_EQ(Parsed(BuildSettings::Load("Net")),
              Tree::parse(R"({"server": "off", "port": {"main": 1, "spare": 2}})"));
}

TEST_F(BuildSettingsTests, OverrideFileComesFromTheEnvironmentWhenNoHookIsSet) {
    assets.Write("Settings/Net.json", R"({"port": 1})");
    overrides.Write("env.json", R"({"Net": {"port": 3}})");
    // The hook from SetUp takes precedence over the environment, so it has to be cleared before
    // ZUV_SETTINGS is looked at.
    BuildSettings::SetOverridePathForTests(std::nullopt);
    {
        EnvVar env("ZUV_SETTINGS", overrides / "env.json");
        EXPECT_EQ(Parsed(BuildSettings::Load("Net")), Tree::parse(R"({"port": 3})"));
    }
    EnvVar empty("ZUV_SETTINGS", "");
    EXPECT_EQ(Parsed(BuildSettings::Load("Net")), Tree::parse(R"({"port": 1})"));
}

// Rewrites a file in place keeping its size and modification time, as a quick edit within the
// clock's granularity would.
void RewriteKeepingStamp(const std::string& path, const std::string& content) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
    }
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(BuildSettingsTests, WithinOneStartASettingIsReadAgainOnlyWhenItsFilesChange) {
    assets.Write("Settings/Net.json", R"({"port": 1})");
    UseOverride(R"({"Net": {"port": 3}})");
    const std::string asset = assets / "Settings/Net.json";
    const std::string patch = overrides / "override.json";
    const Tree three = Tree::parse(R"({"port": 3})");
    {
        Application app;
        EXPECT_EQ(Parsed(BuildSettings::Load("Net")), three);
        // Kept for this start: an edit that leaves size and time alone is not read again.
        RewriteKeepingStamp(patch, R"({"Net": {"port": 4}})");
        // This edit stays hidden behind the override's "port" until the override file is removed
        // below.
        RewriteKeepingStamp(asset, R"({"port": 2})");
        EXPECT_EQ(Parsed(BuildSettings::Load("Net")), three);
        // A change of size, or a new override path, is.
        overrides.Write("override.json", R"({"Net": {"port": 55}})");
        EXPECT_EQ(Parsed(BuildSettings::Load("Net")), Tree::parse(R"({"port": 55})"));
        // 66 is as long as 55, so the file looks unchanged; only the hook call that follows,
        // though it names the same path, brings the new value in.
        RewriteKeepingStamp(patch, R"({"Net": {"port": 66}})");
        BuildSettings::SetOverridePathForTests(patch);
        EXPECT_EQ(Parsed(BuildSettings::Load("Net")), Tree::parse(R"({"port": 66})"));
        std::filesystem::remove(patch);
        LogCapture log;
        // With the override gone, the 2 written into the asset earlier finally shows.
        EXPECT_EQ(Parsed(BuildSettings::Load("Net")), Tree::parse(R"({"port": 2})"));
        EXPECT_EQ(log.Lines().size(), 1u);  // the missing override
    }
    overrides.Write("override.json", R"({"Net": {"port": 3}})");
    {
        Application app;
        EXPECT_EQ(Parsed(BuildSettings::Load("Net")), three);
        // Done while this Application is still alive and after its Load, so only the start of
        // another Application can reveal the 7.
        RewriteKeepingStamp(patch, R"({"Net": {"port": 7}})");
    }
    // The next start reads everything again.
    Application app;
    EXPECT_EQ(Parsed(BuildSettings::Load("Net")), Tree::parse(R"({"port": 7})"));
}

TEST_F(BuildSettingsTests, FailuresAreLoggedAndFallBack) {
    const std::string asset = R"({"port": 1, "host": "a"})";
    struct Case {
        const char* name;
        std::optional<std::string> asset;     // nullopt: no asset file
        std::optional<std::string> override;  // nullopt: an override path that names no file
        std::optional<std::string> expected;  // nullopt: Load gives nothing
        int errors;
        int warnings;
    };
    // A bad override costs one error and leaves the asset as it is. A missing asset is only a
    // warning if the override has an entry to stand in for it, but a malformed asset yields
    // nothing even beside a good override. 1e400 is valid JSON syntax yet exceeds the range of a
    // double.
    const Case cases[] = {
        {"override file missing", asset, std::nullopt, asset, 1, 0},
        {"override not json", asset, "{\"Net\": {\"port\": 2}", asset, 1, 0},
        {"override garbage", asset, std::string("\xff\xfe\x00", 3), asset, 1, 0},
        {"override not an object", asset, R"([{"Net": {"port": 2}}])", asset, 1, 0},
        {"override entry not an object", asset, R"({"Net": [2]})", asset, 1, 0},
        {"asset missing, override present", std::nullopt, R"({"Net": {"port": 2}})", R"({"port": 2})", 0, 1},
        {"asset missing, no entry", std::nullopt, R"({"Other": {}})", std::nullopt, 1, 0},
        {"asset missing, override malformed", std::nullopt, "{", std::nullopt, 2, 0},
        {"asset malformed", "{\"port\": 1,", R"({"Net": {"port": 2}})", std::nullopt, 1, 0},
        {"asset empty", "", R"({"Net": {"port": 2}})", std::nullopt, 1, 0},
        {"override number out of range", asset, "1e400", asset, 1, 0},
        {"override value out of range", asset, R"({"Net": {"port": 1e400}})", asset, 1, 0},
        {"override nested too deep", asset, R"({"Net": {"port": )" + Nested(50000) + "}}", asset, 1, 0},
        {"asset value out of range", R"({"port": -1e400})", R"({"Net": {"port": 2}})", std::nullopt, 1, 0},
        {"asset nested too deep", R"({"port": )" + Nested(50000) + "}", R"({"Net": {"port": 2}})",
         std::nullopt, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case keeps an asset written by one case from satisfying a later case
        // that expects none.
        ScratchFolder caseAssets;
        BuildSettings::SetAssetsPathForTests(caseAssets.Path().string());
        if (c.asset) caseAssets.Write("Settings/Net.json", *c.asset);
        if (c.override) {
            UseOverride(*c.override);
        } else {
            BuildSettings::SetOverridePathForTests(overrides / "absent.json");
        }
        LogCapture log;
        std::optional<std::string> text = BuildSettings::Load("Net");
        EXPECT_EQ(Parsed(text), c.expected ? Tree::parse(*c.expected) : Tree("<none>"));
        EXPECT_EQ(log.Errors(), c.errors);
        EXPECT_EQ(log.Warnings(), c.warnings);
    }
}

TEST_F(BuildSettingsTests, NestingUpToTheLimitMergesAndDeeperIsMalformed) {
    assets.Write("Settings/Net.json", R"({"port": 1, "deep": {"keep": 1}})");
    // The override's top level, the setting's object and "deep" are three levels.
    const std::size_t inside = Json::MAX_DEPTH - 3;
    const std::string deepest = R"({"Net": {"deep": {"list": )" + Nested(inside) + "}}}";
    UseOverride(deepest);
    LogCapture log;
    std::optional<std::string> text = BuildSettings::Load("Net");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"({"port":1,"deep":{"keep":1,"list":)" + Nested(inside) + "}}");
    EXPECT_EQ(log.Lines().size(), 0u) << log.All();

    // One more bracket makes the whole override invalid, so nothing of it is merged and "deep"
    // keeps only the asset's field.
    UseOverride(R"({"Net": {"deep": {"list": )" + Nested(inside + 1) + "}}}");
    EXPECT_EQ(Parsed(BuildSettings::Load("Net")), Tree::parse(R"({"port": 1, "deep": {"keep": 1}})"));
    EXPECT_EQ(log.Errors(), 1);
    // Where it goes too deep: past the 26 bytes before the list and its first MAX_DEPTH - 3 brackets.
    EXPECT_TRUE(
        log.Has(LogType::Error, "nested deeper than 512 levels at byte " + std::to_string(26 + inside)))
        << log.All();
}

TEST_F(BuildSettingsTests, MalformedSettingsAreReportedByKindAndOffsetNeverByTheirText) {
    assets.Write("Settings/Net.json", R"({"key": 1})");
    // The text is 32 bytes long and ends inside the string, so the error sits at offset 32, which
    // is column 33 counted from one.
    UseOverride(R"({"Net": {"key": "override-s3cr3t)");
    LogCapture log;
    EXPECT_EQ(Parsed(BuildSettings::Load("Net")), Tree::parse(R"({"key": 1})"));
    EXPECT_TRUE(log.Has(LogType::Error, "missing closing quote at byte 32 of 32 (line 1, column 33)"))
        << log.All();

    assets.Write("Settings/Net.json", "{\n  \"key\": \"asset-s3cr3t");
    EXPECT_EQ(BuildSettings::Load("Net"), std::nullopt);
    EXPECT_TRUE(log.Has(LogType::Error, "missing closing quote at byte 24 of 24 (line 2, column 23)"))
        << log.All();
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_EQ(log.All().find("s3cr3t"), std::string::npos) << log.All();
}

TEST_F(BuildSettingsTests, BadSettingNamesAreRefused) {
    assets.Write("Settings/Net.json", R"({"port": 1})");
    // Sits inside the assets folder but above Settings, where "../Secret" would lead. A setting
    // name must be refused for leaving Settings, even when the target is an existing asset.
    assets.Write("Secret.json", R"({"key": 1})");
    for (const char* name : {"", "../Secret", "Games/../../Secret"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(BuildSettings::Load(name), std::nullopt);
        EXPECT_EQ(log.Errors(), 1);
    }
}

}  // namespace
}  // namespace Engine
