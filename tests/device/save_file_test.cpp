// The save file's text: every value back exactly, and every entry the game could not use
// refused by where it stands.
#include "device/store/save_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <nlohmann/json.hpp>

namespace bh {
namespace {

using Json = nlohmann::json;

TEST(SaveFile, EveryKindOfValueComesBackExactly) {
    const PrefMap rows{
        {"int", std::numeric_limits<int32_t>::min()},
        {"float", 0.1f},
        {"negativeZero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"infinite", -std::numeric_limits<float>::infinity()},
        {"text", std::string("grüße\n\"und\" mehr")},
        {"empty", std::string()},
    };
    const auto read = ReadSaveFile(WriteSaveFile(rows));
    ASSERT_TRUE(std::holds_alternative<PrefMap>(read)) << std::get<std::string>(read);
    const PrefMap& back = std::get<PrefMap>(read);
    ASSERT_EQ(back.size(), rows.size());
    for (const auto& [key, value] : rows) {
        if (const float* f = std::get_if<float>(&value))
            EXPECT_EQ(std::bit_cast<uint32_t>(std::get<float>(back.at(key))),
                      std::bit_cast<uint32_t>(*f))
                << key;
        else
            EXPECT_EQ(back.at(key), value) << key;
    }
    const auto nan =
        ReadSaveFile(WriteSaveFile({{"nan", std::numeric_limits<float>::quiet_NaN()}}));
    EXPECT_TRUE(std::isnan(std::get<float>(std::get<PrefMap>(nan).at("nan"))));
}

TEST(SaveFile, EntriesTheGameCannotUseAreRefusedByTheirPlace) {
    struct Case {
        Json entry;
        const char* said;
    };
    const Case kCases[] = {
        {{{"key", "a"}, {"kind", "int"}, {"value", 4294967296LL}},
         "a save whose key 2 holds an int outside 32 bits"},
        {{{"key", "a"}, {"kind", "int"}, {"value", std::numeric_limits<uint64_t>::max()}},
         "a save whose key 2 holds an int outside 32 bits"},
        {{{"key", "a"}, {"kind", "int"}, {"value", 1.5}},
         "a save whose key 2 holds an int that is no whole number"},
        {{{"key", "a"}, {"kind", "float"}, {"value", 1e300}},
         "a save whose key 2 holds a float that is no float"},
        {{{"key", "a"}, {"kind", "text"}, {"value", 3}},
         "a save whose key 2 holds a text that is no text"},
        {{{"key", "a"}, {"kind", "blob"}, {"value", 3}},
         "a save whose key 2 holds a kind this game does not know"},
        {{{"key", "#saves"}, {"kind", "int"}, {"value", 3}},
         "a save whose key 2 has a name the game never uses"},
        {{{"key", "first"}, {"kind", "int"}, {"value", 3}},
         "a save whose key 2 names a key already given"},
        {{{"kind", "int"}, {"value", 3}}, "a save whose key 2 is not a key, kind and value"},
    };
    for (const Case& c : kCases) {
        Json keys = Json::array({{{"key", "first"}, {"kind", "int"}, {"value", 1}}, c.entry});
        // Written through the writer's own checksum: only the entry is wrong.
        Json save = Json::parse(WriteSaveFile({}));
        save["keys"] = keys;
        save["checksum"] = SaveChecksum(keys.dump());
        const auto read = ReadSaveFile(save.dump());
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.said;
        EXPECT_EQ(std::get<std::string>(read), c.said);
    }
}

// Nested a few hundred thousand levels deep, a file would take the stack with it when its
// checksum is worked out.
TEST(SaveFile, AFileNestedDeeperThanASaveIsRefused) {
    const size_t depth = 300000;
    const std::string keys = std::string(depth, '[') + std::string(depth, ']');
    const auto read =
        ReadSaveFile("{\"format\": \"brukhold-save\", \"version\": 1, \"keys\": " + keys +
                     ", \"checksum\": \"" + SaveChecksum(keys) + "\"}");
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), "nested deeper than a save");
}

}  // namespace
}  // namespace bh
