/*
 * Checks the JSON writer and reader against records described by a schema, and json::Value, which
 * keeps a piece of JSON as text. Part and Sample cover the kinds of field, and many tests write
 * what they read or read what they wrote, so the two directions check each other. The remaining
 * tests concern malformed or truncated input, agreement between UTF-8 and UTF-16 input, and the
 * lifetime of records that share blocks of memory.
 */
#include "platform/error.h"
#include "platform/json/schema.h"
#include "platform/json/value.h"
#include "support/test.h"

#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif

namespace tavo {
namespace {

enum class Kind { plain, special };

// The default of 7 differs from zero, so a test can tell a field left at its default from one that
// was cleared.
struct Part {
    int count = 7;

    bool operator==(const Part&) const = default;
    static const json::Schema& schema();
};
TAVO_JSON(Part, count)

struct Sample {
    int id = 1;
    QString 名称;
    OrderedMap<int, std::vector<int>> 自定义标签;
    DateTime 创建时间;
    float price = 0;
    double sum = 0;
    bool on = false;
    Kind kind = Kind::plain;
    Nullable<Part> part = nullptr;
    Nullable<QStringList> names;
    List<Part> parts;

    // Computed, so it is written but cannot be read: a value for it in the text is accepted and
    // ignored.
    int twice() const { return 2 * id; }
    static const json::Schema& schema();
};
// The order of the names here is the order of the keys in the written text.
TAVO_JSON(Sample, id, 名称, 自定义标签, 创建时间, price, sum, on, kind, part, names, parts, twice)

TEST(Json, PadsEachKeyToTheLongestSoFarAndReadsItsOwnText) {
    // The same number 12 is put into a float and a double, which are written differently: 12 and
    // 12.0.
    const Sample sample{
        .名称 = "", .自定义标签 = {{3, {1, 2}}, {-1, {}}}, .price = 12, .sum = 12, .kind = Kind::special};
    // Padding counts the characters of a key, not its escapes. After the five characters of 自定义标签,
    // the four of 创建时间 get one extra space and "on" gets three, while "id" comes first and gets
    // none.
    const QString text = R"(
{
    "id" : 1,
    "\u540D\u79F0" : "",
    "\u81EA\u5B9A\u4E49\u6807\u7B7E" : {
        "3" : [
            1,
            2
        ],
        "-1" : [
        ]
    },
    "\u521B\u5EFA\u65F6\u95F4"  : "01/01/0001 00:00:00",
    "price" : 12,
    "sum"   : 12.0,
    "on"    : false,
    "kind"  : 1,
    "part"  : null,
    "names" : [
    ],
    "parts" : [
    ],
    "twice" : 2
})";
    EXPECT_EQ(json::write(sample), text);
    EXPECT_EQ(json::write(json::read<Sample>(text)), text);
}

TEST(Json, WritesTextAsAsciiAndNumbersInTheGeneralForm) {
    // Ends with half a surrogate pair, which is no valid character by itself but must survive
    // being written and read.
    const QString text = QString("a/\"\\\b\t\n\f\r\x01\x7F测😀") + QChar(0xD800);
    EXPECT_EQ(json::write(text), R"("a/\"\\\b\t\n\f\r\u0001\u007F\u6D4B\uD83D\uDE00\uD800")");
    EXPECT_EQ(json::read<QString>(json::write(text)), text);
    EXPECT_EQ(json::write(1e15), "1E+15");
    // The sum is 0.30000000000000004 as a double; the general form rounds that away.
    EXPECT_EQ(json::write(0.1 + 0.2), "0.3");
    EXPECT_EQ(json::write(19.9F), "19.9");
    EXPECT_EQ(json::read<double>("1E-05"), 0.00001);
    // Rounded to 15 digits, the lowest double would become -1.79769313486232E+308, which is out of
    // range and would be refused when read. The written text must stay within range.
    EXPECT_LT(json::read<double>(json::write(std::numeric_limits<double>::lowest())), -1.79e308);
    // JSON has no form for infinity, so zero is written in its place.
    EXPECT_EQ(json::write(std::numeric_limits<double>::infinity()), "0.0");
}

TEST(Json, ReadsLooseTextAndConvertsBetweenTextsAndNumbers) {
    const auto sample = json::read<Sample>(R"(/* by hand */ {
        'price': "12.5", "unknown": {"a": [1, 2.5e3, true, null, "}"]}, // skipped
        "名称": 7, "id": "42", "sum": 3, "twice": 5, "names": ['它\'s', null], "part": {}, "parts": [null, {}],
        "创建时间": "2024-05-01 09:05:00"})");
    EXPECT_EQ(sample.price, 12.5);
    EXPECT_EQ(sample.名称, "7");
    EXPECT_EQ(sample.id, 42);
    EXPECT_EQ(sample.sum, 3);
    EXPECT_EQ(sample.names.at(0), "它's");
    EXPECT_TRUE(sample.names.at(1).isNull());
    // An empty object is not null: it gives a part with its defaults.
    EXPECT_FALSE(sample.part.isNull());
    // A null in a list of records is dropped, so [null, {}] gives one record. The list of texts
    // above keeps its null as a null string.
    ASSERT_EQ(sample.parts.size(), 1U);
    EXPECT_EQ(sample.parts[0]->count, 7);
    EXPECT_EQ(sample.创建时间, DateTime(2024, 5, 1, 9, 5));
    EXPECT_EQ(json::read<std::shared_ptr<Sample>>(""), nullptr);
}

