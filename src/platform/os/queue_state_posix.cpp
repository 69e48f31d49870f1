#include <cups/cups.h>

#include <QScopeGuard>

#include "platform/os/printers.h"

namespace vuk::os {

QueueState queue_state(const QString& queue) {
    // Qt names an instance of a queue as "queue/instance".
    const QStringList parts = queue.trimmed().split(u'/');
    if (parts.front().isEmpty()) return {};
    const QByteArray name = parts.front().toUtf8();
    const QByteArray instance = parts.size() > 1 ? parts[1].toUtf8() : QByteArray();
    cups_dest_t* const found =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!found) return {};
    const auto release = qScopeGuard([&] { cupsFreeDests(1, found); });

    // Asking left the thread's last answer of the system at "successful", so a refusal seen later is the job's own.
    QueueState state{.known = true};
    const char* const accepting = cupsGetOption("printer-is-accepting-jobs", found->num_options, found->options);
    if (accepting && QByteArray(accepting) == "false") {
        const char* const reason = cupsGetOption("printer-state-message", found->num_options, found->options);
        state.refusal = reason && *reason ? QString::fromUtf8(reason) : "kolejka nie przyjmuje zadań";
    }
    return state;
}

QString last_job_refusal() {
    if (cupsLastError() < IPP_STATUS_REDIRECTION_OTHER_SITE) return {};
    const char* const reason = cupsLastErrorString();
    return reason && *reason ? QString::fromUtf8(reason) : "kolejka nie przyjęła zadania";
}

}  // namespace vuk::os
