/*
 * Checks the basic helpers for numbers, JSON values, text and files, and then the lifetimes of
 * timers and signal subscriptions. The ownership tests run on a clock that is moved by hand, so
 * their timings are exact. A timer or subscription belongs to an Owner and must go silent when
 * that Owner is destroyed, even in the middle of an emission.
 */
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/core/Owner.h"
#include "engine/core/Text.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace tamblewick {
namespace {

TEST(Numbers, PrintInTheirShortestForm) {
    // Negative zero prints without its sign, and 0.1 + 0.2 keeps all 17 digits because fewer would
    // read back as another double.
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {-0.0, "0"},
                                                    {120, "120"},
                                                    {-1.5, "-1.5"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {1e-6, "0.000001"},
                                                    {1e-7, "1e-7"},
                                                    {1e21, "1e+21"},
                                                    {1.25e22, "1.25e+22"},
                                                    {1e20, "100000000000000000000"},
                                                    {NOT_A_NUMBER, "NaN"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number), text);
}

TEST(Numbers, AreReadFromWholeTextsOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},      {" 12 ", "12"}, {"007", "7"},   {"+.5", "0.5"}, {"0x1F", "31"},        {"-3e2", "-300"},
        {"12a", "NaN"}, {"--1", "NaN"}, {"inf", "NaN"}, {"-", "NaN"},   {"1e999", "Infinity"}, {"1e-999", "0"}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(numberText(toNumber(text)), number) << text;
}

TEST(Numbers, TruncateAndWrapTo32Bits) {
    // The fraction is dropped towards zero and the rest is taken modulo 2^32 as a signed number:
    // 4294967297 is 2^32 + 1 and gives 1, and 2^31 wraps to the lowest int.
    const std::pair<double, int> cases[] = {{12.7, 12},        {-12.7, -12}, {2147483648.0, -2147483647 - 1},
                                            {4294967297.0, 1}, {1e300, 0},   {NOT_A_NUMBER, 0}};
    for (const auto& [number, whole] : cases)
        EXPECT_EQ(toInt(number), whole);
}

TEST(Value, AnswersEveryQuestionWhateverItsKind) {
    for (const Value& value : List{nullptr, false, 0, NOT_A_NUMBER, ""})
        EXPECT_FALSE(value.isTruthy()) << value;
    for (const Value& value : List{"0", true, -1, List{}, Record{}})
        EXPECT_TRUE(value.isTruthy()) << value;
    EXPECT_TRUE(Value(7)["a"]["b"].isNull());
    EXPECT_EQ(Value(Record{{"3", "x"}, {"9", "y"}}).entries(), (List{"x", "y"}));
}

TEST(Json, KeepsTheOrderOfFieldsAndRefusesDamage) {
    const std::string text = R"({"b":[1,2.5,null],"a":{"c":"é","d":true}})";
    EXPECT_EQ(toJson(*parseJson(text)), text);
    EXPECT_FALSE(parseJson("{\"a\":"));
    // The brackets match, so it is the depth of 100000 levels that is refused.
    EXPECT_FALSE(parseJson(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Text, FollowsTheLocaleAndSurvivesInvalidBytes) {
    EXPECT_EQ(toUpperCase("bilgi", "tr"), "BİLGİ");
    EXPECT_EQ(toUpperCase("bilgi", "en"), "BILGI");
    EXPECT_EQ(toCodePoints("a\xFF😀"), U"a\uFFFD😀");
    EXPECT_EQ(join(split("a::b:", ':'), '|'), "a||b|");
}

TEST(Files, AreReplacedWholeOrLeftAlone) {
    const TemporaryFolder folder;
    EXPECT_TRUE(writeFile(folder / "new/file", "a long first content"));
    EXPECT_TRUE(writeFile(folder / "new/file", "short"));
    EXPECT_FALSE(writeFile(folder / "new", "over a folder"));
    EXPECT_EQ(readFile(folder / "new/file"), "short");
    // The two entries are the folder and its file, so neither the replacement nor the refused
    // write leaves a stray file behind.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.path()), {}), 2);
    EXPECT_TRUE(fileExists(folder / "new"));
    EXPECT_FALSE(readFile(folder / "new"));
}

struct Ownership : testing::Test {
    ManualClock clock;
    Scheduler scheduler{clock};
    std::unique_ptr<Owner> owner = std::make_unique<Owner>();
    std::string log;

    void pass(Milliseconds duration) {
        clock.advance(duration);
        scheduler.runDueTimers();
    }
};

TEST_F(Ownership, TimersRunInOrderAndEndWithTheirOwner) {
    owner->every(100, [&] { log += "r"; });
    owner->after(50, [&] {
        log += "a";
        owner->after(0, [&] { log += "b"; });
    });
    owner->after(60, [&] { log += "cancelled"; }).cancel();
    pass(49);
    EXPECT_EQ(log, "");
    // The clock jumps from 49 to 1049. The repeating timer runs once for all the rounds it missed,
    // and the timer set for 0 ms from inside a callback waits for the next run.
    pass(1000);
    EXPECT_EQ(log, "ar");
    // At 1100 the nested timer comes first, then the repeating one, which has kept to multiples of
    // 100 and has not counted from its late run at 1049.
    pass(51);
    EXPECT_EQ(log, "arbr");
    owner.reset();
    pass(1000);
    EXPECT_EQ(log, "arbr");
}

TEST_F(Ownership, ASignalBearsAnyChangeWhileItIsEmitted) {
    auto signal = std::make_unique<Signal<int>>();
    Owner survivor;
    // The first listener destroys the owner of the second and adds one that must not hear this
    // emission. The third then destroys the signal itself while emit is still running.
    survivor.listen(*signal, [&](int number) {
        log += std::to_string(number);
        owner.reset();
        survivor.listen(*signal, [&](int) { log += "late"; });
    });
    owner->listen(*signal, [&](int) { log += "ended"; });
    survivor.listen(*signal, [&](int) { signal.reset(); });
    signal->emit(7);
    EXPECT_EQ(log, "7");
}

} // namespace
} // namespace tamblewick
