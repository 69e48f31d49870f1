// A frame of pages that come from the modules. Each page is made when the user first turns to it.
#pragma once

#include "screens/main_page.h"

namespace vuk::mainwin {

/// It is a page itself, and passes what it is told on to its pages.
class PageFrame : public MainPage {
public:
    struct Sheet {
        QString name;
        ui::Text caption;
        std::unique_ptr<MainPage> (*make)(Context&);
        /// The other pages are out of reach while this one edits a record.
        bool holds_user_while_editing = false;
    };

    using MainPage::MainPage;

    /// The frame for the layout; called once.
    Item frame(const QString& name, std::vector<Sheet> sheets);
    MainPage& page(const QString& name);
    /// Makes the page in front read its data again, unless that would lose what is being typed.
    void catch_up();

    void activated() override;
    void left() override;
    void user_changed() override;

private:
    struct Slot {
        Sheet sheet;
        QWidget* holder = nullptr;
        MainPage* page = nullptr;
    };

    MainPage& page_of(Slot& slot);
    void turn_to(size_t index);
    bool holds_user() const;

    std::vector<Slot> slots_;
    size_t current_ = 0;
};

}  // namespace vuk::mainwin
