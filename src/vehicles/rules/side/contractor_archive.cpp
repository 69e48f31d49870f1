// A contractor's archive: the list file O_000012.LST, and copies such as O_000012_001.PDF beside it.
#include <QLockFile>
#include <QRegularExpression>

#include "platform/base/text.h"
#include "platform/formats/text_files.h"
#include "vehicles/rules/side/document_archive.h"

namespace vuk::vehicles {

namespace {

/// A copy's name has three digits for the number.
constexpr int last_entry_number = 999;
// How long a change waits for another one to finish before it is refused.
constexpr auto lock_patience = 5s;

formats::Columns list_columns() {
    using formats::Column;
    // The layout of the list file, by position. Order and widths must agree with files already
    // written, and the order with list_line as well; the names are what listed_entry looks up.
    return {Column::number("num_ewid", 6), Column::date_time("time_rej"), Column::text("user_rej", 4),
            Column::number("prac_rej", 6), Column::date_time("time_del"), Column::text("user_del", 4),
            Column::number("prac_del", 6), Column::text("pic_plk", 150),  Column::text("opis", 100),
            Column::text("status", 3),     Column::text("rodzaj", 3),     Column::text("test", 1),
            Column::number("rekord", 10)};
}

// One value for each of the 13 columns, in their order. The last, the record number, is written as
// 0.
formats::Record list_line(const Attachment& entry) {
    return {entry.num_ewid,
            entry.time_rej,
            entry.user_rej,
            entry.prac_rej,
            entry.time_del,
            entry.user_del,
            entry.prac_del,
            entry.pic_plk,
            entry.opis,
            entry.status,
            entry.rodzaj,
            entry.test,
            0};
}

// Fetches each value by the name of its schema field, so a renamed field no longer finds its
// column. `test` is not read, because note_loose_copies sets it anew at each reading.
Attachment listed_entry(const formats::Table& list, const formats::Record& line) {
    Attachment entry;
    const auto read = [&]<class T>(T Dokums::*member) {
        entry.*member = list.value(line, db::field_of(member).name).template as<T>();
    };
    // The fields are grouped by type because one braced list can hold only member pointers of the
    // same type.
    for (const auto number : {&Dokums::num_ewid, &Dokums::prac_rej, &Dokums::prac_del}) read(number);
    for (const auto moment : {&Dokums::time_rej, &Dokums::time_del}) read(moment);
    for (const auto text :
         {&Dokums::user_rej, &Dokums::user_del, &Dokums::pic_plk, &Dokums::opis, &Dokums::status, &Dokums::rodzaj})
        read(text);
    return entry;
}

// Keeps one contractor's entries in a fixed-width list file. Apart from the prefix it adds no
// state of its own: each reading starts from the file, and each change rewrites the whole list
// under a lock.
class ContractorArchive : public DocumentArchive {
public:
    ContractorArchive(Context& ctx, const Path& folder, QString prefix)
        : DocumentArchive(ctx, folder), prefix_(std::move(prefix)) {}

    // A missing list file means no listed entries, not an error. The result is in ascending order
    // of number, and store relies on that for the highest one.
    std::vector<Attachment> entries() const override {
        std::vector<Attachment> entries;
        if (const Path file = list_file(); file.exists()) {
            const formats::Table list = formats::read_fixed_width(file, list_columns());
            for (const formats::Record& line : list.rows) entries.push_back(listed_entry(list, line));
        }
        note_loose_copies(entries);
        std::ranges::stable_sort(entries, {}, &Attachment::num_ewid);
        return entries;
    }

private:
    Path list_file() const { return folder() / (prefix_ + ".LST"); }
    QString copy_stem(int number) const override { return prefix_ + "_" + strzero(number, 3); }

