/*
 * Keeps passwords in two ways with libsodium. A digest can only be checked against a password,
 * while `SecretBox` encrypts with a key from a file and gives the text back. Each public function
 * that calls the library's cryptography runs `start_sodium` first. Stored text is told apart by
 * its prefix.
 */
#include "platform/os/secrets.h"

#include <sodium.h>

#include <QTemporaryFile>
#include <atomic>

#include "platform/base/failure.h"
#include "platform/base/path.h"

namespace vuk::os {

namespace {

// The library's size counts the closing zero, which a QString does not store.
static_assert(password_digest_width == crypto_pwhash_argon2id_STRBYTES - 1);

constexpr QLatin1String encrypted_mark("$box$");
constexpr qsizetype key_size = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonce_size = crypto_secretbox_NONCEBYTES;
constexpr qsizetype seal_size = crypto_secretbox_MACBYTES;

void start_sodium() {
    // Repeated calls are harmless: sodium_init gives 1 when the library is already running, and
    // only a negative value is a failure.
    if (sodium_init() < 0) throw Failure(Fault::Internal, "Nie mogę uruchomić biblioteki szyfrującej.");
}

unsigned char* raw(QByteArray& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* raw(const QByteArray& bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

// Atomic, since digests may be made in other threads while it is set.
std::atomic<bool> every_digest_cheap = false;

QByteArray random_bytes(qsizetype count) {
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

}  // namespace

QString password_digest(const QString& password, WorkFactor work) {
    start_sodium();
    const bool cheap = work == WorkFactor::Cheap || every_digest_cheap;
    const QByteArray bytes = password.toUtf8();
    // The text carries its own salt and cost limits, so `password_matches` needs no work factor,
    // and cheap and normal digests are checked alike.
    char digest[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(
            digest, bytes.constData(), bytes.size(),
            cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
            cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
        throw Failure(Fault::Internal, "Za mało pamięci, aby zapisać hasło.");
    }
    return QString::fromLatin1(digest);
}

void make_every_digest_cheap() { every_digest_cheap = true; }

bool password_matches(const QString& digest, const QString& password) {
    start_sodium();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_argon2id_str_verify(digest.trimmed().toLatin1().constData(), bytes.constData(),
                                             bytes.size()) == 0;
}

// Looks at the prefix alone; a damaged digest still passes here and fails in `password_matches`.
bool is_password_digest(const QString& text) { return text.startsWith(crypto_pwhash_argon2id_STRPREFIX); }

bool SecretBox::is_encrypted(const QString& text) { return text.startsWith(encrypted_mark); }

QString SecretBox::encrypt(const QString& secret) const {
    // An empty secret neither needs nor creates a key file.
    if (secret.isEmpty()) return {};
    start_sodium();
    if (!key_file_.exists()) create_key();
    // Read back even after `create_key`, because another workstation's key may have won.
    const QByteArray key = read_key();
    const QByteArray plain = secret.toUtf8();
    // A new nonce for every call, as the cipher demands for one key. It is no secret and is stored
    // in front of the sealed bytes. A secret of 5 bytes gives 24 + 5 + 16 = 45 bytes, so 60
    // characters after the mark.
    const QByteArray nonce = random_bytes(nonce_size);
    QByteArray sealed(plain.size() + seal_size, 0);
    crypto_secretbox_easy(raw(sealed), raw(plain), plain.size(), raw(nonce), raw(key));
    return encrypted_mark + QString::fromLatin1(QByteArray(nonce + sealed).toBase64());
}

QString SecretBox::decrypt(const QString& stored) const {
    if (!is_encrypted(stored)) return stored;
    start_sodium();
    const QByteArray key = read_key();
    const QByteArray bytes = QByteArray::fromBase64(stored.mid(encrypted_mark.size()).toLatin1());
    const QByteArray sealed = bytes.mid(nonce_size);
    QByteArray plain(sealed.size(), 0);
    // Text cut short leaves `sealed` too small or empty, and this test stops it before the nonce
    // is read from `bytes`.
    if (sealed.size() < seal_size ||
        crypto_secretbox_open_easy(raw(plain), raw(sealed), sealed.size(), raw(bytes), raw(key)) != 0) {
        throw Failure(Fault::BadFile,
                      "Zapisane hasło nie pasuje do klucza " + key_file_.shown() + ". Wpisz je ponownie.");
    }
    // `plain` was made as long as the sealed bytes, so the surplus of the seal's size comes off.
    return QString::fromUtf8(plain.chopped(seal_size));
}

QByteArray SecretBox::read_key() const {
    // fromHex skips characters that are not hex digits, such as the closing line break; the length
    // check then finds a cut or empty file.
    const QByteArray key = QByteArray::fromHex(key_file_.read());
    if (key.size() != key_size) throw Failure(Fault::BadFile, "Uszkodzony plik klucza " + key_file_.shown());
    return key;
}

// The key is written aside and then renamed, which never replaces a file. Of two workstations that come here at once,
// both end up reading the first one's whole key.
void SecretBox::create_key() const {
    const QByteArray text = random_bytes(key_size).toHex() + "\n";
    // In the key's own folder, so the rename stays within one file system.
    QTemporaryFile draft(key_file_.native() + ".XXXXXX");
    if (draft.open() && draft.write(text) == text.size() && draft.flush()) {
        draft.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        // After the rename the object stands for the key file itself, and auto-removal would
        // delete it.
        if (draft.rename(key_file_.native())) draft.setAutoRemove(false);
    }
    // A rename lost to another workstation is no failure, as long as a key is there.
    if (!key_file_.exists()) throw write_failure(key_file_, draft);
}

}  // namespace vuk::os
