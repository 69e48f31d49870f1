/*
 * Implements `Desktop` with Qt: clipboard, sounds, names of the user and the machine, file dialogs
 * and opening of targets. The three dialogs are set up separately and all end in `chosen_in`,
 * which shows them and turns a cancel into an empty result. The sound player is the only state
 * kept between calls.
 */
#include <QApplication>
#include <QAudioDevice>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMediaDevices>
#include <QRegularExpression>
#include <QSoundEffect>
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
    bool play_sound(const Path& sound) override {
        // Lets the caller know that nothing can be heard, so it may signal in another way.
        if (QMediaDevices::audioOutputs().isEmpty()) return false;
        // Made at the first sound and used again, so the signal is connected once and a bad file
        // beeps once.
        if (!bell_) {
            bell_ = std::make_unique<QSoundEffect>();
            // A file that turns out not to be a sound still rings.
            QObject::connect(bell_.get(), &QSoundEffect::statusChanged, bell_.get(), [bell = bell_.get()] {
                if (bell->status() == QSoundEffect::Error) QApplication::beep();
            });
        }
        bell_->setSource(QUrl::fromLocalFile(sound.native()));
        bell_->play();
        // True means that playing was asked for. Whether the file can be read shows later, through
        // the status signal.
        return true;
    }

    // Only the part before the first dot: "desk4.office" gives "desk4".
    QString workstation_name() const override { return QSysInfo::machineHostName().section(u'.', 0, 0); }
    QString user_name() const override {
        // USERNAME comes before USER, and the home folder's name serves when neither is set. A
        // variable that is set but empty still counts as set.
        return qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER", QDir::home().dirName()));
    }

    std::optional<Path> choose_file(const FileChoice& choice) override {
        QFileDialog dialog(QApplication::activeWindow(), choice.title, choice.start.native(), choice.filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Captions left empty keep the dialog's own wording.
        if (!choice.accept_caption.isEmpty()) dialog.setLabelText(QFileDialog::Accept, choice.accept_caption);
        if (!choice.name_caption.isEmpty()) dialog.setLabelText(QFileDialog::FileName, choice.name_caption);
        return chosen_in(dialog);
    }

    std::optional<Path> choose_file_to_save(const FileChoice& choice) override {
        static const QRegularExpression first_extension(R"(\*\.(\w+))");
        QFileDialog dialog(QApplication::activeWindow(), choice.title, choice.start.native(), choice.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The filter "Text (*.txt *.csv)" gives "txt", so a typed "report" is saved as
        // "report.txt". A filter without such a pattern adds no ending.
        dialog.setDefaultSuffix(first_extension.match(choice.filter).captured(1));
        return chosen_in(dialog);
    }

    std::optional<Path> choose_folder(const QString& title, const Path& start) override {
        QFileDialog dialog(QApplication::activeWindow(), title, start.native());
        // Makes the dialog return a folder instead of a file.
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        return chosen_in(dialog);
    }

private:
    bool launch(const QUrl& target) override { return QDesktopServices::openUrl(target); }

    /// Kept, since a sound stops when its player goes.
    std::unique_ptr<QSoundEffect> bell_;
};

}  // namespace

std::unique_ptr<Desktop> system_desktop() { return std::make_unique<SystemDesktop>(); }

}  // namespace vuk::os
