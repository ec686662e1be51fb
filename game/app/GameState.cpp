/*
 * Defines the globals through which scenes hand choices, lock badges and counters to one another,
 * with checked access to the page tables, a reset and a JSON dump. The globals have no lock, so
 * they belong to one thread. A new global needs its start value here and again in resetGameState,
 * and a field in gameStateJson.
 */
#include "game/app/GameState.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Trace.h"

int which_character = 0;
int LevelNo = 0;
int Which_View_Redirect = 10;
int open_check = 0;
int Iphone5_Check = 10;
bool LockManage = false;
bool RateUsManage = false;
int WhichLock = 0;
engine::Size ResolutionSize{0, 0};
float Device_Resosultion_Height = 0;
BrenvaultRewardListener* brenvaultRewardListener = nullptr;
engine::Node* character_lock[kCharacterLockCount] = {};
engine::Node* level_lock[kLevelLockCount] = {};
int fulladmanage[kFullAdManageCount] = {};

namespace {
// The page tables hold 20 entries, yet 0 and 10 to 19 are refused too, because pages run from 1 to
// 9.
bool isPage(int page) { return page >= kFirstPage && page <= kLastPage; }
}  // namespace

engine::Node* levelLockAt(int page) { return isPage(page) ? level_lock[page] : nullptr; }

void setLevelLock(int page, engine::Node* badge) {
    if (isPage(page)) level_lock[page] = badge;
}

int fullAdManageAt(int page) { return isPage(page) ? fulladmanage[page] : 0; }

int incrementFullAdManage(int page) {
    if (!isPage(page)) return 0;
    // Pre-increment returns the new count, so a page's first opening gives 1 and 0 is left to mean
    // a bad page.
    return ++fulladmanage[page];
}

// Drops the pointers and leaves the nodes alone, since they are not owned here.
void clearCharacterLocks() { std::fill(std::begin(character_lock), std::end(character_lock), nullptr); }

void clearLevelLocks() { std::fill(std::begin(level_lock), std::end(level_lock), nullptr); }

void resetGameState() {
    which_character = 0;
    LevelNo = 0;
    Which_View_Redirect = 10;
    open_check = 0;
    Iphone5_Check = 10;
    LockManage = false;
    RateUsManage = false;
    WhichLock = 0;
    ResolutionSize = {0, 0};
    Device_Resosultion_Height = 0;
    brenvaultRewardListener = nullptr;
    clearCharacterLocks();
    clearLevelLocks();
    std::fill(std::begin(fulladmanage), std::end(fulladmanage), 0);
}

std::string colorKeyName(int page) {
    if (!isPage(page)) return {};
    // A valid page has one digit, so the longest name is nine characters plus the ending zero,
    // well inside 16.
    char name[16];
    std::snprintf(name, sizeof name, "ColorKey%d", page);
    return name;
}

namespace {
template <class T, size_t N, class F>
std::string jsonArray(const T (&items)[N], F item) {
    std::string out = "[";
    // item has to return a std::string, because two plain character pointers cannot be added; the
    // comma goes before each entry but the first.
    for (size_t i = 0; i < N; ++i) out += (i ? "," : "") + item(items[i]);
    return out + "]";
}
std::string sizeJson(engine::Size s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "[%.1f,%.1f]", static_cast<double>(s.width), static_cast<double>(s.height));
    return buf;
}
}  // namespace

std::string gameStateJson() {
    auto present = [](engine::Node* n) { return std::string(n ? "true" : "false"); };
    auto number = [](int v) { return std::to_string(v); };
    engine::JsonObject o;
    o.integer("which_character", which_character)
        .integer("LevelNo", LevelNo)
        .integer("Which_View_Redirect", Which_View_Redirect)
        .integer("open_check", open_check)
        .integer("Iphone5_Check", Iphone5_Check)
        .boolean("LockManage", LockManage)
        .boolean("RateUsManage", RateUsManage)
        .integer("WhichLock", WhichLock)
        .raw("ResolutionSize", sizeJson(ResolutionSize))
        .num("Device_Resosultion_Height", Device_Resosultion_Height, 1)
        .boolean("brenvaultRewardListener", brenvaultRewardListener != nullptr)
        .raw("character_lock", jsonArray(character_lock, present))
        .raw("level_lock", jsonArray(level_lock, present))
        .raw("fulladmanage", jsonArray(fulladmanage, number));
    return o.text();
}
