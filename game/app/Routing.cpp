/*
 * Turns an activity number into a new scene and passes it to the director. The new scene is built
 * while the running one is still in place, so the two exist together for a short time.
 */
#include "game/app/Routing.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/activities/coloring/Coloring_View.h"
#include "game/activities/doctor/doctor_section.h"
#include "game/activities/dressup/dressup_section.h"
#include "game/activities/feeding/Eating_View.h"
#include "game/activities/grooming/care_section.h"
#include "game/activities/house/house_making.h"
#include "game/activities/room/Room_Cleanup.h"

// kLastLevel plays no part here: a new activity needs its own case as well as a raised constant.
std::shared_ptr<engine::Scene> activityScene(int levelNo) {
    switch (levelNo) {
        case 1: return care_section::scene();
        case 2: return doctor_section::scene();
        case 3: return dressup_section::scene();
        case 4: return Room_Cleanup::createScene();
        case 5: return Eating_View::createScene();
        case 6: return house_making::createScene();
        case 7: return Coloring_View::createScene();
        default: return nullptr;
    }
}

void openActivity(int levelNo) {
    // A null scene (bad number, failed set-up) leaves the running one in place.
    engine::Director::get().replaceScene(activityScene(levelNo));
}
