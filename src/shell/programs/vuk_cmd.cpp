// vuk-cmd: the console's commands for installers and scripts.
#include <QCoreApplication>

#include "shell/commands/interpreter.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    return vuk::shell::run_command_line(QCoreApplication::arguments().mid(1));
}
