/*
 * Checks the plain rules beneath the game: price and level formulas, server time, duration texts,
 * the string table, the game data and the settings. Most cases are tables of inputs on both sides
 * of a limit. The game data and string tests also compare the trace lines, so a change in what is
 * logged fails them too.
 */
#include "engine/core/Files.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/LanguageController.h"
#include "game/gameconfig/Settings.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/gameSpec/SpecController.h"
#include "support/TemporaryFolder.h"
#include "support/TraceLog.h"

#include <gmock/gmock.h>

namespace tamblewick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Formulas, GiveLevelsPricesAndPoints) {
    // Level n starts at 10 * n * n, so level 10 needs 1000 and 990 is still 9. Negative experience
    // gives level 0.
    for (const auto& [exp, level] : {std::pair{-5, 0}, {9, 0}, {10, 1}, {39, 1}, {40, 2}, {990, 9}, {1000, 10}})
        EXPECT_EQ(Configrations::expToGrade(exp), level) << exp;
    // Each hour begun costs one gem, so 3601 seconds cost 2. Less than an hour below zero is free,
    // but from -3600 the price is that of the full eight hours.
    for (const auto& [left, gems] : {std::pair{28800, 8}, {3601, 2}, {3600, 1}, {0, 0}, {-3599, 0}, {-3600, 8}})
        EXPECT_EQ(Configrations::getSkillCDPrice(left), gems) << left;
    // Adds up the digits of all parts, 1 + 2 + 0 + 3 + 1, and a letter adds nothing.
    EXPECT_EQ(Configrations::getTotalAchievePoint("1203|0001|x"), 7);
    // Tree 14001 moves up by 20000 to 34001, and animal 80002 down by 45000 to 35002. An action
    // without an achievement gives an empty id.
    EXPECT_EQ(Configrations::getAchieveId("14001", "harvestCrop"), "34001");
    EXPECT_EQ(Configrations::getAchieveId("80002", "harvestAnimal"), "35002");
    EXPECT_EQ(Configrations::getAchieveId("10000", "plant"), "");
}

TEST(ServerClock, TicksWithTheWholeSecondsOfTheRunClock) {
    ManualClock clock;
    const SystemDate date(clock);
    // Until the server has told its time the result is not a number, so comparisons with it are
    // false.
    EXPECT_THAT(SystemDate::systemTimeS(), testing::IsNan());
    // The time is set at 5.7 seconds of the run clock. Server time steps when that clock reaches
    // 6.0, after 300 milliseconds and not after a full second.
    clock.advance(5700);
    SystemDate::setSystemTime(1000);
    clock.advance(299);
    EXPECT_EQ(SystemDate::systemTimeS(), 1000);
    clock.advance(1);
    EXPECT_EQ(SystemDate::systemTimeS(), 1001);
}

