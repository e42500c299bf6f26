// The fixed facts of each item kind: keys, shop prices, pictures and the texts in both tables.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "common/LocalLanguage.h"
#include "engine/core/Format.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/platform/JavaBridge.h"
#include "model/Props.h"

namespace {

// The loops below cover just the kinds in this list, 29 at present. A new kind stays unchecked
// until it is added here.
const PropsType kAllKinds[] = {Coin,   Diamond, Fragment, Light,         Harvest, Food,       Power1,  Power3,
                               Power5, Anchor,  Net,      Magic,         Exchange, Reset,     Step,    Time,
                               Double, Defibrillator,     Sonar,         Depressant, Torch,   Hammer,  Incubator,
                               Shovel, Somnifacient,      Spongia,       Psychedelic, Sucker, Weeder};

// The set drops duplicates, so two kinds sharing a key would leave it smaller than the 28
// expected, which is the 29 listed kinds less Fragment.
TEST(PropsFactsTest, KeysAreDistinctAndOnlyItemsHaveThem) {
    std::set<std::string> keys;
    for (PropsType kind : kAllKinds) {
        // Fragment is passed over before its key is read, so nothing here pins down what getTheKey
        // gives for it.
        if (kind == Fragment) continue;
        const std::string key = Props::getTheKey(kind);
        // 36 is the length of a UUID in text form: 32 hex digits and four hyphens.
        EXPECT_EQ(key.size(), 36u) << kind;
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), std::size(kAllKinds) - 1);
    EXPECT_EQ(Props::getTheKey(Coin), "DDBC7A67-E92B-4253-A41F-8E88F57AF8A0");
    EXPECT_EQ(Props::getTheKey(Weeder), "E9A03EBB-2FA3-4CA1-B215-D7530E9D5216");
    // Numbers inside the range that belong to no item, then one below it and the largest int. Both
    // lookups must answer with an empty string, which callers can use to tell a gap from an item.
    for (int gap : {0, 7, 10, 22, 30, 43, -1, INT_MAX}) {
        const auto kind = static_cast<PropsType>(gap);
        EXPECT_EQ(Props::getTheKey(kind), "") << gap;
        EXPECT_EQ(Props::getSpriteName(kind, Big), "") << gap;
    }
}

// A row prices a kind in coins or in diamonds, not both, and kinds that are not for sale cost 0 in
// each. The last row is a number without an item, which must also come out as 0 and 0.
TEST(PropsFactsTest, ShopPrices) {
    const struct {
        PropsType kind;
        unsigned coins, diamonds;
    } cases[] = {
        {Coin, 0, 0},      {Diamond, 0, 0},  {Fragment, 0, 0},  {Light, 0, 0},     {Harvest, 0, 0},
        {Food, 50, 0},     {Power1, 1000, 0}, {Power3, 0, 25},  {Power5, 0, 40},   {Anchor, 0, 30},
        {Net, 0, 40},      {Magic, 0, 30},   {Exchange, 0, 30}, {Reset, 0, 20},    {Step, 0, 40},
        {Time, 0, 40},     {Double, 0, 60},  {Defibrillator, 0, 50}, {Weeder, 0, 50},
        {static_cast<PropsType>(25), 0, 0},
    };
    for (const auto& c : cases) {
        // 77 is no price in the table, so an output that price() leaves unwritten shows up as a
        // failure, even where the expected value is 0.
        unsigned coins = 77, diamonds = 77;
        Props::price(c.kind, &coins, &diamonds);
        EXPECT_EQ(coins, c.coins) << c.kind;
        EXPECT_EQ(diamonds, c.diamonds) << c.kind;
    }
    // Each output is optional.
    unsigned diamonds = 77;
    // Power1 costs 1000 coins. With the coin output null, the diamond output must still be
    // written, here as 0.
    Props::price(Power1, nullptr, &diamonds);
    EXPECT_EQ(diamonds, 0u);
    unsigned coins = 77;
    // The reverse case: Net costs 40 diamonds, so the coin output must be set to 0.
    Props::price(Net, &coins, nullptr);
    EXPECT_EQ(coins, 0u);
}

TEST(PropsFactsTest, Pictures) {
    const struct {
        PropsType kind;
        const char* big;
        const char* reward;
    } cases[] = {
        {Coin, "window-bag-coin.png", "common-rewards-coin.png"},
        {Diamond, "window-bag-dmd.png", "common-rewards-dmd.png"},
        {Fragment, "window-bag-fragment0.png", "common-rewards-fragment.png"},
        {Defibrillator, "window-bag-elect.png", "common-rewards-elect.png"},
        {Depressant, "window-bag-antidote.png", "common-rewards-antidote.png"},
        {Torch, "window-bag-fire.png", "common-rewards-fire.png"},
        {Somnifacient, "window-bag-pill.png", "common-rewards-pill.png"},
        {Psychedelic, "window-bag-shell.png", "common-rewards-shell.png"},
        {Weeder, "window-bag-super.png", "common-rewards-super.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Props::getSpriteName(c.kind, Big), c.big);
        // Middle and Small share the reward picture; Big has one of its own.
        EXPECT_EQ(Props::getSpriteName(c.kind, Middle), c.reward);
        EXPECT_EQ(Props::getSpriteName(c.kind, Small), c.reward);
    }
    // A size value without a picture gives an empty name, even for a kind that has pictures.
    EXPECT_EQ(Props::getSpriteName(Coin, static_cast<PropsSize>(3)), "");
}

// Reads in binary mode so the bytes reach the parser unchanged. A file that cannot be opened gives
// an empty string and no error, so the caller notices it only through the parse.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names and introductions are built from the kind's number, so no literal lookup names them.
TEST(PropsFactsTest, EveryKindHasANameAndIntroInBothTables) {
    for (const char* language : {"en", "zh"}) {
        const auto path = std::filesystem::path(MARIVELL_SOURCE_DIR) / "assets/localized" / language / "string.plist";
        const auto table = engine::plist::parseDictionary(readFile(path));
        // ASSERT rather than EXPECT, because the table is dereferenced below.
        ASSERT_TRUE(table.has_value()) << path;
        for (PropsType kind : kAllKinds) {
            for (const char* pattern : {"PropsName_%d", "PropsIntro_%d"}) {
                // The kind's number is filled into the pattern, so number 9 would give
                // "PropsName_9". Renumbering a kind therefore means renaming its entries in both
                // tables.
                const std::string key = engine::format(pattern, static_cast<int>(kind));
                const auto found = table->find(key);
                ASSERT_NE(found, table->end()) << language << " " << key;
                EXPECT_FALSE(found->second.asString().empty()) << language << " " << key;
            }
        }
    }
}

TEST(PropsFactsTest, NameAndIntroComeFromTheTableOfTheDevice) {
    engine::FileUtils::reset();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    // The instance is dropped before each change of language, so that the next lookup builds a new
    // one for the language then set.
    LocalLanguage::destroyInstance();
    engine::Device::setLanguageCode("en");
    EXPECT_EQ(Props::getName(Hammer), "Hammer");
    EXPECT_EQ(Props::getIntro(Step), "Start the level with 5 more moves.");
    EXPECT_EQ(Props::getName(static_cast<PropsType>(9)), "PropsName_9");   // no item: the key itself

    LocalLanguage::destroyInstance();
    engine::Device::setLanguageCode("zh");
    EXPECT_EQ(Props::getName(Hammer), "锤子");

    // Puts the language and the resource root back, so that later tests do not inherit "zh" or
    // this asset folder.
    LocalLanguage::destroyInstance();
    engine::Device::setLanguageCode("");
    engine::FileUtils::reset();
}

}  // namespace
