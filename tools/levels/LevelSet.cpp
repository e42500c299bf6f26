/*
 * Builds the generated assets in memory as a map from relative path to file content, and writes
 * such a map below a folder. buildLevelSet takes the level rows first, then the training rows, the
 * piece picture and last the map file, and gives up at the first failure with the reason in
 * *error. Writing is a separate call, so a bad design row is found before a file on disk is
 * touched.
 */
#include "tools/levels/LevelSet.h"

#include <filesystem>
#include <fstream>

#include "level/file/PieceNames.h"
#include "level/rules/PieceKinds.h"
#include "tools/levels/LevelDesign.h"
#include "tools/levels/MapFile.h"
#include "tools/levels/PieceCatalog.h"
#include "tools/levels/TilePictures.h"
#include "tools/levels/TmxWriter.h"

namespace {

// Rows must number their documents 1, 2, ... in order, so that no file is skipped or written twice.
bool addDocuments(const DesignFolder& folder, const std::string& tableName, const char* numberColumn,
                  const char* prefix, bool training, LevelSetFiles& files, std::string* error) {
    const std::optional<DesignTable> table = DesignTable::read(folder.dir() + "/" + tableName, error);
    if (!table) return false;
    for (size_t i = 0; i < table->size(); ++i) {
        const std::string number = std::to_string(i + 1);
        // The cell is compared as text, so row index 0 must hold exactly "1", and "01" is refused.
        if (table->cell(i, numberColumn) != number) {
            *error = tableName + " row " + number + " is numbered " + table->cell(i, numberColumn);
            return false;
        }
        const std::optional<std::string> document =
            training ? folder.trainingDocument(*table, i, error) : folder.levelDocument(*table, i, error);
        // The folder's own message is kept at the end, behind the table and row it belongs to.
        if (!document) {
            *error = tableName + " row " + number + ": " + *error;
            return false;
        }
        files["levels/" + std::string(prefix) + number + ".tmx"] = *document;
    }
    return true;
}

// Tiles are pushed in catalog order, so a position in the picture and a gid keep meaning the same
// piece.
std::string piecesPicture() {
    std::vector<TilePictures::Tile> tiles;
    for (const CatalogTile& tile : PieceCatalog::tiles()) {
        const std::optional<ElementSpec> spec = PieceNames::piece(tile.name);
        TilePictures::Style style = TilePictures::Style::Overlay;
        // These two fish are tested first, so they are drawn as modifiers whatever fillsCell says
        // of them.
        if (spec && (spec->type == SadFish || spec->type == ColorfulFish)) style = TilePictures::Style::Modifier;
        else if (spec && PieceKinds::fillsCell(spec->type, spec->status)) style = TilePictures::Style::Filled;
        tiles.push_back({tile.token == "." ? "random" : tile.token, style});
    }
    return TilePictures::labelledTiles(tiles, TmxWriter::kTilesetColumns, TmxWriter::kCellSide, TmxWriter::kCellSide);
}

}  // namespace

std::optional<LevelSetFiles> buildLevelSet(const LevelSetSources& sources, std::string* error) {
    const std::optional<DesignFolder> folder = DesignFolder::load(sources.designDir, error);
    if (!folder) return std::nullopt;
    LevelSetFiles files;
    if (!addDocuments(*folder, "levels.csv", "level", "level_", false, files, error)) return std::nullopt;
    if (!addDocuments(*folder, "training.csv", "map", "training_", true, files, error)) return std::nullopt;
    files[std::string("levels/") + TmxWriter::kPiecesPicture] = piecesPicture();

    const std::optional<MapLayout> layout = MapLayout::read(sources.layoutPath, error);
    if (!layout) return std::nullopt;
    files["map/levels.tmx"] = MapFile::document(*layout);
    files[std::string("map/") + MapFile::kSlotsPicture] = MapFile::slotsPicture(*layout);
    return files;
}

// Files the set does not name are left alone, and those written before a failure stay.
bool writeLevelSet(const LevelSetFiles& files, const std::string& assetsDir, std::string* error) {
    namespace fs = std::filesystem;
    for (const auto& [relative, content] : files) {
        const fs::path path = fs::path(assetsDir) / relative;
        std::error_code ec;
        // With an error_code this call does not throw on a file system error; a folder that could
        // not be made shows when the stream fails to open.
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(content.data(), std::streamsize(content.size()))) {
            *error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}
