/*
 * Attaches files to a vehicle, client, order or visit, either as a link to the place where the
 * file lies or as a copy in the archive's folder. The base class checks the input, makes the copy
 * and names it, while the table-backed class numbers, lists and stamps the entries. A copy is made
 * under a temporary name first and gets its final one inside the write that numbers the entry.
 * That name is built from the entry's number and type code, so changing either later would lose
 * the copy.
 */
#include "vehicles/rules/side/document_archive.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>

#include "lib/numbers.h"
#include "lib/stamps.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "schema/vuk/schedul.h"

namespace vuk::vehicles {

namespace {

/// The last three characters, without any that could lead out of the archive's folder.
QString type_code(const QString& name) {
    static const QRegularExpression unsafe(R"([\\/:*?"<>|\x00-\x1f])");
    // Cuts first and strips after, so "scan.jpeg" gives "peg" and the result may be shorter than
    // three characters. A code already cut passes through unchanged, which lets `copy_of` apply
    // this again to a stored `rodzaj`.
    return name.right(3).remove(unsafe);
}

// The first filled setting wins, and the data folder serves when both are blank. An entry does not
// record this folder, so after a change of setting its copy is looked for in the new place.
Path table_archive_folder(const Context& ctx) {
    const auto& settings = ctx.settings.std_;
    const QString& base = is_blank(settings.std_pth_vuk) ? settings.std_pth_dok : settings.std_pth_vuk;
    return (is_blank(base) ? ctx.data_folder : ctx.path(base)) / "doks";
}

// `owner_` is the pattern for new entries and `rows_` the query for existing ones; both come from
// the same `id`, so that a new entry turns up in the list it was added to.
class TableArchive : public DocumentArchive {
public:
    TableArchive(Context& ctx, const QString& kind, const Value& id) : DocumentArchive(ctx, table_archive_folder(ctx)) {
        const auto table = ctx.table<Dokums>();
        if (kind == DocumentOwner::Vehicle) {
            owner_.pozycja = id.as<int>();
            rows_ = table.match(Dokums::by::dokums1, {id});
        } else if (kind == DocumentOwner::Client) {
            owner_.klient = id.as<int>();
            rows_ = table.match(Dokums::by::dokums2, {id});
        } else if (kind == DocumentOwner::Order) {
            belong_to_order(id.as<int>());
            rows_ = table.match(Dokums::by::dokums3, {id});
        } else {
            // Any kind but the three above ends here, with `id` read as text.
            owner_.wizyta = id.text();
            rows_ = table.match(Dokums::by::dokums4, {owner_.wizyta});
        }
    }

    std::vector<Attachment> entries() const override {
        std::vector<Attachment> entries;
        for (const Dokums& row : rows_.where(db::col(&Dokums::time_del).empty()).all()) entries.push_back({row, {}});
        return entries;
    }

    Attachment blank_entry() const override { return owner_; }

private:
    /// What is attached to an order is also listed for its vehicle, its buyer and its visit.
    void belong_to_order(int number) {
        // An order that is not found leaves the vehicle and client blank, and the entry then
        // belongs to the order's number alone.
        const Zlecenia order = find_order(ctx_, number).value_or(Zlecenia());
        owner_.zlecenie = number;
        owner_.pozycja = order.pozycja;
        owner_.klient = order.nabywca;
        owner_.wizyta = ctx_.table<Schedul>().match(Schedul::by::schedul7, {number}).first_or_blank().wizyta;
    }

    QString copy_stem(int number) const override { return strzero(number, 6); }

    void store(Attachment entry, const Path& staged) override {
        // The move comes last, because the copy's name needs the number, and a failed insert then
        // leaves the temporary file for `attach` to delete.
        ctx_.write([&](db::Tx& tx) {
            entry.num_ewid = next_number(tx, ctx_.table<Dokums>(), &Dokums::num_ewid);
            tx.insert(ctx_.table<Dokums>(), entry);
            keep_copy(staged, entry);
        });
    }

