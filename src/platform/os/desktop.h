// The user's desktop: other programs' documents, the clipboard, names, and the file choosers.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "platform/base/path.h"

namespace vuk::os {

struct FileChoice {
    QString title;
    /// The folder to start in, or a file to propose.
    Path start;
    /// As "Arkusze (*.xls);;Wszystkie pliki (*)". A saved file without an extension gets the first one named here.
    QString filter;
    /// Replaces "Otwórz" on the button that takes an existing file.
    QString accept_caption = {};
    /// Replaces the caption of the field where the file's name is typed.
    QString name_caption = {};
};

class Desktop {
public:
    virtual ~Desktop() = default;

    /// Shows a document or a folder in its own program. False when it is missing or nothing opens it.
    /// Paths come from shared tables and folders, so a program, script or shortcut is a Refusal.
    bool open(const Path& document);
    /// The same for an http, https or mailto address; "www.example.org" counts as http. Any other kind is a Refusal.
    bool open_address(const QString& address);

    virtual QString clipboard() const = 0;
    virtual void set_clipboard(const QString& text) = 0;
    virtual void beep() = 0;
    /// Starts playing a sound file and returns at once. False when there is no sound device to play it on.
    virtual bool play_sound(const Path& sound) = 0;
    /// A bell with a sound of its own: the file where it is there and can be played, else the plain beep.
    void ring(const Path& sound);

    virtual QString workstation_name() const = 0;
    virtual QString user_name() const = 0;

    /// The three choosers give nothing when cancelled.
    virtual std::optional<Path> choose_file(const FileChoice& choice) = 0;
    virtual std::optional<Path> choose_file_to_save(const FileChoice& choice) = 0;
    virtual std::optional<Path> choose_folder(const QString& title, const Path& start = {}) = 0;

private:
    /// Hands over something already found harmless.
    virtual bool launch(const QUrl& target) = 0;
};

std::unique_ptr<Desktop> system_desktop();

/// True when opening the file would run it, or would lead to something that might.
bool is_runnable(const Path& file);

}  // namespace vuk::os
