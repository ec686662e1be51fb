/*
 * Builds the room-cleaning scene, passes touches to the floor, wall and lamp handlers, and moves
 * the game from job to job. init() places the sprites, with the tools beyond the screen edge, and
 * brings in the poop tool first. Particle_Method is the hub: it reads the progress marks of the
 * lamp parts, the dust patch and the puddles, gives finished work a burst and praise, and sends in
 * another tool when the lamp or both puddles are done. It raises each mark as it handles it, so a
 * result is dealt with once. View_End_Method ends the activity with the puppy and the next button.
 */
#include "game/activities/room/Room_Cleanup.h"

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "engine/events/Listen.h"
#include "game/app/AppController.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"
#include "game/scenes/Loading_AD.h"

using namespace engine;

namespace {

void play(const char* file) {
    Director::get().audio().play2d(file);
}

}  // namespace

const std::array<Vec2, 3>& Room_Cleanup::swatPoints() {
    static const std::array<Vec2, 3> table{{{176, 434}, {281, 562}, {377, 443}}};
    return table;
}

// The first four numbers of a row span a 30 by 30 box, and the point after them is its centre: 375
// to 405 and 402 to 432 give (390, 417). Change them together.
const std::array<Room_Cleanup::LampSlot, 4>& Room_Cleanup::lampSlots() {
    static const std::array<LampSlot, 4> table{{
        {375, 405, 402, 432, {390, 417}, 13},
        {376, 406, 39, 69, {391, 54}, 11},
        {374, 404, 192, 222, {389, 207}, 10},
        {376, 406, 527, 557, {391, 542}, 12},
    }};
    return table;
}

const std::array<Vec2, 4>& Room_Cleanup::thumbPlaces() {
    static const std::array<Vec2, 4> table{{{117, 735}, {671, 734}, {304, 733}, {462, 736}}};
    return table;
}

const PraiseList& Room_Cleanup::praiseList() {
    static const PraiseList list{
        "wonderful.mp3", "cool.mp3",      "nice.mp3",
        "Vary_Good.mp3", "wow.mp3",       "Fantastic.mp3",
        "beautiful.mp3", "Excellent.mp3", "owsome.mp3",
        "Amazing.mp3",   "perfect.mp3",   "pretty.mp3",
        "Well_Done.mp3", "sound_1.mp3",   "sound_2.mp3",
        "sound_4.mp3",   "sound_5.mp3",   "sound_6.mp3",
        "sound_7.mp3",   "sound_8.mp3",   "",
    };
    return list;
}

Sprite* Room_Cleanup::addSprite(Node* parent, const char* file, Vec2 at, int z, float factor) {
    return placeSprite(parent, file, at.x, at.y, z, factor);
}

// A hint hand, hidden, wobbling 10 points toward what it points at: down for the hands turned
// -90 degrees, left for the others.
Sprite* Room_Cleanup::addHint(Vec2 at, float factor, bool down, int z) {
    Sprite* hand = addSprite(this, "hand.png", at, z, factor);
    if (down) hand->setRotation(-90);
    hand->setVisible(false);
    // MoveTo takes absolute points, so the scaled position is needed here. The loop starts at once
    // and keeps writing the position: showing the hand takes only setVisible, but moving it
    // elsewhere would not last.
    const Vec2 home = P(at);
    const Vec2 near = down ? Vec2{home.x, home.y - 10} : Vec2{home.x - 10, home.y};
    hand->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(0.3f, near), MoveTo::create(0.3f, home))));
    return hand;
}

bool Room_Cleanup::init() {
    if (!Layer::init()) return false;
    readDesignSize();
    avg = (sx + sy) / 2.0f;

    Brenvault::removeBrenvaultRewardListener();
    Brenvault::hideRectangleBanner();
    Brenvault::hideIconAd();
    AppController::keepBannerSqueezed(this);

    setTag(kLayerTag);
    buildRoom();
    buildTools();
    buildPopup();
    room_spray = addSprite(this, "room_spray.png", {-107, 156});
    auto* spray = addChild(ParticleSystem::create("spray.plist"), 2);
    spray->setPosition(P(-107, 156));
    spray->setScale(sx, sy);
    spray->setRotation(180);
    spray_particles = WeakHandle<ParticleSystem>(spray);
    buildPuppy();

    // The one tool that init() brings in. The room spray and the swatter follow from
    // Particle_Method.
    poop_tool->runAction(Sequence::create(
        DelayTime::create(1.0f), EaseBackInOut::create(MoveTo::create(1.0f, P(kPoopHome)))));
    // Must stay longer than the 0.9 s bob in bee_action, which takes the position it finds as the
    // one to come back to; a shorter interval could catch a mosquito in mid-bob and let it drift.
    schedule(&Room_Cleanup::bee_action, 1.5f);

    listenToTouches(this);
    listenToKeys(this);
    return true;
}

