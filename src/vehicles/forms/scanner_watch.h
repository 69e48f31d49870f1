// Takes scanned registration documents for a screen, while the user is working in it.
#pragma once

#include "screens/screen.h"
#include "vehicles/rules/scanner.h"

namespace vuk::vehicles {

class ScannerWatch {
public:
    struct Handlers {
        std::function<void(const Main&)> show_card;
        /// Starts a new card and gives it, to be filled.
        std::function<Main&()> begin_card;
        /// Brings the card's basic data forward before the scanned vehicle is looked for; may be empty.
        std::function<void()> show_basic_data = {};
    };
    ScannerWatch(ui::Panel& panel, Context& ctx, Handlers handlers);

    /// Does nothing without the scanner's folder.
    void start();
    /// Stops the watch and puts its light out.
    void stop();
    /// Blinks while the folder is being watched.
    ui::Item indicator();

private:
    void poll();

    ui::Panel& panel_;
    Context& ctx_;
    Handlers handlers_;
    ui::Timer& polling_;
    bool shown_ = false;
    bool lit_ = false;
};

}  // namespace vuk::vehicles
