// "TEST": answers a dealer tool's query files while it runs.
#include <QApplication>
#include <QKeyEvent>

#include "dealer/rules/responder.h"
#include "lib/vehicle_cards.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "screens/dealer.h"
#include "screens/screen.h"
#include "settings/rules/settings_draft.h"

namespace vuk::dealer {

namespace {

// Gap before the next look into the read folder. start_running() arms it again after a look that
// found nothing to answer, and after the pause that follows an answered file.
constexpr std::chrono::milliseconds scan_interval{1500};
constexpr std::chrono::seconds after_answer{4};
constexpr std::chrono::seconds between_queries{1};

// Three timers pass control round. scan_ looks for a file, step_ spaces out the answers to the
// queries in it, and pause_ holds off the next look once the answer is written. scan() stops all
// three before it looks, and each path then arms the one it needs, so no new look begins while a
// file is being answered. file_ holds the file in progress between two ticks of step_.
class ResponderForm : public Screen {
public:
    explicit ResponderForm(Context& ctx)
        : Screen(ctx, "gox_test", "TEST"),
          draft_(ctx, &Settings::gox),
          scan_(timer([this] { scan(); })),
          pause_(timer([this] { start_running(); })),
          step_(timer([this] { next_query(); })) {
        const auto editing = [this] { return editing_folders_; };
        layout(Column{
            Group{"Parametry pracy",
                  Fields{{"Folder odczytu (zapytania s-box)",
                          field("pole_read", read_folder_).width(200).shown_width(50).stretch().editable_when(editing)},
                         {"Folder zapisu (odpowiedzi dla s-box)",
                          field("pole_save", save_folder_).width(200).shown_width(50).stretch().editable_when(editing),
                          button(
                              "bt_zmien", [this] { return editing_folders_ ? "zapisz" : "zmień"; },
                              [this] { change_folders(); })}},
                  label("lab_param", [this] { return parameters_; }).bold()},
            Row{grow(Group{"ZAPYTANIE", label("lab_zap", [this] { return query_status_; }), "Pliki",
                           memo("pole_pliki", files_).lines(4).read_only(), "Treść",
                           memo("pole_tresc", query_text_).lines(6).read_only()}),
                grow(Group{"ODPOWIEDŹ", label("lab_odp", [this] { return view_.searched; }), "Pliki",
                           memo("pole_pliki_odp", answer_files_).lines(4).read_only(), "Treść",
                           memo("pole_odp", answer_text_).lines(6).read_only()})},
            Row{Group{"Kod zapytania", label("lab_kod", [this] { return view_.code; }).bold(),
                      label("lab_kod_stat", [this] { return view_.code_status; })},
                grow(Group{"Klient", label("lab_klient", [this] { return view_.client.join("\n"); })}),
                grow(Group{"Pojazd", label("lab_pojazd", [this] { return view_.vehicle.join("\n"); })}),
                grow(Group{"Zlecenie",
                           button(
                               "bt_zlecenie", [this] { return view_.order ? str(view_.order) : QString(); },
                               [this] { show_order(); }),
                           label("lab_zlecenie", [this] { return order_text_; })})},
            Row{check("ch_blok", "blokuj odpowiedż", step_mode_), Stretch{},
                label("lab_zegar", [this] { return clock_; }).width(8).right()},
            Buttons{button("bt_start", "START PROGRAMU", [this] { start_running(); }).enabled_when([this] {
                        return state_ == State::Stopped;
                    }),
                    button("bt_stop", "STOP PROGRAMU", [this] { stop(); }).enabled_when([this] {
                        return state_ == State::Running;
                    }),
                    Stretch{}, cancel_button("Zakończ", "bt_koniec")},
        });
        set_size(1100, 700);
        // The store is opened once per form, and every query file read while the form is open gets
        // this same store_.
        open_store();
        check_folders();
    }

private:
    // START is enabled in Stopped and STOP in Running, so WrongFolders leaves both disabled until
    // check_folders() finds two existing folders.
    enum class State { WrongFolders, Stopped, Running };

