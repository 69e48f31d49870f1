/*
 * Sends bytes to a CUPS queue as a job of one raw document. The calls must keep their order: find
 * the queue, create the job, start the document, write, finish. A failure after the job exists
 * cancels it.
 */
#include <cups/cups.h>

#include <QScopeGuard>

#include "platform/os/native.h"

namespace vuk::os {

bool spool_raw(const QString& queue, const QByteArray& bytes) {
    if (queue.trimmed().isEmpty()) return false;  // CUPS would take it for the default printer
    cups_dest_t* const found = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.trimmed().toUtf8().constData(), nullptr);
    if (!found) return false;
    const auto release = qScopeGuard([&] { cupsFreeDests(1, found); });

    const char* const title = "WIN_VUK";
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, found->name, title, 0, nullptr);
    // CUPS numbers jobs from 1; 0 means that none was created, so there is nothing to cancel.
    if (job == 0) return false;
    const bool written =
        cupsStartDocument(CUPS_HTTP_DEFAULT, found->name, job, title, CUPS_FORMAT_RAW, 1) == HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), bytes.size()) == HTTP_STATUS_CONTINUE;
    // The queue's verdict on the document comes only with this call.
    if (written && cupsFinishDocument(CUPS_HTTP_DEFAULT, found->name) < IPP_STATUS_REDIRECTION_OTHER_SITE) return true;
    cupsCancelJob2(CUPS_HTTP_DEFAULT, found->name, job, 0);  // a job reported as refused must not print later
    return false;
}

}  // namespace vuk::os
