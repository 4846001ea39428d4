/*
 * Checks small view parts by what they draw or by the state they hold after a tap. Pictures and
 * progress bars are built and inspected directly, while the figure chooser and the picker are
 * first put on a panel so that taps can reach them. Most searches are confined to the part under
 * test, so other images and texts on the screen do not count. SetUp logs in before each test.
 */
#include "game/view/component/FigureChooser.h"
#include "game/view/component/GreenProgressBar.h"
#include "game/view/component/Inputs.h"
#include "game/view/component/ItemViews.h"
#include "support/GameFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;

class ComponentsTest : public GameFixture {
protected:
    void SetUp() override { logIn(); }

    // Call this before tapping a widget: frames run once it has become a panel, and the tests then
    // aim their taps at its bounds on the screen.
    void show(const WidgetPtr& widget) {
        DialogController::instance().showPanel(widget, true);
        screen().frames();
    }
};

TEST_F(ComponentsTest, OnlyAPackagedGoodLiesOnABagAndTheUnknownHasAPlaceholder) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"25000", {"BagIcon", "PotatoPackIcon"}},
        {"24005", {"CoconutIcon"}},
        {"26000", {"BreadIcon"}},
        {"90000", {"ChickenCoop"}},
        {"gem", {"gemIcon"}},
        {"25999", {"unknownIcon"}},
        {"40001", {"unknownIcon"}},
    };
    for (const auto& [id, expected] : cases) {
        std::vector<std::string> drawn;
        const auto picture = itemIcon(id, 60);
        for (const auto& image : screen().findAll<Image>(picture.get()))
            drawn.push_back(image->texture().name());
        EXPECT_EQ(drawn, expected) << id;
    }
}

TEST_F(ComponentsTest, AProgressBarFillsFromEitherEnd) {
    const struct {
        const char* direction;
        double progress;
        Rect fill;
    } cases[] = {
        {"leftToRight", 0.25, {2, 2, 50, 36}},        {"rightToLeft", 0.25, {152, 2, 50, 36}},
        {"leftToRight", -0.5, {2, 2, 0, 36}},         {"rightToLeft", 1.7, {2, 2, 200, 36}},
        {"leftToRight", NOT_A_NUMBER, {2, 2, 0, 36}}, {"upwards", 0.5, {2, 2, 0, 36}},
    };
    for (const auto& each : cases) {
        // A bar of 204.8 by 40.4 with an inset of 2 leaves 200 by 36 for the fill, so fractions of
        // the size are dropped. A quarter is 50 wide and, from the right, starts at 2 + 200 - 50 =
        // 152. Progress is held between 0 and 1; not-a-number or an unknown direction leaves the
        // fill empty.
        const auto bar = std::make_shared<GreenProgressBar>(204.8, 40.4, 2);
        bar->setFillDirection(each.direction);
        bar->setProgress(each.progress);
        EXPECT_EQ(bar->fillBounds(), each.fill) << each.direction << each.progress;
    }
}

TEST_F(ComponentsTest, AProgressBarsIconKeepsItsFirstPlace) {
    const auto bar = std::make_shared<GreenProgressBar>(200, 40);
    bar->setFillDirection(GreenProgressBar::RIGHT_TO_LEFT);
    bar->showIcon(textureNamed("coinIcon"));
    bar->setFillDirection(GreenProgressBar::LEFT_TO_RIGHT);
    bar->showIcon(textureNamed("gemIcon"));
    EXPECT_FALSE(screen().findByTexture("coinIcon", bar.get()));
    // The icon is centred on the right end of the bar, as 174 + 26 = 200 and -6 + 26 = 20. The
    // later change of direction does not move it.
    EXPECT_EQ(screen().findByTexture("gemIcon", bar.get())->bounds(), (Rect{174, -6, 52, 52}));
}

TEST_F(ComponentsTest, TheTickFollowsTheChosenFigure) {
    const auto chooser = make<FigureChooser>(0);
    show(chooser);
    const auto girl = screen().findByTexture("girlIcon", chooser.get());
    screen().tap(girl->globalBounds().centre());
    EXPECT_EQ(chooser->sex(), 1);
    EXPECT_NEAR(screen().findByTexture("okIcon")->globalBounds().centre().x, girl->globalBounds().centre().x, 1);
}

TEST_F(ComponentsTest, APickerShowsItsPromptAndThenTheChoice) {
    int chosen = -1;
    const auto crops = picker("Pick", {{"Potato", "PotatoIcon"}, {"Corn", "CornIcon"}}, [&](int i) { chosen = i; });
    show(crops);
    screen().tap(screen().findByText("Pick"));
    screen().tap(screen().findByText("Corn"));
    EXPECT_EQ(chosen, 1);
    EXPECT_THAT(screen().texts(crops.get()), ElementsAre("Corn"));
    EXPECT_FALSE(screen().findByText("Potato"));
}

} // namespace
} // namespace tamblewick
