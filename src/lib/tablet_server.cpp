/*
 * Turns the connection settings into a server login and remote file names; `del_ftp` joins the two
 * for a deletion.
 */
#include "lib/tablet_server.h"

#include "lib/context.h"

namespace vuk {

os::FtpServer tablet_server(const Context& context) {
    const auto& link = context.settings.con_par;
    return {link.con_name.trimmed(), link.con_uid.trimmed(), context.reveal(link.con_pwd).trimmed()};
}

QString tablet_file(const Context& context, const QString& name) {
    return ftp_file_in(context.settings.con_par.con_fol, name);
}

QString ftp_file_in(const QString& folder, const QString& name) {
    // Backslashes change first, so the loop below needs to look for one separator: `in\out\` and
    // `in/out/` both lead to `in/out/name`.
    QString text = folder.trimmed().replace(u'\\', u'/');
    if (text.isEmpty()) return name;
    while (text.endsWith(u'/')) text.chop(1);
    return text + "/" + name;
}

void del_ftp(const Context& context, const QString& name) {
    os::Ftp(tablet_server(context)).remove(tablet_file(context, name));
}

}  // namespace vuk
