/*
 * Checks the property list writer and parser in engine::plist, and the FileUtils calls that put
 * them on disk. Most checks write a ValueMap to text, parse it back and compare, while others feed
 * in hand-written XML. The parser answers malformed text with nullopt, whereas FileUtils turns the
 * same failure into an empty map.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "TempDir.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Builds a dictionary with the values most likely to change on the way through XML; both the text
// and the file round trip use it.
ValueMap everyKind() {
    ValueMap inner{{"name", Value("小丑鱼")}, {"empty", Value(ValueVector{})}, {"none", Value(ValueMap{})}};
    ValueVector list{Value(1), Value("two"), Value(3.5), Value(false), Value(inner),
                     Value(ValueVector{Value("深海"), Value(ValueVector{Value(-7)})})};
    // XML parsers turn a raw carriage return into a newline, markup characters need escaping, and
    // bytes such as 0 and 1 are not allowed in XML 1.0 at all. The numbers include both int64_t
    // limits and 5e-324, the smallest positive double, which rounding would turn into zero.
    return ValueMap{
        {"chinese", Value("珊瑚礁关卡 ✓")},
        {"", Value("empty key")},
        {"emptyText", Value("")},
        {"spaces", Value("  padded\tand\nbroken  ")},
        {"carriage\rreturn", Value("line\r\nend\r")},
        {"markup", Value("<dict>&amp; \"quoted\" 'single' ]]>")},
        {"bytes", Value(std::string("\0\x01\xff\xfe\r\n binary", 13))},
        {"int", Value(42)},
        {"negative", Value(-1234567)},
        {"int64max", Value(std::numeric_limits<int64_t>::max())},
        {"int64min", Value(std::numeric_limits<int64_t>::min())},
        {"real", Value(0.1)},
        {"bigReal", Value(-2.5e300)},
        {"tinyReal", Value(5e-324)},
        {"infinity", Value(std::numeric_limits<double>::infinity())},
        {"minusInfinity", Value(-std::numeric_limits<double>::infinity())},
        {"true", Value(true)},
        {"false", Value(false)},
        {"list", Value(list)},
        {"dict", Value(inner)},
    };
}

TEST(PlistTest, RoundTripKeepsEveryKindAndNesting) {
    const ValueMap original = everyKind();
    const auto back = engine::plist::parseDictionary(engine::plist::write(original));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, original);
    // The kinds are also checked by name, so that a whole number cannot come back as a real or a
    // flag as a number.
    EXPECT_EQ(back->at("int64max").getType(), Value::Type::INTEGER);
    EXPECT_EQ(back->at("real").getType(), Value::Type::DOUBLE);
    EXPECT_EQ(back->at("true").getType(), Value::Type::BOOLEAN);
}

// A null value has no entry in the output, so its key is gone after reading: a map with nulls does
// not survive a round trip unchanged.
TEST(PlistTest, NullValuesAreLeftOut) {
    const auto back = engine::plist::parseDictionary(engine::plist::write({{"gone", Value()}, {"kept", Value(1)}}));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, (ValueMap{{"kept", Value(1)}}));
}

TEST(PlistTest, EqualDictionariesGiveEqualBytes) {
    ValueMap forward;
    ValueMap backward;
    // The two maps get the same 50 entries in opposite insertion order, so the output must not
    // depend on how a map was filled.
    for (int i = 0; i < 50; ++i) forward["key" + std::to_string(i)] = Value(i * 0.1);
    for (int i = 49; i >= 0; --i) backward["key" + std::to_string(i)] = Value(i * 0.1);
    const std::string text = engine::plist::write(forward);
    EXPECT_EQ(text, engine::plist::write(backward));
    EXPECT_LT(text.find("<key>key0</key>"), text.find("<key>key1</key>"));
    // The value of key1 is 1 * 0.1 and must be written in its short form, not as
    // 0.10000000000000001.
    EXPECT_NE(text.find("<real>0.1</real>"), std::string::npos);
}

TEST(PlistTest, ReadsPropertyListsWrittenByOtherTools) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<!-- a comment -->
<dict>
    <key>frames</key>
    <dict>
        <key>fish.png</key>
        <dict><key>rotated</key><false/><key>frame</key><string>{{0,0},{64,64}}</string></dict>
    </dict>
    <key>blob</key>
    <data>
        Zm9v
        YmFy
    </data>
    <key>when</key><date>2024-01-02T03:04:05Z</date>
    <key>cdata</key><string><![CDATA[<raw> & ]]>text</string>
    <key>count</key><integer> 12 </integer>
    <key>scale</key><real>2</real>
    <key>signed</key><real>+1.5E3</real>
</dict>
</plist>)";
    const auto dict = engine::plist::parseDictionary(xml);
    ASSERT_TRUE(dict.has_value());
    const auto& frame = dict->at("frames").asValueMap().at("fish.png").asValueMap();
    EXPECT_EQ(frame.at("frame").asString(), "{{0,0},{64,64}}");
    EXPECT_EQ(frame.at("rotated"), Value(false));
    // The line break and indentation inside the data element are skipped: "Zm9v" and "YmFy" join
    // up and decode to "foobar".
    EXPECT_EQ(dict->at("blob").asString(), "foobar");
    EXPECT_EQ(dict->at("when").asString(), "2024-01-02T03:04:05Z");
    // The CDATA section and the plain text after it form one string.
    EXPECT_EQ(dict->at("cdata").asString(), "<raw> & text");
    // Spaces around a number are accepted, though "12x" in the next test is not.
    EXPECT_EQ(dict->at("count"), Value(12));
    // The element name decides the kind, so "2" in a real element compares equal to 2.0.
    EXPECT_EQ(dict->at("scale"), Value(2.0));
    EXPECT_EQ(dict->at("signed"), Value(1500.0));
}

TEST(PlistTest, MalformedTextIsRefused) {
    // The twenty-digit integer is beyond the int64_t maximum of 9223372036854775807; it must be
    // refused, not wrapped or clamped.
    const char* malformed[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><string>unclosed</dict></plist>",
        "<plist><dict><key>a</key></dict></plist>",                          // key without value
        "<plist><dict><string>x</string></dict></plist>",                     // value without key
        "<plist><dict><key>a</key><integer>12x</integer></dict></plist>",
        "<plist><dict><key>a</key><integer>99999999999999999999</integer></dict></plist>",
        "<plist><dict><key>a</key><integer></integer></dict></plist>",
        "<plist><dict><key>a</key><real>1.5.2</real></dict></plist>",
        "<plist><dict><key>a</key><data>Zm9v!</data></dict></plist>",
        "<plist><dict><key>a</key><color>red</color></dict></plist>",        // unknown kind
        "<plist><dict/><dict/></plist>",                                      // two roots
        "<plist></plist>",
        "<plist><array><string>x</string></array></plist>",                   // not a dictionary
    };
    for (const char* xml : malformed) {
        EXPECT_EQ(engine::plist::parseDictionary(xml), std::nullopt) << xml;
    }
    // A list root is a property list, just not a dictionary.
    EXPECT_TRUE(engine::plist::parse("<plist><array><string>x</string></array></plist>").has_value());
}

TEST(PlistTest, AbsurdNestingIsRefusedWithoutExhaustingTheStack) {
    // The text is well formed, with each array closed and the key given its value, so depth alone
    // is the reason for refusal. A parser that called itself for each level could run out of stack
    // here.
    std::string xml = "<plist><dict><key>k</key>";
    for (int i = 0; i < 100000; ++i) xml += "<array>";
    for (int i = 0; i < 100000; ++i) xml += "</array>";
    xml += "</dict></plist>";
    EXPECT_EQ(engine::plist::parseDictionary(xml), std::nullopt);
}

TEST(PlistTest, FileUtilsWritesAndReadsDictionaryFiles) {
    TempDir dir;
    auto* files = engine::FileUtils::getInstance();
    // The instance is shared with other tests, so search paths or roots they set are dropped
    // first.
    files->reset();
    const ValueMap original = everyKind();
    ASSERT_TRUE(files->writeValueMapToFile(original, dir.path("InfoPlayer.plist")));
    EXPECT_EQ(files->getValueMapFromFile(dir.path("InfoPlayer.plist")), original);

    // The 200-byte prefix stands for a file cut off while being written, and the last text is well
    // formed but has a list as its root.
    const std::string damaged[] = {"", "garbage", dir.read("InfoPlayer.plist").substr(0, 200),
                                   "<plist><array/></plist>"};
    for (const auto& text : damaged) {
        dir.write("broken.plist", text);
        // The empty map is the only sign of failure, so a caller cannot tell a damaged or missing
        // file from an empty dictionary.
        EXPECT_TRUE(files->getValueMapFromFile(dir.path("broken.plist")).empty()) << text;
    }
    EXPECT_TRUE(files->getValueMapFromFile(dir.path("missing.plist")).empty());
}

}  // namespace
