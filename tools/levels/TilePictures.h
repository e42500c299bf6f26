#pragma once
// The pictures Tiled shows for the tilesets: one labelled square per tile, drawn here so that the
// generator needs no drawing program. Only the editor uses them; the game never loads them.
#include <string>
#include <vector>

class TilePictures {
public:
    enum class Style {
        Filled,     // a piece that fills its cell: a full square, the label in the middle
        Overlay,    // a piece over or under another: a frame, the label at the top, see-through
        Modifier,   // a mark on the cell's fish: see-through, the label at the bottom
    };
    struct Tile {
        std::string label;   // lower-case letters, digits and ". - = _"
        Style style = Style::Filled;
    };

    // A picture of `columns` tiles a row, each width × height, coloured by its index and labelled,
    // so that the pieces stacked on one cell all stay readable in the editor.
    static std::string labelledTiles(const std::vector<Tile>& tiles, int columns, int width, int height);

    // A PNG file of 8-bit RGBA pixels, row by row.
    static std::string png(int width, int height, const std::vector<unsigned char>& rgba);
};
