// Children order and lookups, placement, coordinate conversion and cascading appearance.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Builds small node trees, changes them through setters and compares what the nodes then report
// with values worked out by hand. Trees that are looked up by path or need a scene hang under the
// harness's scene(); the others are loose nodes, which are enough for placement, colour and order.
// Results are read straight after the setters with no frame stepped in between, so each change has
// to show at once. Points that went through a transform are compared with a tolerance, boxes
// exactly.
class NodeTreeTest : public HarnessTest {
protected:
    // The order of the names is the order of getChildren(). Callers read it right after adding or
    // reordering, so the list must already be sorted by then.
    static std::vector<std::string> names(const Node* parent) {
        std::vector<std::string> out;
        for (const Node* child : parent->getChildren()) out.push_back(child->getName());
        return out;
    }
};

// Rotations go through sines and cosines, so an exact zero may come back as a tiny remainder; the
// tolerance absorbs it. The axes are checked apart so that a failure names the one that is off.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

TEST_F(NodeTreeTest, ChildrenSortByZOrderWithTiesInOrderOfArrival) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 1, "b1");
    parent->addChild(Node::create(), -2, "a");
    parent->addChild(Node::create(), 1, "b2");
    parent->addChild(Node::create(), 0, "zero");
    // By z-order this is -2, 0, 1, 1. The two nodes at 1 keep the order in which they were added.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"a", "zero", "b1", "b2"}));
    // Reordering gives a new arrival: b1 now follows b2.
    parent->reorderChild(parent->getChildByName("b1"), 1);
    // Raises "a" from -2 to 5, which takes it from the first place to the last without an explicit
    // reorder.
    parent->getChildByName("a")->setLocalZOrder(5);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"zero", "b2", "b1", "a"}));
}

TEST_F(NodeTreeTest, LookupsByTagNameAndPath) {
    Node* board = buildTree(scene(), {"board", Rect(), 0, {{"row", Rect(), 0, {{"cell", Rect(), 0, {}}}}}});
    Node* tagged = Node::create();
    // A number as the third argument is a tag, where the string in the test above is a name. This
    // child has no name, so the tag is how it is found.
    board->addChild(tagged, 0, 42);
    EXPECT_EQ(board->getChildByTag(42), tagged);
    EXPECT_EQ(board->getChildByTag(43), nullptr);
    EXPECT_EQ(findNode("board/row/cell"), board->getChildByName("row")->getChildByName("cell"));
    // A leading "//" matches at any depth below the scene, and more path may follow the match.
    // Without it a path starts at the scene's own children, which is why plain "row" below finds
    // nothing: it sits under board.
    EXPECT_EQ(findNode("//cell"), findNode("board/row/cell"));
    EXPECT_EQ(findNode("//row/cell"), findNode("board/row/cell"));
    EXPECT_EQ(findNode("row"), nullptr);
    EXPECT_EQ(findNode("board/missing"), nullptr);
    EXPECT_EQ(tagged->getScene(), scene());
    // The tagged node and "row" are board's two direct children, so removing both brings the count
    // to 0; "cell" goes with its parent.
    board->removeChildByTag(42);
    board->removeChildByName("row");
    EXPECT_EQ(board->getChildrenCount(), 0u);
    // A node without a parent is under no scene, and asking for it gives null.
    EXPECT_EQ(Node::create()->getScene(), nullptr);
}

TEST_F(NodeTreeTest, PositionAnchorSizeAndBoundingBox) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(200, 300);
    // The position places the anchor, here the middle: the corner is at 200 - 0.5 * 100 = 150 and
    // 300 - 0.5 * 50 = 275.
    EXPECT_EQ(node->getBoundingBox(), Rect(150, 275, 100, 50));
    node->setScale(2);
    // Scaling also happens about the anchor. The box doubles to 200 x 100, and its corner moves to
    // 200 - 100 = 100 and 300 - 50 = 250.
    EXPECT_EQ(node->getBoundingBox(), Rect(100, 250, 200, 100));
    node->setScaleX(-1);   // mirrored about the anchor: the same box
    node->setScaleY(1);
    EXPECT_EQ(node->getBoundingBox(), Rect(150, 275, 100, 50));
    // The box hides the mirroring, a converted point shows it: the content's origin lies 50 left
    // of the anchor, so with scale x at -1 it lands 50 right of it, at 250.
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), Vec2(250, 275));

    // Now the position places the lower left corner although the anchor is still the middle. The
    // scale goes back to 1 on both axes first, which also undoes the mirroring.
    node->setIgnoreAnchorPointForPosition(true);
    node->setScale(1);
    EXPECT_EQ(node->getBoundingBox(), Rect(200, 300, 100, 50));
}