    /// Looks in the data folder, not the archive's: there the copies of deleted entries stay, and would come back.
    void note_loose_copies(std::vector<Attachment>& entries) const {
        // Takes the three digits before the extension: "O_000012_007.PDF" gives 7. A name that
        // does not match gives 0, like "_000", and is skipped.
        static const QRegularExpression numbered(R"(_(\d{3})\.[^.]{0,3}$)");
        for (const Path& copy : ctx_.data_folder.files(prefix_ + "_???.*")) {
            const int number = numbered.match(copy.name()).captured(1).toInt();
            if (number == 0) continue;
            // The search is repeated for each copy, so two files with the same number, such as a
            // PDF and a JPG, share one entry. A listed entry only gets the mark; an unlisted one
            // is made up with a stock description.
            auto entry = std::ranges::find(entries, number, &Attachment::num_ewid);
            if (entry == entries.end()) {
                entry = entries.emplace(entries.end());
                entry->num_ewid = number;
                entry->opis = "nieznany dokument";
            }
            entry->test = "X";
        }
    }

    /// Edits the list as it is now. The lock is a file, because installations that share no data may share the folder.
    void change_list(const std::function<void(std::vector<Attachment>&)>& edit) const {
        // Held until the function ends, also by an exception, so that reading, editing and writing
        // form one step for everyone who uses this lock file.
        QLockFile lock((folder() / (prefix_ + ".LCK")).native());
        if (!lock.tryLock(lock_patience))
            throw Refusal("Nie mogę teraz zmienić listy dokumentów " + list_file().shown() + " - spróbuj ponownie...");
        // Must be read under the lock, or an entry added meanwhile by another user would be
        // overwritten. Loose copies are among the entries, so a change also writes them into the
        // list.
        std::vector<Attachment> current = entries();
        edit(current);
        formats::Table list{list_columns()};
        for (const Attachment& entry : current) list.rows.push_back(list_line(entry));
        formats::write_fixed_width(list_file(), list);
    }

    void store(Attachment entry, const Path& staged) override {
        // The list is stored in a code page; a path that does not survive the round trip would
        // later point to another file. It is tested before the lock is taken.
        if (decode(encode(entry.pic_plk)) != entry.pic_plk)
            throw Refusal("Ścieżka do pliku zawiera znaki, których nie można zapamiętać - zapisz jego kopię...");
        change_list([&](std::vector<Attachment>& entries) {
            const int highest = entries.empty() ? 0 : entries.back().num_ewid;
            // One above the highest number, or above the count if that is greater: entries 1, 2
            // and 5 give max(5, 3) + 1 = 6. Gaps are not filled, so a number of 999 refuses new
            // entries even when fewer are listed.
            entry.num_ewid = std::max(highest, static_cast<int>(entries.size())) + 1;
            if (entry.num_ewid > last_entry_number)
                throw Refusal("Archiwum kontrahenta mieści najwyżej " + str(last_entry_number) + " dokumentów...");
            // Comes once the number is settled and before the list is written; if it throws, the
            // list stays as it was.
            keep_copy(staged, entry);
            entries.push_back(entry);
        });
    }

    /// The highest number is given again after its deletion, so the number alone does not tell an entry.
    void erase(const Attachment& seen) override {
        change_list([&](std::vector<Attachment>& entries) {
            std::erase_if(entries, [&](const Attachment& entry) {
                return entry.num_ewid == seen.num_ewid && entry.time_rej == seen.time_rej &&
                       entry.user_rej == seen.user_rej;
            });
        });
    }

    QString prefix_;
};

}  // namespace

// Gives a null pointer when the archive's folder cannot be made, so the caller must test the
// result. Kind "o" and code 12 give the prefix "O_000012".
std::unique_ptr<DocumentArchive> contractor_archive(Context& ctx, const QString& folder, const QString& kind,
                                                    int code) {
    const Path archive = (is_blank(folder) ? ctx.data_folder : ctx.path(folder)) / "dokument";
    try {
        archive.make_folder();
    } catch (const Failure&) {
        return nullptr;
    }
    return std::make_unique<ContractorArchive>(ctx, archive, kind.toUpper() + "_" + strzero(code, 6));
}

}  // namespace vuk::vehicles
