// Files attached to something, by link or as a copy. There are two archives, which share no data: the table `dokums`,
// and a list file for each client or supplier.
#pragma once

#include <memory>

#include "lib/context.h"
#include "schema/vuk/dokums.h"

namespace vuk::vehicles {

/// Whose documents the table `dokums` is asked for.
namespace DocumentOwner {
inline const QString Vehicle = "P";
inline const QString Client = "O";
inline const QString Order = "Z";
inline const QString Visit = "W";
}  // namespace DocumentOwner

struct Attachment : Dokums {
    /// "X" when a copy with the entry's number lies loose in the data folder. Only a list file has this mark.
    QString test;

    bool is_link() const { return !pic_plk.isEmpty(); }
    bool is_struck_out() const { return status == "DEL"; }
};

enum class AttachBy { Link, Copy };

class DocumentArchive {
public:
    virtual ~DocumentArchive() = default;

    /// Where the copies are kept.
    const Path& folder() const { return folder_; }
    virtual std::vector<Attachment> entries() const = 0;
    /// An entry that has only its owners filled in.
    virtual Attachment blank_entry() const { return {}; }
    /// The linked file while it is there, else the place of the entry's copy.
    Path file_of(const Attachment& entry) const;

    /// Nothing is stored unless the file can be found again through the entry. False for no file at all, after the
    /// folder has been made.
    bool attach(const Path& file, const QString& description, AttachBy how);
    /// Refuses all but the entry's author and an administrator.
    void check_removable(const Attachment& entry) const;
    /// The file itself stays where it is.
    void remove(const Attachment& entry);

protected:
    DocumentArchive(Context& ctx, Path folder) : ctx_(ctx), folder_(std::move(folder)) {}

    /// Gives a copy, already made under a temporary name, the name of its entry. An empty `staged` is no copy.
    void keep_copy(const Path& staged, const Attachment& entry) const;

    Context& ctx_;

private:
    Path copy_of(const Attachment& entry) const;

    virtual QString copy_stem(int number) const = 0;
    /// Numbers the entry, keeps its copy and stores it, in one step that no other workstation can come between.
    virtual void store(Attachment entry, const Path& staged) = 0;
    virtual void erase(const Attachment& entry) = 0;

    Path folder_;
};

/// The documents of a DocumentOwner: `id` is its number, or a visit's code.
std::unique_ptr<DocumentArchive> table_archive(Context& ctx, const QString& kind, const Value& id);
/// A client's or supplier's, under `folder` or else the data folder. Null when its folder cannot be made.
std::unique_ptr<DocumentArchive> contractor_archive(Context& ctx, const QString& folder, const QString& kind, int code);

/// By the end of the name, in any letter case.
bool has_preview(const Path& file);
bool can_be_enlarged(const Path& file);

}  // namespace vuk::vehicles
