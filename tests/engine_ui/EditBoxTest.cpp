#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

struct EditLog : EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxEditingDidEnd(EditBox* box) override { calls.push_back("ended:" + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    std::vector<std::string> calls;
};

class EditBoxTest : public HarnessTest {
public:
    void tapAt(const Vec2& point) { tap(point); }

protected:
    // A 358 × 60 box centred at (384, 600): it covers (205…563, 570…630).
    EditBox* makeBox(EditLog* log) {
        EditBox* box = EditBox::create(Size(358, 60), Scale9Sprite::create("frame.png"));
        box->setPosition(Vec2(384, 600));
        box->setDelegate(log);
        scene()->addChild(box);
        return box;
    }
    EditLog log;
};

TEST_F(EditBoxTest, BackgroundIsStretchedAndTheTextShownInTheFontAndColour) {
    EditBox* box = makeBox(&log);
    box->setFont("DejaVu Sans", 36);
    box->setFontColor(Color3B::WHITE);
    box->setText("AB12");
    EXPECT_TRUE(box->getBackground()->getContentSize().equals(Size(358, 60)));
    Label* label = box->getTextLabel();
    EXPECT_EQ(label->getString(), "AB12");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 36);
    EXPECT_EQ(label->getSystemFontName(), "DejaVu Sans");
    EXPECT_EQ(label->getTextColor(), Color4B::WHITE);
    EXPECT_TRUE(log.calls.empty());   // setText tells nobody
}

TEST_F(EditBoxTest, ATapStartsEditingAndTypingChangesTheText) {
    EditBox* box = makeBox(&log);
    box->insertText("ignored");   // not editing yet
    tap(Vec2(384, 600));
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(EditBox::getFocused(), box);
    box->insertText("ab");
    box->insertText("é");
    box->deleteBackward();   // one character, both bytes
    EXPECT_EQ(box->getText(), "ab");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"began", "changed:ab", "changed:abé", "changed:ab"}));
}

TEST_F(EditBoxTest, EditingEnds) {
    struct Case {
        const char* what;
        void (*end)(EditBoxTest&, EditBox*);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"return key", [](EditBoxTest&, EditBox* b) { b->sendReturn(); }, {"ended:x", "return"}},
        {"line break in a one-line box", [](EditBoxTest&, EditBox* b) { b->insertText("y\nz"); },
         {"changed:xy", "ended:xy", "return"}},
        {"tap elsewhere", [](EditBoxTest& t, EditBox*) { t.tapAt(Vec2(384, 200)); }, {"ended:x"}},
        {"detach", [](EditBoxTest&, EditBox* b) { b->detachWithIME(); }, {"ended:x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditBox* box = makeBox(&log);
        box->setText("x");
        box->attachWithIME();
        log.calls.clear();
        c.end(*this, box);
        EXPECT_EQ(log.calls, c.expected);
        EXPECT_FALSE(box->isEditing());
        EXPECT_EQ(EditBox::getFocused(), nullptr);
        box->removeFromParent();
    }
}

TEST_F(EditBoxTest, AMultiLineBoxKeepsLineBreaks) {
    EditBox* box = makeBox(&log);
    box->setInputMode(EditBox::InputMode::ANY);
    box->attachWithIME();
    box->insertText("a\nb");
    EXPECT_EQ(box->getText(), "a\nb");
    EXPECT_TRUE(box->isEditing());
}

TEST_F(EditBoxTest, MaximumLengthCountsCharacters) {
    EditBox* box = makeBox(&log);
    box->setMaxLength(3);
    box->setText("abcdef");
    EXPECT_EQ(box->getText(), "abc");
    box->setText("é");
    box->attachWithIME();
    box->insertText("日本語");
    EXPECT_EQ(box->getText(), "é日本");
    log.calls.clear();
    box->insertText("x");   // full: no change, no call
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(EditBoxTest, FocusingAnotherBoxEndsTheFirst) {
    EditLog other;
    EditBox* first = makeBox(&log);
    EditBox* second = makeBox(&other);
    second->setPosition(Vec2(384, 900));
    tap(Vec2(384, 600));
    tap(Vec2(384, 900));
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"began", "ended:"}));
    EXPECT_EQ(other.calls, std::vector<std::string>{"began"});
}

TEST_F(EditBoxTest, LeavingTheSceneWhileEditingStopsQuietly) {
    EditBox* box = makeBox(&log);
    box->attachWithIME();
    log.calls.clear();
    box->removeFromParent();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_TRUE(log.calls.empty());
    tap(Vec2(384, 200));   // the outside-touch watch is gone too
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(EditBoxTest, ADisabledOrHiddenBoxDoesNotStartEditing) {
    EditBox* box = makeBox(&log);
    box->setEnabled(false);
    tap(Vec2(384, 600));
    box->setEnabled(true);
    box->setVisible(false);
    tap(Vec2(384, 600));
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_TRUE(log.calls.empty());
}

}  // namespace
