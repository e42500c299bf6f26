// Draws a small scene through the SDL renderer in a window of the dummy video driver, writes the
// screenshot and checks the colours where each node stands.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "desktop/BackgroundNotice.h"
#include "desktop/Screenshot.h"
#include "desktop/SdlRenderer.h"
#include "desktop/ViewMapping.h"
#include "engine/base/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Owns the SDL window, the software renderer and the picture read back. A test builds its scene,
// calls drawAndReadBack() once, and then samples colours with at(), which needs both the picture
// and the mapping that call sets.
class RenderSceneTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        // A failed assertion here leaves the later pointers null; TearDown still runs, which is
        // why it tests each one.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 432, 768, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_TRUE(sdl) << SDL_GetError();
    }
    void TearDown() override {
        // Needed when drawAndReadBack() leaves early on a failed assertion: the director would
        // still point at its local renderer, which is gone by then.
        Director::getInstance()->setRenderer(&renderer());
        if (shot) SDL_FreeSurface(shot);
        // The renderer belongs to the window and goes first; the video subsystem is shut down
        // after both.
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        HarnessTest::TearDown();
    }

    // A one-colour picture file in the test's folder.
    std::string writePicture(const std::string& name, SDL_Color c) {
        // 32 by 32 pixels, a size the tests rely on for their insets and edge positions.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        std::string path = writablePath() + name;
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }

    // Draws one frame (by default the director's), saves it, and reads the file back.
    void drawAndReadBack(const std::function<void(SdlRenderer&)>& draw = nullptr) {
        // This renderer lives only for this call, so the director is given the harness's renderer
        // back before the picture is examined.
        SdlRenderer drawing(sdl);
        Director::getInstance()->setRenderer(&drawing);
        // A drawing function replaces the director's frame altogether, for states in which the
        // director draws nothing.
        if (draw) draw(drawing);
        else frames(1);
        const std::string file = writablePath() + "shot.png";
        std::string error;
        ASSERT_TRUE(saveScreenshot(sdl, file, &error)) << error;
        Director::getInstance()->setRenderer(&renderer());
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_TRUE(loaded) << IMG_GetError();
        // A loaded PNG may have another layout, such as three bytes a pixel. Converting it to four
        // bytes lets the tests index the pixels as Uint32.
        shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        // Taken from the picture's real size, so sampling stays right if the output is not the
        // size asked for the window.
        mapping.visible = Rect(Director::getInstance()->getVisibleOrigin(), Director::getInstance()->getVisibleSize());
        mapping.pixelWidth = shot->w;
        mapping.pixelHeight = shot->h;
    }

    // Colour of the pixel under a point in design coordinates.
    SDL_Color at(const Vec2& design) const {
        Vec2 p = mapping.toPixels(design);
        // The right and bottom edges of the visible area map to w and h, one past the last pixel,
        // so they are pulled back inside.
        int x = std::clamp(static_cast<int>(p.x), 0, shot->w - 1), y = std::clamp(static_cast<int>(p.y), 0, shot->h - 1);
        // Rows may be padded, so the row step is the pitch in bytes divided by the 4 bytes of a
        // pixel, not the width.
        Uint32 pixel = static_cast<const Uint32*>(shot->pixels)[y * (shot->pitch / 4) + x];
        SDL_Color c;
        SDL_GetRGBA(pixel, shot->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    // Allows 12 steps of 255 in each channel, enough for rounding in blending and scaling; alpha
    // is not compared.
    static void expectNear(SDL_Color actual, Color3B expected, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(actual.r, expected.r, 12);
        EXPECT_NEAR(actual.g, expected.g, 12);
        EXPECT_NEAR(actual.b, expected.b, 12);
    }

    // These start as null so that TearDown can tell what was created.
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Surface* shot = nullptr;
    ViewMapping mapping;
};

// Puts one node of each kind on a plain sea colour, far enough apart that every sample has one
// expected colour, and takes samples on both sides of the edges to catch wrong sizes and anchors
// as well as wrong colours.
TEST_F(RenderSceneTest, EachNodeShowsItsColourWhereItStands) {
    const Color3B sea(10, 30, 80);
    scene()->addChild(LayerColor::create(Color4B(sea, 255)));
    auto* box = LayerColor::create(Color4B(255, 0, 0, 255), 200, 200);
    box->setPosition(100, 1000);
    scene()->addChild(box);
    auto* half = LayerColor::create(Color4B(255, 255, 255, 128), 100, 100);   // half-transparent white
    half->setPosition(500, 200);
    scene()->addChild(half);

    auto* picture = Sprite::create(writePicture("green.png", {0, 200, 0, 255}));
    ASSERT_TRUE(picture);
    picture->setScale(4);
    picture->setPosition(550, 1100);
    scene()->addChild(picture);

    auto* fish = Sprite::createWithSpriteFrameName("fish-yellow.png");
    ASSERT_TRUE(fish);
    fish->setPosition(200, 500);
    scene()->addChild(fish);

    auto* title = Label::createWithSystemFont("MMMM", "Arial", 90);
    title->setTextColor(Color4B::WHITE);
    title->setPosition(384, 760);
    scene()->addChild(title);

    // A button stretches its nine-slice background to its preferred size; the title sits in the middle.
    auto* background = Scale9Sprite::create(writePicture("blue.png", {0, 60, 220, 255}), Rect(8, 8, 16, 16));
    ASSERT_TRUE(background);
    auto* button = ControlButton::create(Label::createWithSystemFont("OK", "Arial", 30), background);
    button->setPreferredSize(Size(240, 100));
    button->setPosition(384, 380);
    scene()->addChild(button);

    drawAndReadBack();

    // The expected positions come from the button's own box, so this checks that the drawing
    // agrees with the layout.
    const Rect buttonBox = button->getBoundingBox();
    EXPECT_EQ(buttonBox.size, Size(240, 100));
    expectNear(at({buttonBox.getMinX() + 10, buttonBox.getMidY()}), {0, 60, 220}, "button's left edge");
    expectNear(at({buttonBox.getMaxX() - 10, buttonBox.getMinY() + 10}), {0, 60, 220}, "button's corner");
    expectNear(at({buttonBox.getMaxX() + 8, buttonBox.getMidY()}), sea, "right of the button");
    expectNear(at({20, 20}), sea, "background layer");
    expectNear(at({200, 1100}), {255, 0, 0}, "red layer");
    // A layer's position is its bottom-left corner: 2 units inside must be red, 6 units outside
    // must be sea.
    expectNear(at({100 + 2, 1000 + 2}), {255, 0, 0}, "red layer's bottom-left corner");
    expectNear(at({100 - 6, 1000 - 6}), sea, "outside the red layer");
    // Blending by 128 / 255 gives, for red, 10 + (255 - 10) * 128 / 255 = 132.9; green and blue
    // follow the same way from 30 and 80.
    expectNear(at({550, 200 + 50}), {132, 142, 167}, "white at half opacity over the sea");
    expectNear(at({550, 1100}), {0, 200, 0}, "picture");
    // 32 pixels scaled 4 times are 128 units wide about the centre, so the edge lies 64 away: 60
    // is inside and 70 is outside.
    expectNear(at({550 + 60, 1100 + 60}), {0, 200, 0}, "picture scaled 4 times");
    expectNear(at({550 + 70, 1100}), sea, "beyond the scaled picture");
    const SDL_Color placeholder = at({200, 500});
    // Bounds instead of an exact colour, since the placeholder's shade is chosen elsewhere.
    EXPECT_GT(placeholder.r, 200);
    EXPECT_GT(placeholder.g, 170);
    EXPECT_LT(placeholder.b, 100) << "the yellow fish's placeholder is yellow";

    // The label: white glyph pixels inside its box, none outside.
    const Rect textBox = title->getBoundingBox();
    // Glyph shapes depend on the font found, so a count of bright samples on a 2-unit grid stands
    // in for exact positions. Requiring red and blue above 200 excludes the sea, whose values are
    // 10 and 80.
    int bright = 0;
    for (float x = textBox.getMinX(); x < textBox.getMaxX(); x += 2)
        for (float y = textBox.getMinY(); y < textBox.getMaxY(); y += 2)
            if (at({x, y}).r > 200 && at({x, y}).b > 200) ++bright;
    EXPECT_GT(bright, 20);
    expectNear(at({textBox.getMinX() - 20, textBox.getMidY()}), sea, "left of the label");
}

// Panels and buttons are nine-slice pictures stretched to odd sizes at odd places, from pictures at
// twice their point size: the pieces meet edge to edge, so no line of what lies behind shows
// through along the slice borders.
TEST_F(RenderSceneTest, NineSlicePiecesMeetWithoutSeams) {
    // At two pixels to a point, the 32-pixel picture counts as 16 points, the unit of the insets
    // and sizes below.
    Director::getInstance()->setContentScaleFactor(2);
    const Color3B sea(10, 30, 80), face(230, 200, 60);
    scene()->addChild(LayerColor::create(Color4B(sea, 255)));
    const std::string picture = writePicture("face.png", {face.r, face.g, face.b, 255});   // 16 x 16 points
    // Fractional sizes and positions put the slice borders between pixels, where rounding each
    // piece on its own could leave a gap or a blended line.
    const struct {
        Rect insets;
        Size size;
        Vec2 position;
        float scale;
    } panels[] = {
        {Rect::ZERO, Size(16, 16), {101.3f, 1201.7f}, 1},        // unstretched: the middle thirds
        {Rect::ZERO, Size(301.3f, 117.7f), {400.37f, 1000.61f}, 1},
        {Rect(7, 5, 3, 9), Size(173.9f, 91.1f), {250.19f, 700.83f}, 1},
        {Rect(5.5f, 4.5f, 5, 7), Size(121.7f, 211.3f), {520.44f, 420.27f}, 1.37f},   // a popup scaling in
    };
    std::vector<Scale9Sprite*> sprites;
    for (const auto& p : panels) {
        auto* panel = Scale9Sprite::create(picture, p.insets);
        ASSERT_TRUE(panel);
        panel->setPreferredSize(p.size);
        panel->setPosition(p.position);
        panel->setScale(p.scale);
        scene()->addChild(panel);
        sprites.push_back(panel);
    }

    drawAndReadBack();

    for (Scale9Sprite* panel : sprites) {
        const Rect box = panel->getBoundingBox();
        // Pixel y runs downwards, so the box's top, its largest design y, becomes the smaller
        // pixel y.
        const Vec2 topLeft = mapping.toPixels({box.getMinX(), box.getMaxY()});
        const Vec2 bottomRight = mapping.toPixels({box.getMaxX(), box.getMinY()});
        // The scan leaves out the blended rim: with edges at 56.4 and 66.4 it runs from pixel 58
        // to pixel 64.
        int off = 0, firstX = -1, firstY = -1;
        // Whole pixels inside the panel; its outer rows and columns are partly covered.
        for (int y = static_cast<int>(std::ceil(topLeft.y)) + 1; y < static_cast<int>(bottomRight.y) - 1; ++y)
            for (int x = static_cast<int>(std::ceil(topLeft.x)) + 1; x < static_cast<int>(bottomRight.x) - 1; ++x) {
                Uint32 pixel = static_cast<const Uint32*>(shot->pixels)[y * (shot->pitch / 4) + x];
                SDL_Color c;
                SDL_GetRGBA(pixel, shot->format, &c.r, &c.g, &c.b, &c.a);
                // Every inner pixel should have the one colour of the picture. Sea showing through
                // changes red from 230 towards 10, so even a faint seam passes the limit of 12.
                if (std::abs(c.r - face.r) > 12 || std::abs(c.g - face.g) > 12 || std::abs(c.b - face.b) > 12) {
                    // Counts each wrong pixel but keeps the place of the first, which is enough to
                    // find the seam.
                    if (off++ == 0) firstX = x, firstY = y;
                }
            }
        EXPECT_EQ(off, 0) << "panel of " << panel->getContentSize().width << " x " << panel->getContentSize().height
                          << ": pixels not of the picture, the first at " << firstX << ", " << firstY;
    }
}

// A lesson overlay: a half-dark layer over everything but its holes, which may overlap; an inverted
// clip inside another inverted clip, and one inside a rectangular clip.
TEST_F(RenderSceneTest, InvertedClipsDrawOnceEverywhereButInTheirHoles) {
    const Color3B sand(200, 160, 40);
    // 200 * 127 / 255 is about 100. Darkening twice would give about 50, well outside the
    // tolerance, so this colour also shows that the layer was drawn a single time.
    const Color3B dimmed(100, 80, 20);   // sand under black at half opacity, darkened once
    scene()->addChild(LayerColor::create(Color4B(sand, 255)));
    // Builds a stencil with one solid layer for each rectangle; the clipping uses the shapes, and
    // their white is not expected on the screen.
    auto holes = [](std::initializer_list<Rect> rects) {
        Node* stencil = Node::create();
        for (const Rect& r : rects) {
            auto* hole = LayerColor::create(Color4B::WHITE, r.size.width, r.size.height);
            hole->setPosition(r.origin);
            stencil->addChild(hole);
        }
        return stencil;
    };

    // The holes share the area from x 250 to 300 and y 400 to 450, which must stay open and not be
    // covered again by the second hole.
    auto* overlay = ClippingNode::create(holes({Rect(100, 300, 200, 150), Rect(250, 400, 200, 200)}));
    overlay->setInverted(true);
    overlay->addChild(LayerColor::create(Color4B(0, 0, 0, 128)));
    auto* marker = ClippingNode::create(holes({Rect(620, 620, 30, 30)}));
    marker->setInverted(true);
    auto* red = LayerColor::create(Color4B(255, 0, 0, 255), 100, 100);
    red->setPosition(600, 600);
    marker->addChild(red);
    // Added after the dark layer, so the red square is drawn over it at full brightness, and its
    // own hole shows the dimmed sand beneath.
    overlay->addChild(marker);
    scene()->addChild(overlay);

    // A plain clip keeps what lies inside its shape, here y from 900 to 1100; the inverted clip
    // within it must respect both that limit and its own hole.
    auto* band = ClippingNode::create(holes({Rect(0, 900, 768, 200)}));
    auto* bandOverlay = ClippingNode::create(holes({Rect(300, 950, 100, 100)}));
    bandOverlay->setInverted(true);
    bandOverlay->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    band->addChild(bandOverlay);
    scene()->addChild(band);

    drawAndReadBack();

    // The point (150, 550) lies in the rectangle around both holes but in neither of them, so
    // clipping to their common bounds would fail there.
    const struct {
        Vec2 point;
        Color3B colour;
        const char* what;
    } cases[] = {
        {{150, 350}, sand, "first hole"},
        {{400, 550}, sand, "second hole"},
        {{280, 420}, sand, "where the holes overlap"},
        {{600, 200}, dimmed, "outside the holes"},
        {{150, 550}, dimmed, "beside both holes, inside their bounds"},
        {{610, 610}, {255, 0, 0}, "the inner clip's layer"},
        {{635, 635}, dimmed, "the inner clip's hole"},
        {{50, 1000}, {255, 255, 255}, "the band"},
        {{350, 1000}, dimmed, "the hole in the band"},
        {{350, 1200}, dimmed, "above the band"},
    };
    for (const auto& c : cases) expectNear(at(c.point), c.colour, c.what);
}

// The notice is the one thing drawn here, yet the red layer is expected on the screen, so
// drawBackgroundNotice() has to draw the scene as well as the shade and the text.
TEST_F(RenderSceneTest, InTheBackgroundTheSceneIsDimmedUnderOneLineOfText) {
    scene()->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    Director::getInstance()->stopAnimation();   // as going to the background does: frames draw nothing

    drawAndReadBack([](SdlRenderer& drawing) { drawBackgroundNotice(drawing); });

    const Rect visible(Director::getInstance()->getVisibleOrigin(), Director::getInstance()->getVisibleSize());
    // A third of the brightness is left: 255 / 3 = 85. Opposite corners are sampled to show that
    // the shade covers the whole visible area.
    expectNear(at({visible.getMinX() + 20, visible.getMinY() + 20}), {85, 0, 0}, "dimmed scene, bottom");
    expectNear(at({visible.getMaxX() - 20, visible.getMaxY() - 20}), {85, 0, 0}, "dimmed scene, top");
    // Walks the middle row one unit at a time. The dimmed layer has no green or blue, so a sample
    // above 200 in all three channels can only be text.
    int lit = 0;
    for (float x = visible.getMinX(); x < visible.getMaxX(); x += 1) {
        const SDL_Color c = at({x, visible.getMidY()});
        if (c.r > 200 && c.g > 200 && c.b > 200) ++lit;
    }
    EXPECT_GT(lit, 20) << "no text across the middle";
    // Undoes the stop above, because the director is shared beyond this test.
    Director::getInstance()->startAnimation();
}

}  // namespace