void Room_Cleanup::buildRoom() {
    background_copy = addSprite(this, "room_cleanup_bg.png", {384, 512});
    background_copy->setVisible(false);
    background_copy->setOpacity(255);
    background = addSprite(this, "room_cleanup_bg.png", {384, 512});
    back_button = addSprite(this, "back.png", {49, 866});
    more_button = addSprite(this, "More.png", {63, 753}, 0, 0.7f);
    more_button->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.5f, 0.35f * (sx + sy)), ScaleTo::create(0.5f, 0.4f * (sx + sy)))));
    // Waits 4000 points to the right, added after scaling, where no touch reaches it until
    // View_End_Method places it at (700, 865).
    next_button = addChild(Sprite::create("next.png"));
    next_button->setPosition(700 * sx + 4000, 865 * sy);
    next_button->setScale(sx, sy);
    next_button->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.3f, 0.55f * (sx + sy)), ScaleTo::create(0.3f, 0.5f * (sx + sy)))));
    wall_lamp = addSprite(this, "broken_lemp.png", {679, 522});

    const Vec2 mosquitoAt[] = {{149, 682}, {248, 801}, {342, 685}};
    for (int m = 0; m < 3; ++m) {
        mosquitoes[m] = addSprite(this, "mosquito.png", mosquitoAt[m]);
        mosquitoes[m]->setOpacity(255);
    }
    const Vec2 mosquitoHintAt[] = {{107, 756}, {227, 883}, {346, 770}};
    for (int m = 0; m < 3; ++m) mosquito_hints[m] = addHint(mosquitoHintAt[m], 0.7f, true);

    const Vec2 puddleAt[] = {{643, 118}, {246, 128}};
    for (int k = 0; k < 2; ++k) {
        puddles[k] = addSprite(this, "water_on_floor.png", puddleAt[k]);
        // The rotation doubles as the puddle's progress mark: Particle_Method turns 1 into 2 when
        // it places the burst and sets both to 3 when the pair is finished. A tilt added for looks
        // would upset that count.
        puddles[k]->setRotation(0);
        puddles[k]->setOpacity(255);
    }
    // A negative x scale mirrors the second puddle, so later changes to its scale have to keep the
    // sign.
    puddles[1]->setScaleX(-sx);
    dust_patch = addSprite(this, "dust.png", {378, 234});
    dust_patch->setOpacity(255);
}

void Room_Cleanup::buildTools() {
    poop_tool = addSprite(this, "poop_remove_tool.png", {-157, 381});
    poop_tool->setAnchorPoint({0.9f, 0.9f});
    const Vec2 poopAt[] = {{494, 201}, {238, 56}};
    for (int k = 0; k < 2; ++k) poops[k] = addSprite(this, "poop.png", poopAt[k]);
    // Children of the tool, placed in its own coordinates, so they travel with it and need only be
    // shown or hidden.
    for (auto& p : tool_poops) {
        p = poop_tool->addChild(Sprite::create("poop.png"), 4);
        p->setPosition(68, 62);
        p->setScale(sx, sy);
        p->setVisible(false);
    }
    poop_hints[0] = addHint({593, 248}, 0.8f, false);
    poop_hints[1] = addHint({327, 102}, 0.8f, false);
    puddle_hints[0] = addHint({669, 233}, 0.8f, true);
    puddle_hints[1] = addHint({260, 244}, 0.8f, true);

    dustbin_body = addSprite(this, "dustibin_down.png", {1000, -50});
    dustbin_body->setAnchorPoint({0.5f, 0});
    dustbin_lid = addSprite(this, "dustibin_up.png", {1000, -50}, 5);
    dustbin_lid->setAnchorPoint({0.5f, 0});
    dustbin_hint = addHint({666, 255}, 0.8f, true, 5);

    dust_tool = addSprite(this, "dust_remove.png", {-133, 396}, 3);
    dust_tool->setOpacity(255);
    dust_hit_box = addSprite(this, "CloseNormal.png", {-133, 396});
    dust_hit_box->setScale(5.8f * sx, 1 * sy);
    dust_hit_box->setVisible(false);
    water_tool = addSprite(this, "water_remove_tool.png", {-99, 501}, 3);
    water_hit_box = addSprite(this, "CloseNormal.png", {-133, 396}, 3);
    water_hit_box->setScale(5.5f * sx, 3 * sy);
    water_hit_box->setVisible(false);
    swatter = addSprite(this, "mosquito_tool.png", {-153, 140}, 3);
    swatter->setAnchorPoint({0.7f, 0.3f});
    swatter_hit_box = addSprite(this, "broken_lemp.png", {-166, 210}, 3);
    swatter_hit_box->setVisible(false);
    lamp_hint = addHint({671, 553}, 0.8f, true, 5);
}

