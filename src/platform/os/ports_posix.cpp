/*
 * Reaches serial and parallel ports through their device files. Every operation opens the port
 * anew as an `OpenPort`, which closes it at the end of the scope, so no port stays open between
 * calls. Failures of the system calls come back through errno.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <QRegularExpression>
#include <cerrno>
#include <cstring>

#include "platform/os/ports.h"

namespace vuk::os {

namespace {

/// "COM1" is /dev/ttyS0 and "LPT1" is /dev/lp0.
QString device_of(const QString& port) {
    // "com3:" becomes /dev/ttyS2; a name that does not match, such as a device path, is used as it
    // stands.
    static const QRegularExpression numbered(R"(^(COM|LPT)([1-9]\d{0,2}):?$)");
    const QRegularExpressionMatch found = numbered.match(port.trimmed().toUpper());
    if (!found.hasMatch()) return port.trimmed();
    return (found.captured(1) == "COM" ? "/dev/ttyS" : "/dev/lp") + QString::number(found.captured(2).toInt() - 1);
}

class OpenPort {
public:
    // O_NONBLOCK keeps both opening and writing from hanging on a silent device, and the idle
    // count in `write_to_port` relies on it. O_NOCTTY keeps the port from becoming the controlling
    // terminal.
    OpenPort(const QString& port, int access)
        : descriptor(::open(device_of(port).toLocal8Bit().constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~OpenPort() {
        if (descriptor >= 0) ::close(descriptor);
    }
    OpenPort(const OpenPort&) = delete;
    OpenPort& operator=(const OpenPort&) = delete;

    bool takes_bytes_within(int milliseconds) const {
        pollfd state{descriptor, POLLOUT, 0};
        // The exact comparison also turns down a port that reports an error or a hang-up beside
        // POLLOUT.
        return descriptor >= 0 && ::poll(&state, 1, milliseconds) == 1 && state.revents == POLLOUT;
    }

    const int descriptor;
};

}  // namespace

QString TestPort(const QString& port) {
    const OpenPort device(port, O_RDONLY);
    termios settings;
    // A device file may stand for a port that the machine lacks: it opens, but has no settings.
    if (device.descriptor >= 0 && ::tcgetattr(device.descriptor, &settings) == 0 &&
        ::flock(device.descriptor, LOCK_EX | LOCK_NB) == 0) {
        return "Ok";
    }
    // Taken before other calls can change it. The tests above stop at the first failure, so the
    // code belongs to that one.
    const int code = errno;
    return "Error " + QString::number(code) + ". " + GetErrorMessage(code);
}

QString GetErrorMessage(int code) {
    // strerror would make up a text for an unknown code, so it cannot tell that there is none.
    if (!::strerrordesc_np(code)) return "[]";
    return QString::fromLocal8Bit(std::strerror(code));
}

bool port_ready(const QString& port) { return OpenPort(port, O_WRONLY).takes_bytes_within(0); }

bool write_to_port(const QString& port, const QByteArray& bytes) {
    constexpr int step_ms = 50;
    constexpr int idle_steps_allowed = 200;
    const OpenPort device(port, O_WRONLY);
    if (device.descriptor < 0) return false;
    qsizetype sent = 0;
    // 200 idle steps of 50 ms give up after about 10 seconds without progress; bytes taken start
    // the count again, so a slow device may need far longer in total.
    for (int idle_steps = 0; sent < bytes.size();) {
        const ssize_t taken = ::write(device.descriptor, bytes.constData() + sent, bytes.size() - sent);
        if (taken > 0) {
            sent += taken;
            idle_steps = 0;
            continue;
        }
        if ((taken < 0 && errno != EAGAIN && errno != EINTR) || ++idle_steps > idle_steps_allowed) return false;
        ::usleep(step_ms * 1000);
    }
    return true;
}

}  // namespace vuk::os
