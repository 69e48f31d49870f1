// What a command is given, and the commands themselves. Each returns its answer.
#pragma once

#include "lib/context.h"
#include "lib/maintenance/work.h"

namespace vuk::shell {

/// The words after a command's name. A command takes what it knows, and then calls `finish`.
class Arguments {
public:
    Arguments(QStringList words, QString usage) : words_(std::move(words)), usage_(std::move(usage)) {}

    /// The remaining words, for another command.
    Arguments with_usage(const QString& usage) const { return {words_, usage}; }

    /// Take the options first, as they may stand anywhere.
    bool flag(const QString& name) { return words_.removeOne(name); }
    /// The word after `name`. With `implied`, that word is a number and may be left out.
    std::optional<QString> option(const QString& name, const std::optional<QString>& implied = {});

    bool empty() const { return words_.isEmpty(); }
    QString next();
    /// All the remaining words, joined by blanks.
    QString rest();
    void finish() const;
    /// Throws the Refusal that shows how the command is used.
    [[noreturn]] void refuse() const;

private:
    QStringList words_;
    QString usage_;
};

struct Call {
    Context& ctx;
    Arguments arguments;
    maintenance::Progress progress;
    std::function<void()> open_attendance;
    /// A longer list of rows is cut short; 0 shows them all.
    int most_rows = 0;

    /// A relative name starts from the folder in which the program was started.
    Path path(const QString& typed) const { return ctx.program_folder.resolve(typed, ctx.drives_root); }
};

/// Lines of cells, aligned in columns.
QString text_table(const std::vector<QStringList>& lines);

// data_commands.cpp
QString sql_command(Call& call);
QString tables_command(Call& call);
QString import_command(Call& call);
QString export_command(Call& call);

// settings_command.cpp
QString settings_command(Call& call);

// site_commands.cpp
QString new_site_command(Call& call);
QString import_folder_command(Call& call);
QString move_to_postgres_command(Call& call);
QString backup_command(Call& call);
QString restore_command(Call& call);

}  // namespace vuk::shell
