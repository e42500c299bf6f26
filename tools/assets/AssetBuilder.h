#pragma once
// Builds the runtime asset folder from the asset sources:
//   - everything that needs no change is copied as it stands (string tables, catalogs, sound/,
//     hd/, fhd/, ...), and the settings file used becomes settings.json;
//   - levels/*.tmx become data/data.bin: a ZIP of "data/<file name>", enciphered raw;
//   - map/levels.tmx becomes data/levels.tmx.bin, enciphered raw;
//   - the art folder (the drawn pictures in hd/ and fhd/, the sounds in sound/, their licences) is
//     copied over it, files that are already there and not older left alone.
// Both data files are zero-padded to whole cipher blocks and enciphered with the settings' storage key.
#include <string>

struct AssetBuildOptions {
    std::string sourceDir;
    std::string outDir;
    std::string settingsPath;
    std::string artDir;   // empty: no art
};

// False with a sentence in `error` when something could not be read or written.
bool buildAssets(const AssetBuildOptions& options, std::string* error);

// The bytes zero-padded to whole cipher blocks and enciphered under the current settings' key.
std::string encipherDataFile(std::string bytes);
