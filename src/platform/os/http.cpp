/*
 * Runs a download as a blocking call: a nested event loop spins until the reply finishes, too many
 * bytes arrive or the timer fires. These signals merely end the wait; the state of the reply
 * afterwards decides the result.
 */
#include "platform/os/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>

namespace vuk::os {

std::optional<QByteArray> http_get(const QUrl& address, const DownloadLimits& limits) {
    if (address.scheme() != "http" && address.scheme() != "https") return std::nullopt;
    QNetworkAccessManager network;
    // Declared after `network`, which is its parent, so it is deleted first and not once more by
    // the manager.
    const std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(address)));

    QEventLoop waiting;
    QObject::connect(reply.get(), &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &waiting, [&] {
        // Nothing is read during the wait, so this is the size so far.
        if (reply->bytesAvailable() > limits.bytes) waiting.quit();
    });
    QTimer::singleShot(limits.timeout, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);

    const bool whole = reply->isFinished() && reply->error() == QNetworkReply::NoError &&
                       reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) == 200;
    if (!whole || reply->bytesAvailable() > limits.bytes) return std::nullopt;
    return reply->readAll();
}

}  // namespace vuk::os
