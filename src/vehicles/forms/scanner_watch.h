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
    };
    ScannerWatch(ui::Panel& panel, Context& ctx, Handlers handlers);

    /// Does nothing without the scanner's folder.
    void start();
    void stop() { polling_.stop(); }
    /// Blinks while the folder is being watched.
    ui::Item indicator();

private:
    void poll();

    ui::Panel& panel_;
    Context& ctx_;
    Handlers handlers_;
    ui::Timer& polling_;
};

}  // namespace vuk::vehicles
