#pragma once
// The test fixture every suite builds on: a fresh Director on a 1080x1920 frame with the 768x1366
// fixed-height design, an empty running scene, the null renderer, a private writable folder, a
// virtual clock stepped in frames of exactly 1/60 s, and touches in design points sent through the
// real event dispatcher.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {
class Node;
class Scene;
}

// A node tree to build under a parent: a plain node per entry, bottom-left anchored at rect.origin
// with rect.size as its content size.
struct NodeSpec {
    std::string name;
    engine::Rect rect;
    int z = 0;
    std::vector<NodeSpec> children;
};

// Builds `spec` under `parent` and returns the node made for its root.
engine::Node* buildTree(engine::Node* parent, const NodeSpec& spec);

// The node at a name path below `root`: "A/B/C" follows direct children by name; a path that starts
// with "//" finds its first name anywhere below root (depth first, in drawing order) and follows
// the rest as direct children. Null when any step is missing.
engine::Node* findNodeByPath(engine::Node* root, const std::string& path);

class HarnessTest : public ::testing::Test {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr float kFrameWidth = 1080, kFrameHeight = 1920;
    static constexpr float kDesignWidth = 768, kDesignHeight = 1366;

protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the view with one of another device frame (same design size and policy).
    void setDeviceFrame(float widthPixels, float heightPixels);

    // Runs n frames of exactly 1/60 s through Director::mainLoop.
    void frames(int n);
    // Runs as many 1/60 s frames as it takes for `seconds` to pass (0.5 s = 30 frames).
    void advance(double seconds);

    // Touches in design points (= world coordinates), through the dispatcher of the Director.
    void touchDown(const engine::Vec2& point, int id = 0);
    void touchMove(const engine::Vec2& point, int id = 0);
    void touchUp(const engine::Vec2& point, int id = 0);
    void touchCancel(const engine::Vec2& point, int id = 0);
    void tap(const engine::Vec2& point, int id = 0);   // down and up at the same point
    // Down at `from`, `steps` moves evenly to `to`, up at `to`.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 8, int id = 0);
    // A tap on the centre of the node at a name path below `root` (the running scene when null), as a
    // finger would press a button; fails the test when there is no such node.
    void press(engine::Node* root, const std::string& path);
    void press(const std::string& path) { press(nullptr, path); }

    // The running scene, and nodes in it by name path (see findNodeByPath).
    engine::Scene* scene() const;
    engine::Node* findNode(const std::string& path) const;
    template <class T>
    T* findNode(const std::string& path) const { return dynamic_cast<T*>(findNode(path)); }
    // The node's rectangle in world coordinates.
    static engine::Rect worldBox(const engine::Node* node);
    // Frames until a scene of that type runs (through the loading scene); null after the budget.
    template <class T>
    T* waitForScene(int frameBudget = 120) {
        for (int i = 0; i < frameBudget && !dynamic_cast<T*>(scene()); ++i) frames(1);
        return dynamic_cast<T*>(scene());
    }

    // This test's own writable folder (ending in '/'), removed after the test.
    const std::string& writablePath() const { return _writablePath; }

    engine::Renderer& renderer() { return _renderer; }

private:
    engine::NullRenderer _renderer;
    std::filesystem::path _writableDir;
    std::string _writablePath;
};
