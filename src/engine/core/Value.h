#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tamblewick {

class Value;
class Record;
using List = std::vector<Value>;

/// What travels on the wire and in the local files: nothing, a Boolean, a number, a text, a list or a record. A value
/// never changes, so copies share their contents. Every question may be asked of every kind and has a harmless answer.
class Value {
public:
    enum class Kind { Null, Boolean, Number, Text, List, Record };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool truth) : kind_(Kind::Boolean), number_(truth) {}
    Value(int number) : Value(static_cast<double>(number)) {}
    Value(double number) : kind_(Kind::Number), number_(number) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(std::string text);
    Value(List list);
    Value(Record record);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isRecord() const { return kind_ == Kind::Record; }

    /// False for nothing, false, 0, NaN and the empty text; true for all else, the text "0" included.
    bool isTruthy() const;
    /// Nothing is 0, a text is read as a number, a list or record is NaN.
    double toNumber() const;
    /// `toNumber`, truncated toward zero and wrapped to 32 bits.
    int toInt() const;
    /// Nothing is the empty text; a list or record gives only a word for its kind.
    std::string toText() const;

    /// The elements of a list; empty for any other kind.
    const List& list() const;
    /// The fields of a record; empty for any other kind.
    const Record& record() const;
    /// The elements of a list or the values of a record, since a server may send a list as either.
    List entries() const;
    /// A field of a record; nothing when there is no such field or this is no record.
    const Value& operator[](std::string_view key) const;

    /// Records are equal whatever the order of their fields, and NaN equals NaN.
    friend bool operator==(const Value& a, const Value& b);

private:
    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::shared_ptr<const void> contents_;
};

/// Named values in the order in which they were set.
class Record {
public:
    struct Field {
        std::string key;
        Value value;
    };

    Record() = default;
    Record(std::initializer_list<Field> fields) : fields_(fields) {}

    /// A record of a type with declared fields, which travels with sealed traits.
    static Record sealed(std::initializer_list<Field> fields);
    bool isSealed() const { return sealed_; }
    void seal() { sealed_ = true; }

    /// Replaces the field of that key, or adds one.
    void set(std::string_view key, Value value);
    /// Adds a field without searching, for readers of long input. Of equal keys the last one counts.
    void append(std::string key, Value value) { fields_.push_back({std::move(key), std::move(value)}); }
    void erase(std::string_view key);
    bool has(std::string_view key) const;
    const Value& operator[](std::string_view key) const;

    std::size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    std::vector<Field> fields_;
    bool sealed_ = false;
};

/// A list of whatever converts to a value.
template <class Range>
List toList(const Range& range) {
    return List(range.begin(), range.end());
}

} // namespace tamblewick
