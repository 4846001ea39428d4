/*
 * Checks the AMF0 and AMF3 codec, the packet layer above it and the request signature against byte
 * listings written by hand. bytes() turns a listing into raw bytes, answerHolding() puts a packet
 * header before a value, and json() gives the value expected from it. Damaged input must come back
 * as a failed outcome or an empty optional.
 */
#include "engine/core/Json.h"
#include "engine/remoting/Amf3.h"
#include "engine/remoting/AmfReader.h"
#include "engine/remoting/Packet.h"
#include "engine/remoting/Signature.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace tamblewick {
namespace {

using Kind = RemotingOutcome::Kind;

/// Pairs of hexadecimal digits, and 'quoted texts' as they stand.
std::string bytes(std::string_view listing) {
    std::string out;
    for (std::size_t at = 0; at < listing.size(); ++at) {
        if (listing[at] == '\'') {
            while (listing[++at] != '\'')
                out += listing[at];
        } else if (listing[at] != ' ') {
            // Two digits must stand together: at++ passes the first and the loop's own ++at the
            // second. The loop passes a closing quote in the same way.
            out += static_cast<char>(std::stoi(std::string(listing.substr(at++, 2)), nullptr, 16));
        }
    }
    return out;
}

std::string repeated(const std::string& listing, std::size_t count) {
    std::string out;
    while (count-- > 0)
        out += listing;
    return out;
}

// The stated body length FFFFFFFF does not say where the value ends, so a cut or damage has to
// show in the value itself.
std::string answerHolding(const std::string& listing) {
    return bytes("0003 0000 0001 000B'/1/onResult' 0004'null' FFFFFFFF" + listing);
}

Value json(std::string_view text) {
    return parseJson(text).value();
}

TEST(Amf3, WritesAndReadsTheBytesOfTheFormat) {
    // Integers hold 29 bits, so from 268435456 upwards, and below -268435456, a number becomes a
    // double, marker 05. A length is doubled plus one, a table index only doubled: "é", two bytes,
    // has 05, and the second "b" is 02, index 1, because the empty text takes no place in the
    // table. Traits 0B mean a dynamic object without sealed keys, 23 a sealed one with two.
    const std::pair<Value, const char*> cases[] = {
        {nullptr, "01"},
        {false, "02"},
        {true, "03"},
        {0, "04 00"},
        {127, "04 7F"},
        {128, "04 81 00"},
        {16383, "04 FF 7F"},
        {16384, "04 81 80 00"},
        {2097151, "04 FF FF 7F"},
        {2097152, "04 80 C0 80 00"},
        {268435455, "04 BF FF FF FF"},
        {-1, "04 FF FF FF FF"},
        {-268435456, "04 C0 80 80 00"},
        {268435456, "05 41B0000000000000"},
        {-268435457, "05 C1B0000001000000"},
        {4294967296.0, "05 41F0000000000000"},
        {1.5, "05 3FF8000000000000"},
        {"", "06 01"},
        {"é", "06 05 C3A9"},
        {List{"", "a", "b", "b"}, "09 09 01  0601  0603'a'  0603'b'  0602"},
        {Record{{"a", 1}, {"b", "a"}}, "0A 0B 01  03'a' 0401  03'b' 0600  01"},
        {Record::sealed({{"a", 1}, {"b", true}}), "0A 23 01  03'a' 03'b'  0401 03"},
    };
    for (const auto& [value, listing] : cases) {
        SCOPED_TRACE(listing);
        EXPECT_EQ(encodeAmf3(value), bytes(listing));
        const auto read = decodeAmf3(bytes(listing));
        // Has to assert, since the next line reads through the optional.
        ASSERT_EQ(read, value);
        EXPECT_EQ(read->record().isSealed(), value.record().isSealed());
    }
    EXPECT_FALSE(decodeAmf3(bytes("01 01")));
}

TEST(Packet, ReadsAnswersInBothEncodingsAndRefusesEveryTruncation) {
    // Undefined reads as null, a date as its milliseconds, and a keyed array as a list if its keys
    // count up from 0. In AMF3 a container takes its table place before its contents, and dates
    // and XML take places too: 08 02 is index 1, the date after the outer list.
    const std::pair<const char*, const char*> cases[] = {
        {"0A 00000006  00 4000000000000000  0101  05  06  02 0002'hi'  0C 00000004'long'",
         R"([2, true, null, null, "hi", "long"])"},
        {"0B 408F400000000000 0000", "1000"},
        {"10 0004'Crop'  0001'a' 0100  000009", R"({"a": false})"},
        {"08 00000000  0001'7' 05  0001'x' 0101  000009", R"({"7": null, "x": true})"},
        {"08 00000002  0001'0' 0100  0001'1' 0101  000009", "[false, true]"},
        {"0A 00000002  03 0001'a' 05 000009  07 0001", R"([{"a": null}, {"a": null}])"},
        {"03  0001'a' 11 0603'x'  0001'b' 11 0600  000009", R"({"a": "x", "b": "x"})"},
        // A class with one sealed key, a second object of its traits, the first again, and the class's name.
        {"11 09 09 01  0A 13 09'Crop' 03'a' 0401  0A 01 0402  0A 02  0600", R"([{"a":1}, {"a":2}, {"a":1}, "Crop"])"},
        {"11 0A 1B 01 03'a' 00  03'b' 0402 01", R"({"a": null, "b": 2})"},
        {"11 09 05  03'x' 03 01  0407 0408", R"({"0": 7, "1": 8, "x": true})"},
        {"11 09 09 01  08 01 408F400000000000  0B 09'<a/>'  08 02  0B 04", R"([1000, "<a/>", 1000, "<a/>"])"},
    };
    for (const auto& [listing, expected] : cases) {
        SCOPED_TRACE(listing);
        const auto packet = answerHolding(listing);
        EXPECT_EQ(decodeAnswer(packet).kind, Kind::Answer);
        EXPECT_EQ(decodeAnswer(packet).value, json(expected));
        for (std::size_t size = 0; size < packet.size(); ++size)
            EXPECT_EQ(decodeAnswer(packet.substr(0, size)).kind, Kind::Failed) << size;
    }
}

TEST(Packet, SkipsHeadersAndOtherBodiesAndCountsReferencesAfresh) {
    // The header and both bodies each have a text of their own at index 0. The last 0600 must find
    // "z", so the tables start afresh for each.
    const auto outcome = decodeAnswer(bytes("0000  0001 0001'h' 00 00000004 11 0603'x'  0002"
                                            "0008'/1/debug' 0000 00000004 11 0603'y'"
                                            "000B'/1/onStatus' 0000 00000009 11 090501 0603'z' 0600"));
    EXPECT_EQ(outcome.kind, Kind::Fault);
    EXPECT_EQ(outcome.value, json(R"(["z", "z"])"));
}

TEST(Packet, CarriesACallAndItsOutcome) {
    // The argument travels in an AMF0 list of one, where 11 switches to AMF3. 0E counts the 14
    // bytes from 0A to the last 01.
    const auto packet = bytes("0003 0000 0001 0003'A.b' 0002'/7' 0000000E  0A 00000001 11 0A0B01 03'n' 0405 01");
    EXPECT_EQ(encodeCall({"A.b", Record{{"n", 5}}, "/7"}), packet);
    const auto call = decodeCall(packet).value();
    EXPECT_EQ(call.method, "A.b");
    EXPECT_EQ(call.responseUri, "/7");
    EXPECT_EQ(call.argument, json(R"({"n": 5})"));
    EXPECT_FALSE(decodeCall(bytes("0003 0000 0001 0003'A.b' 0002'/7' 00000005 0A 00000000")));
    EXPECT_FALSE(decodeCall(bytes("0003 0000 0000")));

    EXPECT_EQ(encodeAnswer(true, "/7"), bytes("0003 0000 0001 000B'/7/onResult' 0004'null' 00000002 11 03"));
    EXPECT_EQ(encodeFault(true), bytes("0003 0000 0001 000B'/1/onStatus' 0004'null' 00000002 11 03"));
}

/// A list of `count` lists, each of which refers `width` times to the one before it.
std::string chainOfReferences(int count, int width) {
    // The outer list is reference 0 and the empty first list 1, so `index` is the list just
    // written. The nesting is count + 1 deep. At width 2 each list doubles the one before: the
    // last of 40 would unfold to 2^39 empty lists.
    std::string listing = fmt::format("0A {:08X} 0A 00000000", count);
    for (int index = 1; index < count; ++index)
        listing += fmt::format("0A {:08X}", width) + repeated(fmt::format("07 {:04X}", index), width);
    return listing;
}

TEST(Packet, RefusesDamagedAnswers) {
    // FFFFFFFF as an AMF3 length claims 268435455 items in a packet of a few bytes. The long text
    // has 8191 bytes, written FF7F, and the references after it would make some 25 thousand bytes
    // unfold to 67 million. Both cycles refer to a container still being read.
    const std::pair<const char*, std::string> cases[] = {
        {"an error page", "<html>Service unavailable</html>"},
        {"no outcome", bytes("0003 0000 0001 0002'/1' 0000 00000001 05")},
        {"unknown AMF0 marker", answerHolding("42")},
        {"unknown AMF3 marker", answerHolding("11 42")},
        {"wrong object end", answerHolding("03 0000 05")},
        {"externalisable", answerHolding("11 0A 07 03'X' 01")},
        {"unknown text", answerHolding("11 06 00")},
        {"unknown traits", answerHolding("11 0A 01")},
        {"unknown AMF3 object", answerHolding("11 09 03 01 0A 02")},
        {"unknown AMF0 object", answerHolding("07 0000")},
        {"AMF3 cycle", answerHolding("11 0A 0B 01 03'a' 0A 00 01")},
        {"AMF0 cycle", answerHolding("0A 00000001 07 0000")},
        {"AMF0 length beyond the input", answerHolding("0A FFFFFFFF 05")},
        {"AMF3 length beyond the input", answerHolding("11 09 FFFFFFFF 01 01")},
        {"key count beyond the input", answerHolding("11 0A FFFFFFF3 01")},
        {"deep AMF0", answerHolding(repeated("0A00000001", 20'000) + "05")},
        {"deep AMF3", answerHolding("11" + repeated("090301", AmfReader::MAX_DEPTH + 1) + "01")},
        {"deep through references", answerHolding(chainOfReferences(AmfReader::MAX_DEPTH, 1))},
        {"doubling through references", answerHolding(chainOfReferences(40, 2))},
        {"a long text 8190 times",
         answerHolding("11 09 FF7D 01 06 FF7F" + repeated("41", 8191) + repeated("0600", 8189))},
        {"oversized", answerHolding("0C 00400000") + std::string(MAX_PACKET_SIZE, 'x')},
    };
    for (const auto& [name, packet] : cases)
        EXPECT_EQ(decodeAnswer(packet).kind, Kind::Failed) << name;

    // The deepest nesting still read: MAX_DEPTH lists around a null, or a chain of MAX_DEPTH - 1,
    // which has one level more than its count.
    EXPECT_TRUE(decodeAmf3(bytes(repeated("090301", AmfReader::MAX_DEPTH) + "01")));
    EXPECT_EQ(decodeAnswer(answerHolding(chainOfReferences(AmfReader::MAX_DEPTH - 1, 1))).kind, Kind::Answer);
}

TEST(Signature, BuildsTheCanonicalString) {
    // Keys sort as text, so "10" comes before "2", and a list's indexes do the same. Each value
    // follows its key with nothing between; false and null add nothing, true adds 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": 1, "__index": 2, "Z": 3, "2": 4, "10": 5})", "10524Z3__index2a1"},
        {R"({"isNpc": false, "no": null, "yes": true})", "isNpcnoyes1"},
        {R"({"a": 1.5, "b": 1e21, "c": -120})", "a1.5b1e+21c-120"},
        {R"({"list": [{"gameuid": 7, "data_id": 3}, {"data_id": 4, "gameuid": 7}]})",
         "list0data_id3gameuid71data_id4gameuid7"},
        {R"(["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"])", "0a1b10k2c3d4e5f6g7h8i9j"},
        // In UTF-16 a surrogate pair sorts before U+FF21, although its code point is the greater.
        {R"({"Ａ": 1, "😀": 2})", "😀2Ａ1"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(getHashString(json(value)), expected);
    EXPECT_EQ(getHashString(Record{{"addMes", List{Record::sealed({{"message", "hello"}})}}}), "addMes0");
}

TEST(Signature, DigestsTheKeyAndTheLowBytesOfTheCanonicalString) {
    Record login{{"uid", "N"}, {"name", "N"}, {"commandName", "user/UserLoginCommand"}, {"__index", 3}};
    // Digests the key followed by __index3commandNameuser/UserLoginCommandnameNuidN.
    EXPECT_EQ(signature("secret", login), "87450F686DBB153FFDA40254F6B1A179");
    // A receiver sees the signature among the fields, and a sender cannot hide them by sealing the request.
    login.set(SIGNATURE_FIELD, "anything");
    // Sealing hides the fields of a nested record, as in addMes0 above, but the request's own
    // fields still count.
    login.seal();
    EXPECT_EQ(signature("secret", login), "87450F686DBB153FFDA40254F6B1A179");
    // The digest of "keyname" and the bytes E9 2D 3D 00.
    EXPECT_EQ(signature("key", {{"name", "é中😀"}}), "7426DBC3F506F00D36BD3C6AE658B8DD");
}

} // namespace
} // namespace tamblewick
