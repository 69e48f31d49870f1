/*
 * Holds the values of a report as a tree of named items: texts, pictures, bars, lists and nested
 * `Data`. The setters end in `put`, which stores a new item under the name and returns the tree
 * for chaining. Items sit behind shared pointers, so copies of a tree share them until one side
 * changes.
 */
#include "platform/report/data.h"

#include <QImage>

#include "platform/base/text.h"
#include "platform/report/ean.h"

namespace vuk::report {

Data::Data(const db::TableDef& table, const db::Row& row) {
    for (const db::FieldDef& field : table.fields) {
        // Numbers go through `set_number` to be shown with the decimals of their field.
        if (field.is_number())
            set_number(field.name, field.get(row).number(), field.decimals);
        else
            set(field.name, field.get(row));
    }
}

Data& Data::set(const QString& name, const Value& value) { return put(name, Text{value.text(), !value.empty()}); }

Data& Data::set_money(const QString& name, Decimal amount, int decimals) {
    // An amount is never broken between two lines.
    return put(name, Text{money(amount, decimals).replace(u' ', QChar::Nbsp), !amount.round(decimals).is_zero()});
}

Data& Data::set_number(const QString& name, Decimal number, int decimals) {
    // The flag is judged after rounding, so it agrees with what is shown: 0.004 with two decimals
    // counts as zero.
    return put(name, Text{number.text(decimals), !number.round(decimals).is_zero()});
}

Data& Data::set(const QString& name, Data child) { return put(name, std::move(child)); }

Data& Data::merge(const Data& other) {
    // An item of the same name is replaced whole, nested trees and lists included. The items
    // themselves become shared, not copied.
    for (const auto& [name, item] : other.items_) items_[name] = item;
    return *this;
}

Data& Data::set_list(const QString& name, std::vector<Data> items) { return put(name, std::move(items)); }

Data& Data::add(const QString& name, Data item) {
    // A reference into the map, so assigning to it replaces the stored item. A name that is new or
    // holds something other than a list starts an empty list.
    std::shared_ptr<Item>& list = items_[name];
    if (!list || !std::holds_alternative<List>(*list))
        list = std::make_shared<Item>(List());
    else if (list.use_count() > 1)
        list = std::make_shared<Item>(*list);  // copies of this tree keep the list as it was
    std::get<List>(*list).push_back(std::move(item));
    return *this;
}

Data& Data::set_picture(const QString& name, const Path& file) { return put(name, Picture{file}); }

Data& Data::set_picture(const QString& name, const QByteArray& file_bytes) { return put(name, Picture{file_bytes}); }

Data& Data::set_picture(const QString& name, const QImage& image) {
    return put(name, Picture{std::make_shared<const QImage>(image)});
}

Data& Data::set_barcode(const QString& name, const QString& digits) { return put(name, Bars{ean_pattern(digits)}); }

const Data::Item* Data::find(const QString& name) const {
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : found->second.get();
}

QString Data::text(const QString& dotted_name) const {
    const Item* item = find(dotted_name.section(u'.', 0, 0));
    // "title_block.title" looks up the child "title_block" and asks it for "title". A missing name
    // gives a null item, for which get_if also returns null, so the result is an empty string.
    if (const Data* child = std::get_if<Data>(item)) return child->text(dotted_name.section(u'.', 1));
    const Text* text = std::get_if<Text>(item);
    return text ? QString(text->shown).replace(QChar::Nbsp, u' ') : QString();
}

Data& Data::put(const QString& name, Item item) {
    // Never writes into the old item, which a copy of this tree may still hold.
    items_[name] = std::make_shared<Item>(std::move(item));
    return *this;
}

}  // namespace vuk::report
