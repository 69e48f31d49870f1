// A private CUPS scheduler on a socket in a scratch folder, for as long as the object lives. Its queues throw what
// they print away. This process, and the programs that it starts here, talk to it instead of the system's own.
#pragma once

#include <cups/cups.h>

#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "kit/base/testing.h"

namespace vuk::test {

class CupsTestServer {
public:
    static constexpr char scheduler[] = "/usr/sbin/cupsd";
    /// Why no server can run here; empty when one can.
    static QString missing() {
        if (!QFileInfo(scheduler).isExecutable()) return "cupsd is not installed (Debian's package cups-daemon)";
        if (!QFileInfo("/usr/sbin/lpadmin").isExecutable()) return "lpadmin is not installed (cups-client)";
        return {};
    }

    CupsTestServer() {
        for (const char* name : {"root", "spool", "cache", "state", "log"}) (folder_ / name).make_folder();
        const QString socket = (folder_ / "cups.sock").native();
        (folder_ / "cupsd.conf")
            .write(QString("Listen %1\nLogLevel warn\nDefaultAuthType None\n"
                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n")
                       .arg(socket)
                       .toUtf8());
        (folder_ / "cups-files.conf")
            .write(QString("FileDevice Yes\nServerRoot %1/root\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                           "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                           "PageLog %1/log/page_log\n")
                       .arg(folder_.path().native())
                       .toUtf8());
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(scheduler,
                       {"-f", "-c", (folder_ / "cupsd.conf").native(), "-s", (folder_ / "cups-files.conf").native()});
        if (!process_.waitForStarted()) throw std::runtime_error("cupsd did not start");

        previous_ = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", socket.toUtf8());
        cupsSetServer(socket.toUtf8().constData());
        for (int tries = 0; !answers(); ++tries) {
            if (tries == 100 || process_.state() != QProcess::Running)
                throw std::runtime_error("cupsd does not answer");
            QThread::msleep(100);
        }
    }

    ~CupsTestServer() {
        cupsSetServer(nullptr);
        if (previous_.isEmpty())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", previous_);
        process_.terminate();
        if (!process_.waitForFinished(10'000)) process_.kill();
        process_.waitForFinished();
    }

    /// Runs one of CUPS's administration programs against this server.
    void run(const QString& program, const QStringList& arguments) const {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(program, arguments);
        tool.waitForFinished(30'000);
        if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            throw std::runtime_error((program + " failed: " + tool.readAll()).toStdString());
    }

    /// A queue that takes every job and prints it into nothing.
    void add_queue(const QString& name) const { run("/usr/sbin/lpadmin", {"-p", name, "-E", "-v", "file:/dev/null"}); }
    /// How many jobs the queue has taken so far, printed or not.
    int jobs_of(const QString& name) const {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs(&jobs, name.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
        cupsFreeJobs(count, jobs);
        return std::max(count, 0);
    }

private:
    static bool answers() {
        cups_dest_t* dests = nullptr;
        const int count = cupsGetDests(&dests);
        cupsFreeDests(count, dests);
        // A server without queues answers that it has none.
        return cupsLastError() != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    }

    TempFolder folder_;
    QProcess process_;
    QByteArray previous_;
};

}  // namespace vuk::test
