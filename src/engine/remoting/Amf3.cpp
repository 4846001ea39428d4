/*
 * Turns values into AMF3 bytes and back. Encoding walks the value recursively and appends markers
 * and bodies to one string, while a table of the texts written so far serves the whole walk.
 * Decoding leaves the work to `AmfReader` and turns its exception into an empty result.
 */
#include "engine/remoting/Amf3.h"

#include "engine/remoting/AmfMarkers.h"
#include "engine/remoting/AmfReader.h"

#include <map>

namespace tamblewick {
namespace {

/// Writes a repeated text as a reference. Objects and traits are always written in full.
class Amf3Writer {
public:
    std::string out;

    void write(const Value& value) {
        switch (value.kind()) {
        case Value::Kind::Null:
            return marker(Amf3Marker::Null);
        case Value::Kind::Boolean:
            return marker(value.isTruthy() ? Amf3Marker::True : Amf3Marker::False);
        case Value::Kind::Number:
            return number(value);
        case Value::Kind::Text:
            marker(Amf3Marker::String);
            return text(value.toText());
        case Value::Kind::List:
            return array(value.list());
        case Value::Kind::Record:
            marker(Amf3Marker::Object);
            return value.record().isSealed() ? sealedObject(value.record()) : dynamicObject(value.record());
        }
    }

private:
    // The two low bits say that object and traits are both written out, the clear third that the
    // object is not externalisable, and the fourth whether named fields follow. The key count goes
    // above them, so two sealed keys give 2 << 4 | 3 = 35.
    static constexpr unsigned SEALED_TRAITS = 0b0011;
    static constexpr unsigned DYNAMIC_TRAITS = 0b1011;

    void marker(Amf3Marker marker) { out += static_cast<char>(marker); }

    // Writes at most 29 bits, high part first, and skips leading zero groups. 300 becomes 0x82
    // 0x2C: 300 >> 7 is 2 with the continuation bit, then the low seven bits, 44. From 1 << 21 on
    // there are four bytes, the last with eight bits.
    void whole(std::size_t number) {
        const bool takesFourBytes = number >= 1 << 21;
        const int lastBits = takesFourBytes ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (takesFourBytes || number >> shift != 0)
                out += static_cast<char>(number >> shift | 0x80);
        }
        out += static_cast<char>(number & ((1 << lastBits) - 1));
    }

    void number(const Value& value) {
        const int integer = value.toInt();
        const auto bits = std::bit_cast<std::uint64_t>(value.toNumber());
        // Comparing bits and not values keeps negative zero a double, since no integer converts to
        // it.
        const bool isInteger = bits == std::bit_cast<std::uint64_t>(static_cast<double>(integer));
        if (isInteger && integer >= -AMF3_INTEGER_LIMIT && integer < AMF3_INTEGER_LIMIT) {
            marker(Amf3Marker::Integer);
            // Keeps the low 29 bits of the two's complement, so -1 travels as 536870911.
            whole(integer & (2 * AMF3_INTEGER_LIMIT - 1));
        } else {
            marker(Amf3Marker::Double);
            appendWhole(out, bits, 8);
        }
    }

    // The first "abc" writes 3 << 1 | 1 = 7 and its bytes; if it was the table's first entry, the
    // next one writes only 0 << 1 = 0. Empty texts take no index, just as in
    // `AmfReader::amf3Text`, or later references would point at the wrong text.
    void text(const std::string& text) {
        if (!text.empty()) {
            const auto [known, isNew] = texts_.try_emplace(text, texts_.size());
            if (!isNew)
                return whole(known->second << 1);
        }
        whole(text.size() << 1 | 1);
        out += text;
    }

    void array(const List& list) {
        marker(Amf3Marker::Array);
        whole(list.size() << 1 | 1);
        // Ends the part with named keys, which is left empty, before the elements.
        text("");
        for (const auto& element : list)
            write(element);
    }

    void sealedObject(const Record& record) {
        whole(record.size() << 4 | SEALED_TRAITS);
        // The empty class name makes the object anonymous. All keys then come before the first
        // value.
        text("");
        for (const auto& field : record)
            text(field.key);
        for (const auto& field : record)
            write(field.value);
    }

    void dynamicObject(const Record& record) {
        whole(DYNAMIC_TRAITS);
        text("");
        for (const auto& field : record) {
            // The empty key ends an object, so a field of that name cannot travel.
            if (field.key.empty())
                continue;
            text(field.key);
            write(field.value);
        }
        text("");
    }

    std::map<std::string, std::size_t> texts_;
};

} // namespace

std::string encodeAmf3(const Value& value) {
    Amf3Writer writer;
    writer.write(value);
    return std::move(writer.out);
}

std::optional<Value> decodeAmf3(std::string_view bytes) try {
    ByteReader in(bytes);
    Value value = AmfReader(in).readAmf3();
    // Bytes left over after the value make the whole input fail.
    expectSound(in.atEnd());
    return value;
} catch (const DamagedInput&) {
    return std::nullopt;
}

} // namespace tamblewick
