/*
 * Puts files and memory behind a QIODevice, as open devices already are, and hands out exact runs
 * of bytes, turning a shortfall into a Failure that names the source.
 */
#include "platform/formats/input.h"

#include <QBuffer>
#include <QFile>

namespace vuk::formats {

namespace {

std::unique_ptr<QIODevice> opened(const Path& path) {
    if (!path.is_file()) throw Failure(Fault::FileMissing, "Brak pliku: " + path.shown());
    auto file = std::make_unique<QFile>(path.native());
    if (!file->open(QIODevice::ReadOnly)) {
        throw Failure(Fault::AccessDenied, "Nie mogę odczytać pliku " + path.shown() + ": " + file->errorString())
            .about(path.shown());
    }
    return file;
}

std::unique_ptr<QIODevice> opened(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    // QBuffer ignores setData once it is open, so the data comes first.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

}  // namespace

Input::Input(const Path& file) : Input(opened(file), file.native()) {}

Input::Input(const QByteArray& bytes, const QString& name) : Input(opened(bytes), name) {}

// The size comes from device_, since `device` has been moved from by then.
Input::Input(std::unique_ptr<QIODevice> device, const QString& name)
    : device_(std::move(device)), name_(name), size_(device_->size()) {}

QByteArray Input::read(qint64 offset, qint64 length) {
    // Subtracting cannot overflow here, as offset + length could. With 100 bytes, offset 90 and
    // length 11, 11 > 10 is refused.
    if (offset < 0 || length < 0 || length > size_ - offset) reject("plik jest niekompletny");
    const bool placed = device_->pos() == offset || device_->seek(offset);
    QByteArray bytes = placed ? device_->read(length) : QByteArray();
    if (bytes.size() != length) reject("błąd odczytu");
    return bytes;
}

void Input::reject(const QString& reason, Fault fault) const {
    throw Failure(fault, "Nie mogę odczytać pliku " + name_ + ": " + reason);
}

}  // namespace vuk::formats
