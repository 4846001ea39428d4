/*
 * Cuts a page into shelves that cover its height without gaps, and places rectangles side by side
 * on them. `take` tries the shelves in use before it cuts into an empty one, and `giveBack` merges
 * empty neighbours so that their room can be cut to another height.
 */
#include "engine/display/ShelfPacker.h"

#include <algorithm>

namespace tamblewick {

std::optional<PixelRect> ShelfPacker::takeFrom(Shelf& shelf, int width, int height) const {
    int x = 0;
    auto next = shelf.taken.begin();
    for (; next != shelf.taken.end() && next->x - x < width; ++next)
        x = next->x + next->width;
    if (x + width > width_)
        return std::nullopt;
    return *shelf.taken.insert(next, {x, shelf.y, width, height});
}

std::optional<PixelRect> ShelfPacker::take(int width, int height) {
    if (width > width_)
        return std::nullopt;
    // A shelf in use may be up to half as high again as the request: a height of 20 takes shelves
    // of 20 to 30.
    for (Shelf& shelf : shelves_)
        if (!shelf.taken.empty() && shelf.height >= height && shelf.height <= height * 3 / 2)
            if (const auto place = takeFrom(shelf, width, height))
                return place;

    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.taken.empty() && s.height >= height; });
    if (shelf == shelves_.end())
        return std::nullopt;
    // Inserting may move the shelves in memory, so the iterator is set anew from the result.
    if (const int rest = shelf->height - height; rest > 0) {
        shelf->height = height;
        shelf = shelves_.insert(shelf + 1, {shelf->y + height, rest, {}}) - 1;
    }
    return takeFrom(*shelf, width, height);
}

void ShelfPacker::giveBack(const PixelRect& taken) {
    const auto shelf = std::ranges::find(shelves_, taken.y, &Shelf::y);
    std::erase_if(shelf->taken, [&](const PixelRect& rect) { return rect.x == taken.x; });
    // From the bottom up, so that erasing the lower shelf leaves `upper` valid for the next step.
    for (auto lower = shelves_.end() - 1; lower != shelves_.begin();) {
        const auto upper = lower - 1;
        if (upper->taken.empty() && lower->taken.empty()) {
            upper->height += lower->height;
            shelves_.erase(lower);
        }
        lower = upper;
    }
}

} // namespace tamblewick
