// A PostgreSQL server of a test's own, in a scratch folder, which the test may crash and start again. It listens only
// on a socket in that folder, and is stopped and erased with the object.
#pragma once

#include "kit/base/testing.h"

namespace vuk::test {

class OwnPostgres {
public:
    /// Takes a few seconds: the cluster is made afresh.
    OwnPostgres();
    ~OwnPostgres();
    OwnPostgres(const OwnPostgres&) = delete;
    OwnPostgres& operator=(const OwnPostgres&) = delete;

    /// To its database "postgres", as the role "vuk".
    QString conninfo() const;
    /// Where its socket is: the host that messages name.
    Path folder() const { return folder_.path(); }
    /// As when the machine's server is killed: every one of its processes at once, with no time to close anything.
    void crash();
    /// Starts it, after a crash with its own recovery, and returns once it takes connections.
    void start();

private:
    void run(const QString& tool, const QStringList& arguments) const;

    TempFolder folder_;
    QString bin_;
};

/// Lets a fixture start its server before its site.
struct HoldsOwnPostgres {
    OwnPostgres server;
};

}  // namespace vuk::test
