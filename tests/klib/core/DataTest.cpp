/*
 * Checks the library's data formats against outside programs and its records and tables against
 * the text they are read from. Encrypted and compressed data is exchanged with the openssl and
 * bzip2 commands in both directions, so a mistake shared by an encoder and its own decoder would
 * still show. Table tests register a text or record asset, load it through the table manager or
 * straight into a table, and then look rows up by id. The manager is a singleton and keys its
 * tables by a number the caller picks.
 */
#include "engine/core/Assets.h"
#include "engine/system/Files.h"
#include "klib/core/data/AES.h"
#include "klib/core/data/Base64.h"
#include "klib/core/data/CouponGenerator.h"
#include "klib/core/data/Serializer.h"
#include "klib/core/data/SharpBZip2.h"
#include "klib/core/table/TableAsset.h"
#include "klib/core/table/TableManager.h"
#include "tests/klib/KLibTest.h"

using namespace KLib;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class DataTest : public KLibTest {
protected:
    /// What a program makes of `input`.
    std::string pipeThrough(const std::string& command, std::string_view input)
    {
        // Each call reuses the same two files, so the output has to be read before the next
        // command runs. The quotes keep a path with spaces in one piece.
        const std::string in = dataDir() / "in", out = dataDir() / "out";
        writeFileAtomically(in, input);
        EXPECT_EQ(std::system(format("{0} < '{1}' > '{2}'", command, in, out).c_str()), 0) << command;
        return readFile(out).value();
    }
};

TEST_F(DataTest, CipherAgreesWithOpenSslBothWays)
{
    // The hexadecimal IV and key have to stand for the same bytes as the fixture's Iv and Key, or
    // neither direction would agree.
    const std::string openssl = "openssl enc -aes-256-cbc -a -iv 000102030405060708090a0b0c0d0e0f "
                                "-K 000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    // Lengths 15 and 16 lie on either side of a full AES block: padding fills up the first text,
    // but adds a whole second block to the other.
    for (const std::string& text : {std::string("x"), std::string(15, 'a'), std::string(16, 'a'),
                                    std::string("물고기 ★ \"quoted\"\n"), std::string(5000, 'z')}) {
        // With -A openssl reads the Base64 as one unbroken line. In the other direction it wraps
        // its output, so Decode has to accept line breaks inside the text.
        EXPECT_EQ(pipeThrough(openssl + " -d -A", AES::Encode(text, Iv, Key)), text);
        EXPECT_EQ(AES::Decode(pipeThrough(openssl, text), Iv, Key), text);
    }
}

TEST_F(DataTest, CipherFailuresGiveTheEmptyText)
{
    const std::string good = AES::Encode("sixteen bytes...", Iv, Key);
    // The text is exactly 16 bytes, so its padding sits in a second block. Cut to the first block,
    // the cipher text still has a valid length but ends without padding.
    const std::string firstBlock = encodeBase64(decodeBase64(good)->substr(0, 16));
    const std::string otherKey = encodeBase64(std::string(32, 'k'));
    // Each case is text, IV and key. Among them are broken Base64, a cipher text shorter than a
    // block, a 32-byte key in place of the 16-byte IV, a key that is too short and a wrong key of
    // the right length.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", Iv, Key},   {"not base64!!", Iv, Key}, {"AA=A", Iv, Key},  {"AAAA", Iv, Key},   {firstBlock, Iv, Key},
        {good, "", Key}, {good, Key, Key},          {good, Iv, "AAAA"}, {good, Iv, otherKey}};
    for (const auto& [text, iv, key] : cases)
        EXPECT_EQ(AES::Decode(text, iv, key), "") << text << ' ' << iv << ' ' << key;
    EXPECT_EQ(AES::Encode("", Iv, Key), "");
    EXPECT_EQ(AES::Encode("text", Iv, "?"), "");
}

