// A page of the main window, and what it may ask of the window.
#pragma once

#include "screens/screen.h"

namespace vuk {

class MainPage : public Pane {
public:
    using Pane::Pane;

    /// What the page's tab says, where that depends on what the page shows; "" leaves the window's own caption.
    virtual QString caption() const { return {}; }

    /// The page has come to the front. After a form that it opened returns, a page refreshes itself.
    virtual void activated() {}
    /// Another page has come to the front.
    virtual void left() {}
    /// Somebody else has logged in: whatever the last user's rights opened must close.
    virtual void user_changed() {}
    /// An administrator has right-clicked "KONIEC PRACY". Only the archive answers to it.
    virtual void toggle_deleted_documents() {}

    // Set by the main window.
    /// Counts the showroom's requests for the station `ctx.akt_ser` again, quietly.
    ui::Action recount_showroom_requests = [] {};
    /// As the button "Wyloguj użytkownika".
    ui::Action log_out = [] {};
    /// Makes a card the one that the vehicles page stands on when it is next shown.
    std::function<void(int vehicle)> point_at_vehicle = [](int) {};
    ui::Action turn_to_vehicles = [] {};
    /// Reads the window's status line again, such as the scanner log's mark, which follows the chosen store.
    ui::Action reread_status = [] {};
};

}  // namespace vuk
