#include "lib/tablet_server.h"

#include "kit/base/ftp_server.h"
#include "kit/site/site.h"

namespace vuk {
namespace {

using TabletServer = test::SiteTest;

TEST_F(TabletServer, DeletesWithTheSavedLoginAndIgnoresAMissingFile) {
    const test::FtpTestServer server;
    ctx.change_settings(&Settings::con_par, [&](ConParSettings& link) {
        link.con_name = server.account().host + " ";
        link.con_uid = server.account().user;
        link.con_pwd = {server.account().password};
        link.con_fol = "/tablet/ ";
    });
    const Path list = (server.folder() / "tablet").make_folder() / "zlecenia.txt";
    list.write("x");

    del_ftp(ctx, "zlecenia.txt");
    EXPECT_FALSE(list.exists());
    EXPECT_NO_THROW(del_ftp(ctx, "zlecenia.txt"));
}

// A folder typed without its closing separator still names a folder: put before the file's name as it stands, it
// would make "tabletu_000123.zlc" beside the folder, where the tablet never looks (a plainly wrong result).
TEST(TabletServerFolder, HasOneSeparatorBeforeTheFileHoweverItIsTyped) {
    for (const auto& [typed, joined] : {std::pair{"", "a.txt"},
                                        {"tablet", "tablet/a.txt"},
                                        {" tablet/ ", "tablet/a.txt"},
                                        {"tablet\\zlc\\", "tablet/zlc/a.txt"},
                                        {"/", "/a.txt"},
                                        {"/tablet//", "/tablet/a.txt"}}) {
        EXPECT_EQ(ftp_file_in(typed, "a.txt"), joined) << typed;
    }
}

}  // namespace
}  // namespace vuk