    /// A key cuts the pause after a query or after a file short.
    void keyPressEvent(QKeyEvent* event) override {
        // When neither step_ nor pause_ is running, the key goes to the base class. The wait for
        // scan_ is not cut short, and Escape keeps its usual meaning even during a pause.
        ui::Timer* waiting = step_.running() ? &step_ : pause_.running() ? &pause_ : nullptr;
        if (!waiting || event->key() == Qt::Key_Escape) return Screen::keyPressEvent(event);
        // The timer must be stopped before its action is run by hand, or it would fire later and
        // run the same step a second time.
        waiting->stop();
        ui::run_action(
            this, waiting == &step_ ? ui::Action([this] { next_query(); }) : ui::Action([this] { start_running(); }));
    }

    /// The current slot's store; in the first slot's folder when the current one lacks the warehouse's data.
    void open_store() {
        const HoxSettings& link = ctx.settings.hox;
        // A current slot of 0 or below counts as slot 1.
        const int slot = std::max(ctx.glob_mag, 1);
        Path folder = ctx.path(link.hox_p.value(slot));
        // Only the folder falls back to slot 1. The store number below is still the one set for
        // the current slot: with slot 3 lacking HOX.DBC, folder 1 is opened with the number of
        // slot 3.
        if (folder.empty() || !(folder / "HOX.DBC").is_file()) folder = ctx.path(link.hox_p.value(1));
        int number = link.hox_m.value(slot);
        // Numbers outside 1 to 99, such as an unset 0, open store 1.
        if (number < 1 || number > 99) number = 1;
        const ui::WaitNotice notice("+ Inicjowanie magazynu numer: " + str(number) + ", czekaj...");
        try {
            store_ = open_mag(ctx, open_hox(ctx, folder), number);
        } catch (const Refusal&) {
            store_.reset();  // parts are then not found
        }
    }

    void check_folders() {
        const bool fine = ctx.path(read_folder_.trimmed()).is_folder() && ctx.path(save_folder_.trimmed()).is_folder();
        parameters_ = fine ? "parametry ok..." : "błędnie podane ścieżki...";
        if (fine) {
            // Good folders leave the program stopped, so a newly opened form waits for START, and
            // a run under way ends when changed folders are accepted.
            stop();
        } else {
            state_ = State::WrongFolders;
        }
    }

    void change_folders() {
        // One button serves both ways: the first click opens the fields for editing, the second
        // saves the draft and checks the folders again.
        editing_folders_ = !editing_folders_;
        if (editing_folders_) return focus("pole_read");
        draft_.save();
        check_folders();
    }

    // Also the first step of every scan(), so it must clear whatever belongs to the previous file.
    // A file still in progress is dropped without finish() being called for it. The answer fields
    // and view_ are left alone, so the last answer stays readable after STOP.
    void stop() {
        state_ = State::Stopped;
        scan_.stop();
        pause_.stop();
        step_.stop();
        file_.reset();
        clock_.clear();
        query_status_.clear();
        files_.clear();
        query_text_.clear();
    }

    // Arms the timer and leaves the looking to scan(). The START button, the end of pause_ and the
    // looks that found nothing to answer all come through here.
    void start_running() {
        state_ = State::Running;
        scan_.every(scan_interval);
    }

    void scan() {
        // Stops scan_ as well, so the state is Stopped from here until start_running() or the line
        // before next_query() sets it back to Running.
        stop();
        answer_files_.clear();
        view_.searched.clear();
        query_status_ = "oczekiwanie na plik z zapytaniem";
        // Shows the time as seconds since midnight, so 00:01:40 reads 100. It changes with each
        // look, which shows that the program is alive.
        clock_ = str(ctx.now().seconds_of_day());
        // The folder as the field holds it, also while it is being edited.
        ctx.settings.gox.gox_read = read_folder_;
        ctx.settings.gox.gox_save = save_folder_;
        const std::vector<Path> listed = ctx.path(read_folder_.trimmed()).files();
        // The answer text is not cleared on this path, so the last answer stays on the form while
        // the folder is empty.
        if (listed.empty()) {
            files_ = "Nie znaleziono odpowiednich plików...";
            query_text_.clear();
            view_.code.clear();
            return start_running();
        }
        // The whole folder is listed, but one pass answers one file. With three files waiting, the
        // other two are left for later looks.
        files_ = "Ilość znalezionych plików - " + str(static_cast<int>(listed.size())) + "\n\n";
        for (const Path& file : listed) files_ += file.name() + "\n";
        query_status_ = "Znaleziono: " + listed.front().shown();
        answer_text_.clear();
        try {
            // A file that cannot be read yet is not an error: the message is shown and scan_ is
            // armed again, so the next look tries anew. The result may also be null, which
            // next_query() turns into another wait.
            file_ = QueryFile::first(ctx, store_);
        } catch (const Failure& failure) {
            query_status_ = failure.message();  // the tool is still writing it
            return start_running();
        }
        query_text_ = file_ ? file_->rest() : QString();
        state_ = State::Running;  // "STOP PROGRAMU" ends the file's answers too
        // The first query is answered at once; step_ delays the ones after it.
        next_query();
    }

