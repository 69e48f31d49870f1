#include <cups/cups.h>

#include <QScopeGuard>

#include "platform/os/printers.h"

namespace vuk::os {

namespace {

/// What the queue's keeper wrote when he stopped it taking jobs (cupsreject -r): the list of queues leaves it out.
QString state_message(const cups_dest_t& queue) {
    const char* const uri = cupsGetOption("printer-uri-supported", queue.num_options, queue.options);
    if (!uri || !*uri) return {};
    ipp_t* const request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, wanted);
    ipp_t* const response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response) return {};
    const auto release = qScopeGuard([&] { ippDelete(response); });
    ipp_attribute_t* const found = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
    const char* const text = found ? ippGetString(found, 0, nullptr) : nullptr;
    const QString message = text ? QString::fromUtf8(text).trimmed() : QString();
    // What the scheduler writes itself when no reason was given says nothing more than our own words.
    return message.startsWith("Rejecting Jobs", Qt::CaseInsensitive) ? QString() : message;
}

}  // namespace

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
        const QString reason = state_message(*found);
        state.refusal = reason.isEmpty() ? "kolejka nie przyjmuje zadań" : reason;
    }
    return state;
}

QString last_job_refusal() {
    if (cupsLastError() < IPP_STATUS_REDIRECTION_OTHER_SITE) return {};
    const char* const reason = cupsLastErrorString();
    return reason && *reason ? QString::fromUtf8(reason) : "kolejka nie przyjęła zadania";
}

}  // namespace vuk::os
