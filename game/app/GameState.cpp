#include "game/app/GameState.h"

#include <algorithm>
#include <cstdio>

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
bool isPage(int page) { return page >= kFirstPage && page <= kLastPage; }
}  // namespace

engine::Node* levelLockAt(int page) { return isPage(page) ? level_lock[page] : nullptr; }

void setLevelLock(int page, engine::Node* badge) {
    if (isPage(page)) level_lock[page] = badge;
}

int fullAdManageAt(int page) { return isPage(page) ? fulladmanage[page] : 0; }

int incrementFullAdManage(int page) {
    if (!isPage(page)) return 0;
    return ++fulladmanage[page];
}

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
    char name[16];
    std::snprintf(name, sizeof name, "ColorKey%d", page);
    return name;
}
