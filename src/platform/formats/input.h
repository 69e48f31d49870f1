// Where a reader's bytes come from: a file, memory or an open device.
#pragma once

#include <QIODevice>
#include <memory>

#include "platform/base/failure.h"
#include "platform/base/path.h"

namespace vuk::formats {

class Input {
public:
    /// Fails when the file is missing or cannot be opened.
    Input(const Path& file);
    /// `name` stands for the file in messages.
    Input(const QByteArray& bytes, const QString& name = {});
    /// The device is open and can seek.
    Input(std::unique_ptr<QIODevice> device, const QString& name);

    const QString& name() const { return name_; }
    qint64 size() const { return size_; }

    /// Exactly these bytes; the file is bad when it ends before them.
    QByteArray read(qint64 offset, qint64 length);
    QByteArray read_all() { return read(0, size_); }

    /// Throws the Failure that says what is wrong with this file.
    [[noreturn]] void reject(const QString& reason, Fault fault = Fault::BadFile) const;

private:
    std::unique_ptr<QIODevice> device_;
    QString name_;
    qint64 size_ = 0;
};

}  // namespace vuk::formats
