// A picker's list over a register, with the searches that move in it.
#pragma once

#include "platform/ui/kit.h"
#include "registers/rules/party_register.h"

namespace vuk::registers {

template <class R>
class SearchedGrid : public ui::Grid<R> {
public:
    /// `show_current` runs whenever the user or a search has moved in the list, and `choose` when he takes a row.
    SearchedGrid(Register<R> listed, ui::Action show_current, ui::Action choose)
        : ui::Grid<R>("Grid1"), listed_(std::move(listed)), show_current_(std::move(show_current)), choose_(choose) {
        const auto moved = [this] {
            walk_.restart();
            show_current_();
        };
        this->on_current(moved);
        this->on_click(moved);
        this->on_activate(choose);
        this->min_rows(6);
        this->set_query(listed_.rows.order_by(listed_.by_code));
    }

    /// The first two columns, whose headers order the list.
    void add_key_columns(const QString& short_name_caption) {
        this->column("Kod", &R::kod).sorts_by(listed_.by_code);
        this->column(short_name_caption, &R::nazwa).sorts_by(listed_.by_short_name);
    }

    /// The field that searches by `keys` as the user types. Enter takes the row found, or else looks for the text.
    ui::Field& search_field(ui::Panel& panel, int width, std::vector<SearchStep> keys) {
        return panel.field("pole_seek", sought_)
            .width(width)
            .shown_width(24)
            .steers(*this)
            .on_edit([this, keys = std::move(keys)] { seek(keys); })
            .on_enter([this] {
                if (sought_.trimmed().isEmpty()) return this->setFocus();
                if (this->has_current()) return choose_();
                if (!listed_.texts.empty()) find_text();
            });
    }

    /// Goes to the next row that holds the typed text.
    void find_text() {
        const ui::WaitNotice wait("Poczekaj chwilę... szukam...");
        go_to(walk_.next(this->query(), holds_text(listed_.texts, sought_), this->current()));
    }

    /// The same, unless the text is somebody's code.
    void find_code_or_text() {
        const int code = typed_code(sought_);
        if (const auto row = code == 0 ? std::nullopt : listed_.find(code)) return go_to(row);
        find_text();
    }

    void go_to(const std::optional<R>& row) {
        this->select(row);
        show_current_();
    }

    /// Reads the register again after a save.
    void reload_at(const R& row) {
        this->reload();
        walk_.restart();
        go_to(row);
    }

    /// The colour of the field that shows a key: red while the typed text matches it.
    std::function<QColor()> mark(SearchKey key) const {
        return [this, key] { return matched_ == key ? ui::colours::red : ui::colours::usual; };
    }

    const Register<R>& listed() const { return listed_; }

private:
    void seek(const std::vector<SearchStep>& keys) {
        walk_.restart();
        const KeyHit<R> hit = search_by_keys(listed_.rows, keys, sought_);
        matched_ = hit.key;
        if (!hit.order) return;
        if (this->order() != hit.order) this->order_by(*hit.order);
        go_to(hit.row);
    }

    const Register<R> listed_;
    const ui::Action show_current_, choose_;
    QString sought_;
    SearchKey matched_ = SearchKey::None;
    RowWalk walk_;
};

}  // namespace vuk::registers
