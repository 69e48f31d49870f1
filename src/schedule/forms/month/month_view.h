// "Grafik wizyt i CRM": the schedule's home window. A month of one schedule's visits and load, or of the CRM tasks
// due, from which a day's reservations or tasks open; below it the reception's client search, which the telephone
// exchange feeds with the number of an incoming call.
#pragma once

#include "platform/ui/timer.h"
#include "schedule/forms/month/month_grid.h"
#include "schedule/rules/client_lookup.h"
#include "screens/screen.h"

namespace vuk::schedule {

class MonthView : public Screen {
public:
    MonthView(Context& ctx, int year, int month);

    int year() const { return year_; }
    int month() const { return month_; }
    MonthMode mode() const { return mode_; }
    int schedule() const { return schedule_; }
    /// Reads the shown month again, as after any change made elsewhere.
    void rebuild();
    /// Brings the window forward with the focus on "Koniec".
    void come_forward();

protected:
    void opened() override;
    void escape() override { reset_search(); }
    bool event(QEvent* event) override;

private:
    // month_view.cpp: the month
    Item month_heading();
    Item month_buttons();
    void show_month(int year, int month);
    void take_spinners();
    void step_month(int months);
    void step_year(int years);
    void switch_mode();
    void next_schedule();
    void open_day(Date day);
    void toggle_day(Date day);
    void today_view();
    void open_options();
    void check_calendar_asked();
    void help();
    bool is_current_month() const;

    // month_search.cpp: the client search and the caller watch
    Item search_area();
    void search_left();
    void search_clicked();
    void search_rebuilding_keys();
    void search(const QString& text);
    void show_client(int code);
    /// Makes the window at least 600 pixels high, and taller, as far as the screen allows, until the client's
    /// text fits.
    void grow_to_result();
    /// Gives the window back its compact height of 473 pixels, once what was shown below the month is hidden.
    void make_compact();
    void edit_note();
    void end_note_editing();
    void reset_search();
    /// The window at its normal size, 848 by 473 pixels and not maximised, with the cursor in the search field.
    void to_normal_size();
    void shrink_or_grow();
    void toggle_caller_watch();
    void start_caller_watch();
    void stop_caller_watch();
    void watch_caller();
    void print_month();

    int year_ = 0;
    int month_ = 0;
    int spin_year_ = 0;
    int spin_month_ = 0;
    MonthMode mode_ = MonthMode::Schedule;
    int schedule_ = 1;
    bool print_shown_ = false;
    MonthGrid grid_;
    ui::Timer* blink_ = nullptr;

    QString typed_;
    QString info_;
    QString result_;
    /// What the last search looked for, which marks the client's contact persons.
    QString sought_;
    /// The hidden box "test tabeli KLUCZE": the next search builds the search keys anew.
    bool verify_keys_ = false;
    bool result_shown_ = false;
    bool buttons_shown_ = false;
    bool contact_shown_ = true;
    std::vector<ClientChoice> choices_;
    int client_ = 0;
    /// The client whose note is being edited; 0 while no note is.
    int note_client_ = 0;
    /// "centrala" until a reset of a grown window sets the button up.
    QString caller_caption_ = "centrala";
    QColor caller_colour_;
    bool watching_ = false;
    ui::Timer* caller_ = nullptr;
};

}  // namespace vuk::schedule
