#pragma once
// Pictures as SDL textures, loaded once per file (found through the search paths), with a grey copy
// made on first use. A file that cannot be loaded is remembered as missing.
#include <SDL.h>

#include <map>
#include <string>

class SdlImages {
public:
    explicit SdlImages(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlImages();
    SdlImages(const SdlImages&) = delete;
    SdlImages& operator=(const SdlImages&) = delete;

    // Null when the picture is missing or unreadable.
    SDL_Texture* texture(const std::string& file, bool grey);

private:
    struct Entry {
        SDL_Surface* surface = nullptr;   // kept for the grey copy
        SDL_Texture* colour = nullptr;
        SDL_Texture* grey = nullptr;
    };
    Entry& load(const std::string& file);

    SDL_Renderer* _renderer;
    std::map<std::string, Entry> _entries;
};
