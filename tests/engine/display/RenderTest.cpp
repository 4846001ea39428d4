/*
 * Checks what the renderer draws by counting draw calls, by reading pixels of a screenshot, and by
 * counting memory allocations in a steady scene. The packer that finds room for pictures on a page
 * is tested on its own with random sizes.
 */
#include "engine/core/Random.h"
#include "engine/display/MovieClip.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Quad.h"
#include "engine/display/TextureData.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tamblewick {
namespace {

/// A picture on a page of its own.
Texture atlasTexture() {
    // Each call makes a new page, so two textures made here cannot be drawn from the same one.
    const auto data = std::make_shared<TextureData>();
    data->size = {20, 20};
    data->area = {0, 0, 20, 20};
    data->cell = {0, 0, 40, 40};
    data->page = std::make_shared<Page>(Page{64, 64});
    return Texture(data);
}

Colour colourAt(const Pixels& picture, int x, int y) {
    const Rgba pixel = picture.at(x, y);
    return static_cast<Colour>(pixel.red << 16 | pixel.green << 8 | pixel.blue);
}

TEST(Render, QuadsShareDrawCallsUnlessThatChangesWhatIsOnTop) {
    TestStage test;
    const Texture farm = atlasTexture();
    const Texture ui = atlasTexture();
    // The tiles stand 100 apart, so quads of different tiles do not overlap and may be regrouped:
    // forty quads take three calls.
    for (int cell = 0; cell < 10; ++cell) {
        const auto tile = test.stage().add<Sprite>();
        tile->setX(100 * cell);
        tile->setClip(Rect{0, 0, 15, 15});
        tile->add<Image>(farm);
        tile->add<Image>(ui);
        tile->add<Image>(farm)->setFilter(Filter::grey());
        tile->add<Quad>(Size{5, 5}, 0);
    }
    EXPECT_EQ(test.drawCalls(), 3);
    // At the origin this picture covers the first tile and has to be drawn after it, which costs a
    // fourth call. At y 300 it overlaps nothing and can join an earlier call.
    const auto onTop = test.stage().add<Image>(farm);
    EXPECT_EQ(test.drawCalls(), 4);
    onTop->setY(300);
    EXPECT_EQ(test.drawCalls(), 3);
}

TEST(Render, WhatCannotBeSeenIsNotDrawn) {
    TestStage test;
    const auto clipped = test.stage().add<Sprite>();
    // The clip ends where the picture begins, at x 10, and the next picture, 20 wide at x -20,
    // ends where the stage begins. Touching an edge does not count as visible.
    clipped->setClip(Rect{0, 0, 10, 10});
    clipped->add<Image>(atlasTexture())->setX(10);
    test.stage().add<Image>(atlasTexture())->setX(-20);
    test.stage().add<Image>(atlasTexture())->setY(NAN);
    test.stage().add<Image>(atlasTexture())->setAlpha(0);
    test.stage().add<Image>();
    EXPECT_EQ(test.drawCalls(), 0);
}

TEST(Render, PixelsShowClipsFiltersAndSeamlessSlices) {
    TestStage test({.screenSize = {300, 200}});
    test.stage().setColour(0);
    const Texture red = plainTexture({30, 30}, "red", 0xFF0000);
    const auto clipped = test.stage().add<Sprite>();
    clipped->setClip(Rect{0, 0, 20, 20});
    clipped->add<Image>(red)->setRotation(10);
    const auto grey = test.stage().add<Sprite>();
    grey->add<Image>(red)->setX(50);
    grey->setFilter(Filter::grey());
    const auto glowing = test.stage().add<Image>(red);
    glowing->setX(120);
    glowing->setFilter(Filter::glow(0x00FF00));
    const auto skin = test.stage().add<NineSliceImage>(red, Insets{10, 15, 10, 15});
    // Fractional places make the borders between slices fall inside pixels, where a seam would let
    // the black stage through.
    skin->setPosition(9.3, 59.7);
    skin->setSize({201.1, 101.3});

    const Pixels picture = test.screenshot();
    EXPECT_EQ(colourAt(picture, 18, 18), 0xFF0000U);
    // This point is within the turned picture, so the clip alone keeps it black.
    EXPECT_EQ(colourAt(picture, 21, 18), 0U);
    // Pure red turns into its luminance, 0.299 x 255 = 76 or 0x4C.
    EXPECT_EQ(colourAt(picture, 60, 10), 0x4C4C4CU);
    EXPECT_EQ(colourAt(picture, 130, 10), 0xFF0000U);
    EXPECT_GT(picture.at(118, 10).green, 200);
    int flaws = 0;
    for (int y = 61; y < 159; ++y)
        for (int x = 11; x < 209; ++x)
            flaws += colourAt(picture, x, y) != 0xFF0000;
    EXPECT_EQ(flaws, 0);
}

TEST(Render, PaintedPicturesNeverOverlapAndTheirRoomIsReused) {
    ShelfPacker packer(512, 512);
    SeededRandom random(1);
    std::vector<PixelRect> taken;
    const auto area = [](PixelRect r) { return Rect{1.0 * r.x, 1.0 * r.y, 1.0 * r.width, 1.0 * r.height}; };
    for (int round = 0; round < 2000; ++round) {
        if (taken.size() == 20)
            packer.giveBack(random.take(taken));
        const auto place = packer.take(8 + static_cast<int>(random.index(100)), 8 + static_cast<int>(random.index(40)));
        ASSERT_TRUE(place && (Rect{0, 0, 512, 512}.contains(area(*place))));
        for (const PixelRect& other : taken)
            ASSERT_FALSE(area(other).intersects(area(*place)));
        taken.push_back(*place);
    }
    for (const PixelRect& place : taken)
        packer.giveBack(place);
    // The whole page can be had again only if the freed places merge back into one.
    EXPECT_TRUE(packer.take(512, 512));
}

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));

TEST(Render, AQuietFrameAllocatesNothing) {
    TestStage test;
    const auto scene = test.stage().add<Sprite>();
    scene->add<TextField>(Size{200, 30}, "Tamblewick", TextFormat{});
    scene->add<Image>(atlasTexture())->setFilter(Filter::glow(0xFF0000));
    scene->add<MovieClip>(std::vector{atlasTexture(), atlasTexture()})->play();
    scene->setClip(Rect{5, 5, 500, 500});
    scene->tween({.seconds = 10, .x = 1});
    scene->every(20, [&] { scene->sortChildren([](const DisplayObject& child) { return child.y(); }); });
    NullGraphics counter(true);
    const auto run = [&] {
        for (int frame = 0; frame < 20; ++frame) {
            test.frames();
            test.stage().render(counter);
        }
    };
    // The first run lets buffers and caches fill, so that the second counts what a steady frame
    // allocates.
    run();
    // The hooks are plain function pointers and cannot capture, hence the static counter. It is
    // per thread, so allocations on other threads do not count.
    static thread_local int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    run();
    EXPECT_EQ(std::exchange(allocations, 0), 0);
}
#endif

} // namespace
} // namespace tamblewick
