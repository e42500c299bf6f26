/*
 * Works out which range of win shares a level should fall in and whether a measured share meets
 * it. BandSettings::parse fills the settings from JSON percentages through small readers that
 * return false on missing or bad input. bandOf then finds the level's section, places its centre
 * on a straight line between two configured sections, and picks and clamps the band. inBand widens
 * that band by the sampling error of the measurement.
 */
#include "tools/levels/calibrate/Bands.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <rapidjson/document.h>

namespace {

// These two belong together: 52 sections of 15 levels end at level 780. Changing one alone would
// break the numbering at the boundary.
constexpr int kFifteenLevelSections = 52;
constexpr int kLevelsBeforeShortSections = 780;
constexpr double kPercent = 100.0;

bool contains(const std::vector<int>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Returns null for a missing member and also for a value that is no object, which FindMember must
// not be called on. Callers can therefore look inside nested values after a single null check.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// The file holds percentages and the program shares, so 45 is stored as 0.45. On failure the
// target keeps its old value.
bool readShare(const rapidjson::Value& object, const char* name, double* share) {
    const rapidjson::Value* value = member(object, name);
    if (!value || !value->IsNumber() || value->GetDouble() < 0 || value->GetDouble() > kPercent) return false;
    *share = value->GetDouble() / kPercent;
    return true;
}

// Equal ends are accepted, reversed ones are not. A failure can leave the band half written, which
// does no harm because parse then discards the whole settings object.
bool readBand(const rapidjson::Value& object, const char* name, Band* band) {
    const rapidjson::Value* value = member(object, name);
    return value && readShare(*value, "low", &band->low) && readShare(*value, "high", &band->high) &&
           band->low <= band->high;
}

bool readOffsets(const rapidjson::Value& object, const char* name, BandOffsets* offsets) {
    const rapidjson::Value* value = member(object, name);
    return value && readShare(*value, "below", &offsets->below) && readShare(*value, "above", &offsets->above);
}

// Accepts an empty list, but a single entry that is not a whole number from 1 up fails the list.
bool readLevels(const rapidjson::Value& object, const char* name, std::vector<int>* levels) {
    const rapidjson::Value* value = member(object, name);
    if (!value || !value->IsArray()) return false;
    for (const auto& level : value->GetArray()) {
        if (!level.IsInt() || level.GetInt() < 1) return false;
        levels->push_back(level.GetInt());
    }
    return true;
}

bool readCentre(const rapidjson::Value& object, BandSettings* settings) {
    const rapidjson::Value* centre = member(object, "centre");
    if (!centre) return false;
    const rapidjson::Value* from = member(*centre, "from");
    const rapidjson::Value* to = member(*centre, "to");
    if (!from || !to) return false;
    const rapidjson::Value* first = member(*from, "section");
    const rapidjson::Value* last = member(*to, "section");
    // The strict order keeps the divisor in sectionCentre above zero.
    if (!first || !first->IsInt() || !last || !last->IsInt() || first->GetInt() >= last->GetInt()) return false;
    settings->firstSection = first->GetInt();
    settings->lastSection = last->GetInt();
    return readShare(*from, "share", &settings->firstShare) && readShare(*to, "share", &settings->lastShare);
}

}  // namespace

std::optional<BandSettings> BandSettings::parse(const std::string& json, std::string* error) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        *error = "bands: not a JSON object";
        return std::nullopt;
    }
    BandSettings settings;
    // The readers run in the order listed, even after one has failed, and the loop below reports
    // the first failure. A file with a bad "lesson" and a bad "floor" is therefore rejected for
    // "lesson".
    const struct {
        const char* name;
        bool read;
    } parts[] = {
        {"centre", readCentre(doc, &settings)},
        {"lessonLevels", readLevels(doc, "lessonLevels", &settings.lessonLevels)},
        {"lesson", readBand(doc, "lesson", &settings.lesson)},
        {"boosterLessonLevels", readLevels(doc, "boosterLessonLevels", &settings.boosterLessonLevels)},
        {"sectionOne", readBand(doc, "sectionOne", &settings.sectionOne)},
        {"sectionOneBoss", readBand(doc, "sectionOneBoss", &settings.sectionOneBoss)},
        {"stepAndTime", readOffsets(doc, "stepAndTime", &settings.stepAndTime)},
        {"boss", readOffsets(doc, "boss", &settings.boss)},
        {"introducing", readOffsets(doc, "introducing", &settings.introducing)},
        {"floor", readShare(doc, "floor", &settings.floor)},
    };
    for (const auto& part : parts) {
        if (!part.read) {
            *error = std::string("bands: missing or bad \"") + part.name + "\"";
            return std::nullopt;
        }
    }
    return settings;
}

