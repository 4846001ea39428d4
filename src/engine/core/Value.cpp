/*
 * Stores a null, Boolean or number directly in `number_`, and a text, list or record behind a
 * shared untyped pointer whose real type only `kind_` tells. The accessors therefore check the
 * kind before they cast, and fall back on an empty list, an empty record or a null value. A record
 * is a plain vector that is searched linearly, and lookups start from the back so that the latest
 * of equal keys wins.
 */
#include "engine/core/Value.h"

#include "engine/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {
namespace {

// The cast is unchecked: the caller must have made sure that the kind matches T.
template <class T>
const T& contentsAs(const std::shared_ptr<const void>& contents) {
    return *static_cast<const T*>(contents.get());
}

} // namespace

Value::Value(std::string text) : kind_(Kind::Text), contents_(std::make_shared<std::string>(std::move(text))) {}
Value::Value(List list) : kind_(Kind::List), contents_(std::make_shared<List>(std::move(list))) {}
Value::Value(Record record) : kind_(Kind::Record), contents_(std::make_shared<Record>(std::move(record))) {}

bool Value::isTruthy() const {
    if (isText())
        return !contentsAs<std::string>(contents_).empty();
    // Past the text case, contents mean a list or a record, which is true even when empty.
    return contents_ || (number_ != 0 && !std::isnan(number_));
}

double Value::toNumber() const {
    if (isText())
        return tamblewick::toNumber(contentsAs<std::string>(contents_));
    return contents_ ? NOT_A_NUMBER : number_;
}

int Value::toInt() const {
    return tamblewick::toInt(toNumber());
}

std::string Value::toText() const {
    switch (kind_) {
    case Kind::Null:
        break;
    case Kind::Boolean:
        return isTruthy() ? "true" : "false";
    case Kind::Number:
        return numberText(number_);
    case Kind::Text:
        return contentsAs<std::string>(contents_);
    case Kind::List:
        return "[list]";
    case Kind::Record:
        return "[record]";
    }
    return {};
}

const List& Value::list() const {
    // Outlives every call, so a reference to it stays valid.
    static const List none;
    return isList() ? contentsAs<List>(contents_) : none;
}

const Record& Value::record() const {
    static const Record none;
    return isRecord() ? contentsAs<Record>(contents_) : none;
}

List Value::entries() const {
    List values = list();
    // Adds nothing for a list, whose `record()` is empty.
    for (const auto& field : record())
        values.push_back(field.value);
    return values;
}

const Value& Value::operator[](std::string_view key) const {
    return record()[key];
}

bool operator==(const Value& a, const Value& b) {
    if (a.kind_ != b.kind_)
        return false;
    switch (a.kind_) {
    case Value::Kind::Text:
        return contentsAs<std::string>(a.contents_) == contentsAs<std::string>(b.contents_);
    case Value::Kind::List:
        return a.list() == b.list();
    case Value::Kind::Record:
        // With equal sizes, looking up each field of one record in the other makes the order
        // irrelevant. The seal is not compared.
        return a.record().size() == b.record().size() &&
               std::all_of(a.record().begin(), a.record().end(), [&](const Record::Field& field) {
                   return b.record().has(field.key) && a[field.key] == b[field.key];
               });
    default:
        // Null always holds 0 and a Boolean 0 or 1, so the number decides for these kinds too.
        return a.number_ == b.number_ || (std::isnan(a.number_) && std::isnan(b.number_));
    }
}

Record Record::sealed(std::initializer_list<Field> fields) {
    Record record(fields);
    record.seal();
    return record;
}

void Record::set(std::string_view key, Value value) {
    // Replaces the last of equal keys, the one that `operator[]` reads. An earlier duplicate left
    // by `append` stays hidden.
    const auto field = std::ranges::find(fields_.rbegin(), fields_.rend(), key, &Field::key);
    if (field == fields_.rend())
        append(std::string(key), std::move(value));
    else
        field->value = std::move(value);
}

void Record::erase(std::string_view key) {
    // Removes every duplicate, since otherwise an earlier value would come to light.
    std::erase_if(fields_, [&](const Field& field) { return field.key == key; });
}

bool Record::has(std::string_view key) const {
    return std::ranges::find(fields_, key, &Field::key) != fields_.end();
}

const Value& Record::operator[](std::string_view key) const {
    static const Value none;
    const auto field = std::ranges::find(fields_.rbegin(), fields_.rend(), key, &Field::key);
    return field == fields_.rend() ? none : field->value;
}

} // namespace tamblewick
