#include "platform/os/desktop.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/base/failure.h"

namespace vuk::os {

namespace {

bool has_runnable_name(const QString& name) {
    // Windows ignores dots and blanks at the end of a name, and reads what follows a colon as a stream of the file.
    static const QRegularExpression runnable(
        R"(\.(exe|com|scr|pif|cpl|dll|msi|msp|mst|msc|msix|appx|application|appref-ms|gadget|hta|chm|inf|reg|jar|jnlp|)"
        R"(bat|cmd|ps1|psm1|vb|vbs|vbe|js|jse|ws|wsf|wsh|wsc|sct|py|pyw|pyc|pl|rb|sh|bash|run|appimage|deb|rpm|xll|)"
        R"(lnk|url|website|scf|library-ms|search-ms|settingcontent-ms|desktop)[. ]*(:|$))",
        QRegularExpression::CaseInsensitiveOption);
    return name.contains(runnable);
}

// The mode bits tell nothing: on a network share every file tends to be executable.
bool has_runnable_content(const Path& path) {
    QFile file(path.native());
    if (!path.is_file() || !file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(256);
    const bool windows_program = head.startsWith("MZ") && head.contains('\0');
    return windows_program || head.startsWith("\177ELF") || head.startsWith("#!") || head.contains("[Desktop Entry]");
}

}  // namespace

bool is_runnable(const Path& file) {
    if (file.is_folder() && !QFileInfo(file.native()).isShortcut()) return false;
    const QString link_target = QFileInfo(file.native()).canonicalFilePath();
    return has_runnable_name(file.name()) || has_runnable_name(Path(link_target).name()) || has_runnable_content(file);
}

void Desktop::ring(const Path& sound) {
    if (!sound.is_file() || !play_sound(sound)) beep();
}

bool Desktop::open(const Path& document) {
    if (is_runnable(document)) {
        throw Refusal("Plik " + document.name() + " jest programem, skryptem lub skrótem i nie zostanie otwarty.");
    }
    return document.exists() && launch(QUrl::fromLocalFile(document.native()));
}

bool Desktop::open_address(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty()) return false;
    static const QRegularExpression bare_host(R"(^\w[\w.-]+(:\d+)?([/?#]|$))");
    const QUrl url(text.contains(bare_host) ? "http://" + text : text);
    const bool web = (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
    if (!url.isValid() || !(web || url.scheme() == "mailto")) throw Refusal("To nie jest adres strony WWW: " + text);
    return launch(url);
}

}  // namespace vuk::os