std::optional<BandSettings> BandSettings::read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

// Adding the section length less one makes the integer division round up: level 15 gives 29 / 15 =
// 1 and level 16 gives 30 / 15 = 2. Past 780 the sections hold ten levels, so 781 to 790 are
// section 53 and 791 starts section 54.
int sectionOf(int level) {
    if (level <= kLevelsBeforeShortSections) return (level + 14) / 15;
    return kFifteenLevelSections + (level - kLevelsBeforeShortSections + 9) / 10;
}

int sectionEnd(int section) {
    if (section <= kFifteenLevelSections) return 15 * section;
    return kLevelsBeforeShortSections + 10 * (section - kFifteenLevelSections);
}

// With the default settings section 28 lies halfway, t = 26 / 52, and its centre is 0.615. The
// line is not cut off at its ends, so sections outside the two configured ones are extrapolated.
double sectionCentre(const BandSettings& s, int section) {
    const double t = static_cast<double>(section - s.firstSection) / (s.lastSection - s.firstSection);
    return s.firstShare + (s.lastShare - s.firstShare) * t;
}

// The first match wins, so the order carries the rules: the two level lists outrank section one,
// section one outranks a new piece or a preceding boss, and those outrank the level's own boss
// kind.
Band bandOf(const BandSettings& s, const LevelPlace& place) {
    Band band;
    const int section = sectionOf(place.level);
    const double centre = sectionCentre(s, section);
    const auto around = [centre](const BandOffsets& offsets) { return Band{centre - offsets.below, centre + offsets.above}; };
    if (contains(s.lessonLevels, place.level)) band = s.lesson;
    else if (contains(s.boosterLessonLevels, place.level)) band = around(s.introducing);
    else if (section == 1) band = place.kind == "boss" ? s.sectionOneBoss : s.sectionOne;
    else if (place.introduces || place.afterBoss) band = around(s.introducing);
    else if (place.kind == "boss") band = around(s.boss);
    else band = around(s.stepAndTime);
    // Clamping comes last, so the floor also applies to bands read directly from the file. A
    // centre of 0.35 with 0.2 below would reach 0.15 and is raised to a floor of 0.2.
    band.low = std::clamp(band.low, s.floor, 1.0);
    band.high = std::clamp(band.high, s.floor, 1.0);
    return band;
}

// Uses the normal approximation: a share of 0.5 over 50 runs has a margin of about 0.139. At
// shares of 0 or 1 the formula yields zero and the minimum of 0.02 takes over. Without runs the
// margin is 1, which lets any share pass inBand.
double shareMargin(double share, int runs) {
    const double margin = runs > 0 ? 1.96 * std::sqrt(share * (1 - share) / runs) : 1.0;
    return std::max(margin, 0.02);
}

// The margin is added on both sides: for a band of 0.55 to 0.65, a share of 0.5 over 50 runs still
// passes, since the lower end drops to about 0.411.
bool inBand(const Band& band, double share, int runs) {
    const double margin = shareMargin(share, runs);
    return share >= band.low - margin && share <= band.high + margin;
}