TEST_F(DataTest, CompressionAgreesWithBzip2BothWays)
{
    // The digits come to more than 800,000 characters, while the 3 in the "BZh3" header stands for
    // blocks of 300,000 bytes, so this text needs several blocks.
    std::string big;
    for (int i = 0; i < 100'000; ++i)
        big += std::to_string(i * 7919);
    for (const std::string& text : {std::string(), std::string("reef"), big}) {
        const SharpBZip2::Bytes bytes = SharpBZip2::Compress(SharpBZip2::Bytes(text.begin(), text.end()));
        const std::string packed(bytes.begin(), bytes.end());
        EXPECT_TRUE(packed.starts_with("BZh3"));
        EXPECT_TRUE(pipeThrough("bzip2 -d", packed) == text);
        EXPECT_TRUE(SharpBZip2::Decompress(encodeBase64(pipeThrough("bzip2", text))) == text);
        // Losing the last three bytes damages the end of the stream, which must throw rather than
        // give back a shortened text.
        EXPECT_THROW(SharpBZip2::Decompress(std::span(bytes).first(bytes.size() - 3)), std::runtime_error);
    }
    EXPECT_THROW(SharpBZip2::Decompress(std::string_view("not base64")), std::runtime_error);
}

TEST_F(DataTest, RecordsGoThroughAFileAndBack)
{
    struct Purse : SerializeData {
        void describe(Fields& fields) override { fields("gold", gold); }
        int gold = 0;
    } purse;
    purse.gold = 12;
    Serializer().write(dataDir() / "purse.json", purse);
    // The serializer writes to a file but the deserializer reads an asset by name, so the file's
    // text is registered as one in between.
    Assets::define("Purse", ".json", readFile(dataDir() / "purse.json").value());
    EXPECT_EQ(Deserializer().read<Purse>("Purse").value().gold, 12);
    EXPECT_FALSE(Deserializer().read<Purse>("Nowhere"));
    EXPECT_TRUE(takeError("Failed Deserializer, not exist Nowhere"));
}

TEST_F(DataTest, CouponsHaveTwelveSymbolsAndNoLeadingZero)
{
    EXPECT_THAT(CouponGenerator::generateCouponUUIDs(-3), testing::IsEmpty());
    // The pattern has to match the whole code: one symbol other than 0 and then eleven more.
    EXPECT_THAT(CouponGenerator::generateCouponUUIDs(500),
                testing::AllOf(testing::SizeIs(500), testing::Each(testing::MatchesRegex("[A-Z1-9][A-Z0-9]{11}"))));
}

struct BaitAsset : TableRowAsset {
    void describe(Fields& fields) override
    {
        TableRowAsset::describe(fields);
        fields("price", price);
    }

    int price = 0;
};

struct BaitRow : TableRow {
    void describe(Fields& fields) override
    {
        TableRow::describe(fields);
        fields("price", price);
    }
    void initialize() override { doubled = price * 2; }
    // The cast is unchecked, so this row may be filled just from a BaitAsset, as the load through
    // TableAsset<BaitAsset> below does.
    void initializeFrom(const TableRowAsset& asset) override { price = static_cast<const BaitAsset&>(asset).price; }

    // A row whose text gives no price keeps the 1, and doubled is worked out in initialize once
    // the price has been read.
    int price = 1, doubled = 0;
};

struct BaitTable : Table<BaitRow> {
    void loadDone() override { isDone = true; }

    bool isDone = false;
};

// The using declarations make both loaders public here, so that the tests can call them.
struct Tables : TableManager<Tables> {
    using TableManager::loadTable;
    using TableManager::loadTableAsync;
};

using TableTest = KLibTest;

TEST_F(TableTest, KeepsEncryptedRowsInLoadOrder)
{
    Assets::define("Bait", ".txt", AES::Encode(R"([{"id": 5, "price": 4}, {"id": 2}, {"id": 9}])", Iv, Key));
    Tables& tables = Tables::instance();
    std::vector<int> countsAtCallback;
    // The callback must find the table already registered: it runs once, during the load, and sees
    // a count of 1.
    tables.initialize([&] { countsAtCallback.push_back(tables.tableCount()); });
    tables.loadTable<BaitTable>(1, "Bait", Iv, Key);
    EXPECT_THAT(countsAtCallback, ElementsAre(1));

    const BaitTable& table = *tables.getTable<BaitTable>(1);
    EXPECT_THAT(table.getIds(), ElementsAre(5, 2, 9));
    EXPECT_THAT(table.getSortIds(), ElementsAre(2, 5, 9));
    // The reverse ids are the load order 5, 2, 9 read backwards, not a descending sort.
    EXPECT_THAT(table.getReverseIds(), ElementsAre(9, 2, 5));
    EXPECT_EQ(tables.getRow<BaitRow>(1, 5)->doubled, 8);
    // Row 2 has no price in the text and so keeps the default of 1.
    EXPECT_EQ(table.findRow([](const BaitRow& row) { return row.price == 1; })->id, 2);

    // A missing row gives null and two logged errors, whereas an unknown table number or a number
    // already in use throws.
    EXPECT_EQ(tables.getRow<BaitRow>(1, 0), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::StartsWith("Assertion failed: row 0 ("),
                                          "Failed BaitTable getRow(), 0 is not found"));
    EXPECT_THROW(tables.existRow(9, 5), std::out_of_range);
    EXPECT_THROW(tables.loadTable<BaitTable>(1, "Bait", Iv, Key), std::invalid_argument);
}

