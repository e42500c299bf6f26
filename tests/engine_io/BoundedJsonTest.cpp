// JSON from outside: parsed without recursion, and refused past the nesting limit.
#include <gtest/gtest.h>

#include "engine/io/BoundedJson.h"

namespace {

// Gives depth arrays inside each other: nested(2) is "[[]]".
std::string nested(unsigned depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(BoundedJsonTest, TakesWhatRapidjsonTakesUpToTheNestingLimit) {
    rapidjson::Document document;
    ASSERT_TRUE(engine::parseBoundedJson(R"({"a": ["x", 1, -2, 3.5, true, null, {"b": {}}]} )", document));
    EXPECT_EQ(document["a"][1].GetInt(), 1);
    EXPECT_STREQ(document["a"][0].GetString(), "x");
    // Exactly kMaxJsonDepth levels must still pass; the next test adds one more.
    ASSERT_TRUE(engine::parseBoundedJson(nested(engine::kMaxJsonDepth), document));
    EXPECT_TRUE(document.IsArray());
}

TEST(BoundedJsonTest, RefusesMalformedTextAndDeeperNesting) {
    // The offset points at the bracket that goes too deep. In the last case the object is level 1
    // and its text takes offsets 0 to 4, so 63 arrays fit at offsets 5 to 67 and the one at 68 is
    // refused.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"a\": 1} x", "The document root must not be followed by other values. at offset 9"},
        {"", "The document is empty. at offset 0"},
        {nested(engine::kMaxJsonDepth + 1), "nested deeper than 64 levels at offset 64"},
        {"{\"a\":" + nested(200000) + "}", "nested deeper than 64 levels at offset 68"},
    };
    for (const auto& [text, problem] : cases) {
        rapidjson::Document document;
        std::string why;
        EXPECT_FALSE(engine::parseBoundedJson(text, document, &why)) << problem;
        EXPECT_EQ(why, problem);
        // After a failure the caller gets a null document, not a partly filled one.
        EXPECT_TRUE(document.IsNull());
    }
}

}  // namespace