TEST(Json, ReadsRawUtf8AsTheTextDecoderDoes) {
    // Each run of non-ASCII bytes, as a string holds it between ASCII characters, malformed ones included.
    for (const char* run : {"测😀", "\xEF\xBB\xBF测", "测\xEF\xBB\xBF", "\xE6\xB5", "\xFF\xFE", "\xC0\xAF",
                            "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80测\xE6", "\xF0\x9F\x98"}) {
        // The run stands both before and after an escape, so decoding is checked from the start of
        // a string and again after an interruption. The apostrophe must not end a string opened by
        // a double quote.
        const QByteArray text = QByteArray("\"a") + run + "\\n" + run + "'\"";
        EXPECT_EQ(json::readUtf8<QString>(text), "a" + QString::fromUtf8(run) + "\n" + QString::fromUtf8(run) + "'")
            << run;
    }
}

TEST(Json, ReadsATextOfUtf16AsItsUtf8Form) {
    // Read as it stands, a text must give what its UTF-8 form gives: the same values, the same failures.
    const auto outcome = [](auto read) -> QString {
        // Turns a result or an error message into one string, so that successes and failures can
        // be compared alike.
        try {
            return json::write(read());
        } catch (const Error& error) {
            return error.what();
        }
    };
    const QChar mark = QChar::ByteOrderMark;
    // The cases include byte order marks at the start and inside a string, and halves of surrogate
    // pairs. In the last one, U+017B and U+017D have the low bytes of { and }, so a reader that
    // looked at 8 bits of each character would take them for braces.
    for (const QString& text : {
             QString(R"({"名称": "测😀", "\u540D\u79F0": "'\u6D4B'", "sum": -2.5e-3, "id": "12"})"),
             mark + QString(R"( /* a */ {"名称": "a)") + mark + "测" + mark + "\"} // b",
             QString(R"({"名称": "a)") + QChar(0xDC00) + "b" + QChar(0xD83D) + "\"}",
             QString(R"({"sum": 0.000000000000000000000000000000000000000000000000001, "parts": [{"count": -7}]})"),
             QString(R"({"twice": {"a": ["测", 1.5, true, null]}, "kind": 1})"),
             QString(R"({"名称": "测", "id": 1.5})"),
             QString(R"({"名称": "测", "sum": 1e999})"),
             QString("{\"名称\": \"测\"\n, \"on\": tru}"),
             QString(R"({"测": 1 /* 测)"),
             QString(R"({"名称": "测\u12G4"})"),
             QString(R"(["测", 1])"),
             QString("{\"名称\": \"") + QChar(0x017B) + "\"}" + QChar(0x017D),
         }) {
        EXPECT_EQ(outcome([&] { return json::read<Sample>(text); }),
                  outcome([&] { return json::readUtf8<Sample>(text.toUtf8()); }))
            << text.toStdString();
        // Read as a Value as well, which compares the text that is kept and not just the fields
        // that Sample knows.
        EXPECT_EQ(outcome([&] { return json::read<json::Value>(text).text(); }),
                  outcome([&] { return json::readUtf8<json::Value>(text.toUtf8()).text(); }))
            << text.toStdString();
    }
}

