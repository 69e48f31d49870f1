// The values that fill a printed layout: a tree of named texts, pictures, sub-trees and lists.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "platform/base/path.h"
#include "platform/base/value.h"
#include "platform/db/definition.h"

class QImage;

namespace vuk::report {

/// Every name that a layout uses must be set, if only to an empty value or an empty list. Copies are cheap.
class Data {
public:
    Data() = default;
    /// Every field of the row under its own name, numbers with their field's decimals.
    template <db::RowStruct R>
    explicit Data(const R& row) : Data(R::definition(), row) {}
    Data(const db::TableDef& table, const db::Row& row);

    /// `{{name}}` prints the value as plain text with its line breaks, a date as yyyy.mm.dd.
    /// `{{#name}}` is skipped for blank text, zero, an empty date and false.
    Data& set(const QString& name, const Value& value);
    /// "12 345.60".
    Data& set_money(const QString& name, Decimal amount, int decimals = 2);
    /// "12345.600".
    Data& set_number(const QString& name, Decimal number, int decimals);

    /// A sub-tree, reached as `{{name.field}}` or inside `{{#name}}`, which is skipped for `Data()`.
    Data& set(const QString& name, Data child);
    template <db::RowStruct R>
    Data& set(const QString& name, const R& row) {
        return set(name, Data(row));
    }
    /// Takes over all the names of `other`.
    Data& merge(const Data& other);

    /// A list: `{{#name}}` repeats for each item, and `{{#name.count}}` stands once when there is any.
    /// Inside an item `{{@number}}` counts from 1, and `{{#@first}}` and `{{#@last}}` mark the ends.
    Data& set_list(const QString& name, std::vector<Data> items = {});
    /// The list of `describe(item)` for each of `items`.
    template <class Items, class Describe>
    Data& set_list(const QString& name, const Items& items, Describe describe) {
        set_list(name);
        for (const auto& item : items) add(name, Data(describe(item)));
        return *this;
    }
    /// Appends to a list, starting it when there is none.
    Data& add(const QString& name, Data item);

    /// For `<img src="{{name}}">`. A picture that is missing or cannot be read is left out, and its section is skipped.
    Data& set_picture(const QString& name, const Path& file);
    Data& set_picture(const QString& name, const QByteArray& file_bytes);
    Data& set_picture(const QString& name, const QImage& image);
    /// A picture of sharp bars: the EAN-8 of 7 or 8 digits, or the EAN-13 of 12 or 13. Other text gives none.
    Data& set_barcode(const QString& name, const QString& digits);

    // What the renderer reads.
    struct Text {
        QString shown;
        bool filled = false;
    };
    struct Picture {
        std::variant<Path, QByteArray, std::shared_ptr<const QImage>> source;
    };
    /// One "1" or "0" for each dark or light module.
    struct Bars {
        QString pattern;
    };
    using List = std::vector<Data>;
    using Item = std::variant<Text, Picture, Bars, Data, List>;

    bool empty() const { return items_.empty(); }
    /// Null when the name is not set.
    const Item* find(const QString& name) const;
    /// The text of "name" or "tree.name"; empty when there is none.
    QString text(const QString& dotted_name) const;

private:
    Data& put(const QString& name, Item item);

    std::map<QString, std::shared_ptr<Item>> items_;
};

}  // namespace vuk::report
