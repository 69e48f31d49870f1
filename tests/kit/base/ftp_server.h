// A real FTP server on loopback, serving a scratch folder for as long as the object lives.
#pragma once

#include <QProcess>

#include "kit/base/testing.h"
#include "platform/os/ftp.h"

namespace vuk::test {

struct FtpBehaviour {
    bool read_only = false;
    /// From this command on ("USER", "RETR", "STOR") a connection is never answered again.
    QString silent_from;
};

class FtpTestServer {
public:
    explicit FtpTestServer(const FtpBehaviour& behaviour = {}) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Debian's own interpreter, which is the one that sees python3-pyftpdlib.
        process_.start("/usr/bin/python3",
                       {(source_folder() / "tests/kit/base/ftp_server.py").native(), folder().native(),
                        behaviour.read_only ? "elr" : "elradfmw", behaviour.silent_from});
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

}  // namespace vuk::test
