#include "platform/os/ftp.h"

#include <curl/curl.h>

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>

#include "platform/base/failure.h"

namespace vuk::os {

namespace {

constexpr qsizetype largest_download = 256 << 20;

FtpResult result_of(CURLcode code) {
    switch (code) {
        case CURLE_OK: return FtpResult::Done;
        case CURLE_OPERATION_TIMEDOUT: return FtpResult::TimedOut;
        case CURLE_LOGIN_DENIED: return FtpResult::LoginRefused;
        case CURLE_QUOTE_ERROR:
        case CURLE_UPLOAD_FAILED:
        case CURLE_REMOTE_DISK_FULL:
        case CURLE_REMOTE_ACCESS_DENIED:
        case CURLE_REMOTE_FILE_NOT_FOUND:
        case CURLE_FTP_COULDNT_RETR_FILE: return FtpResult::Refused;
        default: return FtpResult::Unreachable;
    }
}

/// A line break in a name would start another command.
bool has_control_character(const QString& text) {
    static const QRegularExpression control(R"([\x00-\x1f])");
    return text.contains(control);
}

bool names_a_file(const QString& name) { return !name.isEmpty() && !name.endsWith(u'/'); }

size_t collect(char* bytes, size_t, size_t count, void* target) {
    QByteArray& received = *static_cast<QByteArray*>(target);
    if (received.size() > largest_download) return 0;
    received.append(bytes, static_cast<qsizetype>(count));
    return count;
}

size_t supply(char* bytes, size_t, size_t count, void* source) {
    return static_cast<size_t>(static_cast<QBuffer*>(source)->read(bytes, static_cast<qint64>(count)));
}

}  // namespace

/// libcurl's handle, which keeps the connection between requests.
class Ftp::Handle {
public:
    explicit Handle(FtpServer server) : server_(std::move(server)), curl_(curl_easy_init()) {
        if (!curl_) throw Failure(Fault::Internal, "Nie mogę uruchomić biblioteki FTP.");
    }
    ~Handle() { curl_easy_cleanup(curl_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    /// Sets an option for the next request only.
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(curl_, option, value);
    }

    FtpResult request(const QString& name) {
        const auto forget_options = qScopeGuard([&] { curl_easy_reset(curl_); });
        received_.clear();
        QUrl site;
        site.setScheme("ftp");
        site.setAuthority(server_.host.trimmed());
        if (!site.isValid() || site.host().isEmpty()) return FtpResult::Unreachable;
        if (has_control_character(server_.user + server_.password)) return FtpResult::LoginRefused;
        if (has_control_character(name)) return FtpResult::Refused;

        const QByteArray url = site.toEncoded(QUrl::RemoveUserInfo) + "/" + name.toUtf8().toPercentEncoding({}, ".");
        set(CURLOPT_URL, url.constData());
        set_standing_options();
        const FtpResult result = result_of(curl_easy_perform(curl_));
        const char* entry = nullptr;
        if (result == FtpResult::Done) curl_easy_getinfo(curl_, CURLINFO_FTP_ENTRY_PATH, &entry);
        if (entry) login_folder_ = QString::fromUtf8(entry);
        return result;
    }

    const QByteArray& received() const { return received_; }
    const QString& login_folder() const { return login_folder_; }

private:
    void set_standing_options() {
        if (!server_.user.isEmpty()) {
            set(CURLOPT_USERNAME, server_.user.toUtf8().constData());
            set(CURLOPT_PASSWORD, server_.password.toUtf8().constData());
        }
        const long seconds = static_cast<long>(server_.timeout.count());
        set(CURLOPT_CONNECTTIMEOUT, seconds);
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
        set(CURLOPT_LOW_SPEED_TIME, seconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROXY, "");
        set(CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
        set(CURLOPT_WRITEFUNCTION, collect);
        set(CURLOPT_WRITEDATA, &received_);
    }

    FtpServer server_;
    CURL* curl_;
    QByteArray received_;
    QString login_folder_ = "/";
};

Ftp::Ftp(FtpServer server) : handle_(std::make_unique<Handle>(std::move(server))) {}
Ftp::~Ftp() = default;

QString Ftp::full_name(const QString& remote) const {
    const QString name = QString(remote).replace(u'\\', u'/');
    if (folder_.isEmpty() || name.startsWith(u'/')) return name;
    return folder_.endsWith(u'/') ? folder_ + name : folder_ + "/" + name;
}

FtpResult Ftp::send(const QStringList& commands) {
    if (has_control_character(commands.join(QString()))) return FtpResult::Refused;
    curl_slist* lines = nullptr;
    for (const QString& command : commands) lines = curl_slist_append(lines, command.toUtf8().constData());
    const auto release = qScopeGuard([&] { curl_slist_free_all(lines); });
    handle_->set(CURLOPT_QUOTE, lines);
    handle_->set(CURLOPT_NOBODY, 1L);
    return handle_->request({});
}

FtpResult Ftp::connect() { return send({"PWD"}); }

FtpResult Ftp::get(const QString& remote, const Path& local, FtpTransfer transfer) {
    const QString name = full_name(remote);
    if (!names_a_file(name)) return FtpResult::Refused;
    const bool text = transfer == FtpTransfer::Text;
    handle_->set(CURLOPT_TRANSFERTEXT, static_cast<long>(text));
    const FtpResult result = handle_->request(name);
    if (result != FtpResult::Done) return result;
    QByteArray bytes = handle_->received();
    if (text) bytes.replace("\r\n", "\n").replace("\n", "\r\n");
    local.write(bytes);
    return result;
}

FtpResult Ftp::put(const Path& local, const QString& remote, FtpTransfer transfer) {
    const QString name = full_name(remote);
    if (!names_a_file(name)) return FtpResult::Refused;
    const bool text = transfer == FtpTransfer::Text;
    QByteArray bytes = local.read();
    if (text) bytes.replace("\r\n", "\n");  // libcurl puts a CR before every LF, even one that has it already
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    handle_->set(CURLOPT_UPLOAD, 1L);
    handle_->set(CURLOPT_TRANSFERTEXT, static_cast<long>(text));
    handle_->set(CURLOPT_CRLF, static_cast<long>(text));
    handle_->set(CURLOPT_READFUNCTION, supply);
    handle_->set(CURLOPT_READDATA, &source);
    return handle_->request(name);
}

FtpResult Ftp::remove(const QString& remote) { return send({"DELE " + full_name(remote)}); }

FtpResult Ftp::rename(const QString& remote, const QString& new_name) {
    return send({"RNFR " + full_name(remote), "RNTO " + full_name(new_name)});
}

FtpResult Ftp::make_folder(const QString& folder) { return send({"MKD " + full_name(folder)}); }

FtpResult Ftp::change_folder(const QString& folder) {
    if (const FtpResult login = connect(); login != FtpResult::Done) return login;
    const QString home = handle_->login_folder();
    const QString name = full_name(folder);
    const FtpResult result = send({"CWD " + name, "CWD " + home});
    if (result == FtpResult::Done) folder_ = QDir::cleanPath(name.startsWith(u'/') ? name : home + "/" + name);
    return result;
}

std::optional<QString> Ftp::current_folder() {
    if (connect() != FtpResult::Done) return std::nullopt;
    return folder_.isEmpty() ? handle_->login_folder() : folder_;
}

std::optional<std::vector<FtpEntry>> Ftp::list(const QString& folder, const QString& mask) {
    const QString name = full_name(folder);
    if (handle_->request(names_a_file(name) ? name + "/" : name) != FtpResult::Done) return std::nullopt;
    const auto wanted = QRegularExpression::fromWildcard(mask == "*.*" ? QString("*") : mask, Qt::CaseInsensitive);
    std::vector<FtpEntry> entries = parse_ftp_listing(QString::fromUtf8(handle_->received()));
    std::erase_if(entries, [&](const FtpEntry& entry) { return !entry.name.contains(wanted); });
    return entries;
}

std::vector<FtpEntry> parse_ftp_listing(const QString& listing) {
    // drwxr-xr-x   2 owner group   4096 Mar 14 09:05 name
    static const QRegularExpression unix_line(
        R"(^(?:(?<folder>d)|[-l])\S{9}.*?\s(?<size>\d+)\s+\S{3}\s+\d{1,2}\s+[\d:]{4,5}\s+(?<name>.+?)(?: -> .*)?$)");
    // 03-14-26  09:05AM       <DIR>          name
    static const QRegularExpression dos_line(
        R"(^[\d-]{8,10}\s+[\d:]{5}\w*\s+(?:(?<folder><DIR>)|(?<size>\d+))\s+(?<name>.+)$)");
    std::vector<FtpEntry> entries;
    for (const QString& line : QString(listing).remove(u'\r').split(u'\n')) {
        QRegularExpressionMatch found = unix_line.match(line);
        if (!found.hasMatch()) found = dos_line.match(line);
        const QString name = found.captured("name");
        if (name.isEmpty() || name == "." || name == "..") continue;
        const bool is_folder = found.hasCaptured("folder");
        entries.push_back({name, is_folder ? 0 : found.captured("size").toLongLong(), is_folder});
    }
    return entries;
}

}  // namespace vuk::os
