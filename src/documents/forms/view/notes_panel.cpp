/*
 * Shows and stores the free texts of a document and its order. Apart from the remarks, which are
 * bound to the options of shown_, the memos edit the copies document_ and order_, and a commit
 * passes the text on to shown_. open_memo_ names the one memo opened by a right click; the
 * editable conditions compare against it, so opening another closes the first.
 */
#include "documents/forms/view/notes_panel.h"

namespace vuk::documents {

DocumentNotesPanel::DocumentNotesPanel(Context& ctx, ShownDocument& shown) : Pane(ctx, "teksty"), shown_(shown) {
    // Fills the copies before the memos are bound to them.
    read_texts();
    layout(Column{
        Row{remarks(), order_memo("Zalecenia", "pole_zalecenia", &Zlecenia::info),
            order_memo("Usterki nienaprawione", "pole_usterki", &Zlecenia::uste)},
        Fields{
            {"Nagłówek", fixed_line("pole_uw1", &Faktury::uwagi_1, "Czy na pewno chcesz zmienić nagłówek?!")},
            {"Stopka", fixed_line("pole_uw2", &Faktury::uwagi_2, "Czy na pewno chcesz zmienić stopkę?!")},
            {"Komentarz", fixed_line("pole_uw3", &Faktury::uwagi_3, "Czy na pewno chcesz zmienić komentarz?!")},
        },
    });
}

void DocumentNotesPanel::read_texts() {
    document_ = shown_.document();
    order_ = shown_.order();
}

// Without one of these rights the call does nothing and the memo stays closed.
void DocumentNotesPanel::open_memo(const QString& name) {
    if (!ctx.user.has_any({Right::Administrator, Right::Dispatcher})) return;
    open_memo_ = name;
    focus(name);
}

ui::Item DocumentNotesPanel::remarks() {
    ui::Memo& remarks = memo("pole_uwagi", shown_.options.remarks).lines(2);
    // While the document is being prepared the remarks take typing without a right click.
    remarks.editable_when([this] { return shown_.is_preparing() || open_memo_ == "pole_uwagi"; });
    remarks.on_right_click([this] { open_memo("pole_uwagi"); }).on_commit([this] {
        shown_.store_remarks();
        open_memo_.clear();
    });
    return Column{"Uwagi", remarks};
}

ui::Item DocumentNotesPanel::order_memo(const QString& caption, const QString& name, QString Zlecenia::*text) {
    ui::Memo& notes = memo(name, order_, text).lines(2).editable_when([=, this] { return open_memo_ == name; });
    notes.on_right_click([=, this] {
        // recno is 0 when there is no order row to store the text in.
        if (order_.recno != 0) open_memo(name);
    });
    notes.on_commit([=, this] {
        shown_.store_order_text(text, order_.*text);
        // Another memo may have been opened before this commit arrives; its name has to stay.
        if (open_memo_ == name) open_memo_.clear();
    });
    return Column{caption, notes};
}

ui::Item DocumentNotesPanel::fixed_line(const QString& name, QString Faktury::*text, const QString& question) {
    // Up to 120 characters, wrapped onto a second line when they need it so that the whole line stands in view. It is
    // printed as one line, so a line break typed into it is stored as a blank.
    ui::Memo& line = memo(name, document_, text).lines(1, true).taller_for_its_text(2).wrapped();
    line.editable_when([=, this] { return open_memo_ == name; });
    line.on_right_click([=, this] {
        // The question comes once per opening: a right click in an already open line skips it.
        // Only the dispatcher right is accepted here, unlike in open_memo().
        if (open_memo_ != name && ctx.user.has(Right::Dispatcher) &&
            ui::ask(question, "ROBISZ COŚ GŁUPIEGO!!!", ui::Default::No)) {
            open_memo_ = name;
            focus(name);
        }
    });
    line.on_commit([=, this] { shown_.store_text(text, (document_.*text).replace(u'\n', u' ')); });
    // Closes the line also when it is left without a change.
    line.on_leave([=, this] {
        if (open_memo_ == name) open_memo_.clear();
    });
    return line;
}

}  // namespace vuk::documents
