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

bool is_picture_name(const QString& name) {
    static const QStringList extensions{"jpg", "jpeg", "png", "bmp", "gif"};
    return is_bare_file_name(name) && name.startsWith("pic", Qt::CaseInsensitive) &&
           extensions.contains(name.section(u'.', -1), Qt::CaseInsensitive);
}

/// The text holds the file in Base64, or byte for byte.
std::optional<QByteArray> picture_bytes(const QString& content) {
    for (const QByteArray& bytes : {QByteArray::fromBase64(content.toLatin1()), encode(content)}) {
        if (!QImage::fromData(bytes).isNull()) return bytes;
    }
    return std::nullopt;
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
        if (const auto bytes = picture_bytes(texts.last())) (outline_folder(ctx).make_folder() / name).write(*bytes);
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
