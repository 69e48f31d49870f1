// A page of the vehicle card, and the functions that make its five pages.
#pragma once

#include "screens/screen.h"
#include "vehicles/rules/card_draft.h"

namespace vuk::vehicles {

/// What the vehicle page gives to the pages of its card.
struct CardHost {
    Context& ctx;
    CardDraft& draft;
    /// Reads the card again after a form that may have changed it. What is being typed stays.
    ui::Action reread;
    /// Sets or clears the page's mark that lets the window's next return to it leave the card and its pages as they
    /// are: a page sets it before it opens a window over the card whose closing must not reset what is shown.
    std::function<void(bool)> keep_on_return;
};

class CardPage : public Pane {
public:
    CardPage(const CardHost& host, const QString& name)
        : Pane(host.ctx, name), draft_(host.draft), reread_(host.reread), keep_on_return_(host.keep_on_return) {}

    /// The draft holds another card, or the page has come to the front.
    virtual void card_shown() {}
    /// The card is being browsed, entered or corrected. A page with a record of its own keeps its own mode.
    virtual void follow_mode(ui::Mode mode) { set_mode(mode); }

    /// The card is only as high as its fields need, whatever its lists would like.
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    /// The number of the stored card; a Refusal when none is shown.
    int require_vehicle(const QString& refusal = "Najpierw wskaż jakiś pojazd...") const {
        if (draft_.number() == 0) throw Refusal(refusal, "Nic z tego...", 4s);
        return draft_.number();
    }

    CardDraft& draft_;
    ui::Action reread_;
    std::function<void(bool)> keep_on_return_;
};

std::unique_ptr<CardPage> basic_page(const CardHost& host);
std::unique_ptr<CardPage> supplementary_page(const CardHost& host);
std::unique_ptr<CardPage> history_page(const CardHost& host);
std::unique_ptr<CardPage> components_page(const CardHost& host);
std::unique_ptr<CardPage> equipment_page(const CardHost& host);

}  // namespace vuk::vehicles
