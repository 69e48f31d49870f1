#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSysInfo>

#include "platform/os/desktop.h"

namespace vuk::os {

namespace {

std::optional<Path> chosen_in(QFileDialog& dialog) {
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Path(dialog.selectedFiles().first());
}

class SystemDesktop : public Desktop {
public:
    QString clipboard() const override { return QApplication::clipboard()->text(); }
    void set_clipboard(const QString& text) override { QApplication::clipboard()->setText(text); }
    void beep() override { QApplication::beep(); }

    QString workstation_name() const override { return QSysInfo::machineHostName().section(u'.', 0, 0); }
    QString user_name() const override {
        return qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER", QDir::home().dirName()));
    }

    std::optional<Path> choose_file(const FileChoice& choice) override {
        QFileDialog dialog(QApplication::activeWindow(), choice.title, choice.start.native(), choice.filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (!choice.accept_caption.isEmpty()) dialog.setLabelText(QFileDialog::Accept, choice.accept_caption);
        if (!choice.name_caption.isEmpty()) dialog.setLabelText(QFileDialog::FileName, choice.name_caption);
        return chosen_in(dialog);
    }

    std::optional<Path> choose_file_to_save(const FileChoice& choice) override {
        static const QRegularExpression first_extension(R"(\*\.(\w+))");
        QFileDialog dialog(QApplication::activeWindow(), choice.title, choice.start.native(), choice.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(first_extension.match(choice.filter).captured(1));
        return chosen_in(dialog);
    }

    std::optional<Path> choose_folder(const QString& title, const Path& start) override {
        QFileDialog dialog(QApplication::activeWindow(), title, start.native());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        return chosen_in(dialog);
    }

private:
    bool launch(const QUrl& target) override { return QDesktopServices::openUrl(target); }
};

}  // namespace

std::unique_ptr<Desktop> system_desktop() { return std::make_unique<SystemDesktop>(); }

}  // namespace vuk::os
