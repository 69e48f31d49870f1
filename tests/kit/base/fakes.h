// Stand-ins for the outside world. Each records what it was asked to do and answers as the test has arranged.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/os/desktop.h"
#include "platform/os/printers.h"
#include "platform/os/programs.h"

namespace vuk::test {

/// The first of the arranged answers; with none left, the user cancels.
template <class T>
std::optional<T> take_answer(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

class FakePrinters : public os::Printers {
public:
    struct RawJob {
        QString queue;
        QByteArray bytes;
    };

    QStringList installed{"Biuro", "Hala", "Fiskalna"};
    QString default_name = "Biuro";
    std::deque<std::optional<QString>> choices;
    bool queues_accept = true;

    int times_asked = 0;
    /// The jobs that a queue took. A printer that is not installed takes none.
    std::vector<RawJob> raw_jobs;

    QStringList names() const override { return installed; }
    QString default_printer() const override { return default_name; }
    std::optional<QString> choose(const QString& = {}) override {
        ++times_asked;
        return take_answer(choices);
    }
    bool send_raw(const QString& queue, const QByteArray& bytes) override {
        if (!queues_accept || !installed.contains(queue, Qt::CaseInsensitive)) return false;
        raw_jobs.push_back({queue, bytes});
        return true;
    }
};

class FakePrograms : public os::Programs {
public:
    /// Plays the program, for example by writing its answer file.
    std::function<os::RunResult(const os::Command&)> behaviour = [](const os::Command&) { return os::RunResult{}; };

    std::vector<os::Command> ran;
    std::vector<os::Command> started;

    os::RunResult run(const os::Command& command, std::chrono::milliseconds) override {
        ran.push_back(command);
        return behaviour(command);
    }
    bool start(const os::Command& command) override {
        started.push_back(command);
        return behaviour(command).end != os::RunResult::End::NotStarted;
    }
};

class FakeDesktop : public os::Desktop {
public:
    QString workstation = "SERWIS1";
    QString user = "recepcja";
    QString clipboard_text;
    /// The answers of all three choosers, in turn.
    std::deque<std::optional<Path>> choices;
    bool can_open = true;

    std::vector<Path> opened;
    QStringList opened_addresses;
    std::vector<os::FileChoice> asked;
    int beeps = 0;
    /// Whether a sound device plays the sound files, and the files that it played.
    bool sound_device = true;
    std::vector<Path> sounds;

    QString clipboard() const override { return clipboard_text; }
    void set_clipboard(const QString& text) override { clipboard_text = text; }
    void beep() override { ++beeps; }
    bool play_sound(const Path& sound) override {
        if (sound_device) sounds.push_back(sound);
        return sound_device;
    }
    QString workstation_name() const override { return workstation; }
    QString user_name() const override { return user; }

    std::optional<Path> choose_file(const os::FileChoice& choice) override {
        asked.push_back(choice);
        return take_answer(choices);
    }
    std::optional<Path> choose_file_to_save(const os::FileChoice& choice) override { return choose_file(choice); }
    std::optional<Path> choose_folder(const QString& title, const Path& start = {}) override {
        return choose_file({title, start});
    }

private:
    bool launch(const QUrl& target) override {
        if (!can_open) return false;
        if (target.isLocalFile()) {
            opened.emplace_back(target.toLocalFile());
        } else {
            opened_addresses << target.toString();
        }
        return true;
    }
};

}  // namespace vuk::test
