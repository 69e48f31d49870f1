/*
 * Implements `Printers` with Qt for the names and the choice, while raw bytes go to the system's
 * own `spool_raw`. It keeps no state, so the caller must remember the chosen name and pass it in
 * again.
 */
#include "platform/os/printers.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinterInfo>

#include "platform/os/native.h"

namespace vuk::os {

namespace {

class SystemPrinters : public Printers {
public:
    QStringList names() const override { return QPrinterInfo::availablePrinterNames(); }
    QString default_printer() const override { return QPrinterInfo::defaultPrinterName(); }

    std::optional<QString> choose(const QString& current) override {
        const QString title = "Wybór drukarki";
        const QStringList installed = names();
        // With nothing to choose from, the user gets a notice instead of an empty list, and the
        // caller sees the same result as after a cancel.
        if (installed.isEmpty()) {
            QMessageBox notice(QMessageBox::Warning, title, "W systemie nie ma zainstalowanej żadnej drukarki.",
                               QMessageBox::Ok, QApplication::activeWindow());
            notice.setWindowModality(Qt::WindowModal);
            notice.exec();
            return std::nullopt;
        }
        QInputDialog dialog(QApplication::activeWindow());
        // Blocks the window it belongs to, not the whole application.
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setWindowTitle(title);
        dialog.setLabelText("&Drukarka:");
        dialog.setCancelButtonText("Rezygnacja");
        dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
        dialog.setComboBoxItems(installed);
        // A remembered printer that has since been removed gives way to the default one.
        dialog.setTextValue(installed.contains(current) ? current : default_printer());
        if (dialog.exec() != QDialog::Accepted || dialog.textValue().isEmpty()) return std::nullopt;
        return dialog.textValue();
    }

    bool send_raw(const QString& queue, const QByteArray& bytes) override { return spool_raw(queue, bytes); }
};

}  // namespace

std::unique_ptr<Printers> system_printers() { return std::make_unique<SystemPrinters>(); }

}  // namespace vuk::os
