/*
 * Works on pictures in memory, pixel by pixel: greying, colouring transparent pixels, repeating
 * edges, halving and making halos. The functions share no state, and bleed() alone changes the
 * picture it is given. haloOf() relies on an even number of calls to blurredAndTransposed(), since
 * each one swaps width and height.
 */
#include "engine/display/PixelEffects.h"

#include <algorithm>
#include <bit>

namespace tamblewick {

namespace {

std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(std::min(value, 255));
}

/// Blurs each row, and swaps rows with columns so that a second call blurs the other way.
Pixels blurredAndTransposed(const Pixels& pixels, int radius) {
    Pixels result(pixels.height, pixels.width);
    for (int y = 0; y < pixels.height; ++y) {
        const auto alphaAt = [&](int x) { return x >= 0 && x < pixels.width ? pixels.at(x, y).alpha : 0; };
        int sum = 0;
        // Starts early so that the sliding sum is filled by the time x reaches 0. It then holds
        // the alphas from x - radius to x + radius, with nothing outside the row, so the cost does
        // not grow with the radius.
        for (int x = -radius; x < pixels.width; ++x) {
            sum += alphaAt(x + radius) - alphaAt(x - radius - 1);
            if (x >= 0)
                result.at(y, x).alpha = byte(sum / (2 * radius + 1));
        }
    }
    return result;
}

} // namespace

Rgba greyed(Rgba colour) {
    // The weights add up to 256, so white stays at 255.
    const std::uint8_t grey = byte((77 * colour.red + 150 * colour.green + 29 * colour.blue) / 256);
    return {grey, grey, grey, colour.alpha};
}

void bleed(Pixels& pixels) {
    // Two sweeps, each carrying colours along and down, the second from the opposite corner.
    const int count = pixels.width * pixels.height;
    std::vector<int> distances(pixels.values.size());
    int* distance = distances.data();
    Rgba* values = pixels.values.data();
    // `count` stands for a pixel that no colour has reached. If nothing is visible, no distance is
    // smaller, and the picture stays as it is.
    for (int index = 0; index < count; ++index)
        distance[index] = values[index].alpha > 0 ? 0 : count;
    const auto take = [&](int to, int from) {
        if (from >= 0 && from < count && distance[from] + 1 < distance[to]) {
            distance[to] = distance[from] + 1;
            // The alpha stays 0, so the picture looks the same until it is smoothed.
            values[to] = {values[from].red, values[from].green, values[from].blue, 0};
        }
    };
    for (const int step : {1, -1})
        for (int index = step > 0 ? 0 : count - 1; index >= 0 && index < count; index += step) {
            // Reads the pixels already visited in this sweep: the one before and the one above
            // going forwards, the one after and the one below going backwards.
            take(index, index - step);
            take(index, index - step * pixels.width);
        }
}

Pixels extruded(const Pixels& pixels, int margin, int width, int height) {
    Pixels result(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows above and below the picture repeat its first and last. With a margin of 2, rows 0,
        // 1 and 2 all copy row 0.
        const Rgba* from = &pixels.at(0, std::clamp(y - margin, 0, pixels.height - 1));
        Rgba* to = std::fill_n(&result.at(0, y), margin, from[0]);
        to = std::copy_n(from, pixels.width, to);
        // The result must be at least margin + pixels.width wide, as the copy above does not
        // check.
        std::fill_n(to, width - margin - pixels.width, from[pixels.width - 1]);
    }
    return result;
}

Pixels halved(const Rgba* pixels, int width, int height) {
    Pixels result(width / 2, height / 2);
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x) {
            const Rgba* upper = pixels + std::ptrdiff_t{2} * (y * width + x);
            const Rgba* lower = upper + width;
            // Two channels at a time, each with a byte to spare for its sum: every atlas passes through here.
            const auto mean = [&](int shift) {
                constexpr std::uint32_t CHANNELS = 0x00FF00FF;
                const auto pair = [&](Rgba pixel) { return std::bit_cast<std::uint32_t>(pixel) >> shift & CHANNELS; };
                // Four bytes add up to at most 1020, which fits the 16 bits that each channel has
                // here.
                const auto sum = pair(upper[0]) + pair(upper[1]) + pair(lower[0]) + pair(lower[1]);
                // Adding 2 to each channel rounds to nearest: 1, 1, 0 and 0 give (2 + 2) / 4 = 1.
                // The mask removes bits shifted down from the neighbouring channel.
                return ((sum + 0x00020002) >> 2 & CHANNELS) << shift;
            };
            result.at(x, y) = std::bit_cast<Rgba>(mean(0) | mean(8));
        }
    return result;
}

Pixels haloOf(const Pixels& source, int margin, int width, int height) {
    constexpr int STRENGTH = 3;
    Pixels halo(width, height);
    const int innerWidth = width - 2 * margin;
    const int innerHeight = height - 2 * margin;
    for (int y = 0; y < innerHeight; ++y)
        for (int x = 0; x < innerWidth; ++x) {
            // Squared, so that a soft shadow hardly glows.
            const int alpha = source.at(x * source.width / innerWidth, y * source.height / innerHeight).alpha;
            // An alpha of 128 drops to 64, while 255 stays.
            halo.at(x + margin, y + margin).alpha = byte(alpha * alpha / 255);
        }
    // Two passes each way, which also turn the picture back upright. Each reaches margin / 2, so
    // the blur stays within the free margin.
    for (int pass = 0; pass < 4; ++pass)
        halo = blurredAndTransposed(halo, margin / 2);
    // Blurring has thinned the alpha, so it is raised again: 50 becomes 150, and from 85 on it is
    // full.
    for (Rgba& pixel : halo.values)
        pixel = {255, 255, 255, byte(pixel.alpha * STRENGTH)};
    return halo;
}

} // namespace tamblewick
