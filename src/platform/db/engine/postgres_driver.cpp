#include "platform/db/engine/driver.h"
#include "platform/db/engine/faults.h"

namespace vuk::db {

std::shared_ptr<Driver> make_postgres_driver(const QString& conninfo) {
    throw engine_failure(Fault::ConnectionLost, conninfo);
}

}  // namespace vuk::db