TEST_F(TableTest, RowsThatDoNotFitLeaveItEmpty)
{
    // The texts fail in turn on an unknown field, a wrong type, broken JSON and a value that is
    // not a list. In the first two a bad row or cell discards the whole table, loadDone still
    // runs, and exactly one error is logged.
    for (const char* text : {R"([{"id": 1}, {"id": 2, "colour": 3}])", R"([{"id": 1, "price": "x"}])", "[{", "7"}) {
        Assets::define("Bait", ".txt", text);
        BaitTable table;
        table.load("Bait", "", "");
        EXPECT_EQ(table.rowCount(), 0) << text;
        EXPECT_TRUE(table.isDone);
        EXPECT_EQ(takeErrors().size(), 1u) << text;
    }
}

TEST_F(TableTest, AFailedLoadRegistersNothing)
{
    Tables& tables = Tables::instance();
    // Two rows with the same id make the load throw. As nothing gets registered, the next round
    // can use table number 1 again.
    for (const char* text : {"", "null", R"([{"id": 1}, {"id": 1}])"}) {
        Assets::define("Bait", ".txt", AES::Encode(text, Iv, Key));
        EXPECT_ANY_THROW(tables.loadTable<BaitTable>(1, "Bait", Iv, Key)) << text;
    }
    EXPECT_ANY_THROW(tables.loadTable<BaitTable>(1, "Nowhere", Iv, Key));
    EXPECT_TRUE(takeError("Failed load table, not found Nowhere"));
    EXPECT_EQ(tables.tableCount(), 0);
}

TEST_F(TableTest, LoadsLaterFromTextOrFromAnAsset)
{
    Assets::define("Bait", ".txt", R"([{"id": 3}])");
    Assets::define("Bait", ".json", R"({"rows": [{"id": 4, "price": 6}]})");
    Tables& tables = Tables::instance();
    // Both loads use the name "Bait": the first takes the .txt text and the second the .json
    // asset, as ids 3 and 4 show. Neither table counts until a frame has run.
    const AsyncOperation request = tables.loadTableAsync<BaitTable>(1, "Bait", "", "");
    tables.loadTableAsync<BaitTable, TableAsset<BaitAsset>>(2, "Bait");
    EXPECT_FALSE(request.isDone());
    EXPECT_EQ(tables.tableCount(), 0);
    runFrames();
    EXPECT_TRUE(request.isDone());
    EXPECT_TRUE(tables.existRow(1, 3));
    EXPECT_EQ(tables.getRow<BaitRow>(2, 4)->price, 6);
}

TEST_F(TableTest, CellReadersMoveOnAlsoPastABadCell)
{
    const TableRowAsset::Cells cells{"7", "x", "1.5", "a\\nb", "1|2", "1|y"};
    // Each reader takes the cell at i and moves i on by one, even when the cell is bad, so one bad
    // cell does not shift those after it. The last call finds i at 6, past the end, and gives 0
    // without an error.
    int i = 0;
    EXPECT_EQ(TableRowAsset::toInt(cells, i), 7);
    EXPECT_FALSE(TableRowAsset::toBool(cells, i));
    EXPECT_EQ(TableRowAsset::toFloat(cells, i), 1.5f);
    EXPECT_EQ(TableRowAsset::toString(cells, i, true), "a\nb");
    EXPECT_THAT(TableRowAsset::toList<int>(cells, '|', i).value(), ElementsAre(1, 2));
    EXPECT_FALSE(TableRowAsset::toList<int>(cells, '|', i));
    EXPECT_EQ(TableRowAsset::toInt(cells, i), 0);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("value : x, column 1,"), HasSubstr("value : 1|y, column 5,")));
}

} // namespace
