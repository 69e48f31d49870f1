/*
 * Exercises the calls to the operating system with real programs, files and a pseudo-terminal.
 * Failures come back as return values: a RunResult, false or an error text. The tests rely on the
 * usual Unix tools at fixed paths.
 */
#include <fcntl.h>
#include <unistd.h>

#include "kit/base/testing.h"
#include "platform/os/disk.h"
#include "platform/os/ports.h"
#include "platform/os/printers.h"
#include "platform/os/programs.h"

namespace vuk::os {
namespace {

using End = RunResult::End;

TEST(Programs, EachArgumentArrivesAsItIs) {
    const test::TempFolder folder;
    // A shell would expand or split these names. Two files with exactly these names show that none
    // took part.
    const QStringList names{"$(id) *", "a; touch b"};
    EXPECT_TRUE(system_programs()->run({Path("/usr/bin/touch"), names, folder.path()}, 60s).succeeded());
    EXPECT_EQ(folder.path().files(), (std::vector{folder / names[0], folder / names[1]}));
}

TEST(Programs, SaysHowARunEnded) {
    const auto programs = system_programs();
    EXPECT_EQ(programs->run({Path("/bin/sh"), {"-c", "exit 3"}}, 60s).exit_code, 3);
    // $$ is the shell's own process number, so the shell kills itself. An end by signal is a crash
    // and not an exit code.
    EXPECT_EQ(programs->run({Path("/bin/sh"), {"-c", "kill -9 $$"}}, 60s).end, End::Crashed);
    EXPECT_EQ(programs->run({Path("/bin/sleep"), {"600"}}, 50ms).end, End::TimedOut);
    EXPECT_EQ(programs->run({Path("/bin/brak")}, 60s).end, End::NotStarted);
    EXPECT_TRUE(programs->start({Path("/bin/true")}));
    EXPECT_FALSE(programs->start({Path("/bin/brak")}));
}

TEST(Disk, ForcesAnOpenFileOnly) {
    const test::TempFolder folder;
    QFile file((folder / "STOP.VUK").native());
    EXPECT_FALSE(force_to_disk(file));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("20");
    EXPECT_TRUE(force_to_disk(file));
    // The file is still open, so the content is visible here only because the call also flushed
    // QFile's own buffer.
    EXPECT_EQ((folder / "STOP.VUK").read(), "20");
}

TEST(Printers, AQueueThatIsNotThereTakesNothing) {
    EXPECT_FALSE(system_printers()->send_raw("nie-ma-takiej", "x"));
    EXPECT_FALSE(system_printers()->send_raw("", "x"));
}

TEST(Ports, AreTestedAndWritten) {
    // A pseudo-terminal stands in for a serial port: the test holds one end, and the code under
    // test opens the other by name. That end cannot be opened before unlockpt.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_EQ(unlockpt(terminal), 0);
    const QString port = ptsname(terminal);
    EXPECT_EQ(TestPort(port), "Ok");
    EXPECT_EQ(TestPort(port), "Ok") << "it was left closed";
    EXPECT_TRUE(port_ready(port));
    ASSERT_TRUE(write_to_port(port, "abc"));
    char received[4] = {};
    // The fourth byte of the buffer stays zero and ends the string for the comparison below.
    EXPECT_EQ(read(terminal, received, 3), 3);
    EXPECT_STREQ(received, "abc");
    close(terminal);

    // A missing port gives error 2, and a number that the system does not know gives "[]" as its
    // message.
    EXPECT_EQ(TestPort("COM999"), "Error 2. " + GetErrorMessage(2));
    EXPECT_FALSE(port_ready("LPT999"));
    EXPECT_NE(GetErrorMessage(2), "[]");
    EXPECT_EQ(GetErrorMessage(123456), "[]");
}

}  // namespace
}  // namespace vuk::os
