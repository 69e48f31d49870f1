// Fetching one document from a web server.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <optional>

namespace vuk::os {

struct DownloadLimits {
    /// For the whole download.
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    qint64 bytes = 20 << 20;
};

/// The whole document at an http or https address. Nothing when the server cannot be reached, answers with an error,
/// breaks off, or goes past a limit. Windows are repainted meanwhile, and take no input.
std::optional<QByteArray> http_get(const QUrl& address, const DownloadLimits& limits = {});

}  // namespace vuk::os
