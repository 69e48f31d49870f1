/*
 * Turns a Failure into what the user sees, and decides whether the program may go on.
 * `P_ErrHandle` chooses by the fault: some end with a message, while damage, division by zero and
 * internal faults close the program through `end_after`, damage after the offer of a repair. Files
 * that are read-only have a second path, set up by `ask_when_read_only`, where the user may try
 * again before the write is given up. `err_fix` is a plain notice that decides nothing.
 */
#include "shell/error_handler.h"

#include <QFileInfo>

#include "lib/presence.h"
#include "lib/program.h"
#include "platform/base/text.h"
#include "platform/db/maintenance.h"
#include "platform/ui/action.h"
#include "platform/ui/messages.h"
#include "screens/common.h"

namespace vuk::shell {

namespace {

constexpr char trouble_title[] = "Są problemy...";
// `P_ErrHandle` knows a missing container by this beginning of the message, so it must agree with
// the wording of the failure.
constexpr char missing_file[] = "Brak pliku: ";

/// The failing function as it is found in the code: the compiler's signature without its return type, parameters,
/// template arguments and the lambdas inside the function, all of which make it too long for the notice to show.
QString procedure_name(const char* signature) {
    QString name = QString::fromUtf8(signature).section(" [with ", 0, 0);
    // Must come before the scan: the parenthesis in `(anonymous namespace)` would be taken for the
    // start of the parameters and end the name there.
    name.remove("{anonymous}::").remove("(anonymous namespace)::");
    // Each blank outside angle brackets moves `start` past it, and the first parenthesis outside
    // them sets `end`, which stops the loop. For `void vuk::Box<A, B>::save(int)` `start` is 5,
    // the blank after the comma is passed over at depth 1, and the result is `vuk::Box<A,
    // B>::save`.
    qsizetype start = 0, end = name.size();
    int depth = 0;
    for (qsizetype at = 0; at < name.size() && end == name.size(); ++at) {
        const QChar c = name[at];
        if (c == u'<')
            ++depth;
        else if (c == u'>')
            --depth;
        else if (depth == 0 && c == u' ')
            start = at + 1;
        else if (depth == 0 && c == u'(')
            end = at;
    }
    return name.mid(start, end - start);
}

/// What the user reads out to the help desk.
QString details(const Context& ctx, const Failure& failure) {
    const QString rule(25, u'-');
    // The empty first entry puts a line break in front, as callers append this text straight to
    // their own.
    return QStringList{
        "",
        rule,
        ctx.now().text(),
        ap_name + " " + ap_ver + " " + ap_ver_data,
        rule,
        "Numer błędu: " + str(failure.number()),
        "Opis błędu: " + failure.message(),
        "Linia kodu: " + QFileInfo(failure.where.file_name()).fileName(),
        "Numer linii błędu: " + QString::number(failure.where.line()),
        "Procedura programu: " + procedure_name(failure.where.function_name()).left(120),
    }
        .join(u'\r');
}

// Serves both as a plain message and as the question that `retry_read_only` puts its two buttons
// under.
Message read_only(const Context& ctx, const Failure& failure) {
    return {.text = "Error number: " + failure.message() +
                    "\rJeden z plików jest 'tylko do odczytu'\rUpewnij się, czy masz pełny dostęp do plików." +
                    details(ctx, failure),
            .exclamation = true};
}

/// A container's failure names its file between single quotes.
QString named_container(const Failure& failure) {
    // Without a match the captured text is empty, which `P_ErrHandle` takes to mean that no file
    // is known.
    static const QRegularExpression quoted("'(.+?\\.DBC)'", QRegularExpression::CaseInsensitiveOption);
    return quoted.match(failure.message()).captured(1);
}

void repair(Context& ctx, const Path& file) {
    if (!file.is_file())
        throw Refusal("Brak wskazanej tabeli... Skontaktuj się z autorem programu...", "Nic z tego...", 4s);
    // The file is replaced, so whatever another copy went on writing to the old one would be lost.
    const std::unique_ptr<db::Lock> sole_use = claim_sole_use(ctx);
    if (!sole_use) throw Refusal("Inne stanowisko ma otwarte dane. Zamknij tam program i spróbuj ponownie...");

    // The suffix is the second of the day, cut to its last four digits. At 03:00:05 that is 10805,
    // so `VUK.DBC` is kept as `VUK_0805.DBC` in the same folder.
    const Path backup =
        file.parent() / (file.stem() + "_" + strzero(ctx.now().seconds_of_day() % 10000, 4) + "." + file.extension());
    QStringList incomplete;
    {
        // The inner block takes the waiting notice down before the result is shown.
        const ui::WaitNotice wait("C Z E K A J . . . trwa synchronizacja danych");
        incomplete = db::repair_container(file, backup);
    }
    Message done{"Plik: " + file.shown() + " został naprawiony, kopia dostępna jest w pliku: " + backup.shown(),
                 "Gotowe...", 10s};
    if (!incomplete.isEmpty()) {
        done.text += "\r\rW tych tabelach mogło zabraknąć części zapisów: " + incomplete.join(", ");
        // A warning of lost entries must be read, so the ten seconds are lifted.
        done.timeout = {};
    }
    ui::say(done);
}

void napraw(Context& ctx, const Failure& damage) {
    const QString question =
        "Prawdopodobnie poważne uszkodzenie jednej z tabel bazy danych - czy mam spróbować dokonać naprawy? Bez tego i "
        "tak nie da się pracować...\r\r" +
        damage.message() +
        "\r\rJeśli nie masz w tej chwili wyłączności na dostęp do tej tabeli to odpowiedz 'NIE' i spróbuj ponownie, po "
        "uzyskaniu go...";
    // A "no" only skips the repair; the caller still closes the program.
    if (!ui::ask(question,
                 "Wymagany wyłączny dostęp do bazy danych i zapas miejsca na dysku w celu zrobienia kopii zapasowej "
                 "uszkodzonej tabeli...")) {
        return;
    }
    Message why_not;
    try {
        // Success leaves here, so the message at the end is shown only when the repair did not
        // come about.
        return repair(ctx, Path(named_container(damage)));
    } catch (const Refusal& refusal) {
        // Refusals and failures both stop here, because the caller still has to announce the
        // closing.
        why_not = refusal.message;
    } catch (const Failure& failure) {
        why_not = {"Naprawa nie powiodła się, plik pozostał bez zmian.\r" + failure.message(), trouble_title};
    }
    ui::say(why_not);
}

/// Timers go on while the last message is shown, and may well run into the same failure.
void end_after(Context& ctx, const ui::Action& last_words) {
    static bool ending = false;
    // A second failure that arrives while the last message is open returns at once and neither
    // stacks another message nor quits early.
    if (std::exchange(ending, true)) return;
    // Runs on every way out, so the program is closed even if `last_words` throws. The flag is
    // cleared before quitting, so if that call comes back, a later failure is handled again.
    const auto end = qScopeGuard([&] {
        ending = false;
        screens::quit_program(ctx);
    });
    last_words();
}

}  // namespace

void P_ErrHandle(Context& ctx, const Failure& failure) {
    const QString message = failure.message();
    switch (failure.fault) {
        case Fault::Busy:
            return ui::say("Niestety nie udało się, spróbuj ponownie za kilka sekund...", "Przykro mi...", 4s);
        case Fault::RowChanged:
        case Fault::NumericOverflow: return ui::say(message, "Nic nie zostało zapisane...");
        case Fault::BadSpreadsheet:
            return ui::say("Plik XLS ma błędny format - nie można go wczytać...", "Nic z tego...", 4s);
        case Fault::OutsideProgram:
            return ui::say("Nie mogę utworzyć pliku, prawdopodobnie już istnieje i nie jest dostępny...", trouble_title,
                           4s);
        case Fault::ReadOnly: return ui::say(read_only(ctx, failure));
        case Fault::AccessDenied:
            // Any file, as the family tells it: a moment's notice, and work goes on.
            if (const QString file = failure.file.isEmpty() ? named_container(failure) : failure.file;
                !file.isEmpty()) {
                return ui::notice("Nie mogę otworzyć tabeli: [" + file + "]", 1s);
            }
            // Reached only when neither the failure nor its message names a file.
            return ui::say(message, trouble_title);
        case Fault::FileInUse:
            return ui::say({.text = "Error number: " + message +
                                    "\rA form cannot simultaneously be open in design mode and running." +
                                    details(ctx, failure),
                            .exclamation = true});
        case Fault::FileMissing:
            // A container that is not there, as its opening reports it.
            if (message.startsWith(missing_file) && message.endsWith(".DBC", Qt::CaseInsensitive)) {
                return ui::say(message, "Błąd wywołania...", 100ms);
            }
            return ui::say(message, trouble_title);
        // It closes itself, so that a screen that nobody attends comes back with the connection.
        case Fault::ConnectionLost: return ui::say(message, trouble_title, 10s);
        case Fault::BadFile:
        case Fault::DiskFull:
        case Fault::InvalidPath:
        case Fault::WriteFailed:
        case Fault::Structure: return ui::say(message, trouble_title);
        case Fault::Damaged:
            // Offer and farewell run inside `end_after`, so the program closes whether the repair
            // succeeded, failed or was declined.
            return end_after(ctx, [&] {
                napraw(ctx, failure);
                ui::say("Teraz program zostanie zamknięty - uruchom go ponownie...", "Zamykanie po awarii...", 4s);
            });
        case Fault::DivisionByZero:
        // These two leave the switch for the common ending below. They are listed by name, without
        // a `default`, so that a compiler can warn about a fault that has no case.
        case Fault::Internal: break;
    }
    end_after(ctx, [&] {
        ui::say("Error number: " + str(failure.number()) + "\r" + message + details(ctx, failure),
                "Uruchom program ponownie...", 9s);
    });
}

void retry_read_only(Context& ctx, const Failure& failure) {
    // 0 is the first button, `&Ponów`: returning normally lets the caller try the write again. Any
    // other answer ends in a Refusal, which abandons it.
    if (ui::ask_which(read_only(ctx, failure), {"&Ponów", "&Zakończ"}) == 0) return;
    throw Refusal("Nic nie zostało zapisane.", "Są problemy...");
}

// Both handlers keep a reference to `ctx`, so it has to outlive them. The second goes through
// `ctx.on_read_only`, so a handler put there later is used for both paths.
void ask_when_read_only(Context& ctx) {
    ctx.on_read_only = [&ctx](const Failure& failure) { retry_read_only(ctx, failure); };
    set_read_only_handler([&ctx](const Failure& failure) {
        // Inside a transaction nothing is asked: the failure is thrown on, and no transaction
        // stays open while a question waits for its answer.
        if (db::in_transaction()) throw failure;
        ctx.on_read_only(failure);
    });
}

void QUIT_FUN(Context& ctx) { screens::quit_program(ctx); }

void err_fix(const Failure& failure) {
    // The general text; the two faults below replace it whole, the failure's own message included.
    QString text = failure.message() + " See your system administrator.";
    if (failure.fault == Fault::Busy) text = "File cannot be locked.Try again later...";
    if (failure.fault == Fault::RowChanged) text = "Record cannot be locked.Try again later.";
    ui::say({.text = text, .title = "Error!", .exclamation = true});
}

}  // namespace vuk::shell
