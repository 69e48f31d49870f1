/*
 * Checks that http_get returns a document only when it arrives whole, with a success status and
 * within the limits. Each case but the last starts a small local server that sends a prepared
 * answer byte for byte.
 */
#include "platform/os/http.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "kit/base/testing.h"

namespace vuk::os {
namespace {

/// Downloads from a server that gives this answer and hangs up, or stays silent when the answer is empty.
std::optional<QByteArray> download(const QByteArray& answer, const DownloadLimits& limits = {}) {
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    // The server shares the thread with http_get, so these handlers run only because http_get
    // processes events while it waits.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* const socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&answer, socket] {
            if (answer.isEmpty()) return;
            socket->write(answer);
            socket->disconnectFromHost();
        });
    });
    return http_get(QUrl(QString("http://127.0.0.1:%1/a.xml").arg(server.serverPort())), limits);
}

TEST(Http, GivesOnlyAWholeDocumentWithinTheLimits) {
    const QByteArray good = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n<pic/>";
    EXPECT_EQ(download(good, {.bytes = 6}), "<pic/>");
    // The body has 6 bytes, so a limit of 6 is just enough and 5 is not.
    EXPECT_EQ(download(good, {.bytes = 5}), std::nullopt);
    // The header promises 6 bytes but 4 arrive before the connection closes.
    EXPECT_EQ(download(good.chopped(2)), std::nullopt);
    EXPECT_EQ(download("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nbrak"), std::nullopt);
    EXPECT_EQ(download("", {.timeout = 100ms}), std::nullopt);
    EXPECT_EQ(http_get(QUrl::fromLocalFile((test::source_folder() / "CMakeLists.txt").native())), std::nullopt);
}

}  // namespace
}  // namespace vuk::os
