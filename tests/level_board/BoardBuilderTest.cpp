// Building the board from a level's objects: which piece fills each cell, the overlays and their
// side effects, and the lists the rules walk later.
#include <functional>
#include <map>
#include <vector>

#include "level/rules/BoardBuilder.h"
#include "tests/level_board/BoardFixture.h"

namespace {

using BoardBuilderTest = BoardFixture;
using Cells = std::vector<int>;

// Each case builds a small level and compares the whole board as text. The text puts the top row
// first, while cell indexes count from the bottom left as row × columns + column: in a board three
// wide, column 2 of row 1 is cell 5. A plus sign joins a cell's overlays to its main piece. The
// default level has green as its one colour, so a random fish comes out as G whatever the seed.
TEST_F(BoardBuilderTest, CellsFromTheirObjects) {
    struct Case {
        const char* what;
        TinyLevel level;
        const char* board;
        // Does nothing by default, so a case whose board text says it all can leave the check out.
        std::function<void(const BuiltBoard&)> check = [](const BuiltBoard&) {};
    };
    // The order of the objects matters, since a later one can replace the piece of an earlier one.
    // In the expected text a dot stands for a cell that no object fills, and an underscore for a
    // cell whose random fish had no colour to take.
    const Case cases[] = {
        {"sad red fish and sad random fish",
         {2, 1, {{"FishRed", 0, 0}, {"SadFish", 0, 0}, {"SadFish", 1, 0}}},
         "R:5 G:5"},
        {"a colourful fish keeps its kind; a later filling object replaces an earlier one",
         {2, 1, {{"ColorfulFish", 0, 0}, {"FishBlue", 0, 0}, {"FishBlue", 1, 0}, {"Shark", 1, 0}}},
         "B:6 Shark"},
        {"snail begin before and after a fish",
         {2, 1, {{"SnailWayBegin", 0, 0}, {"FishBlue", 0, 0}, {"FishBlue", 1, 0}, {"SnailWayBegin", 1, 0}}},
         "Snail+SnailWayEnds+SnailWay Snail+SnailWayEnds+SnailWay",
         [](const BuiltBoard& b) { EXPECT_EQ(b.snailWays, (std::vector<Cells>{{0}, {1}})); }},
        {"thick ice fills its cell, thin ice lies over a random fish",
         {2, 1, {{"IceBlock_2", 0, 0}, {"IceBlock_3", 1, 0}}},
         "IceBlock:3 G+IceBlock:2"},
        {"an eel house with its eel is no house to move to; one without is",
         {3, 2, {{"ElectricEelHouse", 0, 0}, {"ElectricEel", 0, 0}, {"ElectricEelHouse", 2, 1}, {"Shark", 2, 1},
                 {"Shark", 1, 0}, {"Shark", 1, 1}, {"Shark", 0, 1}, {"Shark", 2, 0}}},
         "Shark Shark Shark+ElectricEelHouse\n"
         "ElectricEel+ElectricEelHouse Shark Shark",
         [](const BuiltBoard& b) { EXPECT_EQ(b.eelHouseCells, Cells{5}); }},
        {"corner eels paralyse the fish around them once and leave a shark alone",
         {3, 3, {{"ElectricEel", 0, 0}, {"ElectricEel", 2, 0}, {"Shark", 0, 1}, {"Random", 1, 0},
                 {"Random", 2, 1}, {"Random", 1, 1}, {"Random", 0, 2}, {"Random", 1, 2}, {"Random", 2, 2}}},
         "G G G\n"
         "Shark G:8 G:8\n"
         "ElectricEel G:8 ElectricEel",
         [](const BuiltBoard& b) {
             EXPECT_EQ(b.cells[0].mainPiece->depth, 2);   // eels stand above the pieces
             // Cell 1 lies between the two eels and is reached by both, yet it carries the status
             // once and keeps the depth of an ordinary piece.
             EXPECT_EQ(b.cells[1].mainPiece->depth, 0);
         }},
        {"two butterflies bring one piranha",
         {3, 1, {{"FishRed", 0, 0}, {"Butterfly", 1, 0}, {"Butterfly", 2, 0}}},
         "R Butterfly Butterfly",
         [](const BuiltBoard& b) { EXPECT_EQ(b.piranhaCell, 1); }},
        {"a pearl without a pearl target is not counted",
         {2, 1, {{"BlackPearl", 0, 0}, {"BlackPearl", 1, 0}}},
         "BlackPearl BlackPearl",
         [](const BuiltBoard& b) {
             // Both pearls are on the board as pieces, but the level has no pearl target, so the
             // count stays 0 and the column stays at -1, which means none.
             EXPECT_EQ(b.blackPearlsOnBoard, 0);
             EXPECT_EQ(b.lastPearlColumn, -1);
         }},
        {"pearls count for a pearl target",
         {3, 1, {{"BlackPearl", 0, 0}, {"BlackPearl", 1, 0}}, {FishGreen}, TargetCollect, true},
         "BlackPearl BlackPearl .",
         [](const BuiltBoard& b) {
             // The last value in the case sets hasPearlTarget. The pearls stand in columns 0 and
             // 1, hence a count of 2 and a last column of 1.
             EXPECT_EQ(b.blackPearlsOnBoard, 2);
             EXPECT_EQ(b.lastPearlColumn, 1);
         }},
        {"a snail way without an end stays one cell long",
         {3, 1, {{"SnailWayBegin", 0, 0}, {"SnailWay", 1, 0}}},
         "Snail+SnailWayEnds+SnailWay G+SnailWay .",
         [](const BuiltBoard& b) { EXPECT_EQ(b.snailWays, std::vector<Cells>{{0}}); }},
        {"a snail way runs over its tiles to the end",
         {3, 2, {{"SnailWayBegin", 0, 0}, {"SnailWay", 1, 0}, {"SnailWay", 1, 1}, {"SnailWayEnd", 2, 1}}},
         ". G+SnailWay G+SnailWayEnds:1+SnailWay\n"
         "Snail+SnailWayEnds+SnailWay G+SnailWay .",
         [](const BuiltBoard& b) { EXPECT_EQ(b.snailWays, (std::vector<Cells>{{0, 1, 4, 5}})); }},
        {"channels pair by group; walls block the neighbour on the board only",
         {2, 2, {{"Channel_In", 0, 1, "2"}, {"Channel_Out", 1, 0, "2"}, {"Line_Top", 0, 1}, {"Line_Right", 0, 1},
                 {"Line_Left", 0, 0}, {"Line_Bottom", 1, 1}}},
         "G+Channel#2+Line+Line:1 G+Line:2\n"
         "G+Line:3 G+Channel:1#2",
         [](const BuiltBoard& b) {
             // The group text "2" becomes the outer key. The entrance at column 0, row 1 is cell
             // 2, and the exit at column 1, row 0 is cell 1.
             EXPECT_EQ(b.channels, (std::map<int32_t, std::map<int32_t, int>>{{2, {{ChannelIn, 2}, {ChannelOut, 1}}}}));
             // Four walls give two barriers. The right wall of cell 2 blocks cell 3, and the
             // bottom wall of cell 3 blocks cell 1; the top wall of cell 2 and the left wall of
             // cell 0 face the board's edge and block nothing. A barrier is stored under the
             // wall's own cell, not under the neighbour as well.
             EXPECT_EQ(b.swapBarriers, (std::map<int, Cells>{{2, {3}}, {3, {1}}}));
         }},
        {"pearl creators and collectors give one entry per column",
         {3, 1, {{"BlackPearlCreator", 1, 1}, {"BlackPearlCreator", 1, 1}, {"BlackPearlCreator", 0, 1},
                 {"BlackPearlCollector", 2, -1}, {"BlackPearlCollector", 2, -1}, {"BlackPearlCollector", 0, -1},
                 {"Random", 0, 0}}},
         "G . .",
         [](const BuiltBoard& b) {
             // Creators keep the order of their objects, column 1 before 0, while the collectors
             // come out as 0 then 2 although column 2 was listed first. Code that pairs either
             // list with other data must not assume that both are ordered alike.
             EXPECT_EQ(b.pearlCreatorColumns, (Cells{1, 0}));
             EXPECT_EQ(b.pearlCollectorColumns, (Cells{0, 2}));
             ASSERT_EQ(b.pearlCollectors.size(), 2u);
             // Entry 1 belongs to column 2, so the pieces follow the order of
             // pearlCollectorColumns. Its x is the middle of that column, 2.5 × 84 = 210, and its
             // y lies below the board.
             const PieceSpec& collector = b.pearlCollectors[1];
             EXPECT_EQ(collector.record, (PieceRecord{BlackPearlCollector}));
             EXPECT_EQ(collector.position, engine::Vec2(2.5f * 84, -30));
             EXPECT_EQ(collector.layer, BoardLayer::BoardArea);
             EXPECT_EQ(collector.depth, 1);
         }},
        {"a random cell in a level without colours is left empty and reported",
         {2, 1, {{"Random", 0, 0}, {"Shark", 1, 0}}, {}},
         "_ Shark",
         [](const BuiltBoard& b) { EXPECT_TRUE(b.colourMissing); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BuiltBoard built = build(c.level);
        EXPECT_EQ(BoardText::format(built.state()), c.board);
        // Guards the other cases as well: a missing colour may be reported only when the level
        // lists no colours.
        EXPECT_FALSE(built.colourMissing && !c.level.levelColours.empty());
        c.check(built);
    }
}

TEST_F(BoardBuilderTest, ConveyorLinesStartAtAnEndPointingAgainstTheBelt) {
    // Three tiles run to the right and the last one has a matching end. Only the end on the first
    // tile varies, so it alone decides whether a line is found.
    const auto belt = [](const char* startEnd) {
        return TinyLevel{3, 1, {{"Conveyor_Right", 0, 0}, {startEnd, 0, 0}, {"Conveyor_Right", 1, 0},
                                {"Conveyor_Right", 2, 0}, {"ConveyorEnd_Right", 2, 0}}};
    };
    const BuiltBoard line = build(belt("ConveyorEnd_Left"));
    EXPECT_EQ(line.conveyorLines, (std::vector<Cells>{{0, 1, 2}}));
    // The belt tile is overlay 0 of its cell and the end piece on cell 0 is overlay 1. Along the
    // line the tiles are all visible, and `toggled` alternates: off, on, off.
    std::vector<std::pair<bool, bool>> tiles;
    for (const BuiltCell& cell : line.cells) tiles.push_back({cell.overlays[0].visible, cell.overlays[0].toggled});
    EXPECT_EQ(tiles, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {true, false}}));
    EXPECT_EQ(line.cells[0].overlays[1].layer, BoardLayer::Over);

    // None of these ends points left, against the belt, so no line starts. Tiles that belong to no
    // line stay hidden, which is why the loop expects each of them to be invisible.
    for (const char* end : {"ConveyorEnd_Up", "ConveyorEnd_Down", "ConveyorEnd_Right"}) {
        SCOPED_TRACE(end);
        const BuiltBoard none = build(belt(end));
        EXPECT_TRUE(none.conveyorLines.empty());
        for (const BuiltCell& cell : none.cells) EXPECT_FALSE(cell.overlays[0].visible);
    }
}

TEST_F(BoardBuilderTest, NewElementKeysAreAskedOncePerKind) {
    metBefore = {100};   // red fish met in an earlier level
    // Twelve objects ask just five keys: the second shark repeats no question, and the random
    // fish, the snail way and the conveyor end ask none.
    const TinyLevel level{4, 2,
                          {{"FishRed", 0, 0}, {"IceBlock_3", 0, 0}, {"Random", 1, 0}, {"IceBlock_2", 1, 0},
                           {"IceBlock_4", 2, 0}, {"SnailWayBegin", 3, 0}, {"ConveyorEnd_Up", 3, 1},
                           {"BlackPearlCreator", 0, 2}, {"Shark", 0, 1}, {"Shark", 1, 1}, {"Dolphin", 3, 0},
                           {"BlackPearlCollector", 1, -1}}};
    const BuiltBoard built = build(level);
    // The keys come in the order of the objects, not sorted: IceBlock_3 stands before IceBlock_2,
    // so 1302 is asked before 1301.
    EXPECT_EQ(askedKeys, (std::vector<int>{100, 1302, 1301, 1200, 3200}));
    // Five keys were asked but four elements are new, because key 100 was already in `metBefore`.
    // The status is not the number in the object's name: IceBlock_3 is stored with status 2 and
    // IceBlock_2 with status 3.
    EXPECT_EQ(built.newElements, (std::vector<ElementSpec>{{IceBlock, 2}, {IceBlock, 3}, {Shark, 0},
                                                           {BlackPearlCollector, 0}}));
    EXPECT_TRUE(built.bigPieces.empty());   // in the last column: dropped, and no tutorial
}

TEST_F(BoardBuilderTest, TwoByTwoPiecesTakeTheirFourCells) {
    // The dolphin comes after the fish, the pearl and the eel and takes their cells, while the
    // coral on cell 4 is an overlay and stays. The two fire stacks would need column 3 and row 3,
    // which a 3 × 3 board lacks, so they are dropped. The pearl target is on so that a pearl still
    // counted after its removal would show.
    const TinyLevel level{3, 3,
                          {{"FishRed", 0, 0}, {"BlackPearl", 1, 0}, {"ElectricEel", 1, 1}, {"Coral", 1, 1},
                           {"Dolphin", 0, 0}, {"FireStack", 2, 0}, {"FireStack", 1, 2}, {"Shark", 2, 2}},
                          {FishGreen}, TargetCollect, true};
    const BuiltBoard built = build(level);
    EXPECT_EQ(BoardText::format(built.state()),
              ". . Shark\n"
              "Dolphin:1 Dolphin:2+Coral .\n"
              "Dolphin:3 Dolphin:4 .");
    ASSERT_EQ(built.bigPieces.size(), 1u);
    const BigPiece& dolphin = built.bigPieces[0];
    // The order is top left, top right, bottom left, bottom right, the same order as the parts
    // numbered 1 to 4 in the board text.
    EXPECT_EQ(dolphin.cells, (std::array<int, 4>{3, 4, 0, 1}));
    EXPECT_EQ(dolphin.piece.record, (PieceRecord{Dolphin}));
    // The big piece sits on the corner its four cells share, one cell of 84 in from the left and
    // from the bottom. Each part stays at its own cell's centre: for cell 4 that is 1.5 × 84 = 126
    // both ways.
    EXPECT_EQ(dolphin.piece.position, engine::Vec2(84, 84));
    EXPECT_EQ(dolphin.piece.layer, BoardLayer::Under);
    EXPECT_EQ(dolphin.piece.depth, 2);
    EXPECT_EQ(built.cells[4].mainPiece->position, engine::Vec2(126, 126));
    EXPECT_EQ(built.cells[4].mainPiece->layer, BoardLayer::Piece);
    // The replaced pearl and eel leave nothing behind.
    EXPECT_EQ(built.blackPearlsOnBoard, 0);
    EXPECT_EQ(built.lastPearlColumn, -1);
}

TEST_F(BoardBuilderTest, LayerAndDepthByKind) {
    struct Case {
        ElementType kind;
        BoardLayer layer;
        int depth;
    };
    // The spec has nothing but its kind set, so layer and depth must follow from the kind alone.
    const auto check = [](const Case& c, void (*place)(PieceSpec&)) {
        SCOPED_TRACE(c.kind);
        PieceSpec spec;
        spec.record.kind = c.kind;
        place(spec);
        EXPECT_EQ(spec.layer, c.layer);
        EXPECT_EQ(spec.depth, c.depth);
    };
    // Ice appears here and among the main pieces: as an overlay it lies in the Under layer at
    // depth 1, as the piece filling a cell in the Piece layer at depth 0. Within Under, depths run
    // from -2 for houses, ways and belts up to 2 for the snail way's ends.
    const Case overlays[] = {
        {SeaGrass, BoardLayer::Over, 0},          {ConveyorEnd, BoardLayer::Over, 0},
        {Channel, BoardLayer::Over, 0},           {Door, BoardLayer::Over, 0},
        {Line, BoardLayer::Over, 0},              {IceBlock, BoardLayer::Under, 1},
        {ElectricEelHouse, BoardLayer::Under, -2}, {SnailWay, BoardLayer::Under, -2},
        {Conveyor, BoardLayer::Under, -2},        {SnailWayEnds, BoardLayer::Under, 2},
        {Coral, BoardLayer::Under, -1},           {SnowBlock, BoardLayer::Under, 0},
    };
    for (const Case& c : overlays) check(c, BoardBuilder::placeOverlay);
    const Case mains[] = {{FishRed, BoardLayer::Piece, 0}, {IceBlock, BoardLayer::Piece, 0},
                          {ElectricEel, BoardLayer::Piece, 2}, {Dolphin, BoardLayer::Piece, 0}};
    for (const Case& c : mains) check(c, BoardBuilder::placeMain);
}

TEST_F(BoardBuilderTest, TheSeedFixesColoursAndTrainingLights) {
    TinyLevel level{9, 9, {}, {FishRed, FishGreen, FishBlue, FishYellow, FishPurple, FishWhite}, TargetTraining};
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) level.objects.push_back({"Random", col, row});
    }
    // Added after the random fish of cell 0, so it replaces that fish, and the sad fish that
    // follows then turns it sad.
    level.objects.push_back({"FishRed", 0, 0});
    level.objects.push_back({"SadFish", 0, 0});   // not plain: never lit
    const BuiltBoard first = build(level, 7);
    const BuiltBoard again = build(level, 7);
    const BuiltBoard other = build(level, 8);
    EXPECT_EQ(first.state(), again.state());
    EXPECT_EQ(first.trainingLightCells, again.trainingLightCells);
    EXPECT_NE(first.state(), other.state());
    EXPECT_FALSE(first.trainingLightCells.empty());
    std::set<ElementType> colours;
    // All 81 cells were given a fish, so mainPiece can be read without a check. The seed is fixed,
    // so finding all six colours is a repeatable result and not a matter of luck.
    for (const BuiltCell& cell : first.cells) colours.insert(cell.mainPiece->record.kind);
    EXPECT_EQ(colours.size(), 6u);
    EXPECT_EQ(first.cells[0].mainPiece->record, (PieceRecord{FishRed, Sad}));
    // Lights go to fish with the Normal status only, which keeps the sad fish in cell 0 out of the
    // list.
    for (int cell : first.trainingLightCells) {
        EXPECT_EQ(first.cells[cell].mainPiece->record.trainingExtra, 1);
        EXPECT_EQ(first.cells[cell].mainPiece->record.status, Normal);
    }

    // The same board outside training draws no lights, and its colours follow another sequence.
    level.targetType = TargetCollect;
    EXPECT_TRUE(build(level, 7).trainingLightCells.empty());
}

// Calls the builder directly, without the fixture's level document, so that impossible sizes reach
// it unchanged.
TEST_F(BoardBuilderTest, BoardsOutsideTheSizeLimitAreNotBuilt) {
    for (auto [columns, rows] : {std::pair{17, 3}, {3, 17}, {0, 3}, {3, -1}}) {
        SCOPED_TRACE(std::to_string(columns) + " × " + std::to_string(rows));
        BoardLevel level;
        level.columns = columns;
        level.rows = rows;
        // A valid object is present, so an empty result can come only from the size.
        level.objects.push_back({"FishRed", 0, 0, 0, false, {FishRed}});
        RandomEngine random;
        const BuiltBoard built = BoardBuilder::build(level, random, {});
        EXPECT_TRUE(built.cells.empty());
        // The refused size is not copied into the result: even for 17 columns it reports 0, in
        // step with its empty cell list.
        EXPECT_EQ(built.columns, 0);
    }
}

}  // namespace
