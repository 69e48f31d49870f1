// The compound file, a small file system of sectors, that wraps a workbook's stream.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vuk::formats {

/// A compound file that holds this one stream, padded with zeros.
QByteArray wrap_stream(const QString& name, const QByteArray& stream);

/// Nothing when `file` is no compound file, is damaged or has no stream of that name.
std::optional<QByteArray> unwrap_stream(const QByteArray& file, const QString& name);

}  // namespace vuk::formats
