#pragma once
// What every status of every piece kind looks like, as one table that GameElement's rebuild reads:
// the kind of visual, its file, the transition played on an animated change, the visual size and
// the mirroring or rotation. Pure data and lookups, with no nodes, so it is tested headless.
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "level/rules/ElementType.h"

enum class VisualKind {
    None,     // nothing is built
    Loop,     // the timeline file's node, its timeline looping from frame 0
    Replay,   // the timeline file's node, its timeline kept, resting on frame 0, replayed on demand
    Paused,   // the timeline file's node shown still on one frame (`pauseAtEnd`: its last)
    Still,    // a sprite frame as the piece's picture
    Holder,   // an empty picture of `size` that carries the extra below
};

// The composite parts that some visuals add around their node or picture.
enum class VisualExtra {
    None,
    FrozenShine,        // a light sweeping through the stencil `extraFile` on idle replays
    ParalysisPicture,   // the still `extraFile` under the looping timeline
    ConveyorToggle,     // triggered: the belt picture advances by one frame
    ConveyorBelt,       // the loop `extraFile` at the holder's middle-left
    ChannelEffect,      // the looping in or out sprites of a channel end
    Door,               // panels behind the frame, a light, and the open/close toggle
    Rope,               // the wall picture `extraFile` on the holder's bottom edge
};

struct ElementVisual {
    VisualKind kind = VisualKind::None;
    std::string file;         // timeline (".csb") or picture frame; "" for holders
    std::string transition;   // played over the new visual on an animated change; "" for none
    engine::Size size;        // timelines and holders; a still takes its picture's size
    std::string sizeOf;       // a holder as large as this picture (when `size` is zero)
    bool mirrorX = false, mirrorY = false;
    float rotation = 0;       // clockwise degrees
    bool pauseAtEnd = false;
    // The animated change replays the visual's own timeline from frame 0 instead of a second node.
    bool transitionIsOwnTimeline = false;
    // The loop waits on frame 0 while the transition plays and restarts when it ends.
    bool holdLoopDuringTransition = false;
    bool triggered = false;   // startAnimation(true) drives it (grower, conveyor, door)
    VisualExtra extra = VisualExtra::None;
    std::string extraFile;

    bool operator==(const ElementVisual&) const = default;
};

namespace ElementVisuals {

inline constexpr engine::Size kCellSize{83, 83};
inline constexpr engine::Size kBigPieceSize{167, 167};
inline constexpr engine::Size kPiranhaSize{133, 135};
inline constexpr engine::Size kLineHolderSize{84, 84};

// The parts of the composite visuals.
inline constexpr const char* kFrozenLight = "game-fish-frozen-light.png";
inline constexpr const char* kConveyorFrame0 = "game-conveyor1.png";
inline constexpr const char* kConveyorFrame1 = "game-conveyor1-1.png";
inline constexpr const char* kDoorFrame = "game-door-1.png";
inline constexpr const char* kDoorPanelLeft = "game-door-2.png";
inline constexpr const char* kDoorPanelRight = "game-door-3.png";
inline constexpr const char* kDoorStencil = "game-door-4.png";
inline constexpr const char* kDoorLight = "game-door-light.png";
inline constexpr const char* kChannelLine = "game-channel1.png";
inline constexpr const char* kChannelDot = "game-channel2.png";
inline constexpr const char* kMultipleDigits = "game-target-digit.png";
inline constexpr const char* kExtraLight = "game-light.png";
inline constexpr const char* kExtraStep = "game-auxiliary-step.png";
inline constexpr const char* kExtraTime = "game-auxiliary-time.png";

// The colour letter of a colour fish kind (r g b y p w), '\0' for other kinds.
char colourLetter(ElementType type);
bool isColourFish(ElementType type);

// The visual of a kind and status; kind None for anything the table does not list.
ElementVisual lookup(ElementType type, int status);

// Every timeline and every picture any visual, transition or part names: what the art catalogs
// must hold.
std::vector<std::string> timelineFiles();
std::vector<std::string> pictureFiles();

}  // namespace ElementVisuals