TEST(ServerClock, WritesDurationsInThreeForms) {
    const struct {
        double seconds;
        const char *general, *hours, *brief;
    } cases[] = {
        {-5, "00:00:00", "00:00:00", "0s"},      {NOT_A_NUMBER, "00:00:00", "00:00:00", "0s"},
        {59.7, "00:00:59", "00:00:59", "59.7s"}, {60, "00:01:00", "00:01:00", "60s"},
        {61, "00:01:01", "00:01:01", "1m"},      {3600, "01:00:00", "01:00:00", "60m"},
        {3601, "01:00:01", "01:00:01", "1h"},    {86400, "24:00:00", "24:00:00", "24h"},
        {86401, "1d", "24:00:01", "24h"},        {31536000, "365d", "8760:00:00", "8760h"},
        {31536001, "1y", "8760:00:01", "8760h"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(SystemDate::getTimeLeftString(row.seconds), row.general);
        EXPECT_EQ(SystemDate::getHTimeLeftString(row.seconds), row.hours);
        EXPECT_EQ(SystemDate::getSTimeLeftString(row.seconds), row.brief);
    }
}

TEST(StringTable, LetsTheKeyStandInAndTheLaterTextWin) {
    const TraceLog traces;
    LanguageController strings;
    strings.setLanguageXML(R"(<language><resourceName key="a" value="1"/><resourceName key="b" value=""/>
                              <resourceName key="a" value="zwei"/></language>)");
    EXPECT_EQ(getString("a"), "zwei");
    // An empty text counts as none, so the key itself is shown and a trace line is left.
    EXPECT_EQ(getString("b"), "b");
    EXPECT_THAT(traces.lines, ElementsAre("no language : b"));
}

TEST(GameData, IsReadByGroupWithEachFieldsOwnConversion) {
    const TraceLog traces;
    SpecController specs;
    specs.initXml(R"(<database>
        <Group id="Crop">
          <Crop item_id="14000" name="AppleTree" growtime="5:5:5:5" gemPrice="10" type="Tree"/>
          <Crop item_id="10000" name="Earlier"/>
          <Crop item_id="10000" name="007" level="007" exp="true" coinPrice="2.9" growtime="0.5:0.5" colour="red"/>
          <Item item_id="10001"/>
        </Group>
        <Group id="Pet"><Pet item_id="100000" moveSpeed="fast"/></Group></database>)");

    const auto crops = specs.getGroup<CropSpec>("Crop");
    // The second 10000 replaces the first, and the result is ordered by id, not by place in the
    // file.
    ASSERT_EQ(crops.size(), 2U);
    // The same 007 stays text as a name and becomes 7 as a level. The word true gives 1, 2.9 is
    // cut to 2, and two halves of a minute make 60 seconds.
    EXPECT_EQ(std::tie(crops[0]->name, crops[0]->level, crops[0]->exp, crops[0]->coinPrice, crops[0]->totleGrowTime),
              std::tuple("007", 7, 1, 2, 60));
    EXPECT_EQ(std::tuple(crops[1]->isTree(), crops[1]->totleGrowTime, crops[1]->group_id),
              std::tuple(true, 1200, "Crop"));
    EXPECT_THAT(specs.getItemSpec<PetSpec>("100000")->moveSpeed, testing::IsNan());

    // 10001 is not found because its tag does not match its group, and 010000 because ids are
    // compared as written.
    for (const char* unknown : {"10001", "010000", "120000", "gem"})
        EXPECT_EQ(specs.getItemSpec(unknown), nullptr) << unknown;
    // The item exists but is a crop, and asking for it as a pet gives null instead of a wrong
    // cast.
    EXPECT_EQ(specs.getItemSpec<PetSpec>("10000"), nullptr);
    EXPECT_THAT(traces.lines, ElementsAre("FIELD DOSE NOT EXIST in ItemSpec: ItemSpec[colour]=red", "initxml",
                                          "error ---- no this item item id :120000group_id : null",
                                          "error ---- no this item item id :gemgroup_id : null"));
}

struct SettingsFile : testing::Test {
    TemporaryFolder home;
    std::string path = Settings::pathUnder(home.path());

    static std::string withHost(const std::string& host) {
        return R"({"signingKey": "secret", "userId": "u", "gatewayHost": ")" + host + "\"}";
    }
};

TEST_F(SettingsFile, NamesTheGateway) {
    // A host without a scheme gets http, a closing slash is dropped, and a missing port becomes
    // 443 for https and 80 for http.
    const std::tuple<const char*, std::string, int> cases[] = {{"127.0.0.1:8765", "http://127.0.0.1:8765", 8765},
                                                               {"https://farm.test/", "https://farm.test", 443},
                                                               {"http://[::1]", "http://[::1]", 80}};
    for (const auto& [host, origin, port] : cases) {
        writeFile(path, withHost(host));
        EXPECT_EQ(Settings::load(path).gatewayUrl(), origin + "/RuzAzurUzazoz/data/gateway.php");
        EXPECT_EQ(Settings::load(path).gatewayPort(), port);
    }
}

// The argument is put in as raw JSON, so a caller can also pass a value of the wrong kind.
std::string withPhone(const std::string& phone) {
    return R"({"gatewayHost": "h:1", "signingKey": "secret", "userId": "u", "phone": )" + phone + "}";
}

TEST_F(SettingsFile, DescribesThePhoneWhereItDiffersFromTheUsualOne) {
    writeFile(path, withPhone(R"({"width": 2400, "social": false, "telephonyId": "35"})"));
    // Fields not named keep their defaults. FieldsAre goes by the order of declaration, so a new
    // or moved member of the phone settings must be matched here.
    EXPECT_THAT(Settings::load(path).phone, testing::FieldsAre(2400, 720, true, false, true, "", "", "35"));
}

TEST_F(SettingsFile, IsRefusedWithItsNameAndTheMendButNeverItsKey) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "is missing"},
        {R"({"signingKey": "secret")", "JSON"},
        {R"({"gatewayHost": "h:1", "signingKey": "secret"})", "\"userId\""},
        {R"({"gatewayHost": "h:1", "signingKey": ["secret"], "userId": "u"})", "\"signingKey\""},
        {withHost("ftp://h:1"), "host:port"},
        {withHost("h:70000"), "host:port"},
        {withPhone("[]"), "\"phone\" to be a JSON object"},
        {withPhone(R"({"width": 0})"), "\"width\" of \"phone\""},
        {withPhone(R"({"height": "720"})"), "whole number"},
        {withPhone(R"({"store": "no"})"), "true or false"},
    };
    for (const auto& [content, mend] : cases) {
        if (content)
            writeFile(path, *content);
        // The message has to name the file and what to mend. The key must not appear even when the
        // JSON is broken, so the content may not be quoted.
        EXPECT_THAT([&] { Settings::load(path); }, testing::ThrowsMessage<FileError>(AllOf(
                                                       HasSubstr(path), HasSubstr(mend), Not(HasSubstr("secret")))));
    }
}

} // namespace
} // namespace tamblewick
