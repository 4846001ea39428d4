/*
 * Checks loading of assets from a folder into textures and texts, from decoding a PNG up to
 * drawing on a test stage. The fixture writes a tiny set of assets, and `load` queues its folders
 * and runs enough frames to finish. The tests then look at progress, sizes, pixels and error
 * messages.
 */
#include "engine/assets/AssetStore.h"
#include "engine/core/Files.h"
#include "engine/device/Png.h"
#include "engine/device/SdlGraphics.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Positions and sizes are in pixels, 2 to a unit. Bee01 stands before Bee00 so that the order of a
// lookup by prefix has to come from the names.
const std::string ATLAS = R"(<atlas image="farm.png" width="32" height="16" density="2">
    <texture name="Bee01" x="0" y="0" width="8" height="8" slice="1 2 3 1"/>
    <texture name="Bee00" x="16" y="0" width="16" height="16" left="20" top="4" fullWidth="40" fullHeight="20"/>
    <texture name="Bird" x="0" y="0" width="8" height="8"/></atlas>)";

struct AssetStoreTest : testing::Test {
    // The members are built before this body runs, so `root` exists by the time the files are
    // written.
    AssetStoreTest() { restoreFiles(); }

    /// The right half of the picture is blue.
    void restoreFiles() {
        writeFile(root / "xml/game.xml", "<game/>");
        writeFile(root / "textures/farm.xml", ATLAS);
        Pixels picture(32, 16);
        for (int y = 0; y < 16; ++y)
            std::fill_n(&picture.at(16, y), 16, Rgba{0, 0, 255, 255});
        writePng(root / "textures/farm.png", picture);
    }

    std::unique_ptr<AssetStore> load(Graphics& graphics) {
        auto store = std::make_unique<AssetStore>(graphics, root.path());
        store->enqueue("textures");
        store->enqueue("xml");
        // Each report is stored with the number of the frame it came in, which shows that the work
        // is spread out.
        store->loadQueue(
            [&](double ratio) { progress.emplace_back(test.clock().runTime() / TestStage::FRAME, ratio); });
        // Loading goes on only while frames pass. Five are more than the two these files need.
        test.frames(5);
        return store;
    }

    TemporaryFolder root;
    TestStage test{{.screenSize = {32, 32}}};
    std::vector<std::pair<int, double>> progress;
};

TEST_F(AssetStoreTest, LoadsAcrossFramesAndAnswersInUnits) {
    const auto store = load(test.graphics());
    EXPECT_THAT(progress, ElementsAre(std::pair{0, 0.0}, std::pair{1, 0.5}, std::pair{2, 1.0}));
    EXPECT_EQ(store->getXml("game"), "<game/>");
    const auto bees = store->getTextures("Bee");
    ASSERT_EQ(bees.size(), 2U);
    // Bee00 is 40 by 20 pixels untrimmed, which makes 20 by 10 units. The slice of Bee01 is
    // already in units and is not halved.
    EXPECT_EQ(bees[0].size(), (Size{20, 10}));
    EXPECT_EQ(bees[1].slice(), (Insets{1, 2, 3, 1}));
    // `getTextures` takes a prefix, but `getTexture` wants the full name, so "Bee" is a miss and
    // is noted.
    EXPECT_FALSE(store->getTexture("Bee"));
    EXPECT_THAT(store->missedNames(), ElementsAre("Bee"));
}

TEST_F(AssetStoreTest, ATrimmedCellIsDrawnInItsPlaceAndCanBeGreyed) {
    const Texture bee = load(test.graphics())->getTexture("Bee00");
    test.stage().add<Image>(bee);
    const auto grey = test.stage().add<Image>(bee);
    grey->setY(16);
    grey->setFilter(Filter::grey());
    const Pixels picture = test.screenshot();
    // The cell starts 20 pixels in and is 16 wide, so it covers x from 10 to 18 in units. At x 8
    // the background shows, and at x 14 the blue.
    EXPECT_EQ(picture.at(8, 5).red, 255);
    EXPECT_EQ(picture.at(14, 5).red, 0);
    // Blue weighs about 0.11 in a grey, and 0.11 * 255 is 28. The second image is 16 lower, hence
    // y 21 instead of 5.
    EXPECT_NEAR(picture.at(14, 21).blue, 28, 1);
}

TEST_F(AssetStoreTest, ATallPictureArrivesWholeOrNotAtAll) {
    Pixels picture(8, 100);
    // Alpha rises by 2 a row, up to 198, so a row that is lost or misplaced shows. The colour
    // stays white even where alpha is 0, so it must not come back multiplied by alpha.
    for (int y = 0; y < picture.height; ++y)
        std::fill_n(&picture.at(0, y), picture.width, Rgba{255, 255, 255, static_cast<std::uint8_t>(2 * y)});
    writePng(root / "tall.png", picture);
    const std::string png = *readFile(root / "tall.png");

    OffscreenGraphics graphics({32, 32});
    for (const Channels channels : {Channels::All, Channels::Alpha}) {
        const Pixels held = graphics.decodePng(png, channels)->read({0, 0, 8, 100});
        for (int y = 0; y < picture.height; ++y) {
            ASSERT_EQ(held.at(7, y).alpha, 2 * y);
            ASSERT_EQ(held.at(7, y).green, 255);
        }
    }
    // Without its last 40 bytes the picture must be refused, not returned with rows lacking.
    EXPECT_FALSE(graphics.decodePng(png.substr(0, png.size() - 40), Channels::All));
}

TEST_F(AssetStoreTest, AMissingOrDamagedFileIsNamed) {
    // Edits the first match in a copy of the atlas. The text must occur in it, or `replace`
    // throws.
    const auto changed = [](const std::string& from, const std::string& to) {
        return std::string(ATLAS).replace(ATLAS.find(from), from.size(), to);
    };
    // No content means that the file or folder is removed. The 45 bytes reach past the PNG's
    // header, so its size is known but its pixels are not. An x of 2147483647 would overflow an
    // `int` once the cell's width is added.
    const std::pair<std::string, std::optional<std::string>> faults[] = {
        {"xml", std::nullopt},
        {"xml/game.xml", "<game><crop></game>"},
        {"xml/game.xml", ""},
        {"textures/farm.png", std::nullopt},
        {"textures/farm.png", std::string(100, 'x')},
        {"textures/farm.png", readFile(root / "textures/farm.png")->substr(0, 45)},
        {"textures/farm.xml", changed("x=\"16\"", "x=\"2147483647\"")},
        {"textures/farm.xml", changed("density=\"2\"", "")},
        {"textures/farm.xml", changed("1 2 3 1", "1 2")}};
    OffscreenGraphics graphics({32, 32});
    for (const auto& [name, content] : faults) {
        // Undoes the previous fault, so that each load meets a single one.
        restoreFiles();
        if (content)
            writeFile(root / name, *content);
        else
            std::filesystem::remove_all(root / name);
        // The space after the path makes the match exact: a message about "xml/game.xml" does not
        // pass for one about "xml".
        EXPECT_THAT([&] { load(graphics); }, ThrowsMessage<FileError>(HasSubstr(root / name + " ")));
    }
}

} // namespace
} // namespace tamblewick
