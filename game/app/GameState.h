#pragma once
// The process-wide game state: plain globals that carry the player's choices from scene to scene.
// They live for the whole run; only their writers change them.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
}
class BrenvaultRewardListener;

extern int which_character;       // chosen puppy, 1 to 4
extern int LevelNo;               // current activity, 1 to 7
extern int Which_View_Redirect;   // activity code (3 to 9) of the scene that opened the exit popup; starts at 10
extern int open_check;            // 1 while an exit popup is open
extern int Iphone5_Check;         // tall-screen switch; 10, never changed
extern bool LockManage;           // a rewarded video was reported loaded in this run
extern bool RateUsManage;         // the game was launched before: the rating prompt may be offered
extern int WhichLock;             // coloring page last tapped, 1 to 9
extern engine::Size ResolutionSize;      // frame size in pixels, taken at launch
extern float Device_Resosultion_Height;  // frame height in pixels, taken at launch
extern BrenvaultRewardListener* brenvaultRewardListener;  // the registered reward listener, or null

// Lock badges of the running scene, not owning: entries 2..4 in character selection, 1..9 in
// coloring. The scene that fills them clears them when it ends, so no entry ever dangles.
constexpr int kCharacterLockCount = 5;
constexpr int kLevelLockCount = 20;
extern engine::Node* character_lock[kCharacterLockCount];
extern engine::Node* level_lock[kLevelLockCount];

// How often coloring page 4..9 was opened from the panel in this run.
constexpr int kFullAdManageCount = 20;
extern int fulladmanage[kFullAdManageCount];

// Checked access for the page tables: indices outside 1..9 read as null / 0 and writes to them
// are ignored (a bad page number never touches memory outside the tables).
constexpr int kFirstPage = 1;
constexpr int kLastPage = 9;
engine::Node* levelLockAt(int page);
void setLevelLock(int page, engine::Node* badge);
int fullAdManageAt(int page);
// Adds 1 to the page's counter and returns the new value (0 for a bad page).
int incrementFullAdManage(int page);
// Clears all of character_lock / level_lock (called when their scene ends).
void clearCharacterLocks();
void clearLevelLocks();

// The game state as one JSON object (scene dumps).
std::string gameStateJson();

// Back to the start values (tests only; a run never resets its state).
void resetGameState();

// Stored keys.
inline constexpr const char* kKeyFirstTimeRateUs = "FirstTimeRateUs";
inline constexpr const char* kKeyCharacterLockVideo = "CharacterLockVideo";
// "ColorKey%d" for page 1..9; empty for a bad page.
std::string colorKeyName(int page);
