// Passwords that are only checked (digests) and those that must be read back (encrypted with the installation's key).
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/base/path.h"

namespace vuk::os {

enum class WorkFactor {
    Normal,
    Cheap,  ///< for tests only
};

/// No digest is longer.
inline constexpr int password_digest_width = 127;

/// A salted Argon2id digest in printable text; it differs at every call.
QString password_digest(const QString& password, WorkFactor work = WorkFactor::Normal);
/// From then on every digest is made as cheaply as WorkFactor::Cheap makes it: for test programs that make thousands.
void make_every_digest_cheap();
/// False also when `digest` is no digest.
bool password_matches(const QString& digest, const QString& password);
bool is_password_digest(const QString& text);

/// Encrypts with the key in one file, which the first `encrypt` creates. Every workstation that can read the file's
/// folder can read the key: it keeps secrets out of sight and out of copied tables and settings, not from them.
class SecretBox {
public:
    explicit SecretBox(Path key_file) : key_file_(std::move(key_file)) {}

    /// Printable text; "" stays "".
    QString encrypt(const QString& secret) const;
    /// Text that `encrypt` did not make, such as a value typed into a settings file, is returned as it is.
    /// A Failure when the key is missing or is another one, or the text was changed.
    QString decrypt(const QString& stored) const;
    static bool is_encrypted(const QString& text);

private:
    QByteArray read_key() const;
    void create_key() const;

    Path key_file_;
};

}  // namespace vuk::os
