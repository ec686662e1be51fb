/*
 * Turns places on the 768 x 1024 page into places in the visible area; the factors start at 1, so
 * readDesignSize has to run before placeSprite.
 */
#include "game/app/DesignSpace.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

void DesignSpace::readDesignSize() {
    winSize = engine::Director::get().getVisibleSize();
    sx = winSize.width / 768;
    sy = winSize.height / 1024;
}

engine::Sprite* DesignSpace::placeSprite(engine::Node* layer, const std::string& file, float x,
                                         float y, int z, float factor) const {
    engine::Sprite* s = layer->addChild(engine::Sprite::create(file), z);
    s->setPosition(x * sx, y * sy);
    // In a visible area of 1536 x 1024, sx is 2 and sy is 1, so the image is stretched sideways.
    s->setScale(factor * sx, factor * sy);
    return s;
}