TEST_F(NodeTreeTest, RotationIsClockwiseAndSkewTurnsOneAxis) {
    Node* node = Node::create();
    node->setRotation(90);
    // Clockwise on a y-up screen: the x axis turns to point down.
    expectNear(node->convertToWorldSpace(Vec2(1, 0)), Vec2(0, -1));
    // The y axis turns the same way, from up to right, so the pair stays at right angles.
    expectNear(node->convertToWorldSpace(Vec2(0, 1)), Vec2(1, 0));
    // The full rotation is cleared first so that the skew acts alone. It turns the y axis to the
    // right and leaves the x axis where it was.
    node->setRotation(0);
    node->setRotationSkewX(90);
    expectNear(node->convertToWorldSpace(Vec2(1, 0)), Vec2(1, 0));
    expectNear(node->convertToWorldSpace(Vec2(0, 1)), Vec2(1, 0));
}

TEST_F(NodeTreeTest, WorldAndNodeSpaceConversionsRoundTrip) {
    Node* outer = buildTree(scene(), {"outer", Rect(100, 200, 300, 300), 0, {}});
    outer->setScale(2);
    Node* inner = buildTree(outer, {"inner", Rect(10, 20, 40, 40), 0, {}});
    inner->setRotation(30);
    // Set after the node was placed, so the position (10, 20) now holds the centre of inner and
    // not its corner.
    inner->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // This point lies outside inner's 40 x 40 content; conversions are plain mathematics and do
    // not clip to the node.
    Vec2 world(321, 456);
    expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(world)), world);
    // The AR variants measure from the anchor instead of the lower left corner, so they have to be
    // paired with each other for the round trip to cancel.
    expectNear(inner->convertToNodeSpaceAR(inner->convertToWorldSpaceAR(Vec2(3, 4))), Vec2(3, 4));
    // The anchor (content centre) of inner lands at outer's (10, 20), doubled and offset.
    expectNear(inner->convertToWorldSpaceAR(Vec2::ZERO), Vec2(120, 240));
    EXPECT_EQ(scene()->getBoundingBox(), Rect(0, 0, 768, 1366));
}

TEST_F(NodeTreeTest, NormalizedPositionFollowsTheParentsSize) {
    Node* parent = Node::create();
    parent->setContentSize(Size(200, 100));
    Node* child = Node::create();
    // Set while the child has no parent, so there is no size to resolve it against yet. Adding it
    // does that: 0.5 * 200 = 100 and 0.25 * 100 = 25.
    child->setNormalizedPosition(Vec2(0.5f, 0.25f));
    parent->addChild(child);
    expectNear(child->getPosition(), Vec2(100, 25));
    parent->setContentSize(Size(400, 400));
    expectNear(child->getPosition(), Vec2(200, 100));
    // A plain position ends the normalized one. Were it still in force, the resize to 10 x 10
    // would move the child to (5, 2.5).
    child->setPosition(1, 2);
    parent->setContentSize(Size(10, 10));
    expectNear(child->getPosition(), Vec2(1, 2));
}

