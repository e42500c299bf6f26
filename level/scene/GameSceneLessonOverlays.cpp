// The overlays of the lesson steps: the screen dimmed except holes at cells or buttons, or rings at
// the limit and the targets, with the guide and the finger on top.
#include "common/LocalLanguage.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "level/rules/LessonRules.h"
#include "level/scene/GameScene.h"
#include "model/Course.h"
#include "model/Props.h"

using namespace engine;

namespace {

// Draws the picture for one lesson step and returns it without a parent, leaving showLessonStep to
// add it to the scene. The step's overlay kind selects how the screen is dimmed: fully, with holes
// cut by an inverted stencil, or with rings flattened into a texture. The guide text goes on top,
// followed by a drag or tap finger where the step has one. Touches are not handled here; the
// picture only shows where they are wanted.
const Color4B kShade(0, 0, 0, 204);
constexpr const char* kHoleFrame = "course-shade-block.png";
constexpr const char* kCircleStencilFrame = "course-shade-circle1.png";
constexpr const char* kRingFrame = "course-shade-circle2.png";
constexpr float kCircleAlphaThreshold = 0.99f;
constexpr uint8_t kCircleOpacity = 204;
// Only the single unit at 42, 42 stretches, so the frame's border keeps its shape when the hole is
// made wide or tall.
const Rect kHoleInsets(42, 42, 1, 1);
constexpr float kBarMargin = 60;
constexpr float kBarHeight = 120;
constexpr float kButtonHole = 120;

// The position is relative to the parent, so the parent does the conversion; a node without one
// has its own position taken as it stands.
Vec2 worldOf(const Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// A layer dimmed everywhere but under the stencil's pieces.
Layer* dimmedExcept(Node* stencil) {
    Layer* layer = Layer::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->addChild(LayerColor::create(kShade));
    layer->addChild(clip);
    return layer;
}

Scale9Sprite* nineSliceHole(const Size& size, const Vec2& centre) {
    Scale9Sprite* hole = Scale9Sprite::createWithSpriteFrameName(kHoleFrame, kHoleInsets);
    hole->setPreferredSize(size);
    hole->setPosition(centre);
    return hole;
}

// Rings at the points, drawn once into a texture so the darkness and the rings fade as one picture.
Layer* circlesAround(const std::vector<Vec2>& points) {
    Layer* layer = Layer::create();
    const Size size = layer->getContentSize();
    Node* picture = Layer::create();
    Node* stencil = Node::create();
    for (const Vec2& point : points) {
        Sprite* spot = Sprite::createWithSpriteFrameName(kCircleStencilFrame);
        spot->setPosition(point);
        stencil->addChild(spot);
        Sprite* ring = Sprite::createWithSpriteFrameName(kRingFrame);
        ring->setPosition(point);
        // The ring gets order 1 because the dark layer is added later at order 0 and would
        // otherwise cover it.
        picture->addChild(ring, 1);
    }
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(kCircleAlphaThreshold);
    clip->setInverted(true);
    // The black is fully opaque inside the texture; the 204 of 255 set on the finished sprite
    // brings it down to 80 percent, the same darkness as kShade.
    clip->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    picture->addChild(clip);
    RenderTexture* texture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // Without a texture the empty layer is returned, so the step still shows its guide, with no
    // dimming or rings.
    if (!texture) return layer;
    // The texture starts fully transparent, so the spots that the stencil leaves out stay
    // see-through.
    texture->clear(Color4B(0, 0, 0, 0));
    texture->render(picture);
    texture->getSprite()->setOpacity(kCircleOpacity);
    texture->setPosition(size.width / 2, size.height / 2);
    layer->addChild(texture);
    return layer;
}

}  // namespace

Node* GameScene::lessonOverlay(const LessonStep& step) {
    Node* overlay = nullptr;
    // A negative x stands for no finger; only the cases that find a cell or a button to tap
    // replace it.
    Vec2 tapAt{-1, -1};
    switch (step.overlay) {
    case LessonOverlay::Plain:
        overlay = LayerColor::create(kShade);
        break;
    case LessonOverlay::Holes: {
        Node* stencil = Node::create();
        for (int cell : step.holes) {
            // A cell outside the board or without a block gets no hole, since lessonCellCentre
            // would answer the zero point and cut one in the corner.
            if (!lessonCellOnBoard(cell)) continue;
            Sprite* hole = Sprite::createWithSpriteFrameName(kHoleFrame);
            hole->setPosition(lessonCellCentre(cell));
            stencil->addChild(hole);
        }
        overlay = dimmedExcept(stencil);
        if (lessonCellOnBoard(step.tapCell)) tapAt = lessonCellCentre(step.tapCell);
        break;
    }
    case LessonOverlay::Circles: {
        std::vector<Vec2> points;
        if (limitLabel) points.push_back(worldOf(limitLabel));
        // Targets without an icon on the screen are passed over, as there is no place to ring.
        for (const auto& [kind, target] : targets)
            if (target.iconNode) points.push_back(worldOf(target.iconNode));
        overlay = circlesAround(points);
        break;
    }
    case LessonOverlay::PropBar: {
        Node* stencil = Node::create();
        // This layer is created only to learn the full width and is never added to anything.
        const float width = Layer::create()->getContentSize().width;
        // Only the y of the first button is used, to set the height of the hole; the x is the
        // middle of the screen. At a width of 640 the hole is 580 wide, centred on 320. With no
        // unlocked button the stencil stays empty and the whole screen is dimmed.
        if (!propButtons.empty())
            stencil->addChild(nineSliceHole(Size(width - kBarMargin, kBarHeight),
                                            Vec2(width / 2, worldOf(propButtons.begin()->second).y)));
        overlay = dimmedExcept(stencil);
        break;
    }
    case LessonOverlay::PropButton: {
        Node* stencil = Node::create();
        const auto button = propButtons.find(step.prop);
        // Locked props are not in propButtons, so for them neither a hole nor a finger appears.
        if (button != propButtons.end()) {
            tapAt = worldOf(button->second);
            stencil->addChild(nineSliceHole(Size(kButtonHole, kButtonHole), tapAt));
        }
        overlay = dimmedExcept(stencil);
        break;
    }
    }

    const Size size = overlay->getContentSize();
    std::string text;
    const LocalLanguage* language = LocalLanguage::getInstance();
    switch (step.format) {
    case LessonFormat::None: text = language->localizedString(step.key); break;
    case LessonFormat::PropName: text = language->localizedFormat(step.key, {Props::getName(step.prop)}); break;
    case LessonFormat::PropNameAndIntro:
        text = language->localizedFormat(step.key, {Props::getName(step.prop), Props::getIntro(step.prop)});
        break;
    }
    Node* guide = Course::createCourseMsgNode(text, step.mirrored, step.withContinue);
    // The step gives the guide's place as fractions of the overlay: an x of 0.5 on a width of 640
    // puts it at 320.
    guide->setPosition(size.width * step.guide.x, size.height * step.guide.y);
    overlay->addChild(guide);

    // The drag runs between the same two cell centres that the touch gate leaves open.
    if (step.touch == LessonTouch::Pair)
        overlay->addChild(Course::createCourseDrag(lessonCellCentre(step.dragFrom), lessonCellCentre(step.dragTo)));
    if (tapAt.x >= 0) {
        Node* finger = Course::createCourseTap(true);
        finger->setPosition(tapAt);
        overlay->addChild(finger);
    }
    return overlay;
}
