#include "crm/forms/entry_panels.h"

#include <QScrollBar>

#include "crm/rules/columns.h"
#include "crm/rules/day_bar.h"

namespace vuk::crm {

DayView::DayView(Context& ctx, std::function<void(const QString&)> pick_hour, BarTips tips)
    : DayView(ctx, std::move(pick_hour), tips, true) {}

DayView::DayView(Context& ctx, BarTips tips) : DayView(ctx, {}, tips, false) {}

DayView::DayView(Context& ctx, std::function<void(const QString&)> pick_hour, BarTips tips, bool with_list)
    : Pane(ctx, "grafik"), pick_hour_(std::move(pick_hour)), tips_(tips) {
    // A long contact or task is shown whole: the narrow list scrolls sideways rather than cutting it short. The task
    // takes what width the panel has to spare.
    const auto whole = [this](Col which) -> auto& {
        return list_.column(column(which).caption, column(which).value).whole();
    };
    add_columns(list_, {Col::Status, Col::DueTime});
    whole(Col::PersonAndPhone);
    add_columns(list_, {Col::CategoryText});
    whole(Col::Task).stretch();
    list_.colour([this](const Crm& row) { return row_colour(row, this->ctx.now()); });
    list_.exact_colours();
    list_.on_current([this] { show_selected(); });
    list_.on_click([this] { show_selected(); });
    list_.min_rows(3);
    // Only the day's ends and the two landmark hours are captioned.
    bar_.caption_times({6 * 60, 12 * 60, 16 * 60, 22 * 60});
    if (pick_hour_) {
        // A marker and a label follow the mouse with the time under it, which a click takes as the due hour.
        bar_.follow_pointer();
        bar_.on_click([this](const ui::TimeBar::Hit& hit) { pick_hour_(hhmm(hit.minute)); });
    }
    Row heading{label("lab_graf", [this] { return caption_; }).bold(),
                label("lab_data", [this] { return day_.text(); }).visible_when([this] { return date_label_; }),
                Stretch(), label("lab_brak", [this] { return note_; })};
    // Beside the list it grows with it; under the bar alone it is not shown.
    ui::Memo& details = memo("pole_det", std::as_const(details_)).lines(3, !with_list);
    if (with_list) {
        // The details stand beside the list, which so has the panel's height.
        layout(Group{heading, ui::grow(Row{ui::grow(list_, 2), ui::grow(details, 1)}), bar_});
    } else {
        // The bar alone stands under its heading; the list and its details are kept out of sight.
        const auto never = [] { return false; };
        layout(Group{heading, box(list_).visible_when(never), details.visible_when(never), bar_, Stretch()});
    }
}

void DayView::show_day(Date day, int employee) {
    if (back_at_most_ && !day.empty() && day < ctx.today() - *back_at_most_) return;
    day_ = day;
    caption_ = "Grafik - " + day.text() + " (nr: " + QString::number(employee) + ")";
    records_ = day_records(ctx, employee, day);
    note_ = records_.empty() ? "brak zapisów w grafiku..." : QString();
    list_.set_rows(records_);
    list_.select_first();
    bar_.set_day(day_bar(ctx, records_, day, tips_));
    show_selected();
}

void DayView::show_selected() {
    const auto row = list_.current();
    if (!row) {
        details_.clear();
        return;
    }
    details_ = QStringList{row->termin_g + " - " + row->osoba.trimmed(), row->tel_osoba.trimmed(), row->tresc.trimmed(),
                           row->tresc_akt.trimmed(), row->tresc_kon.trimmed()}
                   .join('\n');
}

ThreadPanel::ThreadPanel(Context& ctx, Entry& entry) : Pane(ctx, "watki"), entry_(entry) {
    list_.column("Zamknij", [](const Thread& row) { return row.ticked; }).on_toggle([this](Thread& row, bool ticked) {
        for (Thread& thread : entry_.threads) {
            if (thread.record.recno == row.record.recno) thread.ticked = ticked;
        }
        row.ticked = ticked;
    });
    list_.column("Termin", [](const Thread& row) { return row.record.termin.text() + " " + row.record.termin_g; });
    list_.column("Status", [](const Thread& row) { return row.record.status; });
    // The whole text on one line; the list scrolls sideways for a long one.
    list_.column("Opis", [](const Thread& row) { return row.record.tresc.simplified(); }).whole().stretch();
    list_.column("Zarejestrowano", [](const Thread& row) { return row.record.time_rej; });
    list_.column("Jako zadanie dla", [](const Thread& row) { return row.record.prac_opis; });
    list_.identify_by([](const Thread& row) { return row.record.recno; });
    // Two rows in view, the others a scroll away, so that the day's list above has the height. A long text scrolls
    // the list sideways: its scroll bar gets room of its own below the rows rather than covering one.
    list_.min_rows(2);
    list_.setFixedHeight(list_.minimumSizeHint().height() + list_.horizontalScrollBar()->sizeHint().height());
    list_.empty_text("brak otwartych wątków");
    layout(Group{"Inne, aktywne wątki CRM związane z klientem",
                 label("lab_watki", [this] { return QString(entry_.description).replace('\n', "  "); }).wrapped(),
                 "Zaznacz wątki do zamknięcia", list_});
}

void ThreadPanel::reload() {
    std::vector<Thread> rows;
    for (const Thread& thread : entry_.threads) {
        if (thread.record.recno != 0) rows.push_back(thread);
    }
    list_.set_rows(rows);
}

ui::Item duration_buttons(ui::Panel& form, int& minutes) {
    std::vector<ui::Item> row;
    for (const auto& [caption, length] :
         {std::pair{"15 min", 15}, {"30 min", 30}, {"1h", 60}, {"2h", 120}, {"3h", 180}, {"4h", 240}, {"6h", 360}}) {
        row.push_back(
            form.button("bt_" + QString::number(length), caption, [&minutes, length] { minutes = length; }).small());
    }
    row.push_back(form.button("bt_plus_h", "+ 1h", [&minutes] { minutes += 60; }).small());
    row.push_back(form.button("bt_plus_d", "+ 1doba", [&minutes] { minutes += 1440; }).small());
    row.push_back(ui::Stretch());
    return ui::Row(row);
}

}  // namespace vuk::crm
