// The feature pages' help popups over string tables of the test's own: the lines the bodies make,
// the height that follows the text, the tutorial step their close sets, and missing keys.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>
#include <string>

#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "model/Course.h"
#include "screens/FishingHelpLayer.h"
#include "screens/TrainingHelpLayer.h"
#include "tests/support/Harness.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;

namespace {

class FeatureHelpTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        model_test::useStores("HelpTestKey-000031", writablePath());
    }
    void TearDown() override {
        model_test::dropEnglish();
        model_test::forgetStores();
        HarnessTest::TearDown();
    }

    // Makes `texts` the English string table.
    void useTable(const std::map<std::string, std::string>& texts) {
        ValueMap table;
        for (const auto& [key, text] : texts) table[key] = Value(text);
        const std::string root = writablePath() + "res/";
        FileUtils* files = FileUtils::getInstance();
        ASSERT_TRUE(files->createDirectory(root + "localized/en"));
        ASSERT_TRUE(files->writeValueMapToFile(table, root + "localized/en/string.plist"));
        files->setDefaultResourceRootPath(root);
        model_test::useEnglish();
    }

    template <class T>
    T* open() {
        T* help = createAutoreleased<T>();
        if (help) scene()->addChild(help);
        return help;
    }

    template <class T>
    bool isOpen() const {
        for (Node* child : scene()->getChildren())
            if (dynamic_cast<T*>(child)) return true;
        return false;
    }

    static const Label* line(const FeatureHelpLayer* help, const std::string& name) {
        return dynamic_cast<const Label*>(help->getScrollView()->getContainer()->getChildByName(name));
    }
    static int lineCount(const FeatureHelpLayer* help) {
        return static_cast<int>(help->getScrollView()->getContainer()->getChildren().size());
    }
};

TEST_F(FeatureHelpTest, BodiesMakeOneLabelPerNonEmptyLine) {
    useTable({{"TrainingHelp", "Help"},
              {"TrainingHelp_0_0", "First"},
              {"TrainingHelp_0_1", "one body without breaks"},
              {"TrainingHelp_1_0", "Second"},
              {"TrainingHelp_1_1", "\nfirst\n\n\nsecond\n"},
              {"TrainingHelp_2_0", "Third"},
              {"TrainingHelp_2_1", ""}});
    TrainingHelpLayer* help = open<TrainingHelpLayer>();
    ASSERT_NE(help, nullptr);
    // Three headings, one line for the first body, two for the second, none for the empty one.
    EXPECT_EQ(lineCount(help), 6);
    ASSERT_NE(line(help, "Body0_0"), nullptr);
    EXPECT_EQ(line(help, "Body0_0")->getString(), "one body without breaks");
    EXPECT_EQ(line(help, "Body1_0")->getString(), "first");
    EXPECT_EQ(line(help, "Body1_1")->getString(), "second");
    EXPECT_EQ(line(help, "Body1_2"), nullptr);
}

TEST_F(FeatureHelpTest, TheTextSetsTheDepthAndThePopupIs91PointsTaller) {
    useTable({{"FishingHelp_0_1", "a\nb"}, {"FishingHelp_2_1", "c"}});
    FishingHelpLayer* help = open<FishingHelpLayer>();
    ASSERT_NE(help, nullptr);
    // From 20 at the top, each heading adds its height and 5, each line 5 and its height, each
    // section 20 more, and 40 below the last clear the panel's round corners; every line's top
    // edge stands at the depth reached before it.
    float depth = 20;
    std::vector<std::pair<const Label*, float>> tops;
    for (int i = 0; i < 4; ++i) {
        const Label* heading = line(help, format("Heading%d", i));
        ASSERT_NE(heading, nullptr);
        tops.emplace_back(heading, depth);
        depth += heading->getContentSize().height + 5;
        for (int k = 0; const Label* body = line(help, format("Body%d_%d", i, k)); ++k) {
            tops.emplace_back(body, depth + 5);
            depth += 5 + body->getContentSize().height;
        }
        depth += 20;
    }
    depth += 40;
    // Two lines for the first body, one for the third; the missing bodies show their keys.
    EXPECT_EQ(tops.size(), 4u + 5u);
    EXPECT_FLOAT_EQ(help->textHeight(), depth);
    EXPECT_FLOAT_EQ(help->contentNode->getContentSize().height, depth + 91);
    EXPECT_EQ(help->getScrollView()->getViewSize(), Size(662, depth));
    for (const auto& [label, top] : tops) {
        SCOPED_TRACE(label->getName());
        EXPECT_FLOAT_EQ(label->getPositionY() + label->getContentSize().height / 2, depth - top);
        EXPECT_FLOAT_EQ(label->getPositionX(), 0);
    }
}

TEST_F(FeatureHelpTest, AMissingKeyShowsTheKey) {
    useTable({});
    FishingHelpLayer* help = open<FishingHelpLayer>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(line(help, "Heading3")->getString(), "FishingHelp_3_0");
    EXPECT_EQ(line(help, "Body3_0")->getString(), "FishingHelp_3_1");
    EXPECT_EQ(lineCount(help), 8);
}

TEST_F(FeatureHelpTest, ClosingSetsTheTutorialStepOfEachHelp) {
    useTable({});
    ASSERT_TRUE(Course::isNeedCourse(TrainingHelpCourse));
    ASSERT_TRUE(Course::isNeedCourse(FishingHelpCourse));
    TrainingHelpLayer* training = open<TrainingHelpLayer>();
    ASSERT_NE(training, nullptr);
    EXPECT_TRUE(Course::isNeedCourse(TrainingHelpCourse));
    press(training, "//Close");
    EXPECT_FALSE(isOpen<TrainingHelpLayer>());
    EXPECT_FALSE(Course::isNeedCourse(TrainingHelpCourse));
    EXPECT_TRUE(Course::isNeedCourse(FishingHelpCourse));

    FishingHelpLayer* fishing = open<FishingHelpLayer>();
    ASSERT_NE(fishing, nullptr);
    bool closed = false;
    fishing->closeCallback = [&closed] { closed = true; };
    press(fishing, "//Close");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(isOpen<FishingHelpLayer>());
    EXPECT_FALSE(Course::isNeedCourse(FishingHelpCourse));
}

}  // namespace
