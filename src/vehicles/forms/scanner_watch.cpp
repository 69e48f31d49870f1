#include "vehicles/forms/scanner_watch.h"

#include <QApplication>

namespace vuk::vehicles {

ScannerWatch::ScannerWatch(ui::Panel& panel, Context& ctx, Handlers handlers)
    : panel_(panel), ctx_(ctx), handlers_(std::move(handlers)), polling_(panel.timer([this] { poll(); })) {}

void ScannerWatch::start() {
    shown_ = has_scanner(ctx_);
    if (!shown_) return polling_.stop();
    lit_ = true;
    polling_.every(1s);
}

void ScannerWatch::stop() {
    polling_.stop();
    shown_ = false;
}

ui::Item ScannerWatch::indicator() {
    // It blinks by showing on the even seconds and hiding on the odd ones, keeping its place in between. While
    // another window is in front, and once the folder has gone, it stays as the last tick left it.
    ui::Label& light = panel_.label("sh_bc", "●")
                           .tooltip("Skaner dowodów rejestracyjnych")
                           .colour(ui::colours::green)
                           .visible_when([this] { return shown_ && lit_; });
    QSizePolicy room = light.widget()->sizePolicy();
    room.setRetainSizeWhenHidden(true);
    light.widget()->setSizePolicy(room);
    return light;
}

void ScannerWatch::poll() {
    if (QApplication::activeWindow() != panel_.window()) return;
    lit_ = ctx_.now().second() % 2 == 0;
    // Stopped meanwhile, so that a file that cannot be read or deleted is reported once and not every second.
    polling_.stop();
    const auto scan = take_scan(ctx_);
    // Without the file and its folder the watch ends.
    if (has_scanner(ctx_)) polling_.every(1s);
    if (!scan) return;
    if (handlers_.show_basic_data) handlers_.show_basic_data();
    if (const auto card = find_scanned_vehicle(ctx_, *scan)) return handlers_.show_card(*card);
    const QString vehicle = scan->make + " " + scan->model + " " + scan->vin;
    if (ui::ask("Nie znaleziono pojazdu: \n" + vehicle + "\nczy mam założyć kartotekę?", scan->vin + " - nowy pojazd!"))
        fill_from_scan(ctx_, *scan, handlers_.begin_card());
}

}  // namespace vuk::vehicles
