// The workstation's printers: their names, the choice of one, and bytes sent past the driver.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vuk::os {

class Printers {
public:
    virtual ~Printers() = default;

    virtual QStringList names() const = 0;
    /// "" when there is none.
    virtual QString default_printer() const = 0;
    /// Lets the user pick one, starting from `current` or the default printer. Nothing when cancelled.
    virtual std::optional<QString> choose(const QString& current = {}) = 0;
    /// Sends the bytes unchanged, as one job. True only when the queue took all of it.
    [[nodiscard]] virtual bool send_raw(const QString& queue, const QByteArray& bytes) = 0;
};

std::unique_ptr<Printers> system_printers();

/// What the system's print queue says before a job is handed to it. Qt's print support hands a page over without
/// saying whether the queue took it, so a print asks before and after.
struct QueueState {
    /// Whether the system knows the queue; only then can `last_job_refusal` tell anything.
    bool known = false;
    /// Why it takes no jobs now; empty when it takes them.
    QString refusal;
};
QueueState queue_state(const QString& queue);
/// After a job went to a queue that `queue_state` found, in the same thread: why the queue refused it, or empty.
QString last_job_refusal();

}  // namespace vuk::os
