/*
 * Turns a print job into records that tests can read. A job first passes the checks for work and
 * for a planned cancellation; then each of its parts is laid out, checked for unknown names,
 * perhaps saved in the gallery, and recorded.
 */
#include "kit/site/recorded_prints.h"

#include "kit/base/testing.h"
#include "platform/report/pages.h"

namespace vuk::test {
namespace {

void save_in_gallery(const QString& layout, const std::shared_ptr<const report::Pages>& pages) {
    // Shared by all print services of the program, so a name is written once, also when
    // `save_last_in_gallery` asks for it.
    static std::set<QString> saved;
    if (!saved.insert(layout).second) return;
    const Path folder = (source_folder() / "build/gallery/reports").make_folder();
    (folder / (layout + ".pdf")).write(report::to_pdf(report::sheets_of(pages), layout));
}

}  // namespace

bool RecordedPrints::print(const report::Job& job) {
    if (!has_work(job)) return false;
    if (std::exchange(cancel_next_, false)) return false;
    // With 2 set, two jobs find 2 and 1 and pass, and the third finds 0 and is cancelled; that
    // leaves -1, which switches the count off. Jobs refused above do not count.
    if (cancel_after_ >= 0 && cancel_after_-- == 0) return false;

    ++jobs_;
    for (const report::Part& part : job.parts) {
        const QString layout = part.layout.toLower();
        const auto pages = std::make_shared<const report::Pages>(report::Layouts(own_layouts_), part);
        if (!pages->unknown_names().isEmpty())
            ADD_FAILURE() << "The layout " << layout
                          << " names what its data lacks: " << pages->unknown_names().join(", ");
        // Layouts known only through `own_layouts_` stay out of the gallery.
        if (report::Layouts().has(layout)) save_in_gallery(layout, pages);
        prints_.push_back({.layout = layout,
                           .destination = job.destination,
                           .printer = job.printer,
                           .copies = job.copies,
                           .duplex = job.duplex,
                           .title = job.title,
                           .job = jobs_,
                           .pages = pages->count(),
                           .text = pages->text(),
                           .data = part.data});
        // The record is already in the list, so `last()` returns it too. The reference holds only
        // until the list grows or is cleared.
        if (on_print) on_print(prints_.back());
    }
    return job.destination != report::Destination::Preview;
}

bool RecordedPrints::has_layout(const QString& name) const { return report::Layouts(own_layouts_).has(name); }

const Print& RecordedPrints::last() const {
    if (prints_.empty()) throw std::logic_error("Nothing was printed");
    return prints_.back();
}

void RecordedPrints::save_last_in_gallery(const QString& name) const {
    const report::Part part{last().layout, last().data};
    save_in_gallery(name, std::make_shared<const report::Pages>(report::Layouts(own_layouts_), part));
}

QStringList RecordedPrints::layouts() const {
    QStringList names;
    for (const Print& print : prints_) names << print.layout;
    return names;
}

}  // namespace vuk::test
