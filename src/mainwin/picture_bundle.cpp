#include "mainwin/picture_bundle.h"

#include <QImage>
#include <QUrl>
#include <QXmlStreamReader>

#include "lib/vehicle_outlines.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/os/http.h"
#include "platform/ui/messages.h"

namespace vuk::mainwin {

namespace {

/// Every entry whose name begins with "pic" is written, but only into the folder itself: a name that reaches
/// elsewhere would let the server write wherever it liked.
bool is_picture_name(const QString& name) {
    return is_bare_file_name(name) && name.startsWith("pic", Qt::CaseInsensitive);
}

/// The text holds a picture in Base64, or the file byte for byte.
QByteArray file_bytes(const QString& content) {
    const QByteArray decoded = QByteArray::fromBase64(content.toLatin1());
    return QImage::fromData(decoded).isNull() ? encode(content) : decoded;
}

}  // namespace

bool unpack_picture_bundle(const Context& ctx, const QByteArray& xml) {
    QXmlStreamReader reader(xml);  // it resolves no outside entity
    std::vector<QStringList> entries;
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        QStringList& texts = entries.emplace_back();
        while (reader.readNextStartElement()) texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    if (reader.hasError()) return false;

    for (const QStringList& texts : entries) {
        const QString name = texts.value(0).left(100).trimmed();
        if (texts.size() < 2 || !is_picture_name(name)) continue;
        (outline_folder(ctx).make_folder() / name).write(file_bytes(texts.last()));
    }
    return true;
}

void check_outlines(Context& ctx) {
    if (has_vehicle_outlines(ctx)) return;
    const QString server = ctx.settings.installation.picture_server.trimmed();
    if (server.isEmpty()) return supply_vehicle_outlines(ctx);

    QUrl address = QUrl::fromUserInput(server);
    address.setPath("/sounds/pic_t.xml");
    if (!ui::ask("Czy mam je pobrać ze strony " + address.host() + "?",
                 "Przydałyby się pewne dodatkowe składniki programu..."))
        return;
    const ui::WaitNotice wait("Importuję dodatkowe elementy programu, czekaj...");
    const auto bundle = os::http_get(address);
    if (!bundle || !unpack_picture_bundle(ctx, *bundle)) {
        throw Refusal("Niestety, są problemy z dostępem do " + address.host() +
                          ". Spróbuj ponownie jak będziesz miał dostęp do internetu...",
                      "Nic z tego...", 3s);
    }
}

}  // namespace vuk::mainwin
