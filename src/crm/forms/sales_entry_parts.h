// What the showroom's task form and event form show alike: the contact person, the category with its answers, the
// test drive's vehicle, the due moment and the text. The forms derive from it and add their own groups.
#pragma once

#include "crm/rules/sales_entry.h"
#include "screens/screen.h"

namespace vuk::crm {

class SalesEntryScreen : public Screen {
protected:
    SalesEntryScreen(Context& ctx, const QString& form, const QString& caption, Entry entry);

    /// "Dane osoby kontaktowej", with the list of the client's contact persons; the telephone on a line of its own.
    Item contact_group();
    /// The twelve categories and the answers; `class_boxes` is 1 or 4.
    Item category_group(int class_boxes, const QString& caption);
    /// The due moment; the quick due days only where the date may be changed.
    Item due_group(bool date_free);
    Item text_group();
    /// The test drive's vehicle and marks.
    Item vehicle_group();

    /// The due date changed: the subclass shows that day.
    virtual void due_changed() {}
    virtual void category_changed() {}
    /// What a form asks beside the category's answers.
    virtual Item extra_answers() { return {}; }
    void pick_vehicle();

    Entry entry_;
    SalesClient client_;
    bool category_touched_ = false;

private:
    void pick_contact();
    void pick_day();

    int quick_days_ = 0;
};

}  // namespace vuk::crm
