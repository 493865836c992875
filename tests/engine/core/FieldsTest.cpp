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

} // namespace