void Room_Cleanup::buildPopup() {
    auto popup = Layer::create();
    lamp_popup = addChild(popup, 10);
    lamp_popup->setPosition(P(304, -10));
    // Scale 0 at this point is the closed state; Particle_Method shrinks the popup back to the
    // same values. The card, outline, parts and thumbs are its children, so they move and scale
    // with it.
    lamp_popup->setScale(0);
    popup_card = addSprite(lamp_popup, "lemp_popup.png", {384, 512});
    lamp_outline = addSprite(lamp_popup, "lemp_popop_tranperent.png", {391, 298});
    for (int i = 0; i < 4; ++i) {
        const std::string file = "lemp_Use_" + std::to_string(i + 1) + ".png";
        lamp_parts[i] = addSprite(lamp_popup, file.c_str(), thumbPlaces()[i], 15);
        lamp_parts[i]->setVisible(false);
    }
    for (int i = 0; i < 4; ++i) {
        const std::string file = "lemp_thumb_" + std::to_string(i + 1) + ".png";
        part_thumbs[i] = addSprite(lamp_popup, file.c_str(), thumbPlaces()[i]);
    }
}

void Room_Cleanup::buildPuppy() {
    pet.build(this, 0, -120, 1, true);
    // Every part waits at one point left of the screen and walks to its own x at the end.
    for (std::size_t n = 0; n < PetRig::part_count; ++n)
        if (Sprite* s = pet.part(static_cast<PetRig::Part>(n))) s->setPositionX(-200 * sx);
    if (Sprite* b = pet.blink()) b->setPositionX(-200 * sx);
    pet.startBlink();
}

Vec2 Room_Cleanup::touchPoint(Touch* touch) const {
    return convertToNodeSpace(Director::get().convertToGL(touch->getLocationInView()));
}

bool Room_Cleanup::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    if (next_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        LevelNo += 1;
        Director::get().replaceScene(Loading_AD::createScene());
    }
    if (back_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        Exit_PopUp_Ad_View::open_over(this, kExitCode);
    }
    if (more_button->getBoundingBox().containsPoint(p)) {
        play("Button_Click.mp3");
        Brenvault::showMoreApps();
    }
    // The lock stops new work on the room only; the three buttons above still answer, and true is
    // returned so the touch stays claimed.
    if (touch_lock == 1) return true;
    floorBegan(p);
    wallBegan(p);
    return true;
}

void Room_Cleanup::onTouchMoved(Touch* touch, Event*) {
    const Vec2 p = touchPoint(touch);
    sprayAndLampMoved(p);
    floorMoved(p);
    swatterMoved(p);
}

void Room_Cleanup::onTouchEnded(Touch*, Event*) {
    floorEnded();
    wallEnded();
}

void Room_Cleanup::onKeyReleased(KeyCode, Event*) {
    Exit_PopUp_Ad_View::open_over(this, kExitCode);
}

// Starts the tool's looping sound and pauses it at once, so it stays silent until resumeLoop. An
// id of 0 means that no loop has been started; call this before pauseLoop or resumeLoop.
void Room_Cleanup::startLoop(const char* file) {
    auto& audio = Director::get().audio();
    // One tool loop at a time; the scene owns it, so it ends with the scene.
    if (loop_sound_id != 0) audio.stop(loop_sound_id);
    loop_sound_id = audio.play2d(file, true, 1.0f, this);
    audio.pause(loop_sound_id);
}

void Room_Cleanup::pauseLoop() {
    Director::get().audio().pause(loop_sound_id);
}

void Room_Cleanup::resumeLoop() {
    Director::get().audio().resume(loop_sound_id);
}

// Bobs two of the three mosquitoes, chosen as a pair: r = 1 moves 0 and 2. The last move returns
// to the exact starting point.
void Room_Cleanup::bee_action(float) {
    static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {2, 1}};
    const uint32_t r = praise_random() % 3u;
    for (int m : kPairs[r]) {
        Sprite* bee = mosquitoes[m];
        const Vec2 at = bee->getPosition();
        bee->runAction(Sequence::create(MoveTo::create(0.3f, {at.x, at.y + 5}),
                                        MoveTo::create(0.3f, {at.x, at.y - 5}),
                                        MoveTo::create(0.3f, at)));
    }
}

