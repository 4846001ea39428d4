/*
 * Makes pictures that are painted at run time and packs them into shared pages. `painted` only
 * notes the size and the painter; `prepare` finds a slot, has the page's texture made and writes
 * the pixels there. The pictures own their pages while the list of pages holds them weakly, and a
 * picture gives its slot back when it is destroyed.
 */
#include "engine/display/TextureData.h"

#include "engine/display/PixelEffects.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tamblewick {

namespace {

constexpr int PAGE_WIDTH = 2048;
constexpr int PAGE_HEIGHT = 512;
/// Keeps neighbours out of a cell in the smallest mipmap too.
constexpr int PADDING = 4;
// The longest cell whose padding still fits the page's width: 2048 - 8 = 2040.
constexpr double LONGEST_SIDE = PAGE_WIDTH - 2 * PADDING;

int pixelCount(double length) {
    return length > 1 ? static_cast<int>(std::ceil(std::min(length, LONGEST_SIDE))) : 1;
}

int padded(int length) {
    // Rounds up to a multiple of 4: 10 pixels with 8 of padding make 18, and so 20.
    return (length + 2 * PADDING + 3) / 4 * 4;
}

} // namespace

DeviceTexture* Page::realise(Graphics& graphics) {
    // `load` is emptied as it is taken, so a failed loading is not tried again.
    if (load && graphics.hasPixels())
        device = std::exchange(load, nullptr)(graphics);
    return device.get();
}

TextureData::~TextureData() {
    if (slot)
        page->packer->giveBack(*slot);
}

std::shared_ptr<TextureData> TextureData::painted(Size size, double density, Painter painter) {
    auto data = std::make_shared<TextureData>();
    data->size = size;
    data->area = {0, 0, size.width, size.height};
    data->cell = {0, 0, pixelCount(size.width * density), pixelCount(size.height * density)};
    data->painter = std::move(painter);
    data->needsPaint = true;
    return data;
}

void PaintedPages::prepare(TextureData& picture, Graphics& graphics) {
    if (!picture.page)
        place(picture);
    DeviceTexture* device = picture.page->realise(graphics);
    // `needsPaint` stays set, so the picture still counts as unpainted.
    if (!device)
        return;
    const PixelRect slot = *picture.slot;
    Pixels pixels = picture.painter(graphics, picture.cell.width, picture.cell.height);
    bleed(pixels);
    device->write(slot.x, slot.y, extruded(pixels, PADDING, slot.width, slot.height));
    picture.needsPaint = false;
}

void PaintedPages::place(TextureData& picture) {
    const int width = padded(picture.cell.width);
    const int height = padded(picture.cell.height);
    std::erase_if(pages_, [](const auto& page) { return page.expired(); });
    // Ends with a new page at the latest, since that is at least as high as the slot, and no slot
    // is wider than a page.
    for (std::size_t index = 0; !picture.slot; ++index) {
        if (index < pages_.size()) {
            picture.page = pages_[index].lock();
        } else {
            const int pageHeight = std::max(PAGE_HEIGHT, height);
            picture.page = std::make_shared<Page>(
                Page{.width = PAGE_WIDTH,
                     .height = pageHeight,
                     .load = [=](Graphics& graphics) { return graphics.createTexture(PAGE_WIDTH, pageHeight); },
                     .packer = ShelfPacker(PAGE_WIDTH, pageHeight)});
            pages_.push_back(picture.page);
        }
        picture.slot = picture.page->packer->take(width, height);
    }
    picture.cell.x = picture.slot->x + PADDING;
    picture.cell.y = picture.slot->y + PADDING;
}

} // namespace tamblewick
