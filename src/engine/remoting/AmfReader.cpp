/*
 * Reads AMF0 and AMF3 by recursive descent over a shared `ByteReader`, and throws at the first
 * thing that is wrong. Values that can be referred to go through `remember`, which numbers them
 * and measures their weight and height, and `recall` charges those again whenever one is reused.
 * Both formats draw on the same weight and depth limits but keep separate object tables, also when
 * an AMF0 value switches to AMF3.
 */
#include "engine/remoting/AmfReader.h"

#include "engine/remoting/AmfMarkers.h"

#include <algorithm>
#include <utility>

namespace tamblewick {

// The weight is kept, so its limit covers everything that one reader reads.
void AmfReader::forgetReferences() {
    amf0Objects_.clear();
    amf3Objects_.clear();
    texts_.clear();
    traits_.clear();
}

void AmfReader::weigh(std::size_t bytes) {
    weight_ += bytes;
    expectSound(weight_ <= MAX_WEIGHT);
}

void AmfReader::reachDepth(std::size_t depth) {
    expectSound(depth <= MAX_DEPTH);
    deepest_ = std::max(deepest_, depth);
}

// Tables and keys are views into the input; here they become owned strings, paid for before the
// memory is taken.
std::string AmfReader::copy(std::string_view text) {
    weigh(sizeof(std::string) + text.size());
    return std::string(text);
}

// Runs `read` one level deeper and records what it cost. `deepest_` restarts at 0 to measure this
// value alone: a list of plain numbers at the top reaches depth 1, so its height is 1 - 0 = 1.
// Afterwards the outer value gets back the greater of both depths.
Value AmfReader::remember(Referents& referents, const std::function<Value()>& read) {
    // The number is given before the contents are read, so a container comes before whatever it
    // holds. An index is kept because nested values may grow the vector and move its elements.
    const auto index = referents.size();
    referents.emplace_back();
    const auto weightBefore = weight_;
    const auto deepestBefore = std::exchange(deepest_, 0);
    weigh(sizeof(Referent));
    reachDepth(++depth_);
    Value value = read();
    --depth_;
    referents[index] = {value, weight_ - weightBefore, deepest_ - depth_};
    reachDepth(deepestBefore);
    return value;
}

// A repeated value costs as much as its first reading, so references to lists of references soon
// use up the weight. Depth counts too: a value of height 2 recalled at depth 63 would reach 65 and
// is refused.
Value AmfReader::recall(const Referents& referents, std::size_t index) {
    expectSound(index < referents.size() && referents[index].value);
    weigh(referents[index].weight);
    reachDepth(depth_ + referents[index].height);
    return *referents[index].value;
}

Value AmfReader::readAmf0() {
    weigh(sizeof(Value));
    switch (static_cast<Amf0Marker>(in_.whole(1))) {
    case Amf0Marker::Null:
    case Amf0Marker::Undefined:
    case Amf0Marker::Unsupported:
        return {};
    case Amf0Marker::Number:
        return in_.number();
    case Amf0Marker::Boolean:
        return in_.whole(1) != 0;
    case Amf0Marker::String:
        return copy(in_.text(2));
    case Amf0Marker::LongString:
    case Amf0Marker::XmlDocument:
        return copy(in_.text(4));
    case Amf0Marker::Date: {
        const double time = in_.number();
        in_.bytes(2); // A time zone, which the format leaves unused.
        return time;
    }
    case Amf0Marker::TypedObject:
        // The class name is read only to get past it, and the rest is an ordinary object.
        in_.text(2);
        [[fallthrough]];
    case Amf0Marker::Object:
        return remember(amf0Objects_, [this] { return amf0Fields(); });
    case Amf0Marker::EcmaArray:
        return remember(amf0Objects_, [this] { return amf0EcmaArray(); });
    case Amf0Marker::StrictArray:
        return remember(amf0Objects_, [this] { return amf0StrictArray(); });
    case Amf0Marker::Reference:
        return recall(amf0Objects_, in_.whole(2));
    case Amf0Marker::SwitchToAmf3:
        return readAmf3();
    default:
        throw DamagedInput{};
    }
}

Record AmfReader::amf0Fields() {
    Record record;
    // An empty key ends the fields, and the end marker must follow it.
    for (auto key = in_.text(2); !key.empty(); key = in_.text(2))
        record.append(copy(key), readAmf0());
    expectSound(static_cast<Amf0Marker>(in_.whole(1)) == Amf0Marker::ObjectEnd);
    return record;
}

Value AmfReader::amf0EcmaArray() {
    in_.bytes(4); // Writers disagree on what this count counts; the end marker decides.
    const Value fields = amf0Fields();
    std::size_t index = 0;
    // Keys "0", "1", "2" in just that order make the array dense, while "0", "2" leave it a
    // record. An array without fields counts as dense.
    const bool isDense = std::ranges::all_of(
        fields.record(), [&](const Record::Field& field) { return field.key == std::to_string(index++); });
    return isDense ? fields.entries() : fields;
}

Value AmfReader::amf0StrictArray() {
    List list;
    // The count is not used to reserve memory. Each element takes at least one byte, so a count
    // that is too large runs into the end of the input and throws.
    for (auto left = in_.whole(4); left > 0; --left)
        list.push_back(readAmf0());
    return list;
}

Value AmfReader::readAmf3() {
    weigh(sizeof(Value));
    switch (static_cast<Amf3Marker>(in_.whole(1))) {
    case Amf3Marker::Undefined:
    case Amf3Marker::Null:
        return {};
    case Amf3Marker::False:
        return false;
    case Amf3Marker::True:
        return true;
    case Amf3Marker::Integer: {
        const auto bits = static_cast<int>(amf3Whole());
        // The upper half of the 29-bit range stands for negative numbers: 536870911 - 536870912 =
        // -1.
        return bits < AMF3_INTEGER_LIMIT ? bits : bits - 2 * AMF3_INTEGER_LIMIT;
    }
    case Amf3Marker::Double:
        return in_.number();
    case Amf3Marker::String:
        return copy(amf3Text());
    case Amf3Marker::XmlDocument:
    case Amf3Marker::Xml:
    case Amf3Marker::ByteArray:
        return amf3Referent([this](std::uint32_t length) { return copy(in_.bytes(length)); });
    case Amf3Marker::Date:
        // The bits above the reference flag carry nothing for a date and are ignored.
        return amf3Referent([this](std::uint32_t) { return in_.number(); });
    case Amf3Marker::Array:
        return amf3Referent([this](std::uint32_t length) { return amf3Array(length); });
    case Amf3Marker::Object:
        return amf3Referent([this](std::uint32_t header) { return amf3Object(header); });
    default:
        throw DamagedInput{};
    }
}

/// Up to three bytes give seven bits each and say whether another follows; a fourth gives all eight.
std::uint32_t AmfReader::amf3Whole() {
    // 0x82 0x2C gives 2 << 7 | 44 = 300. The longest form holds 3 * 7 + 8 = 29 bits.
    std::uint32_t number = 0;
    for (int count = 0; count < 3; ++count) {
        const auto byte = in_.whole(1);
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return number;
    }
    return number << 8 | in_.whole(1);
}

std::string_view AmfReader::amf3Text() {
    const auto header = amf3Whole();
    if (!(header & 1)) {
        expectSound(header >> 1 < texts_.size());
        // The view points into the input and not into the table, so it outlives any growth of
        // `texts_`.
        return texts_[header >> 1];
    }
    const auto text = in_.bytes(header >> 1);
    // An empty text gets no index, which keeps the numbering in step with the writer's.
    if (!text.empty())
        texts_.push_back(text);
    return text;
}

/// The lowest bit of the header tells a new value from a reference; `read` is given the bits above it.
Value AmfReader::amf3Referent(const std::function<Value(std::uint32_t)>& read) {
    const auto header = amf3Whole();
    if (!(header & 1))
        return recall(amf3Objects_, header >> 1);
    return remember(amf3Objects_, [&] { return read(header >> 1); });
}

void AmfReader::amf3Fields(Record& record) {
    for (auto key = amf3Text(); !key.empty(); key = amf3Text())
        record.append(copy(key), readAmf3());
}

Value AmfReader::amf3Array(std::uint32_t length) {
    Record named;
    // The named part comes first in the bytes, though the record below puts the dense elements
    // before it.
    amf3Fields(named);
    List dense;
    while (dense.size() < length)
        dense.push_back(readAmf3());
    if (named.empty())
        return dense;

    Record record;
    // The record's size is the next index, so elements get the keys "0", "1" and so on. These new
    // keys are weighed, while the named ones already were.
    for (const auto& element : dense)
        record.append(copy(std::to_string(record.size())), element);
    for (const auto& field : named)
        record.append(field.key, field.value);
    return record;
}

/// From the lowest bit up the header says: not a reference, externalisable, dynamic, and then the count of keys.
AmfReader::Traits AmfReader::amf3Traits(std::uint32_t header) {
    if (!(header & 1)) {
        expectSound(header >> 1 < traits_.size());
        return traits_[header >> 1];
    }
    // Only its own class knows how long an externalisable object is.
    expectSound(!(header & 2));
    // The reference flag of the object is already shifted out here. A header written as 35 arrives
    // as 17, or 0b10001: traits written out, not dynamic, and 17 >> 3 = 2 keys.
    Traits traits{.isDynamic = (header & 4) != 0};
    // The class name is dropped, but reading it may add an entry to `texts_` that later references
    // count on.
    amf3Text();
    while (traits.keys.size() < header >> 3) {
        weigh(sizeof(std::string_view));
        traits.keys.push_back(amf3Text());
    }
    return traits_.emplace_back(std::move(traits));
}

Value AmfReader::amf3Object(std::uint32_t header) {
    // A copy, because an object nested in the values may add traits and move the vector's
    // elements.
    const Traits traits = amf3Traits(header);
    // The keys are paid for before any value is read, or nested objects could each hold a copy for nothing.
    weigh(traits.keys.size() * sizeof(std::string_view));
    Record record;
    for (const auto key : traits.keys)
        record.append(copy(key), readAmf3());
    if (traits.isDynamic)
        amf3Fields(record);
    else
        record.seal();
    return record;
}

} // namespace tamblewick