void Room_Cleanup::mangae_touch_method(float) {
    touch_lock = 0;
}

// Adds the burst first, then looks for newly finished work and moves the latest burst onto it. A
// burst is added only while spray_state is 0, but the praise plays on each call.
void Room_Cleanup::Particle_Method(float) {
    if (spray_state == 0) {
        if (lamp_part_state[0] != 0)
            bursts.add(this, "start.plist", {384, 512}, 20);
        else
            bursts.add(this, "night.plist", {384, 512}, 0);
    }
    auto placeBurst = [this](Vec2 at) {
        if (ParticleSystem* b = bursts.latest()) b->setPosition(at);
    };
    for (int i = 0; i < 4; ++i) {
        if (lamp_part_state[i] != 2) continue;
        lamp_part_state[i] = 3;
        placeBurst(lamp_parts[i]->getPosition());
    }
    // Three is the value here, not the number of parts: each state in the array must have reached
    // 3. Part 0 then goes to 4, which makes the test fail from then on, so the popup closes once.
    bool allThree = true;
    for (int s : lamp_part_state) allThree = allThree && s == 3;
    if (allThree) {
        lamp_part_state[0] = 4;
        // The popup waits 0.3 s, when the closing sound plays, and is gone at 0.8 s; the wall lamp
        // changes and the spray sets off at that moment.
        lamp_popup->runAction(Sequence::create(
            DelayTime::create(0.3f),
            Spawn::create(MoveTo::create(0.5f, P(304, -10)), ScaleTo::create(0.5f, 0))));
        room_spray->runAction(Sequence::create(
            DelayTime::create(0.8f), EaseBackInOut::create(MoveTo::create(1.0f, P(kSprayHome)))));
        scheduleOnce(&Room_Cleanup::Popup_Close_Sound, 0.3f);
        scheduleOnce(&Room_Cleanup::Lamp_Texture_Change, 0.8f);
    }
    if (dust_state == 2) {
        dust_state = 3;
        placeBurst(dust_patch->getPosition());
    }
    for (Sprite* puddle : puddles) {
        if (puddle->getRotation() != 1) continue;
        puddle->setRotation(2);
        placeBurst(puddle->getPosition());
    }
    // Both puddles go on to 3 so that this runs once. The water tool needs 0.3 s to reach home and
    // 1.0 s to leave, so the swatter's start and the end of the touch lock both wait 1.3 s.
    if (puddles[0]->getRotation() == 2 && puddles[1]->getRotation() == 2) {
        water_state = 2;
        for (Sprite* puddle : puddles) puddle->setRotation(3);
        water_tool->runAction(
            Sequence::create(EaseBackInOut::create(MoveTo::create(0.3f, P(kWaterHome))),
                             EaseBackInOut::create(MoveTo::create(1.0f, P(-99, 501)))));
        swatter->runAction(Sequence::create(
            DelayTime::create(1.3f), EaseBackInOut::create(MoveTo::create(1.0f, P(kSwatterHome)))));
        scheduleOnce(&Room_Cleanup::mangae_touch_method, 1.3f);
    }
    play_random_praise(praiseList());
}

void Room_Cleanup::Popup_Close_Sound(float) {
    play("pop_up_close.mp3");
}

void Room_Cleanup::Lamp_Texture_Change(float) {
    wall_lamp->setTexture("fix_lemp.png");
}

void Room_Cleanup::View_End_Method(float) {
    next_button->setPosition(P(700, 865));
    auto walk = [this](Sprite* s, float x) {
        if (s)
            s->runAction(EaseBackInOut::create(MoveTo::create(1.0f, {x * sx, s->getPositionY()})));
    };
    // Row n of partTable holds the resting x of part n. Only x changes, because buildPuppy moved
    // the parts aside without touching y; walk skips a part that is null.
    for (std::size_t n = 0; n < PetRig::part_count; ++n) {
        const auto part = static_cast<PetRig::Part>(n);
        walk(pet.part(part), PetRig::partTable()[n].x);
    }
    // Uses the x of the eyes and the same slide, so the blink keeps pace with them on the way.
    walk(pet.blink(), PetRig::partTable()[PetRig::eyes].x);
    // Matches the 1.0 s walk, so the sound and the closing particles come as the puppy arrives.
    scheduleOnce(&Room_Cleanup::Dog_Sound, 1.0f);
}

void Room_Cleanup::Dog_Sound(float) {
    play("dog_smile.mp3");
    auto* end = addChild(ParticleSystem::create("end_particle.plist"), 0);
    end->setPosition(background->getPosition());
    end->setScale(sx, sy);
}
