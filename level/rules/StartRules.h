#pragma once
// What the start of play does, without drawing: the animation, sound and effect of each prop
// taken into the level, the cells each effect reaches, the role's bonus, and the rows of the box
// that introduces new piece kinds. The scene builds the sequence and plays it.
#include <optional>
#include <string>
#include <vector>

#include "level/rules/BoardState.h"
#include "level/rules/ElementType.h"
#include "level/rules/RandomEngine.h"
#include "model/PropsType.h"

// One prop taken into the level: its timeline, the node in it that is stretched over the screen
// and the sound played 10 frames in.
struct StartProp {
    std::string file;
    std::string panel;
    std::string sound;

    bool operator==(const StartProp&) const = default;
};

// The cells a prop's effect reaches, in index order.
struct StartPropCells {
    std::vector<int> changed;   // the piece or the first overlay named by the prop
    std::vector<int> hit;       // cells that take a clear's effect

    bool operator==(const StartPropCells&) const = default;
};

// One row of the new-piece box.
struct NewElementRow {
    ElementType kind = Random;     // the record's own kind: the text's key
    ElementType drawn = Random;    // the piece drawn
    int32_t drawnStatus = 0;       // the drawn status: the key's second number
    float scale = 1.0f;            // of the drawn piece, beyond fitting it to one cell
    float drop = 0;                // points below the row's centre

    bool operator==(const NewElementRow&) const = default;
};

class StartRules {
public:
    static constexpr int kPsychedelicFish = 10;
    static constexpr int kSoundDelayFrames = 10;
    static constexpr int32_t kDizzy = 1;          // sharks and octopuses
    static constexpr int32_t kDizzyTurns = 4;     // the dizzy countdown in the piece's tag
    static constexpr int32_t kFastSnail = 1;

    // The prop's start; none for a kind that has no start effect (it is given back).
    static std::optional<StartProp> prop(PropsType type);
    // The cells the prop's effect reaches on this board; Psychedelic draws its fish from `random`.
    static StartPropCells propCells(PropsType type, const BoardState& board, RandomEngine& random);

    // The role's bonus: seconds on time levels, moves otherwise.
    static int roleBonus(GameLimitType limitType, int bonusMoves, int bonusSeconds);
    static std::string bonusPicture(GameLimitType limitType, bool chinese);

    // The box's rows, sorted by kind.
    static std::vector<NewElementRow> newElementRows(std::vector<ElementSpec> records);
    // "Course_Element_<kind>_<drawn status>".
    static std::string rowTextKey(const NewElementRow& row);
};
