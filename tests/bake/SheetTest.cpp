/*
 * Checks the way from SVG sheets to packed pages: rendering a sheet into artworks, saving and
 * loading them, baking an atlas and packing cells. The sheets are small files written to a
 * temporary folder, so links between files are resolved as they are on disk.
 */
#include "bake/Atlas.h"
#include "bake/Page.h"
#include "engine/core/Files.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace tamblewick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Sheets : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& body) {
        writeFile(folder_ / name, "<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>");
        return folder_ / name;
    }

    TemporaryFolder folder_;
};

// Both files call their gradient "paint". The linked dot must stay red although the sheet's own is
// blue.
TEST_F(Sheets, APartFromAnotherFileKeepsItsOwnPaintAndMotion) {
    const std::string parts = write("farm/parts.svg", R"svg(
        <linearGradient id="paint"><stop stop-color="red"/></linearGradient>
        <rect id="dot" y="4" width="2" height="2" fill="url(#paint)">
          <animate attributeName="x" values="1;13" dur="1s"/></rect>)svg");
    const RenderedSheet sheet = renderSheet(write("ui/sheet.svg", R"svg(
        <linearGradient id="paint"><stop stop-color="blue"/></linearGradient>
        <svg data-texture="Dot" data-frames="2" x="30" y="20" width="10" height="10">
          <rect fill="url(#paint)"/><use href="../farm/parts.svg#dot"/></svg>)svg"));

    EXPECT_THAT(sheet.sources, testing::Contains(parts));
    saveArtworks(sheet.artworks, folder_ / "saved");
    const std::vector<Artwork::Frame> frames = loadArtworks({folder_ / "saved"}).at(0).frames;
    // The expected numbers follow from 2 pixels to a unit, 12 frames a second and a margin of one
    // pixel. After 1/12 s the dot's x has gone from 1 to 2, so its left is 2 * 2 - 1 = 3. Its top
    // is 4 * 2 - 1 = 7 and its width 2 * 2 + 2 = 6.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(std::tuple(frames[0].left, frames[1].left, frames[1].top, frames[1].picture.width),
              std::tuple(1, 3, 7, 6));
    EXPECT_EQ(frames[1].picture.at(1, 1), (Picture::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(frames[1].picture.at(0, 0), (Picture::Pixel{255, 0, 0, 0})) << "the colour bleeds into the margin";
}

TEST_F(Sheets, AFaultIsReportedWithItsFileAndTexture) {
    // Texture A covers 0 to 10, so a neighbour at x 9 overlaps it and one at x 10 merely touches
    // it.
    const std::pair<std::string, std::string> cases[] = {
        {"<svg data-texture='B' x='9' width='9' height='9'/>", "sheet.svg: B: overlaps A"},
        {"<svg data-texture='B A' x='10' width='9' height='9'/>", "sheet.svg: A is also a texture of"},
        {"<svg data-texture='B' x='10.5' width='9' height='9'/>", "sheet.svg: B: x must be a whole number"},
        {"<svg data-texture='B' x='10' width='9' height='9'><use href='#leaf'/></svg>", "B: sheet.svg has no #leaf"},
        {"<svg data-texture='B' x='10' width='2100' height='1' data-slice='0 0 0 0'/>", "sheet.svg: B: 8400 pixels"},
        {"\n<g>", "line 2 of sheet.svg"},
    };
    for (const auto& [fault, message] : cases) {
        const std::string sheet = write("sheet.svg", "<svg data-texture='A' width='10' height='10'/>" + fault);
        // Rendering and baking share the lambda, so a fault may surface in either step.
        EXPECT_THAT([&] { bakeAtlas(renderSheet(sheet).artworks, folder_ / "atlas"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Page, EqualCellsShareAPlaceAndEachIsPaddedWithItsOwnEdge) {
    Picture first(2, 1), second(2, 1);
    first.pixels = {{1, 0, 0, 255}, {2, 0, 0, 255}};
    second.pixels = {{3, 0, 0, 255}, {4, 0, 0, 255}};
    // A copy at another address, so that a shared place can only come from comparing pixels.
    const Picture twin = first;
    const Page page = packPage({&first, &second, &twin});

    EXPECT_TRUE(page.places[0].overlaps(page.places[2]));
    for (int i = 0; const Picture* cell : {&first, &second}) {
        // The padding is 4 pixels wide. A cell is 2 by 1, so its right pixel is at x + 1 and the
        // far corner of the padding at x + 5, y + 4.
        const Area place = page.places[i++];
        EXPECT_EQ(page.picture.at(place.x - 4, place.y - 4), cell->at(0, 0));
        EXPECT_EQ(page.picture.at(place.x + 5, place.y + 4), cell->at(1, 0));
    }
}

} // namespace
} // namespace tamblewick