    void erase(const Attachment& entry) override {
        ctx_.write([&](db::Tx& tx) { tx.change<Dokums>(entry, [&](Dokums& row) { stamp_deleted(ctx_, row); }); });
    }

    Attachment owner_;
    db::Query<Dokums> rows_;
};

}  // namespace

Path DocumentArchive::copy_of(const Attachment& entry) const {
    return folder_ / (copy_stem(entry.num_ewid) + "." + type_code(entry.rodzaj));
}

// The returned path need not exist: for a link whose file is gone it names a copy that `attach`
// did not make.
Path DocumentArchive::file_of(const Attachment& entry) const {
    const Path linked = ctx_.path(entry.pic_plk);
    return linked.is_file() ? linked : copy_of(entry);
}

void DocumentArchive::keep_copy(const Path& staged, const Attachment& entry) const {
    if (!staged.empty()) staged.move_to(copy_of(entry));
}

bool DocumentArchive::attach(const Path& file, const QString& description, AttachBy how) {
    try {
        folder_.make_folder();
    } catch (const Failure&) {
        throw Refusal("Nie mogę założyć katalogu: " + folder_.shown(), "Nic z tego....", 4s);
    }
    if (file.empty()) return false;
    if (is_blank(description))
        throw Refusal("Przydałby się jakiś krótki opis tego dokumentu...", "Nic z tego...", 4s).at("pole_opis");

    Attachment entry = blank_entry();
    entry.opis = description;
    entry.rodzaj = type_code(file.name());
    stamp_new<Dokums>(ctx_, entry);

    if (how == AttachBy::Link) {
        // A path cut to the column's width would no longer lead to the file. With a width of 100,
        // a path of 100 characters passes and one of 101 is refused.
        const int longest = db::field_of(&Dokums::pic_plk).width;
        if (file.native().size() > longest)
            throw Refusal("Ścieżka do pliku jest za długa (najwyżej " + str(longest) +
                          " znaków) - zapisz jego kopię...");
        entry.pic_plk = file.native();
        store(entry, {});
        return true;
    }

    // Copying may take long, so it is done before the others are made to wait for the number.
    const Path staged = folder_ / (QUuid::createUuid().toString(QUuid::Id128) + ".tmp");
    // Clears up after a failed copy or a failed `store`. After a success the file has already been
    // moved, so there is nothing left under this name.
    const auto tidy_up = qScopeGuard([&] { QFile::remove(staged.native()); });
    try {
        file.copy_to(staged);
    } catch (const Failure& failure) {
        throw Refusal("Nie mogę skopiować pliku do archiwum.\n" + failure.message());
    }
    store(entry, staged);
    return true;
}

void DocumentArchive::check_removable(const Attachment& entry) const {
    const User& user = ctx_.user;
    // Both marks must match the signed-in user; one alone is not enough.
    if ((entry.prac_rej == user.has_prac && entry.user_rej == user.has_user) || user.has(Right::Administrator)) return;
    throw Refusal("Usunąć wpis może jedynie ten, kto go wprowadził lub Administrator...", "Nic z tego....", 4s);
}

void DocumentArchive::remove(const Attachment& entry) {
    check_removable(entry);
    erase(entry);
}

// The archive keeps a reference to `ctx`, which must therefore outlive it.
std::unique_ptr<DocumentArchive> table_archive(Context& ctx, const QString& kind, const Value& id) {
    return std::make_unique<TableArchive>(ctx, kind, id);
}

// Compares the last three characters, so "a.jpg" passes, while "a.jpeg" gives "PEG" and does not.
bool can_be_enlarged(const Path& file) {
    const QString type = type_code(file.name()).toUpper();
    return type == "JPG" || type == "BMP";
}

bool has_preview(const Path& file) { return can_be_enlarged(file) || type_code(file.name()).toUpper() == "TIF"; }

}  // namespace vuk::vehicles
