// A real FTP server on loopback, serving a scratch folder for as long as the object lives.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>
#include <QThread>

#include "kit/base/testing.h"
#include "platform/os/ftp.h"

namespace vuk::test {

struct FtpBehaviour {
    bool read_only = false;
    /// A read-only server that still deletes files.
    bool deletes = false;
    /// From this command on ("USER", "RETR", "STOR") a connection is never answered again.
    QString silent_from;
};

class FtpTestServer {
public:
    explicit FtpTestServer(const FtpBehaviour& behaviour = {}) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Debian's own interpreter, which is the one that sees python3-pyftpdlib.
        process_.start(
            "/usr/bin/python3",
            {(source_folder() / "tests/kit/base/ftp_server.py").native(), folder().native(),
             behaviour.read_only ? (behaviour.deletes ? "elrd" : "elr") : "elradfmw", behaviour.silent_from});
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(60'000)) throw std::runtime_error("the FTP server did not start");
        }
        host_ = "127.0.0.1:" + QString::fromLatin1(process_.readLine()).trimmed();
    }
    ~FtpTestServer() {
        process_.closeWriteChannel();
        process_.waitForFinished();
    }

    /// What the server's "/" is.
    Path folder() const { return folder_.path(); }
    /// Its address and the one login that it takes.
    os::FtpServer account() const { return {host_, "tablet", "tajne:h@slo"}; }

private:
    TempFolder folder_;
    QProcess process_;
    QString host_;
};

/// vsftpd on loopback, the server that sites run, taking anonymous logins and uploads into a scratch folder. It runs
/// as whoever runs the tests, so it neither changes its root nor knows any other user: a named login is refused.
class VsftpdTestServer {
public:
    VsftpdTestServer() {
        const int port = free_port();
        const Path settings = settings_.path() / "vsftpd.conf";
        settings.write(QString("listen=YES\nlisten_address=127.0.0.1\nlisten_port=%1\nbackground=NO\n"
                               "run_as_launching_user=YES\nseccomp_sandbox=NO\nxferlog_enable=NO\n"
                               "anonymous_enable=YES\nno_anon_password=YES\nlocal_enable=NO\nanon_root=%2\n"
                               "write_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\n"
                               "anon_other_write_enable=YES\nanon_umask=022\n")
                           .arg(port)
                           .arg(folder().native())
                           .toUtf8());
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start("/usr/sbin/vsftpd", {settings.native()});
        if (!process_.waitForStarted()) throw std::runtime_error("vsftpd is not installed");
        for (int tries = 0; !answers(port); ++tries) {
            if (tries == 100 || process_.state() != QProcess::Running) throw std::runtime_error("vsftpd did not start");
            QThread::msleep(50);
        }
        host_ = "127.0.0.1:" + QString::number(port);
    }
    ~VsftpdTestServer() {
        process_.terminate();
        process_.waitForFinished();
    }

    Path folder() const { return folder_.path(); }
    /// An anonymous login.
    os::FtpServer account() const { return {host_, {}, {}}; }

private:
    static sockaddr_in loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    static int free_port() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopback(0);
        socklen_t size = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        return ntohs(address.sin_port);
    }
    static bool answers(int port) {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback(port);
        const bool connected = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return connected;
    }

    TempFolder settings_;
    TempFolder folder_;
    QProcess process_;
    QString host_;
};

}  // namespace vuk::test
