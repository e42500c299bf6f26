#pragma once
// The vocabulary of the board: what a piece or cell overlay is, and the small enums its status
// takes for some kinds. The numbers are those of the level files and never shift.
#include <cstdint>

enum ElementType : int32_t {
    Random = 0,   // the cell gets a random colour fish of the level
    FishRed = 1,
    FishGreen = 2,
    FishBlue = 3,
    FishYellow = 4,
    FishPurple = 5,
    FishWhite = 6,
    SadFish = 7,        // a random level colour with status Sad (files and refill tables only)
    ColorfulFish = 8,   // a random level colour with status Colorful (files and refill tables only)
    // 9 and 10 name no piece.
    Hedgehog = 11,
    Shark = 12,
    IceBlock = 13,
    SnowBlock = 14,
    HermitCrab = 15,
    ElectricEel = 16,
    ElectricEelHouse = 17,
    Shell = 18,
    CoralSeed = 19,
    Coral = 20,
    TortoiseEgg = 21,
    Numismatics = 22,
    Snail = 23,
    SnailWay = 24,
    SnailWayEnds = 25,
    SeaGrass = 26,
    SeaGrassStack = 27,
    Dolphin = 28,
    FireStack = 29,
    Butterfly = 30,
    BlackPearl = 31,
    BlackPearlCollector = 32,
    Venom = 33,
    Octopus = 34,
    Conveyor = 35,
    ConveyorEnd = 36,
    Channel = 37,
    Door = 38,
    Jellyfish = 39,
    JellyfishPink = 40,
    JellyfishColor = 41,
    Line = 42,
    Piranha = 43,   // made by the board building, never named in a file
    Reef = 44,
};

// The status of a colour fish; the other kinds use their status as a stage, state or direction.
enum ElementStatus : int32_t {
    Normal = 0,
    LineH = 1,      // clears its row when fired
    LineV = 2,      // clears its column when fired
    Starfish = 3,   // colour bomb
    Bomb = 4,
    Sad = 5,
    Colorful = 6,
    Frozen = 7,
    Paralysis = 8,
};

// Direction of conveyors, conveyor ends and seagrass growers.
enum GEOrientation : int32_t {
    OrientationUp = 0,
    OrientationRight = 1,
    OrientationDown = 2,
    OrientationLeft = 3,
};

enum ChannelType : int32_t {
    ChannelIn = 0,    // entrance
    ChannelOut = 1,   // exit
};

enum GameLimitType : int32_t {
    LimitMove = 0,   // a number of moves
    LimitTime = 1,   // a number of seconds
};

enum GameTargetType : int32_t {
    TargetCollect = 0,    // collect the listed counts
    TargetScore = 1,      // reach the first star score
    TargetBoss = 2,       // defeat the boss
    TargetTraining = 3,   // a training game
};

// One placed level object as the board building takes it: kind, status and tag (the channel pair
// number for channels, else 0).
struct ElementSpec {
    ElementType type = Random;
    int32_t status = 0;
    int32_t tag = 0;

    bool operator==(const ElementSpec&) const = default;
};
