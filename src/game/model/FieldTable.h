#pragma once

#include "engine/core/Trace.h"
#include "engine/core/Value.h"

#include <functional>
#include <type_traits>

namespace tamblewick {

/// The keys of a server record that a class understands, each with the field or setter that takes its value.
template <class T>
class FieldTable {
public:
    struct Field {
        template <class Member, class Class>
        Field(std::string_view name, Member Class::*member)
            : key(name), assign([member](T& object, const Value& value) {
                  if constexpr (std::is_function_v<Member>)
                      (object.*member)(value);
                  else
                      convert(value, object.*member);
              }) {}

        Field(std::string_view name, std::function<void(T&, const Value&)> unpack)
            : key(name), assign(std::move(unpack)) {}

        std::string_view key;
        std::function<void(T&, const Value&)> assign;
    };

    /// The label names the class in the trace of an unknown key.
    FieldTable(std::string_view label, std::initializer_list<Field> fields) : label_(label), fields_(fields) {}

    /// The table of a subclass: the keys of its base, and its own.
    template <class Base>
    FieldTable(const FieldTable<Base>& base, std::initializer_list<Field> fields) : FieldTable(base.label_, fields) {
        for (const auto& field : base.fields_)
            fields_.emplace_back(field.key, field.assign);
    }

    /// Applies the record key by key, in its own order.
    void apply(T& object, const Value& record) const {
        for (const auto& [key, value] : record.record()) {
            if (const Field* field = find(key))
                field->assign(object, value);
            else
                trace("FIELD DOSE NOT EXIST in " + std::string(label_) + "[" + key + "]=" + value.toText());
        }
    }

private:
    template <class>
    friend class FieldTable;

    static void convert(const Value& value, int& field) { field = value.toInt(); }
    static void convert(const Value& value, double& field) { field = value.toNumber(); }
    static void convert(const Value& value, std::string& field) { field = value.toText(); }

    const Field* find(std::string_view key) const {
        for (const Field& field : fields_)
            if (field.key == key)
                return &field;
        return nullptr;
    }

    std::string_view label_;
    std::vector<Field> fields_;
};

/// The records among the entries of a list from the server. An entry of any other kind costs only itself.
inline List recordsOf(const Value& list) {
    List records = list.entries();
    std::erase_if(records, [](const Value& entry) { return !entry.isRecord(); });
    return records;
}

} // namespace tamblewick
