#pragma once
// The pictures Tiled shows for the tilesets: one labelled square per tile, drawn here so that the
// generator needs no drawing program. Only the editor uses them; the game never loads them.
#include <string>
#include <vector>

class TilePictures {
public:
    // A picture of `columns` tiles a row, each tile side × height, filled with a colour picked from
    // its index and labelled with its text (lower-case letters, digits and ". - = _").
    static std::string labelledTiles(const std::vector<std::string>& labels, int columns, int width, int height);

    // A PNG file of 8-bit RGB pixels, row by row.
    static std::string png(int width, int height, const std::vector<unsigned char>& rgb);
};