// The transform is kept between calls: every setter that enters it must make it follow. Each case
// changes a node whose transform was already taken and compares it with a node that gets the same
// change before its transform is ever taken.
TEST_F(NodeTreeTest, CachedTransformsFollowEverySetterThatEntersThem) {
    using Change = std::function<void(Node* node, Node* parent)>;
    // One setter under test. The parent's size enters a child's transform through a normalized
    // position, so that case needs `prepare` to set one up before the first transform is taken.
    struct Case {
        const char* setter;
        Change prepare;   // before the transform is first taken
        Change change;
    };
    // An empty std::function would throw when called, and `prepare` is called for every case, so
    // cases without preparation use this.
    const Change nothing = [](Node*, Node*) {};
    const Case cases[] = {
        {"setPosition", nothing, [](Node* n, Node*) { n->setPosition(Vec2(-5, 7)); }},
        {"setPositionX", nothing, [](Node* n, Node*) { n->setPositionX(-5); }},
        {"setPositionY", nothing, [](Node* n, Node*) { n->setPositionY(7); }},
        {"setNormalizedPosition", nothing, [](Node* n, Node*) { n->setNormalizedPosition(Vec2(0.5f, 0.25f)); }},
        {"parent's setContentSize", [](Node* n, Node*) { n->setNormalizedPosition(Vec2(0.5f, 0.25f)); },
         [](Node*, Node* p) { p->setContentSize(Size(300, 60)); }},
        {"setAnchorPoint", nothing, [](Node* n, Node*) { n->setAnchorPoint(Vec2(0, 1)); }},
        {"setIgnoreAnchorPointForPosition", nothing, [](Node* n, Node*) { n->setIgnoreAnchorPointForPosition(true); }},
        {"setContentSize", nothing, [](Node* n, Node*) { n->setContentSize(Size(80, 10)); }},
        {"setScale", nothing, [](Node* n, Node*) { n->setScale(3); }},
        {"setScale(x, y)", nothing, [](Node* n, Node*) { n->setScale(3, -2); }},
        {"setScaleX", nothing, [](Node* n, Node*) { n->setScaleX(-2); }},
        {"setScaleY", nothing, [](Node* n, Node*) { n->setScaleY(0.5f); }},
        {"setRotation", nothing, [](Node* n, Node*) { n->setRotation(75); }},
        {"setRotationSkewX", nothing, [](Node* n, Node*) { n->setRotationSkewX(40); }},
        {"setRotationSkewY", nothing, [](Node* n, Node*) { n->setRotationSkewY(-40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setter);
        // Gives both nodes of a case the same starting state, without taking a transform. Scale,
        // rotation and an off-centre anchor are all set, so a change to one of them reaches the
        // matrix through the others. `prepare` runs last because it may need the parent.
        auto placed = [&](Node* parent) {
            parent->setContentSize(Size(100, 40));
            Node* node = Node::create();
            node->setPosition(10, 20);
            node->setAnchorPoint(Vec2(0.25f, 0.5f));
            node->setContentSize(Size(40, 30));
            node->setScale(1.5f);
            node->setRotation(10);
            parent->addChild(node);
            c.prepare(node, parent);
            return node;
        };
        Node* cachedParent = Node::create();
        Node* cached = placed(cachedParent);
        // Taking the transform here is what fills the cache. It is held by value, so it still
        // shows the old state after the change.
        const AffineTransform before = cached->getNodeToParentTransform();
        c.change(cached, cachedParent);

        Node* freshParent = Node::create();
        Node* fresh = placed(freshParent);
        // No transform of this node has been taken yet, so the next one is computed from the final
        // state and serves as the reference.
        c.change(fresh, freshParent);
        const AffineTransform expected = fresh->getNodeToParentTransform();
        const AffineTransform actual = cached->getNodeToParentTransform();
        // If a change had no effect, a stale transform would equal the expected one and the case
        // would pass for nothing. One differing field is enough.
        EXPECT_FALSE(before.a == expected.a && before.b == expected.b && before.c == expected.c &&
                     before.d == expected.d && before.tx == expected.tx && before.ty == expected.ty)
            << "the case changes nothing";
        // The first element is a spelled-out std::pair to fix the type of the list; the others can
        // then be bare braces.
        for (auto [got, want] : {std::pair{actual.a, expected.a}, {actual.b, expected.b}, {actual.c, expected.c},
                                 {actual.d, expected.d}, {actual.tx, expected.tx}, {actual.ty, expected.ty}})
            EXPECT_FLOAT_EQ(got, want);
        expectNear(cached->convertToWorldSpace(Vec2(3, 4)), fresh->convertToWorldSpace(Vec2(3, 4)));
    }
}

TEST_F(NodeTreeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    root->setOpacity(128);
    // Without the flag on root, its 128 does not reach the child.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    root->setCascadeOpacityEnabled(true);
    // Switching the flag on reaches children that are already there, with no new setOpacity call.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "child does not cascade";
    child->setCascadeOpacityEnabled(true);
    child->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 128);
    // Opacities multiply along the path: 128 * 128 / 255 is about 64. The child's own value stays
    // 128, only the displayed one drops.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    root->setCascadeOpacityEnabled(false);
    // Root's share is taken out again two levels down, which leaves the child's 128.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);

    root->setCascadeColorEnabled(true);
    root->setColor(Color3B(255, 128, 0));
    child->setColor(Color3B(128, 255, 255));
    // Each channel multiplies on its own: 255 * 128 / 255 = 128, 128 * 255 / 255 = 128, and 0
    // stays 0.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    Node* late = Node::create();
    // Added after the colour was set, so it must pick up the parent's displayed colour on being
    // added.
    root->addChild(late);
    EXPECT_EQ(late->getDisplayedColor(), Color3B(255, 128, 0));
}

TEST_F(NodeTreeTest, VisibilityInTree) {
    Node* parent = buildTree(scene(), {"p", Rect(), 0, {{"c", Rect(), 0, {}}}});
    Node* child = findNode("p/c");
    EXPECT_TRUE(child->isVisibleInTree());
    parent->setVisible(false);
    // Hiding the parent leaves the child's own flag alone; only isVisibleInTree() takes the
    // ancestors into account.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleInTree());
}

}  // namespace
