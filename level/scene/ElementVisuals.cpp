/*
 * Answers what a piece of a given kind and status looks like, from one constant table of rows.
 * `lookup` finds the first row whose ranges hold the pair, fills the colour letter and the numbers
 * into its file patterns and returns a self-contained `ElementVisual`. The file lists at the end
 * run the same `lookup` over the table's kinds and statuses, so a new row's names reach them
 * without a second entry. Only the fixed parts of composite visuals are listed there by hand.
 */
#include "level/scene/ElementVisuals.h"

#include <algorithm>
#include <climits>
#include <set>

namespace ElementVisuals {

namespace {

// One line of the table: a range of kinds and statuses and how they look. In file names "%c"
// stands for the fish's colour letter and "%d" for min(status + offset, max).
struct Row {
    // Both ranges include their ends. The table's short rows fill the fields by position, from
    // here through `transition`, so a field added or moved among these would shift their values;
    // the designated rows must name fields in declaration order.
    ElementType firstType, lastType;
    int firstStatus, lastStatus;
    VisualKind kind;
    // Patterns default to "" and must not be null, since `fill` reads them without a check.
    const char* file = "";
    const char* transition = "";
    int fileOffset = 0, fileMax = INT_MAX;
    // The transition has its own offset and cap, because it can show another stage than the
    // picture. Ice at status 2 uses offsets 1 and 2, so it rests on "game-ice3.png" after playing
    // "fish-ice4.csb".
    int transitionOffset = 0, transitionMax = INT_MAX;
    engine::Size size = kCellSize;
    // Taken literally: unlike the file patterns, this name gets no letter or number filled in.
    const char* sizeOf = "";
    // Quarters 1 to 4 of a big piece share one file and differ only here: 1 is as drawn, 2 mirrors
    // X, 3 mirrors Y and 4 mirrors both.
    bool mirrorX = false, mirrorY = false;
    float rotation = 0;
    bool pauseAtEnd = false;
    bool transitionIsOwnTimeline = false;
    bool holdLoopDuringTransition = false;
    bool triggered = false;
    VisualExtra extra = VisualExtra::None;
    const char* extraFile = "";
};

// The widest bounds an int has, so a row that uses both matches whatever status it is asked for.
// `everyVisual` has to narrow them before it can loop over them.
constexpr int kAny0 = INT_MIN, kAny1 = INT_MAX;
constexpr engine::Size kNoSize{};   // sized by `sizeOf`

using K = VisualKind;
using X = VisualExtra;

// First match wins, so a row for one status stands before the row for "any other".
const std::vector<Row>& table() {
    // Built on the first call and constant from then on, which is what lets `findRow` hand out
    // pointers into it. Only rows for colour fish use "%c", because other kinds have no letter to
    // put there.
    static const std::vector<Row> rows = {
        // Colour fish.
        {FishRed, FishWhite, Normal, Normal, K::Replay, "fish-%c.csb"},
        {FishRed, FishWhite, LineH, LineH, K::Loop, "fish-%c-line-h.csb"},
        {FishRed, FishWhite, LineV, LineV, K::Loop, "fish-%c-line-v.csb"},
        {FishRed, FishWhite, Starfish, Starfish, K::Loop, "fish-starfish.csb"},
        {FishRed, FishWhite, Bomb, Bomb, K::Loop, "fish-%c-bomb.csb"},
        {FishRed, FishWhite, Sad, Sad, K::Replay, "fish-sick-%c.csb"},
        {FishRed, FishWhite, Colorful, Colorful, K::Loop, "fish-color-%c.csb"},
        {.firstType = FishRed, .lastType = FishWhite, .firstStatus = Frozen, .lastStatus = Frozen,
         .kind = K::Paused, .file = "fish-frozen-%c.csb", .transition = "fish-frozen-%c.csb", .pauseAtEnd = true,
         .transitionIsOwnTimeline = true, .extra = X::FrozenShine, .extraFile = "game-fish-frozen-%c2.png"},
        {.firstType = FishRed, .lastType = FishWhite, .firstStatus = Paralysis, .lastStatus = Paralysis,
         .kind = K::Loop, .file = "fish-eel-electricity.csb", .extra = X::ParalysisPicture,
         .extraFile = "game-fish-%c-sick.png"},
        // Creatures and obstacles.
        {Hedgehog, Hedgehog, 0, 0, K::Replay, "fish-puffer1.csb"},
        {Hedgehog, Hedgehog, 1, 1, K::Replay, "fish-puffer2.csb", "fish-puffer1-evolution.csb"},
        {Hedgehog, Hedgehog, 2, 2, K::Replay, "fish-puffer3.csb", "fish-puffer2-evolution.csb"},
        {Shark, Shark, 0, 0, K::Loop, "fish-shark.csb"},
        {Shark, Shark, 1, 1, K::Loop, "fish-shark-dizzy.csb"},
        // Ice: the picture of the layers left and the crack of the layer just lost.
        {.firstType = IceBlock, .lastType = IceBlock, .firstStatus = 0, .lastStatus = 4, .kind = K::Still,
         .file = "game-ice%d.png", .transition = "fish-ice%d.csb", .fileOffset = 1, .transitionOffset = 2},
        {.firstType = IceBlock, .lastType = IceBlock, .firstStatus = 5, .lastStatus = 5, .kind = K::Still,
         .file = "game-ice6.png"},
        {.firstType = SnowBlock, .lastType = SnowBlock, .firstStatus = kAny0, .lastStatus = kAny1,
         .kind = K::Still, .file = "game-frozen-bg.png"},
        {HermitCrab, HermitCrab, 0, 0, K::Loop, "fish-crab1.csb"},
        {.firstType = HermitCrab, .lastType = HermitCrab, .firstStatus = 1, .lastStatus = 1, .kind = K::Loop,
         .file = "fish-crab2.csb", .transition = "fish-crab1-evolution.csb", .holdLoopDuringTransition = true},
        {.firstType = HermitCrab, .lastType = HermitCrab, .firstStatus = 2, .lastStatus = 2, .kind = K::Loop,
         .file = "fish-crab3.csb", .transition = "fish-crab2-evolution.csb", .holdLoopDuringTransition = true},
        {HermitCrab, HermitCrab, 3, 3, K::Paused, "fish-crab3.csb"},
        {ElectricEel, ElectricEel, 1, 1, K::Loop, "fish-eel2.csb"},
        {ElectricEel, ElectricEel, kAny0, kAny1, K::Loop, "fish-eel1.csb"},
        {.firstType = ElectricEelHouse, .lastType = ElectricEelHouse, .firstStatus = kAny0, .lastStatus = kAny1,
         .kind = K::Still, .file = "game-fish-eel-bg.png"},
        {.firstType = Shell, .lastType = Shell, .firstStatus = 0, .lastStatus = 3, .kind = K::Loop,
         .file = "fish-shell%d.csb", .fileOffset = 1},
        {.firstType = Shell, .lastType = Shell, .firstStatus = 4, .lastStatus = 4, .kind = K::Still,
         .file = "game-fish-shell5.png"},
        {CoralSeed, CoralSeed, kAny0, kAny1, K::Replay, "fish-coral.csb"},
        {.firstType = Coral, .lastType = Coral, .firstStatus = kAny0, .lastStatus = kAny1, .kind = K::Still,
         .file = "game-fish-coral-bg.png", .transition = "fish-coral-evolution.csb"},
        {TortoiseEgg, TortoiseEgg, 0, 0, K::Loop, "fish-turtle1.csb"},
        {.firstType = TortoiseEgg, .lastType = TortoiseEgg, .firstStatus = 1, .lastStatus = 1, .kind = K::Loop,
         .file = "fish-turtle2.csb", .transition = "fish-turtle1-evolution.csb", .holdLoopDuringTransition = true},
        {.firstType = TortoiseEgg, .lastType = TortoiseEgg, .firstStatus = 2, .lastStatus = 2, .kind = K::Still,
         .file = "game-fish-turtle3.png", .transition = "fish-turtle2-evolution.csb"},
        {Numismatics, Numismatics, kAny0, kAny1, K::Replay, "fish-bottle.csb"},
        {Snail, Snail, 0, 0, K::Loop, "fish-conch.csb"},
        {Snail, Snail, 1, 1, K::Loop, "fish-conch2.csb"},
        {.firstType = SnailWay, .lastType = SnailWay, .firstStatus = 0, .lastStatus = 0, .kind = K::Still,
         .file = "game-conch-bg1.png"},
        {.firstType = SnailWay, .lastType = SnailWay, .firstStatus = 1, .lastStatus = 1, .kind = K::Still,
         .file = "game-conch-bg2.png"},
        {SnailWayEnds, SnailWayEnds, 0, 0, K::Loop, "fish-conch-mark.csb"},
        {SnailWayEnds, SnailWayEnds, 1, 1, K::Loop, "fish-conch-mark2.csb"},
        {.firstType = SeaGrass, .lastType = SeaGrass, .firstStatus = kAny0, .lastStatus = kAny1, .kind = K::Still,
         .file = "game-wrack.png"},
        {.firstType = SeaGrassStack, .lastType = SeaGrassStack, .firstStatus = kAny0, .lastStatus = kAny1,
         .kind = K::Replay, .file = "fish-wrack.csb", .triggered = true},
        // The 2 × 2 pieces: whole at status 0, quarters 1-4 mirrored from the top-left one.
        {.firstType = Dolphin, .lastType = Dolphin, .firstStatus = 0, .lastStatus = 0, .kind = K::Loop,
         .file = "fish-dolphin.csb", .size = kBigPieceSize},
        {Dolphin, Dolphin, 1, 1, K::Loop, "fish-dolphin-eel.csb"},
        {.firstType = Dolphin, .lastType = Dolphin, .firstStatus = 2, .lastStatus = 2, .kind = K::Loop,
         .file = "fish-dolphin-eel.csb", .mirrorX = true},
        {.firstType = Dolphin, .lastType = Dolphin, .firstStatus = 3, .lastStatus = 3, .kind = K::Loop,
         .file = "fish-dolphin-eel.csb", .mirrorY = true},
        {.firstType = Dolphin, .lastType = Dolphin, .firstStatus = 4, .lastStatus = 4, .kind = K::Loop,
         .file = "fish-dolphin-eel.csb", .mirrorX = true, .mirrorY = true},
        {.firstType = FireStack, .lastType = FireStack, .firstStatus = 0, .lastStatus = 0, .kind = K::Loop,
         .file = "fish-fire.csb", .size = kBigPieceSize},
        {.firstType = FireStack, .lastType = FireStack, .firstStatus = 1, .lastStatus = 1, .kind = K::Still,
         .file = "game-fire-ice.png"},
        {.firstType = FireStack, .lastType = FireStack, .firstStatus = 2, .lastStatus = 2, .kind = K::Still,
         .file = "game-fire-ice.png", .mirrorX = true},
        {.firstType = FireStack, .lastType = FireStack, .firstStatus = 3, .lastStatus = 3, .kind = K::Still,
         .file = "game-fire-ice.png", .mirrorY = true},
        {.firstType = FireStack, .lastType = FireStack, .firstStatus = 4, .lastStatus = 4, .kind = K::Still,
         .file = "game-fire-ice.png", .mirrorX = true, .mirrorY = true},
        {Butterfly, Butterfly, kAny0, kAny1, K::Loop, "fish-bf.csb"},
        {.firstType = BlackPearl, .lastType = BlackPearl, .firstStatus = kAny0, .lastStatus = kAny1,
         .kind = K::Still, .file = "game-black.png"},
        {.firstType = BlackPearlCollector, .lastType = BlackPearlCollector, .firstStatus = kAny0,
         .lastStatus = kAny1, .kind = K::Still, .file = "game-black-bag.png"},
        {Venom, Venom, kAny0, kAny1, K::Replay, "fish-venom.csb"},
        {Octopus, Octopus, 0, 0, K::Loop, "fish-octopus.csb"},
        {Octopus, Octopus, 1, 1, K::Loop, "fish-octopus-dizzy.csb"},
        // Conveyors: the pictures point left at 0°.
        {.firstType = Conveyor, .lastType = Conveyor, .firstStatus = OrientationUp, .lastStatus = OrientationUp,
         .kind = K::Still, .file = kConveyorFrame0, .rotation = 90, .triggered = true,
         .extra = X::ConveyorToggle},
        {.firstType = Conveyor, .lastType = Conveyor, .firstStatus = OrientationRight,
         .lastStatus = OrientationRight, .kind = K::Still, .file = kConveyorFrame0,
         .rotation = 180, .triggered = true, .extra = X::ConveyorToggle},
        {.firstType = Conveyor, .lastType = Conveyor, .firstStatus = OrientationDown,
         .lastStatus = OrientationDown, .kind = K::Still, .file = kConveyorFrame0,
         .rotation = 270, .triggered = true, .extra = X::ConveyorToggle},
        {.firstType = Conveyor, .lastType = Conveyor, .firstStatus = OrientationLeft,
         .lastStatus = OrientationLeft, .kind = K::Still, .file = kConveyorFrame0,
         .triggered = true, .extra = X::ConveyorToggle},
        {.firstType = ConveyorEnd, .lastType = ConveyorEnd, .firstStatus = OrientationUp,
         .lastStatus = OrientationUp, .kind = K::Holder, .size = kNoSize, .sizeOf = kConveyorFrame0,
         .rotation = 90, .extra = X::ConveyorBelt, .extraFile = "fish-conveyor.csb"},
        {.firstType = ConveyorEnd, .lastType = ConveyorEnd, .firstStatus = OrientationRight,
         .lastStatus = OrientationRight, .kind = K::Holder, .size = kNoSize, .sizeOf = kConveyorFrame0,
         .rotation = 180, .extra = X::ConveyorBelt, .extraFile = "fish-conveyor.csb"},
        {.firstType = ConveyorEnd, .lastType = ConveyorEnd, .firstStatus = OrientationDown,
         .lastStatus = OrientationDown, .kind = K::Holder, .size = kNoSize, .sizeOf = kConveyorFrame0,
         .rotation = 270, .extra = X::ConveyorBelt, .extraFile = "fish-conveyor.csb"},
        {.firstType = ConveyorEnd, .lastType = ConveyorEnd, .firstStatus = OrientationLeft,
         .lastStatus = OrientationLeft, .kind = K::Holder, .size = kNoSize, .sizeOf = kConveyorFrame0,
         .extra = X::ConveyorBelt, .extraFile = "fish-conveyor.csb"},
        {.firstType = Channel, .lastType = Channel, .firstStatus = kAny0, .lastStatus = kAny1, .kind = K::Holder,
         .extra = X::ChannelEffect},
        {.firstType = Door, .lastType = Door, .firstStatus = 0, .lastStatus = 1, .kind = K::Still,
         .file = kDoorFrame, .triggered = true, .extra = X::Door},
        // Jellyfish stages.
        {Jellyfish, Jellyfish, kAny0, kAny1, K::Loop, "fish-jellyfish1.csb", "fish-jellyfish2-evolution2.csb"},
        {JellyfishPink, JellyfishPink, 0, 0, K::Loop, "fish-jellyfish2-1.csb", "fish-jellyfish2-evolution1.csb"},
        {JellyfishPink, JellyfishPink, kAny0, kAny1, K::Loop, "fish-jellyfish2-2.csb",
         "fish-jellyfish2-evolution1.csb"},
        {.firstType = JellyfishColor, .lastType = JellyfishColor, .firstStatus = 0, .lastStatus = 0,
         .kind = K::Loop, .file = "fish-jellyfish3-1.csb"},
        {.firstType = JellyfishColor, .lastType = JellyfishColor, .firstStatus = 1, .lastStatus = kAny1,
         .kind = K::Loop, .file = "fish-jellyfish3-%d.csb", .transition = "fish-jellyfish3-evolution%d.csb",
         .fileOffset = 1, .fileMax = 4, .transitionMax = 3},
        // Walls: the rope lies on the holder's bottom edge, turned to the wall's side.
        {.firstType = Line, .lastType = Line, .firstStatus = 0, .lastStatus = 0, .kind = K::Holder,
         .size = kLineHolderSize, .rotation = 180, .extra = X::Rope, .extraFile = "game-rope.png"},
        {.firstType = Line, .lastType = Line, .firstStatus = 1, .lastStatus = 1, .kind = K::Holder,
         .size = kLineHolderSize, .rotation = 270, .extra = X::Rope, .extraFile = "game-rope.png"},
        {.firstType = Line, .lastType = Line, .firstStatus = 2, .lastStatus = 2, .kind = K::Holder,
         .size = kLineHolderSize, .extra = X::Rope, .extraFile = "game-rope.png"},
        {.firstType = Line, .lastType = Line, .firstStatus = 3, .lastStatus = 3, .kind = K::Holder,
         .size = kLineHolderSize, .rotation = 90, .extra = X::Rope, .extraFile = "game-rope.png"},
        {.firstType = Piranha, .lastType = Piranha, .firstStatus = kAny0, .lastStatus = kAny1, .kind = K::Loop,
         .file = "fish-piranha.csb", .size = kPiranhaSize},
        {Reef, Reef, kAny0, kAny1, K::Replay, "fish-cay.csb"},
    };
    return rows;
}

// Replaces each "%c" and "%d" and copies everything else, so a plain name comes back unchanged.
// "fish-%c-line-h.csb" with the letter g gives "fish-g-line-h.csb", and an empty pattern gives an
// empty name, which means no file.
std::string fill(const char* pattern, char letter, int number) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        // Reading p[1] stays within the string: p[0] is not the terminator here, so p[1] is at
        // worst the terminator itself, and a lone "%" at the end is copied as it is.
        if (p[0] == '%' && p[1] == 'c') {
            out += letter;
            // Steps over the second character of the placeholder; the loop's own step then passes
            // to the next one.
            ++p;
        } else if (p[0] == '%' && p[1] == 'd') {
            out += std::to_string(number);
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// The cap lets an open-ended status range share its last file. For the colour jellyfish, status 1
// gives file number 2 and transition number 1, status 3 gives 4 and 3, and status 7 still gives 4
// and 3.
int numberFor(int status, int offset, int max) {
    long long value = static_cast<long long>(status) + offset;   // no overflow at the range ends
    return static_cast<int>(std::min<long long>(value, max));
}

const Row* findRow(ElementType type, int status) {
    // The scan runs in table order. An electric eel at status 1 stops at the "fish-eel2.csb" row;
    // were the row for any status placed before it, that one would answer instead and status 1
    // would look like the rest.
    for (const Row& row : table())
        if (type >= row.firstType && type <= row.lastType && status >= row.firstStatus && status <= row.lastStatus)
            return &row;
    // Reached, for example, by a shark at status 2, which has rows for 0 and 1 only; `lookup` then
    // returns a visual of kind None.
    return nullptr;
}

// The length test asks for something before the extension. Any name that fails here is counted as
// a picture by `namesWhere`.
bool isTimeline(const std::string& name) { return name.size() > 4 && name.ends_with(".csb"); }

}  // namespace

// The letters are indexed by distance from `FishRed`, so the six colour kinds must stay
// consecutive and in this order in the enum. The range test comes first and keeps other kinds from
// indexing the array.
char colourLetter(ElementType type) {
    static constexpr char letters[] = {'r', 'g', 'b', 'y', 'p', 'w'};
    return isColourFish(type) ? letters[type - FishRed] : '\0';
}

// Relies on the enum's order, as the table's colour rows do with the same two ends: a kind
// inserted between them would count as a colour fish in both.
bool isColourFish(ElementType type) { return type >= FishRed && type <= FishWhite; }

// Gives a fresh value with its own strings, so a caller may change it without touching the table.
// For a blue fish in status `LineV` the file becomes "fish-b-line-v.csb" and the transition stays
// empty.
ElementVisual lookup(ElementType type, int status) {
    const Row* row = findRow(type, status);
    if (!row) return {};
    const char letter = colourLetter(type);
    ElementVisual visual;
    visual.kind = row->kind;
    visual.file = fill(row->file, letter, numberFor(status, row->fileOffset, row->fileMax));
    visual.transition = fill(row->transition, letter, numberFor(status, row->transitionOffset, row->transitionMax));
    // Clearing it matters because a row that sets no size still carries the default `kCellSize`,
    // which would otherwise be reported for every still.
    visual.size = row->kind == K::Still ? engine::Size{} : row->size;   // a still takes its picture's size
    // Conveyor ends pass a zero `size` together with this name, so the size has to be taken from
    // that picture; the other holders carry a size of their own and leave it empty.
    visual.sizeOf = row->sizeOf;
    visual.mirrorX = row->mirrorX;
    visual.mirrorY = row->mirrorY;
    visual.rotation = row->rotation;
    visual.pauseAtEnd = row->pauseAtEnd;
    visual.transitionIsOwnTimeline = row->transitionIsOwnTimeline;
    visual.holdLoopDuringTransition = row->holdLoopDuringTransition;
    visual.triggered = row->triggered;
    visual.extra = row->extra;
    // No extra file in the table has a "%d", so the number passed is a mere filler; a frozen blue
    // fish gets "game-fish-frozen-b2.png".
    visual.extraFile = fill(row->extraFile, letter, 0);
    return visual;
}

namespace {

// Every visual the table can give: each row at the statuses around its range's ends.
std::vector<ElementVisual> everyVisual() {
    // The list may hold equal visuals, since many statuses share one look; the set in `namesWhere`
    // folds their names.
    std::vector<ElementVisual> visuals;
    for (const Row& row : table())
        for (int type = row.firstType; type <= row.lastType; ++type) {
            // Cuts open ranges to −1 through 9 and keeps `++status` from running past the largest
            // int. The colour jellyfish row becomes 1 to 9, enough because its numbers stop
            // changing at status 3. A row whose names still changed above 9, or that began there,
            // would need a higher bound for its files to be listed.
            int first = std::max(row.firstStatus, -1), last = std::min(row.lastStatus, 9);
            for (int status = first; status <= last; ++status) {
                // Asks `lookup` rather than reading the row, so an earlier row wins here just as
                // it does for a real piece, and the names come out already filled.
                ElementVisual visual = lookup(static_cast<ElementType>(type), status);
                if (visual.kind != K::None) visuals.push_back(visual);
            }
        }
    return visuals;
}

// Collects the names of one sort, timelines or pictures. The set removes repeats and sorts, so
// "fish-conveyor.csb", shared by four orientations, is listed once.
std::vector<std::string> namesWhere(bool timelines) {
    std::set<std::string> names;
    auto add = [&](const std::string& name) {
        // Empty names must be dropped first: "" is not a timeline, so it would otherwise enter the
        // picture list.
        if (!name.empty() && isTimeline(name) == timelines) names.insert(name);
    };
    for (const ElementVisual& visual : everyVisual()) {
        add(visual.file);
        // Such a transition is the visual's own file, already added above.
        if (!visual.transitionIsOwnTimeline) add(visual.transition);
        add(visual.sizeOf);
        // An extra file may be of either sort, a timeline for the conveyor belt or a picture for
        // the rope, so it goes through the same test.
        add(visual.extraFile);
    }
    // These parts are chosen by the kind of extra or mark and mostly appear in no row, so a new
    // part constant must be added here to be listed. Those that rows also name, such as the door
    // frame, do no harm, because the set keeps one copy.
    for (const char* part : {kFrozenLight, kConveyorFrame0, kConveyorFrame1, kDoorFrame, kDoorPanelLeft,
                             kDoorPanelRight, kDoorStencil, kDoorLight, kChannelLine, kChannelDot, kMultipleDigits,
                             kExtraLight, kExtraStep, kExtraTime})
        add(part);
    return {names.begin(), names.end()};
}

}  // namespace

// Each call walks the whole table again and caches nothing, so callers that need a list repeatedly
// should keep it. A name lands in exactly one of the two lists.
std::vector<std::string> timelineFiles() { return namesWhere(true); }
std::vector<std::string> pictureFiles() { return namesWhere(false); }

}  // namespace ElementVisuals
