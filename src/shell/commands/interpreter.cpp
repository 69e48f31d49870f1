/*
 * Turns a line typed into the console, or the words given to vuk-cmd, into a call of one function
 * from the `commands` table, and returns its answer as text. The same table supplies the help and
 * the usage lines, and `where` limits an entry to one of the two entrances. `run_command` works on
 * the caller's Context, takes an unknown first word for SQL and lets exceptions through.
 * `run_command_line` refuses unknown names, builds a Context of its own and turns a std::exception
 * into an error message and a failing exit status.
 */
#include "shell/commands/interpreter.h"

#include <QDir>
#include <QRegularExpression>
#include <cstdio>

#include "lib/maintenance/dbase_folder.h"
#include "shell/commands/command.h"
#include "shell/drives.h"

namespace vuk::shell {

namespace {

// Passed on by `run_command` only; vuk-cmd leaves `most_rows` at 0 and so prints every row.
constexpr int most_console_rows = 500;

enum class Where { Anywhere, Console, CommandLine };

struct Command {
    QString name;
    QString arguments;
    QString purpose;
    // Also serves as the command's identity: the special cases for SQL, `new-site` and
    // `import-folder` compare this pointer, not the name.
    QString (*run)(Call&);
    Where where = Where::Anywhere;

    bool works_in(Where place) const { return where == Where::Anywhere || where == place; }
    // The trim takes off the blank that a command without arguments, such as `attendance`, would
    // leave behind.
    QString usage() const { return (name + " " + arguments).trimmed(); }
};

QString attendance_command(Call& call) {
    call.arguments.finish();
    // The hook may be empty even in a console, and calling an empty std::function would throw an
    // error that tells the user nothing.
    if (!call.open_attendance) throw Refusal("Rejestr czasu pracy jest dostępny tylko w programie okienkowym.");
    call.open_attendance();
    return {};
}

// Names must be in lower case, since `find_command` lowers the typed word before comparing. The
// entry `sql` has to stay, because `run_command` falls back on it without testing for null.
const Command commands[] = {
    {"new-site", "FOLDER [--sample [SKALA] [--history]] [--postgres POŁĄCZENIE [--schema-prefix TEKST]]",
     "zakłada dane serwisu, magazynu i salonu; z --sample wypełnia je przykładami, z --history także latami zamkniętych zleceń",
     new_site_command, Where::CommandLine},
    {"sql", "INSTRUKCJE", "wykonuje SQL w jednej transakcji; skasowane wiersze mają deleted = 1", sql_command},
    {"tables", "[TABELA]", "wypisuje tabele albo pola jednej z nich", tables_command},
    {"import", "TABELA PLIK [--replace]", "dopisuje wiersze z pliku .dbf lub .csv; z --replace zastępuje nimi tabelę",
     import_command},
    {"export", "TABELA PLIK", "zapisuje tabelę w pliku .dbf lub .csv", export_command},
    {"import-folder", "FOLDER [--replace]", "wczytuje wszystkie tabele z folderu danych w formacie dBase",
     import_folder_command, Where::CommandLine},
    {"settings", "get [KLUCZ | PLIK.MEM]  |  settings set KLUCZ WARTOŚĆ", "pokazuje albo zmienia ustawienia",
     settings_command},
    {"move-to-postgres", "POŁĄCZENIE [--schema-prefix TEKST]", "przenosi wszystkie powiązane bazy na serwer PostgreSQL",
     move_to_postgres_command, Where::CommandLine},
    {"backup", "FOLDER", "kopiuje dane serwisu, magazynu i salonu do nowego folderu, także w czasie pracy",
     backup_command, Where::CommandLine},
    {"restore", "FOLDER", "przywraca dane z kopii; zastąpione bazy zostają obok, z końcówką .OLD", restore_command,
     Where::CommandLine},
    {"attendance", "", "otwiera rejestr czasu pracy", attendance_command, Where::Console},
};

const Command* find_command(const QString& name) {
    const auto found = std::ranges::find(commands, name.toLower(), &Command::name);
    return found == std::end(commands) ? nullptr : found;
}

bool asks_for_help(const QString& word) { return QStringList{"help", "?", "-h", "--help"}.contains(word.toLower()); }

QString help(Where place) {
    QStringList lines{place == Where::Console
                          ? "Polecenia (każdy inny wiersz jest wykonywany jako SQL):"
                          : "Użycie: vuk-cmd [--data FOLDER] POLECENIE\n"
                            "FOLDER zawiera bazę (plik .DBC); bez --data jest nim folder bieżący.\n"};
    for (const Command& command : commands) {
        if (command.works_in(place)) lines << "  " + command.usage() << "      " + command.purpose;
    }
    return lines.join(u'\n');
}

/// Double quotes hold a word together, and "" is an empty word.
QStringList words_of(const QString& text) {
    // The quoted form counts only when a blank or the end follows its closing quote. So `export
    // klient "C:\my files\k.csv"` gives three words, the last without its quotes, while `"a"b`
    // stays one word with the quotes in it.
    static const QRegularExpression word(R"re("([^"]*)"(?=\s|$)|(\S+))re");
    QStringList words;
    // Only one of the two groups takes part in a match and the other is empty, so joining them
    // yields whichever was found.
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) words << match.captured(1) + match.captured(2);
    return words;
}

void print(FILE* stream, const QString& text) {
    if (text.isEmpty()) return;
    std::fputs((text + "\n").toUtf8().constData(), stream);
    std::fflush(stream);
}

/// The program's messages break their lines by a carriage return alone, which on a terminal would send the next line
/// back over the start of the one before.
void tell(const QString& text) { print(stderr, QString(text).replace("\r\n", "\n").replace(u'\r', u'\n')); }

/// Without --data, `import-folder` takes a folder in where it stands, unless the current folder has a container.
Path data_folder_for(const Command& command, const std::optional<QString>& given, Arguments arguments) {
    const Path here(QDir::currentPath());
    const auto existing = [&](const QString& typed) {
        const Path folder = here.resolve(typed, users_drives());
        if (!folder.is_folder()) throw Refusal("Nie ma folderu " + folder.shown() + ".");
        return folder;
    };
    // Only the folder's existence is checked here. `--data` may thus name a folder without a
    // container, as `import-folder` needs when it builds one.
    if (given) return existing(*given);
    if (command.run == import_folder_command && !maintenance::container_in(here)) {
        // `arguments` is a copy, so the words taken here are still there when the command reads
        // them itself. The flag goes first, or `next` would refuse `--replace` typed ahead of the
        // folder.
        arguments.flag("--replace");
        return existing(arguments.next());
    }
    // `new-site` is let through because it works on the folder named among its own arguments.
    if (command.run != new_site_command && !maintenance::container_in(here)) {
        throw Refusal("W bieżącym folderze nie ma bazy danych. Wskaż jej folder: --data FOLDER");
    }
    return here;
}

QString answer_command_line(const QStringList& words) {
    // Until the command is known, a refusal shows this general usage; `with_usage` then hands the
    // remaining words on under the command's own.
    Arguments all(words, "vuk-cmd [--data FOLDER] POLECENIE (lista poleceń: vuk-cmd help)");
    // Taken out before the name is read, so `--data` may stand before the command or after it.
    const std::optional<QString> data = all.option("--data");
    const QString name = all.next();
    const Command* command = find_command(name);
    if (!command || !command->works_in(Where::CommandLine)) {
        throw Refusal("Nie znam polecenia " + name + ". Lista poleceń: vuk-cmd help");
    }
    const Arguments arguments = all.with_usage("vuk-cmd " + command->usage());

    Context ctx({data_folder_for(*command, data, arguments), Path(QDir::currentPath()), users_drives()});
    ctx.notify = [](const Message& message) { tell(message.text); };
    Call call{ctx, arguments, [](const QString& text) { print(stderr, text); }};
    return command->run(call);
}

}  // namespace

QString run_command(Context& ctx, const QString& line, const ConsoleHooks& hooks) {
    const QStringList words = words_of(line);
    if (words.isEmpty()) return {};
    if (asks_for_help(words.first())) return help(Where::Console);

    const Command* named = find_command(words.first());
    const Command& command = named ? *named : *find_command("sql");
    // A known command that belongs to vuk-cmd is refused by name and not passed on as SQL.
    if (!command.works_in(Where::Console)) {
        throw Refusal("Polecenie " + command.name + " działa tylko w programie vuk-cmd.");
    }
    QStringList arguments = words.mid(1);
    // SQL keeps its own blanks and quotes.
    if (command.run == sql_command) arguments = QStringList{named ? line.trimmed().mid(command.name.size()) : line};

    // Without a hook, progress goes to `silently`, so commands can report without testing for an
    // empty function.
    Call call{ctx, Arguments(arguments, command.usage()), hooks.progress ? hooks.progress : maintenance::silently,
              hooks.open_attendance, most_console_rows};
    return command.run(call);
}

int run_command_line(QStringList arguments) {
    // Help shown for want of a command is an error, on standard error with a failing status; help
    // that was asked for goes to standard output and succeeds.
    if (arguments.isEmpty()) {
        print(stderr, help(Where::CommandLine));
        return EXIT_FAILURE;
    }
    try {
        // The answer is complete before it is printed, so a command that throws leaves nothing on
        // standard output.
        print(stdout, asks_for_help(arguments.first()) ? help(Where::CommandLine) : answer_command_line(arguments));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        tell("Błąd: " + QString::fromUtf8(error.what()));
        return EXIT_FAILURE;
    }
}

}  // namespace vuk::shell