TEST(Json, ANullPartIsWrittenOnceSomethingIsPutIntoIt) {
    auto sample = json::read<Sample>(R"({"names": null, "part": null})");
    EXPECT_TRUE(json::Value::of(sample)["names"].isNull());
    // No separate step ends the null state: adding an entry or setting a field is enough for the
    // part to be written.
    sample.names.append("a");
    sample.part.count = 8;
    EXPECT_EQ(json::Value::of(sample)["names"].as<QStringList>(), QStringList{"a"});
    EXPECT_EQ(json::Value::of(sample)["part"]["count"].as<int>(), 8);
}

TEST(Json, RefusesMalformedTextAndUnsuitableValues) {
    // Conversion depends on the type of the field. An int takes "42" and the float price takes
    // "12.5", but the double sum and the enum refuse quoted numbers. 3000000000 does not fit an
    // int, 30 February does not exist, and a map refuses a repeated key.
    for (const char* text : {R"({"id": null})",
                             R"({"id": 1.5})",
                             R"({"id": 3000000000})",
                             R"({"id": "x"})",
                             R"({"kind": "1"})",
                             R"({"on": 1})",
                             R"({"sum": "1"})",
                             R"({"sum": 1e999})",
                             R"({"名称": true})",
                             R"({"创建时间": null})",
                             R"({"创建时间": "02/30/2024 00:00:00"})",
                             R"({"自定义标签": {"1": [], "1": []}})",
                             R"({"自定义标签": {"a": []}})",
                             R"({"名称": "\u12G4"})",
                             R"({"id": 1,})",
                             R"({"id" 1})",
                             R"({"x": -})",
                             "{} {}",
                             "[]",
                             "/* {}",
                             "<html>"})
        EXPECT_THROW(json::read<Sample>(text), Error) << text;
    // The nesting sits under an unknown key, which is skipped. Even there, great depth must end in
    // an Error and not exhaust the stack.
    EXPECT_THROW(json::read<Sample>("{\"x\":" + QString(100'000, u'[')), Error);
}

TEST(Json, RefusesATextThatIsCutOffAnywhere) {
    const QByteArray whole = json::writeUtf8(Sample{.名称 = "测\n", .自定义标签 = {{3, {-1}}}, .sum = 1e-7});
    // The written text begins with a line break, so two bytes is the shortest cut that contains
    // the opening brace.
    for (qsizetype length = 2; length < whole.size(); ++length) {
        // A copy of exactly this length, with no terminating zero behind it, lets a memory checker
        // notice a read past the end.
        const std::vector<char> cut(whole.begin(), whole.begin() + length);
        EXPECT_THROW(json::readUtf8<Sample>(cut), Error) << length;
    }
}

/// Larger than the records that are read into shared blocks.
struct Large {
    int count = 0;
    std::array<char, 5000> room{};
    static const json::Schema& schema();
};
// room is left out of the schema: it serves to make the record large and is neither read nor
// written.
TAVO_JSON(Large, count)

TEST(Json, RecordsReadIntoAListOutliveItAndEachOther) {
    // Enough records for many blocks, so that some blocks lose their last record with the list, some to the thread.
    QByteArray text = "[";
    // The nulls between the records are dropped, so the lists hold 3000 counted records and the
    // final empty one: 3001.
    for (int count = 0; count < 3000; ++count)
        text += "{\"count\": " + QByteArray::number(count) + "}, null, ";
    text += "{}]";
    const auto lists = std::pair(json::readUtf8<List<Part>>(text), json::readUtf8<List<Large>>(text));
    ASSERT_EQ(lists.first.size(), 3001U);
    ASSERT_EQ(lists.second.size(), 3001U);
    List<Part> kept;
    std::vector<std::weak_ptr<Large>> watched;
    // Positions run 0, 7, 14 and so on. The last one within 3001 is 2996, which is the count
    // checked at the end.
    for (std::size_t position = 0; position < lists.first.size(); position += 7) {
        kept.push_back(lists.first[position]);
        watched.push_back(lists.second[position]);
    }
    // kept is moved and lists is copied, so the thread's closure owns the references in kept and
    // releases them apart from the originals. kept[1] comes from position 7.
    std::thread([kept = std::move(kept), lists = lists] {
        EXPECT_EQ(kept[1]->count, 7);
        EXPECT_EQ(lists.second[14]->count, 14);
    }).join();
    EXPECT_EQ(lists.first.back()->count, 7);
    EXPECT_EQ(watched.back().lock()->count, 2996);
    // A text that fails halfway lets go of what it has read.
    EXPECT_THROW(json::readUtf8<List<Part>>(text.chopped(1)), Error);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
TEST(Json, ARecordThatEndsInItsBlockCannotBeReadAgain) {
    auto records = json::readUtf8<List<Part>>(R"([{"count": 1}, {"count": 2}])");
    // Kept as a bare address, so that it does not prolong the record's life. It is handed to the
    // sanitizer and not dereferenced.
    const Part* const ended = records.front().get();
    records.erase(records.begin());
    EXPECT_TRUE(__asan_address_is_poisoned(ended)); // Its block lives on with the other record.
    EXPECT_EQ(records.front()->count, 2);
}
#endif
#endif

TEST(Json, AValueKeepsItsTextVerbatim) {
    // An element's text runs from its first to its last character, without the spaces around it.
    // Lookup compares decoded keys, so the escaped key is found by 名, and asking a number for a
    // key gives null.
    const auto records = json::Value::parse(R"([ {"b":1.50,  "\u540D":"甲"} , 2])").elements();
    EXPECT_EQ(records.at(0).text(), R"({"b":1.50,  "\u540D":"甲"})");
    EXPECT_EQ(records.at(0)["名"].as<QString>(), "甲");
    EXPECT_TRUE(records.at(1)["名"].isNull());
    EXPECT_EQ(json::write(records), "\n[\n    " + records[0].text() + ",\n    2\n]");
}

TEST(Json, AValueMadeFromARecordStandsAtTheDepthOfItsPlace) {
    using Values = OrderedMap<QString, json::Value>;
    // The values are made before their place is known, so the indentation has to be settled when
    // they are written.
    const Values made{{"名称", json::Value::of(QString("甲"))},
                      {"part", json::Value::of(Part())},
                      {"parts", json::Value::of(List<Part>{std::make_shared<Part>()})}};
    EXPECT_EQ(json::write(made), R"(
{
    "\u540D\u79F0" : "\u7532",
    "part" : {
        "count" : 7
    },
    "parts" : [
        {
            "count" : 7
        }
    ]
})");
    const Sample sample{.自定义标签 = {{3, {1, 2}}}, .parts = {std::make_shared<Part>()}};
    // Values nested in values must give the same text as the plain types written directly, here
    // two levels down.
    EXPECT_EQ(json::write(std::vector{json::Value::of(Values{{"a", json::Value::of(sample)}})}),
              json::write(std::vector{OrderedMap<QString, Sample>{{"a", sample}}}));

    // One that was read is written as it was read, wherever it stands.
    const json::Value read = json::Value::parse(json::write(sample));
    // The inner lines of read.text() keep their old indentation, unlike those of a value made from
    // a record.
    EXPECT_EQ(json::write(Values{{"a", read}}), "\n{\n    \"a\" : " + read.text() + "\n}");
}

} // namespace
} // namespace tavo
