# The outside libraries. tools/packages.txt names the Debian packages that hold them.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network Multimedia Xml Test)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(SQLite3 REQUIRED)
find_package(PostgreSQL REQUIRED)
find_package(CURL REQUIRED)
find_package(Cups REQUIRED)
find_package(tomlplusplus REQUIRED)
find_library(DECIMAL_LIBRARY bidgcc000 REQUIRED)
find_library(SODIUM_LIBRARY sodium REQUIRED)
find_library(FREEXL_LIBRARY freexl REQUIRED)
