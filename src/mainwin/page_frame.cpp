/*
 * Shows a row of tabs and makes the page behind each only when it is first needed. A tab starts
 * with an empty holder; page_of() puts the page into it and links its callbacks to the frame's
 * own. frame() must come first, because the other methods look into the slots it fills.
 */
#include "mainwin/page_frame.h"

#include <QPointer>
#include <QVBoxLayout>

namespace vuk::mainwin {

ui::Item PageFrame::frame(const QString& name, std::vector<Sheet> sheets) {
    std::vector<ui::Page> tabs;
    for (Sheet& sheet : sheets) {
        const size_t index = slots_.size();
        auto* holder = new QWidget;
        (new QVBoxLayout(holder))->setContentsMargins({});
        // It keeps the index, not a reference, because `slots_` may move its elements as it grows,
        // and a copy of the caption, because the sheet is moved away below.
        const auto caption = [this, index, usual = sheet.caption] {
            const QString own = slots_[index].page ? slots_[index].page->caption() : QString();
            return own.isEmpty() ? usual() : own;
        };
        tabs.push_back({.name = sheet.name,
                        .caption = caption,
                        .content = ui::grow(*holder),
                        .on_show = [this, index] { turn_to(index); },
                        .enabled = [this, index] { return index == current_ || !holds_user(); }});
        slots_.push_back({std::move(sheet), holder});
    }
    return ui::grow(pages(name, std::move(tabs)));
}

MainPage& PageFrame::page(const QString& name) {
    // The name must be that of a sheet: the result of the search is used unchecked.
    return page_of(*std::ranges::find(slots_, name, [](const Slot& slot) { return slot.sheet.name; }));
}

MainPage& PageFrame::page_of(Slot& slot) {
    if (slot.page) return *slot.page;
    // Released because the holder becomes the page's parent below and deletes it.
    slot.page = slot.sheet.make(ctx).release();
    slot.page->recount_showroom_requests = [this] { recount_showroom_requests(); };
    slot.page->log_out = [this] { log_out(); };
    slot.page->point_at_vehicle = [this](int vehicle) { point_at_vehicle(vehicle); };
    slot.page->turn_to_vehicles = [this] { turn_to_vehicles(); };
    slot.page->reread_status = [this] { reread_status(); };
    slot.holder->layout()->addWidget(slot.page);
    slot.page->show();
    return *slot.page;
}

void PageFrame::turn_to(size_t index) {
    // Before `current_` changes, as left() speaks to the page that it names.
    left();
    current_ = index;
    activated();
}

bool PageFrame::holds_user() const {
    const Slot& slot = slots_[current_];
    return slot.sheet.holds_user_while_editing && slot.page && slot.page->editing();
}

void PageFrame::catch_up() {
    const auto is_editing = [](const QWidget* widget) {
        const auto* panel = dynamic_cast<const ui::Panel*>(widget);
        return panel && panel->editing();
    };
    if (std::ranges::any_of(slots_[current_].holder->findChildren<QWidget*>(), is_editing)) return;
    // A refresh, not a turn to the page: the user goes on where he was, whatever the page's own start would focus.
    const QPointer<QWidget> was = window()->focusWidget();
    activated();
    // The pointer is null if activated() destroyed the widget.
    if (was && was->isVisible() && was->isEnabled() && window()->focusWidget() != was) was->setFocus();
}

void PageFrame::activated() { page_of(slots_[current_]).activated(); }

void PageFrame::left() {
    // A page that was never made is not made just to be left.
    if (MainPage* page = slots_[current_].page) page->left();
}

void PageFrame::user_changed() {
    for (const Slot& slot : slots_) {
        if (slot.page) slot.page->user_changed();
    }
}

}  // namespace vuk::mainwin
