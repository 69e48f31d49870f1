// How a control reads and writes the value that it shows.
#pragma once

#include <functional>
#include <type_traits>

#include "platform/db/definition.h"

namespace vuk::ui {

using Predicate = std::function<bool()>;

/// The arguments after a control's name make its Binding:
///
///   amount_                                          a variable, read and written (only read when it is const)
///   card_, &Main::nr_rej_pl                          a row's field, with the table's width and decimals
///   [this] { return total(); }                       computed, so read-only
///   draft_.hours, [this](Decimal h) { ... }          any of the three, followed by a setter that carries the cascade
///
/// A variable or row is held by reference and must live as long as the form.
class Binding {
public:
    template <class T>
    requires(!std::invocable<T&> && !std::same_as<std::remove_const_t<T>, Binding>) explicit Binding(T& variable)
        : get([&variable] { return to_value(variable); }) {
        describe<std::remove_const_t<T>>();
        if constexpr (!std::is_const_v<T>) set = [&variable](const Value& value) { variable = value.as<T>(); };
    }

    template <std::invocable Getter>
    explicit Binding(Getter getter) : get([getter] { return to_value(getter()); }) {
        describe<std::decay_t<std::invoke_result_t<Getter>>>();
    }

    template <class R, class T, class Base>
    Binding(R& row, T Base::*member) : Binding(row.*member) {
        if constexpr (db::RowStruct<Base>) like(db::field_of(member));
    }

    template <class Source, class Setter>
    requires(!std::is_member_pointer_v<Setter>) Binding(Source&& source, Setter setter)
        : Binding(std::forward<Source>(source)) {
        set_by(std::function(setter));
    }

    template <class R, class T, class Base, class Setter>
    Binding(R& row, T Base::*member, Setter setter) : Binding(row, member) {
        set_by(std::function(setter));
    }

    void like(const db::FieldDef& field) {
        width = field.storage == db::Storage::Memo ? 0 : field.width;
        decimals = field.decimals;
    }

    std::function<Value()> get;
    /// Empty for a value that cannot be changed.
    std::function<void(const Value&)> set;
    Value::Kind kind = Value::Kind::Text;
    /// In characters; 0 is a text of any length.
    int width = 0;
    int decimals = 0;

private:
    template <class T>
    static Value to_value(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else {
            return value;
        }
    }

    template <class T>
    void describe() {
        kind = to_value(T()).kind();
        if (kind != Value::Kind::Number) return;
        width = std::same_as<T, Decimal> ? 12 : 6;
        decimals = std::same_as<T, Decimal> ? 2 : 0;
    }

    template <class Result, class T>
    void set_by(std::function<Result(T)> setter) {
        set = [setter](const Value& value) { setter(value.as<std::decay_t<T>>()); };
    }
};

/// A caption: fixed, or computed afresh after every action. In the captions of buttons, boxes, pages and field labels
/// "&" marks the access key.
class Text {
public:
    Text() = default;
    Text(const char* text) : fixed_(QString::fromUtf8(text)) {}
    Text(QString text) : fixed_(std::move(text)) {}
    template <std::invocable Getter>
    Text(Getter getter) : get_([getter] { return Value(getter()).text(); }) {}

    QString operator()() const { return get_ ? get_() : fixed_; }

private:
    QString fixed_;
    std::function<QString()> get_;
};

}  // namespace vuk::ui
