/*
 * Turns a TinyLevel into a level document, loads that as a tile map, reads the objects back and
 * hands them to BoardBuilder, so the board tests cover the reader too.
 */
#include "tests/level_board/BoardFixture.h"

#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/LevelObjects.h"
#include "tests/support/LevelDocument.h"

BuiltBoard BoardFixture::build(const TinyLevel& level, uint64_t seed) {
    LevelDocument document;
    document.columns = level.columns;
    document.rows = level.rows;
    for (const Placed& object : level.objects) {
        document.tiles.push_back({object.piece, object.group});
        // Taken after the push, so ids start at 1; in a tile map 0 means no tile. Each object gets
        // its own tile, even when pieces repeat.
        const int gid = static_cast<int>(document.tiles.size());
        // y is the object's bottom edge counted from the map's top.
        document.objects.push_back({gid, static_cast<double>(object.col * document.tileWidth),
                                    static_cast<double>((level.rows - object.row) * document.tileHeight)});
    }
    engine::TMXTiledMap* map = engine::TMXTiledMap::createWithXML(document.text());
    EXPECT_NE(map, nullptr);

    BoardLevel board;
    board.objects = LevelObjects::read(map);
    board.columns = level.columns;
    board.rows = level.rows;
    board.levelColours = level.levelColours;
    board.targetType = level.targetType;
    board.hasPearlTarget = level.hasPearlTarget;
    RandomEngine random(seed);
    return BoardBuilder::build(board, random, [this](int key) {
        askedKeys.push_back(key);
        // insert reports true only for a key not yet in the set, so a key asked again counts as
        // met.
        return metBefore.insert(key).second;
    });
}

std::string BoardFixture::boardText(const TinyLevel& level, uint64_t seed) {
    return BoardText::format(build(level, seed).state());
}
