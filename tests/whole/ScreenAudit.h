#pragma once

#include <string>
#include <vector>

namespace tamblewick {

class DisplayObject;
class TestStage;

/// One line for each thing that a player could not read or reach within `front`: a text that is cut, too small, set in
/// a stand-in font, outside its box or on top of another, and a control that is outside the view or covered. What a
/// list has scrolled away, and what the camera has left behind, is no fault.
std::vector<std::string> layoutFaults(TestStage& screen, DisplayObject& front);

} // namespace tamblewick
