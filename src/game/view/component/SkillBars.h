#pragma once

#include "game/view/component/GreenProgressBar.h"

namespace tamblewick {

/// The player's love against what the next skill level asks. Love is a gauge, so it never reads more than full.
class SkillLoveBar : public GreenProgressBar {
public:
    SkillLoveBar(double width, double height, int total);

    void refresh();

private:
    int total_love_;
};

/// The player's coins against what the next skill level costs.
class SkillCoinBar : public GreenProgressBar {
public:
    SkillCoinBar(double width, double height, int total);

    void refresh();

private:
    int total_coin_;
};

} // namespace tamblewick