    /// A query a second, as the tool expects; then the answer goes out and the next look follows four seconds later.
    void next_query() {
        if (!file_) return start_running();
        // True means a query was answered and another call must follow, false that the file is
        // used up. A file with three queries is answered at 0, 1 and 2 seconds; the call at 3
        // seconds gets false and writes the answer, and scan_ is armed again at 7 seconds.
        if (file_->answer_next(view_, hooks())) {
            answer_text_ = decode(file_->answer());
            query_text_ = file_->rest();
            step_.once(between_queries);
            return;
        }
        // A failed write is reported in the status line and does not stop the program. The file is
        // released and the pause begins in either case.
        try {
            file_->finish(ctx.path(save_folder_.trimmed()));
        } catch (const Failure& failure) {
            query_status_ = "Nie udało się zapisać odpowiedzi: " + failure.message();
        }
        file_.reset();
        state_ = State::Running;
        pause_.once(after_answer);
    }

    ResponderHooks hooks() {
        // Asked for afresh at each query, so ticking the box in the middle of a file takes effect
        // from the next query on. Without it the hooks are empty and no messages appear.
        if (!step_mode_) return {};
        return {[](const QString& key, const QString& value) { ui::say(key + "\n" + value); },
                [] { ui::say("!!!!!"); }};
    }

    /// For looking into a query by hand: each of its elements in a message of its own. Nothing on the form asks for it.
    [[maybe_unused]] void show_pieces() const {
        for (const QString& piece : query_pieces(query_text_)) ui::say(piece);
    }

    void show_order() {
        // Looked up at the click, so the text shows the order as it stands then, not as it was
        // when the query was answered.
        const auto order = find_order(ctx, view_.order);
        if (!order) {
            order_text_ = "???";
            return;
        }
        order_text_ = "Data: " + order->data.text() + "\nLicznik: " + str(order->licznik, 7) +
                      " km\nStatus: " + order->status + "\nTyp zlecenia: " + order->typ_zlec;
    }

    // The folders as GOX.MEM holds them; saving writes only the one that was changed.
    settings::SettingsDraft<GoxSettings> draft_;
    // These refer into draft_, so what is typed is in the draft at once and save() needs no
    // copying. They must stay declared after draft_, because members are initialised in order of
    // declaration.
    QString& read_folder_ = draft_.edited.gox_read;
    QString& save_folder_ = draft_.edited.gox_save;
    ui::Timer& scan_;
    ui::Timer& pause_;
    ui::Timer& step_;
    std::unique_ptr<QueryFile> file_;
    std::optional<Store> store_;
    // Holds until check_folders(), at the end of the constructor, has looked at the folders.
    State state_ = State::WrongFolders;
    bool editing_folders_ = false;
    bool step_mode_ = false;
    QString parameters_, query_status_, files_, query_text_, answer_files_, answer_text_, clock_, order_text_;
    ResponderView view_;
};

}  // namespace

}  // namespace vuk::dealer

void vuk::screens::gox_test(Context& ctx) {
    // The responder is modal, and the open one is its own handle: asked for again, it only takes the focus to its
    // end button.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* open = dynamic_cast<dealer::ResponderForm*>(window);
        // A responder of another context does not count, nor does one that is closed or hidden but
        // not yet destroyed.
        if (!open || &open->ctx != &ctx || open->is_closed() || !open->isVisible()) continue;
        open->bring_forward();
        open->focus("bt_koniec");
        return;
    }
    dealer::ResponderForm(ctx).run();
}
