/*
 * Maps a design area in points onto a device frame in pixels. Changing the frame, the design size
 * or the policy recomputes the cached scale, and the visible size and origin are derived from that
 * scale on demand. The default frame size and context attributes are shared by the whole process;
 * a new default frame size leaves existing views as they are.
 */
#include "engine/base/GLView.h"

namespace engine {

namespace {
GLContextAttrs g_contextAttrs;
const Size kStandardFrameSize(1080, 1920);
Size g_defaultFrameSize = kStandardFrameSize;
}  // namespace

GLView* GLView::create(const std::string& title) {
    return createWithRect(title, Rect(Vec2::ZERO, g_defaultFrameSize));
}

GLView* GLView::createWithRect(const std::string& title, const Rect& rect) {
    auto* view = new GLView();
    view->_title = title;
    view->_frameSize = rect.size;
    // Until a design resolution is set, the design equals the frame, so one point is one pixel.
    view->_designSize = rect.size;
    view->updateScale();
    view->autorelease();
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_contextAttrs = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return g_contextAttrs; }
void GLView::setDefaultFrameSize(const Size& pixels) { g_defaultFrameSize = pixels; }
Size GLView::getDefaultFrameSize() { return g_defaultFrameSize; }

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    _designSize = Size(width, height);
    _policy = policy;
    updateScale();
}

void GLView::updateScale() {
    // An empty or negative size falls back to scale 1, which also keeps getVisibleSize from
    // dividing by zero.
    if (_designSize.width <= 0 || _designSize.height <= 0 || _frameSize.width <= 0 || _frameSize.height <= 0) {
        _scaleX = _scaleY = 1;
        return;
    }
    float byWidth = _frameSize.width / _designSize.width;
    float byHeight = _frameSize.height / _designSize.height;
    switch (_policy) {
        case ResolutionPolicy::FIXED_HEIGHT: _scaleX = _scaleY = byHeight; break;
        case ResolutionPolicy::FIXED_WIDTH: _scaleX = _scaleY = byWidth; break;
        case ResolutionPolicy::EXACT_FIT: _scaleX = byWidth; _scaleY = byHeight; break;
    }
}

Size GLView::getVisibleSize() const {
    switch (_policy) {
        case ResolutionPolicy::FIXED_HEIGHT: return Size(_frameSize.width / _scaleX, _designSize.height);
        case ResolutionPolicy::FIXED_WIDTH: return Size(_designSize.width, _frameSize.height / _scaleY);
        case ResolutionPolicy::EXACT_FIT: break;
    }
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    // The visible area is centred on the design area; it starts left of it when the frame is wider.
    Size visible = getVisibleSize();
    // With a 1080x1920 frame, a 640x960 design and FIXED_HEIGHT, the scale is 2, the visible width
    // 540 and the origin x 50; a frame wider than the design makes x negative.
    return Vec2((_designSize.width - visible.width) / 2, (_designSize.height - visible.height) / 2);
}

void GLView::resetDefaults() {
    g_contextAttrs = GLContextAttrs();
    g_defaultFrameSize = kStandardFrameSize;
}

}  // namespace engine
