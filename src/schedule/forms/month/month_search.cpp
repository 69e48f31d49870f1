// The lower part of the month schedule: the reception's client search, the client's text, and the watch on the
// telephone exchange's caller file.
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

#include "platform/base/text.h"
#include "registers/rules/search_keys.h"
#include "schedule/forms/month/month_view.h"
#include "screens/crm.h"
#include "screens/registers.h"

namespace vuk::schedule {

namespace {

constexpr int compact_height = 473;
constexpr int normal_width = 848;
constexpr int shown_height = 600;
// The rows are built once for this many clients; choices_ then decides which of them are visible.
constexpr int choice_count = 5;
const QColor lamp_green(0, 255, 0);
const QColor lamp_red(255, 0, 0);
const QColor note_green(0, 255, 0);

}  // namespace

ui::Item MonthView::search_area() {
    // The right is read once, while the window is built, and the handler and the tooltip keep that
    // answer.
    const bool may_rebuild = ctx.user.has_any({Right::Administrator, Right::Dispatcher, Right::Reception});
    std::vector<Item> choices;
    for (int index = 0; index < choice_count; ++index) {
        const auto offered = [this, index] { return index < int(choices_.size()); };
        // One pair a line: five short names side by side would not fit the window's width.
        choices.push_back(Row{
            button(
                "wyb_" + str(index + 1), [this, index] { return "wybieram: " + str(choices_.at(index).code); },
                [this, index] { show_client(choices_.at(index).code); })
                .visible_when(offered),
            label("odb_" + str(index + 1), [this, index] { return "odbiorca: " + choices_.at(index).name; })
                .visible_when(offered),
            Stretch(),
        });
    }
    const auto with_client = [this] { return buttons_shown_; };
    return Column{
        Row{
            label("lab_szukaj", "Telefon lub email")
                .tooltip("wpisz numer telefonu (w dowolnym formacie), adres email, numer lub nazwę skróconą klienta "
                         "albo numer rejestr.pojazdu"),
            field("pole_szukaj", typed_)
                .width(50)
                .shown_width(24)
                .on_focus([this] {
                    const QString clipped = QApplication::clipboard()->text();
                    // A clipboard text of 30 characters or more is not taken for something to
                    // search, and leaves the field as it was.
                    if (clipped.size() < 30) typed_ = clipped;
                })
                .on_leave([this] { search_left(); })
                .on_enter([this] { search_left(); }),
            button("bt_szukaj", "szukaj", [this] { search_clicked(); })
                .on_right_click([this, may_rebuild] {
                    if (may_rebuild) search_rebuilding_keys();
                })
                .tooltip(may_rebuild ? "Lewy klawisz - wyszukiwanie kontrahenta\nPrawy klawisz - odświeża listę kluczy "
                                       "wyszukiwania (ale nie rób tego jeśli wszystko działa poprawnie...)"
                                     : ""),
            Stretch(),
            button(
                "bt_centrala", [this] { return caller_caption_; }, [this] { toggle_caller_watch(); })
                .colour([this] { return caller_colour_; }),
            label("sh_lamp", "●").font(22).colour([this] { return watching_ ? lamp_green : lamp_red; }),
            // Ticked, the next search checks the search keys first; nothing on the window shows it.
            check("ch_klucze", "test tabeli KLUCZE", verify_keys_).visible_when([] { return false; }),
        },
        box(Column(choices)).visible_when([this] { return !choices_.empty(); }),
        Row{
            button("bt_down", "<<>>", [this] { shrink_or_grow(); }).small().visible_when(with_client),
            button("bt_fakt", "faktury",
                   [this] {
                       if (client_ != 0) screens::pok_roz(ctx, client_);
                   })
                .small()
                .visible_when(with_client),
            button("bt_crm", "crm",
                   [this] {
                       if (client_ != 0) screens::pok_stat(ctx, client_);
                   })
                .small()
                .visible_when(with_client),
            button(
                "bt_dane", [this] { return note_client_ != 0 ? "zapisz" : "edytuj"; }, [this] { edit_note(); })
                .background([this] { return note_client_ != 0 ? note_green : QColor(240, 240, 240); })
                .exact_colours()
                .small()
                .visible_when(with_client),
            button("bt_knt", "kontakt",
                   [this] {
                       // Both lines are shared through the context, so they are emptied before the
                       // contact window is called.
                       for (int line = 1; line <= 2; ++line) ctx.glob_nazwa_[line].clear();
                       screens::get_ktnt(ctx, "O", client_, info_);
                   })
                .small()
                .visible_when([this] { return contact_shown_; }),
            // Beside the client's buttons: the client found, with his code and short name, needs more room than the
            // search line leaves.
            field("pole_info", info_).width(250).stretch().read_only(),
        },
        box(memo("pole_wynik", result_).lines(10).monospaced().editable_when([this] {
            // Outside note editing the memo holds a summary put together from the client's data,
            // which must not be typed into.
            return note_client_ != 0;
        })).visible_when([this] { return result_shown_; }),
    };
}

// Leaving the field, Enter, the button and the rebuilding of keys all end here. An empty field
// shrinks the window instead of searching.
void MonthView::search_left() {
    const QString text = typed_.trimmed();
    if (text.isEmpty()) {
        set_size(width(), compact_height);
        make_compact();
        return;
    }
    search(text);
}

void MonthView::search_clicked() {
    // The watch writes into the same field, so it stops before a search by button; otherwise the
    // next caller's number would replace the typed text.
    stop_caller_watch();
    search_left();
}

void MonthView::search_rebuilding_keys() {
    info_ = "weryfikuję kartotekę kluczy wyszukiwania - czekaj...";
    // The notice has to be shown before the build starts, since the build runs within this call.
    refresh();
    registers::build_search_keys(ctx);
    search_left();
}

// Everything left of the previous client is hidden first, so that each early return below leaves a
// window without his buttons or text. Then come the keys, if they are missing or to be checked,
// and the search itself, which ends in no client, one client or a choice.
void MonthView::search(const QString& text) {
    end_note_editing();
    buttons_shown_ = false;
    contact_shown_ = false;
    result_shown_ = false;
    choices_.clear();
    const bool missing = search_keys_missing(ctx);
    if (missing || verify_keys_) {
        info_ = missing && !verify_keys_ ? "pierwsze uruchomienie opcji, muszę coś ustawić - czekaj..."
                                         : "weryfikuję kartotekę kluczy wyszukiwania - czekaj...";
        // One tick stands for one check, so the flag is cleared before the build.
        verify_keys_ = false;
        refresh();
        registers::build_search_keys(ctx);
    }
    const ClientSearch found = find_clients(ctx, text);
    sought_ = found.sought;
    if (found.by_code) {
        // show_client adds to this line, giving "Kontrahent nr: 12 - odbiorca: [12]" and the short
        // name for code 12. A search by code must therefore bring at least one client, as the
        // first is taken unasked.
        info_ = "Kontrahent nr: " + str(found.clients.front().code);
        return show_client(found.clients.front().code);
    }
    // The texts below are appended, so the line of the last search has to go first.
    info_.clear();
    if (found.sought.isEmpty() || (found.matched_keys && found.clients.empty())) return;
    if (found.clients.empty()) {
        info_ += " - nie znaleziono...";
        make_compact();
        return;
    }
    if (found.clients.size() == 1) return show_client(found.clients.front().code);
    choices_ = found.clients;
    // The window grows to make room for the choice, but one already taller keeps its height.
    if (height() < shown_height) resize(width(), shown_height);
}

// Reached from a search with one result and from the choice buttons. The code is passed by value,
// so it survives the clearing of the choices it was read from. The summary must be in place before
// grow_to_result, which counts its lines.
void MonthView::show_client(int code) {
    end_note_editing();
    client_ = code;
    choices_.clear();
    buttons_shown_ = true;
    contact_shown_ = true;
    result_shown_ = true;
    info_ += " - odbiorca: [" + str(code) + "] " + client_short_name(ctx, code);
    result_ = client_summary(ctx, code, sought_);
    grow_to_result();
}

void MonthView::grow_to_result() {
    refresh();
    auto* text = findChild<QPlainTextEdit*>("pole_wynik");
    QLayout* whole = QWidget::layout();
    if (text == nullptr || whole == nullptr) return;
    // The height forced for the previous client is lifted and the layout settled, so that the
    // window's minimum below is that of a memo without it.
    text->setMinimumHeight(0);
    whole->activate();
    // The whole text wants its lines, the frame and the bar for the long lines of dashes; the month above keeps
    // what it needs, and the screen sets the limit.
    const int lines = int(result_.count(u'\n')) + 2;  // and a blank line for the margins
    // Nine line breaks count as eleven lines, the blank one included; at a line spacing of 16
    // pixels that is 176 before the margins, frame and bar.
    const int wanted = lines * text->fontMetrics().lineSpacing() + 2 * text->frameWidth() +
                       2 * int(text->document()->documentMargin()) + text->horizontalScrollBar()->sizeHint().height();
    const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    const QRect room = screen->availableGeometry().adjusted(8, 32, -8, -8);
    // What the screen offers beyond the window's minimum goes to the text. With 1000 pixels of
    // room and a minimum of 600, the memo may exceed its own minimum by 400; a screen too low
    // gives 0.
    const int spare = std::max(0, room.height() - minimumHeight());
    text->setMinimumHeight(std::min(wanted, text->minimumSizeHint().height() + spare));
    // The new minimum has to reach the window before its height and frame are measured.
    whole->activate();
    if (height() < shown_height) resize(width(), shown_height);
    // The window manager's frame, the title above and the border below, has to stay on the screen as well.
    const QRect frame = frameGeometry();
    // A frame ending 60 pixels below the room moves up by 60, though not past the top of the
    // screen.
    if (frame.bottom() > room.bottom())
        move(x(), std::max(screen->availableGeometry().top(), y() - (frame.bottom() - room.bottom())));
}

void MonthView::make_compact() {
    // The memo's forced height goes first and the layout is settled after the refresh, because the
    // window cannot shrink below the minimum they set.
    if (auto* text = findChild<QPlainTextEdit*>("pole_wynik")) text->setMinimumHeight(0);
    refresh();
    if (QLayout* whole = QWidget::layout()) whole->activate();
    resize(width(), compact_height);
}

// note_client_ is both the mode and the owner of the text: 0 while the summary is shown, otherwise
// the client whose note is being edited. The first press loads the note, the second saves it.
void MonthView::edit_note() {
    if (note_client_ == 0) {
        note_client_ = client_;
        result_ = client_note(ctx, client_);
        focus("pole_wynik");
        return;
    }
    // The text is saved for the client it was loaded for, not for whoever client_ names by now.
    const int client = std::exchange(note_client_, 0);
    save_client_note(ctx, client, result_);
    result_ = client_summary(ctx, client, sought_);
}

// Ends editing without saving. A new search, another client and a reset all come through here, so
// a note typed but not saved is dropped.
void MonthView::end_note_editing() { note_client_ = 0; }

void MonthView::reset_search() {
    end_note_editing();
    result_shown_ = false;
    buttons_shown_ = false;
    contact_shown_ = false;
    choices_.clear();
    // A compact window keeps the caller watch as the user left it, and its button's caption.
    if (height() > compact_height) {
        if (!ctx.settings.std_.std_slican.trimmed().isEmpty()) {
            start_caller_watch();
            caller_caption_ = "stop centrala";
            caller_colour_ = lamp_red;
        } else {
            stop_caller_watch();
            caller_caption_ = "start centrala";
            caller_colour_ = lamp_green;
        }
    }
    // This comes last, because the test above needs the height from before the shrinking.
    to_normal_size();
}

void MonthView::to_normal_size() {
    make_compact();
    // The window's normal state: not maximised, and at its own width again.
    if (isMaximized()) showNormal();
    // The size is set after showNormal, which brings back the size the window had before it was
    // maximised.
    resize(normal_width, compact_height);
    focus("pole_szukaj");
}

void MonthView::shrink_or_grow() {
    // A window of exactly 600, the height a search gives it, still grows; a taller one is reset to
    // the compact form.
    if (height() > shown_height) return reset_search();
    const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    resize(width(), screen->availableGeometry().height() - 100);
}

void MonthView::toggle_caller_watch() {
    if (watching_) return stop_caller_watch();
    start_caller_watch();
}

// The flag and the timer change together here and in stop_caller_watch, since the lamp and the
// toggle go by the flag alone.
void MonthView::start_caller_watch() {
    watching_ = true;
    caller_->every(std::chrono::milliseconds(1500));
}

void MonthView::stop_caller_watch() {
    watching_ = false;
    caller_->stop();
}

void MonthView::watch_caller() {
    const QString folder = ctx.settings.std_.std_slican.trimmed();
    // Without a folder in the settings the file is looked for in the data folder.
    const Path file = (folder.isEmpty() ? ctx.data_folder : ctx.path(folder)) / "slican.txt";
    const auto number = caller_number(file);
    // The file is read again at each beat, so a number already in the field is passed over;
    // otherwise the same call would beep every second and a half.
    if (!number || *number == typed_) return;
    typed_ = *number;
    // The focus goes to a button and not to the search field, whose focus handler could replace
    // the caller's number with the clipboard's text.
    focus(mode_ == MonthMode::Schedule ? "bt_seek" : "bt_szukaj");
    QApplication::beep();
}

}  // namespace vuk::schedule
