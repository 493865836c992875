#include "engine/core/Fields.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Item {
    int id = 7;
    void describe(Fields& fields) { fields("id", id); }
};

struct Record {
    std::int64_t gold = 0;
    float rate = 0;
    std::optional<std::string> time;
    std::vector<Item> items;
    OrderedMap<int, bool> flags;

    void describe(Fields& fields)
    {
        fields("gold", gold);
        fields("rate", rate);
        fields("time", time);
        fields("items", items);
        fields("flags", flags);
    }
};

TEST(Fields, ARecordSurvivesARoundTripToTheLetter)
{
    const std::string text =
        R"({"gold":9007199254740993,"rate":0.1,"time":null,"items":[{"id":3}],"flags":{"9":true,"2":false}})";
    EXPECT_EQ(toJson(fromJson<Record>(text)), text);
}

TEST(Fields, BadDataIsNamedByItsPath)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"items":[{},{"id":3000000000}]})", "items[1].id: is out of range"},
        {R"({"gold":18446744073709551615})", "gold: is out of range"},
        {R"({"gold":1.5})", "gold: must be a whole number"},
        {R"({"flags":{"x":true}})", "flags.x: the key must be a whole number"},
        {R"({"extra":1})", "extra: unknown field"},
        {R"({"gold":)", "parse error"},
        {R"({"items":[{"id":1},null]})", "items[1]: must be an object"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { fromJson<Record>(text); }, testing::ThrowsMessage<FieldError>(testing::HasSubstr(message)));
    EXPECT_EQ(fromJson<Record>(R"({"extra":1,"gold":4})", UnknownMembers::Ignore).gold, 4);
}

/// Deeper texts would overflow the stack; whatever the nesting, and wherever it is, the text is refused as bad data.
TEST(Fields, JsonNestedTooDeeplyIsRefusedBeforeItIsParsed)
{
    const auto nested = [](int depth, const char* open, const char* close) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open;
        for (int i = 0; i < depth; ++i)
            text += close;
        return text;
    };
    for (const std::string& text :
         {nested(1'000'000, "[", "]"), nested(1'000'000, "{\"a\":", "}"),
          R"({"extra":)" + nested(MaxJsonDepth, "[", "]") + "}", nested(1'000'000, "[", "")}) {
        EXPECT_THROW(fromJson<Record>(text, UnknownMembers::Ignore), FieldError) << text.substr(0, 20);
    }
    // Brackets in texts are no nesting, and the game's own depth is well within the bound.
    const std::string deepText = R"({"time":")" + nested(10'000, "[", "]") + R"(\"{{"})";
    EXPECT_EQ(fromJson<Record>(deepText).time->size(), 20'003u);
    EXPECT_NO_THROW(
        fromJson<Record>(R"({"extra":)" + nested(MaxJsonDepth - 1, "[", "]") + "}", UnknownMembers::Ignore));
}

/// A record of a save format whose version 2 added `level` to its entries and version 3 added `isNew`.
struct Saved {
    struct Entry {
        int id = 0;
        int level = 0;

        void describe(Fields& fields)
        {
            fields("id", id);
            fields("level", level, Added{2, 1});
        }
    };

    std::int64_t gold = 0;
    std::vector<Entry> entries;
    bool isNew = true;
    int equipped = 5;

    void describe(Fields& fields)
    {
        fields("gold", gold);
        fields("entries", entries);
        fields("isNew", isNew, Added{3, false});
        fields("equipped", equipped, Optional{0});
    }
};

/// A saved record holds every member of its version: one that a later version added reads as its default there, and
/// one that its own version wrote is a fault when it is missing, named by its path.
TEST(Fields, ASavedRecordHoldsTheMembersOfItsVersion)
{
    const auto read = [](int version, const std::string& text) {
        Saved saved;
        readJson(text, UnknownMembers::Ignore, [&](const Reader& in) { readValue(in.savedBy(version), saved); });
        return saved;
    };
    const Saved old = read(1, R"({"gold":4,"entries":[{"id":7}],"later":[1]})");
    EXPECT_EQ(old.gold, 4);
    EXPECT_EQ(old.entries.at(0).level, 1);
    EXPECT_FALSE(old.isNew);
    EXPECT_EQ(old.equipped, 0);
    const Saved later = read(3, R"({"gold":4,"entries":[{"id":7,"level":9}],"isNew":true,"equipped":2})");
    EXPECT_EQ(later.entries.at(0).level, 9);
    EXPECT_TRUE(later.isNew);
    EXPECT_EQ(later.equipped, 2);
    // A newer version than any member asks for holds them all too.
    EXPECT_TRUE(read(7, R"({"gold":4,"entries":[],"isNew":true})").isNew);

    const std::pair<int, const char*> faults[] = {
        {1, R"({"entries":[]})"},
        {2, R"({"gold":1,"entries":[{"id":7,"level":2},{"id":8}]})"},
        {3, R"({"gold":1,"entries":[]})"},
        {9, R"({"gold":1,"entries":[{"level":2}],"isNew":true})"},
    };
    const char* const named[] = {"gold: is missing", "entries[1].level: is missing", "isNew: is missing",
                                 "entries[0].id: is missing"};
    for (size_t i = 0; i < std::size(faults); ++i)
        EXPECT_THAT([&] { read(faults[i].first, faults[i].second); },
                    testing::ThrowsMessage<FieldError>(testing::HasSubstr(named[i])));
    // Plain data keeps what it lacks, or takes the fallback.
    EXPECT_EQ(fromJson<Saved>(R"({"entries":[{}]})").entries.at(0).level, 1);
}

} // namespace
