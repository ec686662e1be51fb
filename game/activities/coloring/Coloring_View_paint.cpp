/*
 * Builds the painting view for the chosen page and turns finger movement into dots of colour.
 * Show_Method creates the sprites and the draw node; until it has run, paintBegan and onTouchMoved
 * return at once because their pointers are null. paintBegan handles the buttons and the choice of
 * paint, which it leaves in paint_colour, and onTouchMoved reads that choice for each stroke. The
 * brush sound resumes with a stroke and is paused in onTouchEnded.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "game/activities/coloring/Coloring_View.h"
#include "game/app/Bridge.h"
#include "game/app/GameState.h"
#include "game/scenes/Exit_PopUp_Ad_View.h"

using namespace engine;

namespace {

constexpr int kColoringCode = 9;
// Tags the pulse of the selected tray button, so stopping it leaves a tray slide running.
constexpr int kPulseTag = 7001;

// Both rows of the tray share these four columns, so brushes 1 and 5 have the same x.
const float kBrushX[4] = {195.999268f, 329.999207f, 454.999146f, 596.999023f};

void click() { Director::get().audio().play2d("Button_Click.mp3"); }

// A page picture's name: `pattern` holds one %d for the page number.
std::string pageFile(const char* pattern, int page) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, page);
    return name;
}

}  // namespace

const std::array<Color3B, Coloring_View::kBrushes + 1>& Coloring_View::brushColours() {
    // Index 0 is the eraser's white; 9 and 10 are the parked brushes, left white.
    static const std::array<Color3B, kBrushes + 1> colours{{
        {255, 255, 255},
        {255, 0, 0},
        {0, 0, 255},
        {255, 0, 234},
        {0, 255, 6},
        {255, 114, 10},
        {204, 0, 255},
        {0, 252, 255},
        {255, 252, 0},
        {255, 255, 255},
        {255, 255, 255},
    }};
    return colours;
}

void Coloring_View::Show_Method() {
    // The pieces are added from back to front: strokes lie over the page picture and under its
    // outline.
    page_picture = placeSprite(this, pageFile("%d_w.png", page), kPageX, kPageY);
    paint = addChild(DrawNode::create());
    paint->setPosition(0, 0);
    outline = placeSprite(this, pageFile("%d_ot.png", page), kPageX, kPageY);
    paint_area = placeSprite(this, pageFile("%d_p.png", page), kPageX, kPageY);
    border = placeSprite(this, "border2.png", kPageX, kPageY);
    frame = placeSprite(this, "color_bg_up1.png", 384, 512);
    tray = placeSprite(this, "penal.png", 384, 512);

    left_arrow = placeSprite(this, "color_back.png", 58.999348f, kTrayY);
    left_arrow->setVisible(false);
    right_arrow = placeSprite(this, "color_back.png", 711.998962f, kTrayY);
    // The negative x scale mirrors the picture, so one file serves both arrows.
    right_arrow->setScale(-sx, sy);
    right_arrow->setVisible(true);

    for (int b = 1; b <= kBrushes; ++b) {
        // Brush 6, for example, takes column (6 - 1) % 4 = 1, x about 330, and waits at y -200
        // below the view until the tray slides.
        const float x = b <= 8 ? kBrushX[(b - 1) % 4] : 20000;
        const float y = b <= 4 ? kTrayY : b <= 8 ? kTrayOutY : 20000;
        brushes[b] = placeSprite(this, "color_brush.png", x, y);
        Sprite* tip = brushes[b]->addChild(Sprite::create("white.png"));
        // The tip and the shine are placed in the brush's own coordinates, so they move and pulse
        // with it.
        tip->setPosition(52.999359f, 51.000221f);
        tip->setColor(brushColours()[b]);
        Sprite* shine = brushes[b]->addChild(Sprite::create("mesh.png"));
        shine->setPosition(52.999374f, 48.000267f);
    }

    reset_button = placeSprite(this, "reset.png", 60.999363f, 625);
    eraser_button = placeSprite(this, "delete.png", 60.999363f, 514);
    back_button = placeSprite(this, "level_button.png", 60.999363f, 404.000061f);
    more_button = placeSprite(this, "More.png", 61, 288, 0, 0.7f);
    more_button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.7f * avg), ScaleTo::create(0.5f, 0.8f * avg))));
}

// Clearing first keeps at most one flag set. A number outside 0 to 8 leaves none, and onTouchMoved
// then draws nothing.
void Coloring_View::select_paint(int which) {
    paint_colour.fill(0);
    if (which >= 0 && which < static_cast<int>(paint_colour.size())) paint_colour[which] = 1;
}

void Coloring_View::stop_pulses() {
    for (int b = 1; b <= 8; ++b) {
        brushes[b]->stopActionByTag(kPulseTag);
        // A pulse can be stopped halfway, so the resting scale has to be put back by hand.
        brushes[b]->setScale(sx, sy);
    }
    eraser_button->stopActionByTag(kPulseTag);
    eraser_button->setScale(sx, sy);
}

void Coloring_View::highlight(Sprite* button) {
    stop_pulses();
    auto pulse = RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.1f * avg), ScaleTo::create(0.5f, avg)));
    pulse->setTag(kPulseTag);
    button->runAction(pulse);
}

void Coloring_View::paintBegan(Vec2 p) {
    if (!more_button) return;  // no page open yet
    if (more_button->getBoundingBox().containsPoint(p)) {
        click();
        Brenvault::showMoreApps();
    }
    if (back_button->getBoundingBox().containsPoint(p)) {
        click();
        if (open_check == 0) Exit_PopUp_Ad_View::open_over(this, kColoringCode);
    }
    if (reset_button->getBoundingBox().containsPoint(p)) {
        click();
        // The strokes go, and paint 1, red, becomes the choice with no button pulsing.
        paint->clear();
        select_paint(1);
        stop_pulses();
    }
    // The eraser lays white dots over the strokes rather than removing them. Pressing it while it
    // is already chosen does nothing, so its pulse isn't restarted.
    if (paint_colour[kEraser] == 0 && eraser_button->getBoundingBox().containsPoint(p)) {
        click();
        select_paint(kEraser);
        highlight(eraser_button);
    }
    for (int b = 1; b <= 8; ++b) {
        if (paint_colour[b] != 0 || !brushes[b]->getBoundingBox().containsPoint(p)) continue;
        Director::get().audio().play2d("coloring_selected.mp3");
        select_paint(b);
        highlight(brushes[b]);
    }
    if (arrow_busy == 0 && right_arrow->isVisible() && right_arrow->getBoundingBox().containsPoint(p)) {
        click();
        // Blocks both arrows until manage_touch clears it after one second, which is as long as
        // the slide lasts. It also keeps this same touch from being taken by the left arrow test
        // below, now that the left arrow is visible.
        arrow_busy = 1;
        tray_page += 1;
        scheduleOnce(&Coloring_View::manage_touch, 1.0f);
        if (tray_page == 1) {
            right_arrow->setVisible(false);
            left_arrow->setVisible(true);
            slide_tray(kTrayOutY, kTrayY);
        }
    }
    if (arrow_busy == 0 && left_arrow->isVisible() && left_arrow->getBoundingBox().containsPoint(p)) {
        click();
        arrow_busy = 1;
        tray_page -= 1;
        scheduleOnce(&Coloring_View::manage_touch, 1.0f);
        if (tray_page == 0) {
            right_arrow->setVisible(true);
            left_arrow->setVisible(false);
            slide_tray(kTrayY, kTrayOutY);
        }
    }
}

// Brushes 1 to 4 go to `first_y`, brushes 5 to 8 to `second_y`, each keeping its x.
void Coloring_View::slide_tray(float first_y, float second_y) {
    for (int b = 1; b <= 8; ++b) {
        // MoveTo needs the final position, so the design y is scaled here (55 becomes 110 when sy
        // is 2), while x is read back from the brush already scaled.
        const float y = (b <= 4 ? first_y : second_y) * sy;
        brushes[b]->runAction(MoveTo::create(1.0f, {brushes[b]->getPositionX(), y}));
    }
}

void Coloring_View::manage_touch(float) { arrow_busy = 0; }

void Coloring_View::onTouchMoved(Touch* touch, Event*) {
    if (!paint || panel->getScaleX() != 0 || panel->getScaleY() != 0) return;
    const Vec2 current = touchPoint(touch);
    const Vec2 previous = convertToNodeSpace(touch->getPreviousLocation());
    const float dx = previous.x - current.x, dy = previous.y - current.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (!(d > 0)) return;
    // The finger's place decides for the whole segment, not each dot's.
    if (!paint_area->getBoundingBox().containsPoint(current)) return;
    // Stays -1 until a paint is chosen, and then neither dots nor sound start.
    int selected = -1;
    for (int c = 0; c < static_cast<int>(paint_colour.size()); ++c)
        if (paint_colour[c] != 0) selected = c;
    if (selected < 0) return;
    AudioEngine& audio = Director::get().audio();
    if (audio.isPaused(paint_sound)) audio.resume(paint_sound);
    const Color3B c3 = brushColours()[selected];
    const Color4F colour{c3.r / 255.0f, c3.g / 255.0f, c3.b / 255.0f, 1.0f};
    // One dot per point of travel, from the finger back toward its last place.
    for (double i = 0; i < d; i += 1) {
        // With d = 2.5, i runs 0, 1, 2 and f is 0, 0.4 and 0.8, giving three dots. The last place
        // itself gets none from this segment. At a radius of 7.5 and a spacing of at most one
        // point, the dots merge into a solid line.
        const float f = static_cast<float>(i / d);
        paint->drawDot({current.x + dx * f, current.y + dy * f}, kPointSize / 2, colour);
    }
}

void Coloring_View::onTouchEnded(Touch*, Event*) { Director::get().audio().pause(paint_sound); }
