/*
 * Checks how SVG animations are frozen at a moment. Each case puts animation elements inside one
 * group, poses the drawing at a time in seconds and compares the text of the group's attribute, so
 * the way numbers are written counts too.
 */
#include "bake/Animation.h"

#include <gmock/gmock.h>

namespace tamblewick {
namespace {

/// An attribute of `<g transform="scale(2)" x="100">` with the given animations inside, so many seconds in.
std::string posed(const std::string& animations, const char* attribute, double seconds) {
    // The group's own scale and x let a test tell a value that replaces from one that adds.
    pugi::xml_document drawing;
    drawing.load_string(("<g transform='scale(2)' x='100'>" + animations + "</g>").c_str());
    poseDrawing(drawing, seconds);
    return drawing.child("g").attribute(attribute).value();
}

std::string animateX(const std::string& attributes) {
    return "<animate attributeName='x' " + attributes + "/>";
}

TEST(Animation, SamplesAValueAsABrowserDoes) {
    // Times wrap and shift: 2.25 s into a 1 s loop is 0.25, and a begin of -0.5 s turns 0.25 into
    // 0.75. Where two key times are equal, the later value wins. The moment 8 / 12.0 lies just
    // under the key time 0.667 and must still count as having reached it. With "sum", 5 is added
    // to the group's own 100.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"values='0; 10; 0;' dur='2s'", 1.5, "5"},
        {"values='0;10' dur='1s'", 2.25, "2.5"},
        {"values='0;10' dur='1s' begin='-0.5s'", 0.25, "7.5"},
        {"values='0;10;20' keyTimes='0;0.8;1' dur='1s'", 0.9, "15"},
        {"values='0;10;50;60' keyTimes='0;0.5;0.5;1' dur='1s'", 0.5, "50"},
        {"values='1;2;3' calcMode='discrete' dur='1s'", 0.7, "3"},
        {"values='1;2' calcMode='discrete' keyTimes='0;0.667' dur='1s'", 8 / 12.0, "2"},
        {"values='visible;hidden' dur='1s'", 0.5, "hidden"},
        {"values='#112233;#445566' dur='1s'", 0.25, "#112233"},
        {"values='0;10' dur='1s' additive='sum'", 0.5, "105"},
        {"values='M0,0 q.5-2 4 4z;M 2 0 q1.5 4 4 4 z' dur='1s'", 0.5, "M1 0q 1 1 4 4z"},
    };
    for (const auto& [attributes, seconds, expected] : cases)
        EXPECT_EQ(posed(animateX(attributes), "x", seconds), expected) << attributes;
}

// Halfway, the swing is 10 degrees about an unchanged centre and the squash is 0.75 high. The
// squash drops the group's `scale(2)`, and the swing is then appended to what the squash left.
TEST(Animation, ATransformReplacesTheElementsOwnUnlessItIsAdditive) {
    const std::string start = "<animateTransform attributeName='transform' dur='1s' ";
    const std::string squash = start + "type='scale' values='1;1 0.5'/>";
    const std::string swing = start + "type='rotate' values='0 8 9;20 8 9' additive='sum'/>";
    EXPECT_EQ(posed(swing, "transform", 0.5), "scale(2) rotate(10 8 9)");
    EXPECT_EQ(posed(squash + swing, "transform", 0.5), "scale(1 0.75) rotate(10 8 9)");
}

// The last key time must be 1 when values are blended, though a discrete animation may end
// earlier, as at 0.667 above.
TEST(Animation, RefusesWhatItWouldBakeDifferentlyFromABrowser) {
    for (const char* attributes : {"from='0' to='1' dur='1s'", "values='0;1'", "values='0;1' dur='500ms'",
                                   "values='M0 0h1;M0 0v1' dur='1s'", "values='0;1;0' keyTimes='0;1' dur='1s'",
                                   "values='0;1' keyTimes='0;0.5' dur='1s'", "values='0;1' calcMode='spline' dur='1s'"})
        EXPECT_THROW(posed(animateX(attributes), "x", 0.75), std::runtime_error) << attributes;
}

} // namespace
} // namespace tamblewick
