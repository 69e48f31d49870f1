// "Grafik stanowiska": the day of one workstation or adviser, on which a new booking's start and length are pointed.
#pragma once

#include "schedule/forms/workstation_strip.h"
#include "screens/screen.h"

namespace vuk::schedule {

class WorkstationDayView : public Screen {
public:
    /// `minutes` is the length that the pointer starts with; 0 for none.
    WorkstationDayView(Context& ctx, int number, Date day, const QString& group, int minutes);

    int number() const { return number_; }
    /// Draws the bookings afresh.
    void draw();

protected:
    /// Coming back to the view draws the bookings afresh, so that those moved or cancelled meanwhile show.
    bool event(QEvent* event) override;

private:
    QString choice_text() const;
    void switch_step();
    /// Closes the view and gives the pointed time to the booking form.
    void take();
    static void hand_over(Context& ctx, int number, Date day, const QString& group, const QString& start, int minutes);

    int number_;
    Date day_;
    QString group_;
    QString length_text_;
    bool fine_steps_ = false;
    db::RecNo row_count_ = 0;
    WorkstationStrip strip_{"sh_day"};
};

}  // namespace vuk::schedule
