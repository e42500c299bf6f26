/*
 * Gives each test its own engine singletons, view, scene and writable folder, and drives them by
 * hand. Time moves only when frames() steps the main loop, and the other waits go through it.
 * Touches go straight to the event dispatcher without running a frame, so effects that need an
 * update show only after the test steps frames. Node lookups share findNodeByPath, which press()
 * uses to turn a name path into a tap.
 */
#include "tests/support/Harness.h"

#include <atomic>
#include <cctype>
#include <cmath>
#include <unistd.h>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Process id and counter keep parallel runs and successive tests apart, as in
// "marivell-test-4120-0-OpensScreen". Anything left under the same name by an earlier process is
// deleted first, so the folder starts empty.
std::filesystem::path makeWritableDir() {
    static std::atomic<unsigned> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "marivell-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (info) name += std::string("-") + info->name();
    // Parameterised tests have names such as "Opens/2"; the slash would make a nested folder, so
    // it becomes "Opens_2".
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-') ch = '_';
    std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

Node* findByName(Node* root, const std::string& name) {
    for (Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Node* buildTree(Node* parent, const NodeSpec& spec) {
    Node* node = Node::create();
    node->setName(spec.name);
    node->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    node->setPosition(spec.rect.origin);
    node->setContentSize(spec.rect.size);
    // Children are attached before the node joins its parent, so the parent receives a finished
    // subtree. With a null parent the tree comes back unattached and the root's z goes unused.
    for (const NodeSpec& child : spec.children) buildTree(node, child);
    if (parent) parent->addChild(node, spec.z);
    return node;
}

Node* findNodeByPath(Node* root, const std::string& path) {
    if (!root) return nullptr;
    std::string rest = path;
    Node* node = root;
    bool anywhere = rest.rfind("//", 0) == 0;
    if (anywhere) rest = rest.substr(2);
    size_t start = 0;
    // For "//Panel/Close" the first pass searches the whole tree for Panel, then the flag drops
    // and Close must be its direct child. The <= lets a trailing slash, as in "A/", reach the
    // empty-name check and give null; an empty path ends there too.
    while (node && start <= rest.size()) {
        size_t slash = rest.find('/', start);
        std::string name = rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (name.empty()) return nullptr;
        node = anywhere ? findByName(node, name) : node->getChildByName(name);
        anywhere = false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

// The singletons are reset before anything is configured, and the view and renderer are in place
// before the first scene runs.
void HarnessTest::SetUp() {
    Director::reset();
    FileUtils::reset();
    UserDefault::reset();
    _writableDir = makeWritableDir();
    _writablePath = _writableDir.string() + "/";
    FileUtils::getInstance()->setWritablePath(_writablePath);

    Director* director = Director::getInstance();
    setDeviceFrame(kFrameWidth, kFrameHeight);
    director->setRenderer(&_renderer);
    director->runWithScene(Scene::create());
}

void HarnessTest::TearDown() {
    // The Director goes first, while the renderer it was handed, a member of this fixture, is
    // still alive.
    Director::reset();
    UserDefault::reset();
    FileUtils::reset();
    std::error_code ignored;
    // The error_code overload does not throw, so a folder that cannot be removed leaves the test
    // result alone.
    std::filesystem::remove_all(_writableDir, ignored);
}

void HarnessTest::setDeviceFrame(float widthPixels, float heightPixels) {
    GLView* view = GLView::createWithRect("Marivell", Rect(0, 0, widthPixels, heightPixels));
    // Fixed height keeps 1366 design points vertically and lets the visible width follow the
    // frame: 1080x1920 gives 1366 * 1080 / 1920, about 768.
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::FIXED_HEIGHT);
    Director::getInstance()->setOpenGLView(view);
}

void HarnessTest::frames(int n) {
    Director* director = Director::getInstance();
    for (int i = 0; i < n; ++i) director->mainLoop(kFrameSeconds);
}

void HarnessTest::advance(double seconds) {
    // Whole frames; the small allowance keeps 0.5 s at 30 frames despite rounding of seconds * 60.
    frames(static_cast<int>(std::ceil(seconds * 60 - 1e-6)));
}

void HarnessTest::touchDown(const Vec2& point, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, id, point);
}

void HarnessTest::touchMove(const Vec2& point, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::MOVED, id, point);
}

void HarnessTest::touchUp(const Vec2& point, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::ENDED, id, point);
}

void HarnessTest::touchCancel(const Vec2& point, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::CANCELLED, id, point);
}

void HarnessTest::tap(const Vec2& point, int id) {
    touchDown(point, id);
    touchUp(point, id);
}

void HarnessTest::press(Node* root, const std::string& path) {
    Node* node = findNodeByPath(root ? root : scene(), path);
    // A fatal assertion returns from press() only, before the null node is used; the calling test
    // carries on.
    ASSERT_NE(node, nullptr) << "no " << path;
    const Size size = node->getContentSize();
    tap(node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
}

void HarnessTest::drag(const Vec2& from, const Vec2& to, int steps, int id) {
    touchDown(from, id);
    // The cast keeps i / steps from being an integer division, which would stay 0 until the last
    // step. From x 0 to 80 in 8 steps the moves land on 10, 20, up to 80, so the finger is already
    // at the target when it lifts.
    for (int i = 1; i <= steps; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / steps), id);
    touchUp(to, id);
}

Scene* HarnessTest::scene() const { return Director::getInstance()->getRunningScene(); }

Node* HarnessTest::findNode(const std::string& path) const { return findNodeByPath(scene(), path); }

// Built from two opposite corners, so it describes the node's outline only while nothing above it
// or on it is rotated.
Rect HarnessTest::worldBox(const Node* node) {
    const Vec2 bottomLeft = node->convertToWorldSpace(Vec2::ZERO);
    const Vec2 topRight = node->convertToWorldSpace(Vec2(node->getContentSize().width, node->getContentSize().height));
    return Rect(bottomLeft, Size(topRight.x - bottomLeft.x, topRight.y - bottomLeft.y));
}
