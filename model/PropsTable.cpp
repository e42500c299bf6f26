/*
 * Holds one constant row for each named item kind except None and finds a row by comparing types.
 * The rows are the common source for the storage key, the picture names and the shop price that
 * Props hands out, so a new kind needs a row here before Props can count, price or draw it.
 */
#include "model/PropsTable.h"

#include <array>

namespace {

// The size must equal the number of rows. Too small does not compile; too large adds a zeroed row
// whose type equals None and whose text pointers are null, and a lookup of None would then find
// it. The keys name stored entries, so changing one makes the count already held read as absent.
constexpr std::array<PropsFacts, 29> kFacts = {{
    {Coin, "DDBC7A67-E92B-4253-A41F-8E88F57AF8A0", "coin", "coin", 0, 0},
    {Diamond, "DA87B5F1-753D-4CFB-A33B-0FD222C20FE5", "dmd", "dmd", 0, 0},
    {Fragment, "", "fragment0", "fragment", 0, 0},
    {Light, "D803C66E-DC22-4F94-9787-B6C1C7E156BE", "light", "light", 0, 0},
    {Harvest, "CF013D2C-6CA9-4F24-B3DA-4869E718172D", "harvest", "harvest", 0, 0},
    {Food, "C4E939EE-EBD9-47C7-9132-F13C0FDDCF71", "food", "food", 50, 0},
    {Power1, "D26C15B5-67CF-4311-B875-4D87FB22B129", "power1", "power1", 1000, 0},
    {Power3, "B7F3D969-9CAC-488E-81AD-A82586C8F4C2", "power3", "power3", 0, 25},
    {Power5, "AEE0A73C-EC70-4EEF-A11B-260592194F93", "power5", "power5", 0, 40},
    {Anchor, "BE22FB61-3C60-4AE9-898F-803B2DF5F19A", "anchor", "anchor", 0, 30},
    {Net, "AA4A307B-2A9A-4ECF-B7DA-A1BCD88AF732", "net", "net", 0, 40},
    {Magic, "B1544280-1D19-4A66-9671-13CE6DB98547", "magic", "magic", 0, 30},
    {Exchange, "AD8307D5-9D3F-4759-ADE7-6AD299BA53DD", "exchange", "exchange", 0, 30},
    {Reset, "E6E0CA93-AAAE-4827-B286-19763427EDF1", "reset", "reset", 0, 20},
    {Step, "D77625BD-3FC5-4A84-B185-25A885DD691F", "step", "step", 0, 40},
    {Time, "C999D8D0-5EB4-4C01-B848-09756FA317AF", "time", "time", 0, 40},
    {Double, "F9D8145F-6D2E-43B5-A4DD-7BC5CCA0D0F7", "double", "double", 0, 60},
    {Defibrillator, "FDD14A24-E874-49A1-8DE0-32153739BD69", "elect", "elect", 0, 50},
    {Sonar, "BBC8F1DA-061C-46A7-9915-0E4CF0BCA011", "sonar", "sonar", 0, 50},
    {Depressant, "B06CA0C4-E9AC-440B-AC8B-FE7F3FFDFFEF", "antidote", "antidote", 0, 50},
    {Torch, "E49918F9-5D40-477E-AD6B-63BD07FFF0CF", "fire", "fire", 0, 50},
    {Hammer, "C0B1A00C-83CB-4393-AA10-A7DDAFFCC054", "hammer", "hammer", 0, 50},
    {Incubator, "D5FCA429-9A2C-4E6D-8607-449911A01FD1", "incubator", "incubator", 0, 50},
    {Shovel, "B0348066-C2BA-49B9-BCD5-FF8B65A11E4D", "shovel", "shovel", 0, 50},
    {Somnifacient, "E9495169-D09E-4272-90B3-42FB8FEDD8DB", "pill", "pill", 0, 50},
    {Spongia, "DC853A43-AA01-4238-9FF8-C4759B3D1586", "spongia", "spongia", 0, 50},
    {Psychedelic, "AD77C225-1AA0-48C7-9E1A-2603641564AB", "shell", "shell", 0, 50},
    {Sucker, "E30FCCF7-6562-4D1E-881B-E3FE22AC562C", "sucker", "sucker", 0, 50},
    {Weeder, "E9A03EBB-2FA3-4CA1-B215-D7530E9D5216", "super", "super", 0, 50},
}};

}  // namespace

// Searches instead of indexing because the enum has gaps, such as 6 to 11 and 21 to 31. The
// pointer refers to static data and stays valid while the program runs.
const PropsFacts* propsFacts(PropsType type) {
    for (const PropsFacts& facts : kFacts) {
        if (facts.type == type) return &facts;
    }
    return nullptr;
}
