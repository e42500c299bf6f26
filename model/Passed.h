#pragma once
// The player's progress on the map: the best result of every level won so far and the star
// chests opened in each section. Levels are won strictly in order, so the number of results is
// also the index of the next level to play. Every change is stored in "Passed" at once and
// queued for the server.
#include <map>
#include <vector>

#include "model/PassedInfo.h"
#include "model/StarSectionGrade.h"

class Passed {
public:
    // Made on first use from the store and kept for the whole run.
    static Passed* getInstance();
    // Tests: frees the singleton; the next use reads the store again.
    static void destroyInstance();

    const std::vector<PassedInfo>& getPassed() const { return passed; }
    int getPassedNum() const { return static_cast<int>(passed.size()); }
    static int getMaxLevel();

    // Stars won in the levels of the section that ends at `sectionLastIndex`.
    unsigned getStars(unsigned sectionLastIndex) const;
    static int getSectionGradeStars(unsigned sectionLastIndex, StarSectionGrade grade);

    // Records a won level and returns the previous best score (0 for a first win). Only the next
    // level or a better score on a level already won is recorded; anything else changes nothing.
    unsigned pass(unsigned levelIndex, unsigned stars, unsigned score);
    // Writes the results and then sends "PassedChange", whether or not the write succeeded.
    void savePassed();

    // Which chests of the section were taken; every output is set (null ones are skipped).
    void getStarRewardedInfo(unsigned sectionLastIndex, bool* low, bool* middle, bool* high) const;
    // Marks one chest taken. False, with nothing changed or queued, when it could not be stored.
    // Grants nothing: the chest popup pays the reward on true.
    bool starReward(unsigned sectionLastIndex, StarSectionGrade grade);
    // Writes the chests; on success sends "StarRewardedChange". True when written.
    bool saveStarRewarded();

    // Results from level index 0 without gaps, and the chest mask (bit = grade) of each section
    // by its last level index. The whole-state reload writes both directly and then saves them.
    std::vector<PassedInfo> passed;
    std::map<unsigned, int> starRewarded;

private:
    Passed();
    Passed(const Passed&) = delete;
    Passed& operator=(const Passed&) = delete;

    void loadResults();
    void loadChests();
    void reportProgress(unsigned levelIndex, unsigned stars, unsigned score);
};
