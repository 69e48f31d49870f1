#include "exchange/rules/ftp_transfers.h"

#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

using os::FtpResult;

QString refused_login(const QString& host) {
    return "Serwer FTP: " + host + " odrzucił logowanie (sprawdź użytkownika i hasło)...";
}

/// `unreachable` is what is said when the server does not answer; a login that it refuses is told as such, since
/// then it is the user name or the password that must be corrected, not the network.
bool connect2ftp(const Context& ctx, os::Ftp& ftp, const QString& host, const QString& unreachable) {
    const FtpResult login = ftp.connect();
    if (login == FtpResult::Done) return true;
    ctx.notify({login == FtpResult::LoginRefused ? refused_login(host) : unreachable, "Nic z tego...", 4s});
    return false;
}

/// For a server that will not overwrite. The new file goes up under another name before the old one is given up, so a
/// server that takes no uploads at all keeps what it has.
FtpResult replace_by_force(os::Ftp& ftp, const Path& local, const QString& remote, os::FtpTransfer transfer) {
    const QString spare = remote + ".tmp";
    if (const FtpResult trial = ftp.put(local, spare, transfer); trial != FtpResult::Done) return trial;
    ftp.remove(remote);
    if (ftp.rename(spare, remote) == FtpResult::Done) return FtpResult::Done;
    ftp.remove(spare);
    return ftp.put(local, remote, transfer);
}

/// A local file that cannot be read is a failed upload, not a fault that ends the caller's work.
FtpResult sent(os::Ftp& ftp, const Path& local, const QString& remote, os::FtpTransfer transfer) {
    try {
        const FtpResult result = ftp.put(local, remote, transfer);
        return result == FtpResult::Refused ? replace_by_force(ftp, local, remote, transfer) : result;
    } catch (const Failure&) {
        return FtpResult::Refused;
    }
}

/// The server's name, the user and the password as they are meant, without the blanks that may surround them.
os::FtpServer trimmed(os::FtpServer server) {
    for (QString* text : {&server.host, &server.user, &server.password}) *text = text->trimmed();
    return server;
}

}  // namespace

bool fetched(os::Ftp& ftp, const QString& remote, const Path& local, os::FtpTransfer transfer) {
    try {
        return ftp.get(remote, local, transfer) == FtpResult::Done;
    } catch (const Failure&) {
        // A full disk, or no right to write there: the file has not come, and the local one is as it was.
        return false;
    }
}

bool FtpGet(const Context& ctx, const os::FtpServer& typed, const QString& typed_remote, const Path& typed_local,
            os::FtpTransfer transfer, const Progress& progress) {
    const os::FtpServer server = trimmed(typed);
    const QString remote = typed_remote.trimmed();
    const Path local(typed_local.native().trimmed());
    os::Ftp ftp(server);
    if (!connect2ftp(ctx, ftp, server.host, "Brak połączenia z serwerem: " + server.host)) return false;
    progress("Transfer pliku: " + remote + " do: " + local.shown() + "...", {});
    if (fetched(ftp, remote, local, transfer)) {
        progress("Gotowe...", 1s);
    } else {
        progress("Nie można pobrać wskazanego pliku...", 2s);
        return false;
    }
    return true;
}

bool FtpPut(const Context& ctx, const os::FtpServer& typed, const Path& typed_local, const QString& typed_remote,
            os::FtpTransfer transfer, const Progress& progress) {
    const os::FtpServer server = trimmed(typed);
    const QString remote = typed_remote.trimmed();
    const Path local(typed_local.native().trimmed());
    os::Ftp ftp(server);
    if (!connect2ftp(ctx, ftp, server.host, "Brak dostępu do serwera: " + server.host)) return false;
    progress("transfer danych, czekaj....", {});
    if (sent(ftp, local, remote, transfer) != FtpResult::Done) return false;
    progress(local.shown() + " transfer zakończony.", 2s);
    return true;
}

bool FptDelete(const os::FtpServer& server, const QString& remote) {
    return os::Ftp(server).remove(remote) == FtpResult::Done;
}

bool FtpCreateDir(const Context& ctx, const os::FtpServer& server, const QString& folder) {
    os::Ftp ftp(server);
    if (!connect2ftp(ctx, ftp, server.host, "Brak dostępu do serwera FTP...")) return false;
    ftp.make_folder(folder.trimmed());
    return true;
}

void require_ftp_server(const os::FtpServer& server) {
    if (is_blank(server.host))
        throw Refusal("Musisz najpierw zdefiniować parametry serwera FTP...", "Nic z tego...", 4s);
}

QString test_ftp_connection(const os::FtpServer& server, const QString& folder) {
    os::Ftp ftp(server);
    const FtpResult login = ftp.connect();
    if (login == FtpResult::LoginRefused) return "Serwer odrzucił użytkownika lub hasło...";
    if (login != FtpResult::Done) return "Nie można nawiązać połączenia z serwerem...";
    // The files would otherwise be refused, or land where the tablet does not look for them.
    if (!is_blank(folder) && ftp.change_folder(folder.trimmed()) != FtpResult::Done) {
        return "Na serwerze nie ma foldera: " + folder.trimmed() + "...";
    }
    return "Połączenie nawiązano (parametry poprawne)...";
}

}  // namespace vuk::exchange
