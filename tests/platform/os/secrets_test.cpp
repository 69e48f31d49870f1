/*
 * Checks one-way password digests and the reversible encryption of stored secrets with a key file.
 * The key file is created by the first encryption and shared by each SecretBox opened on the same
 * path, so losing or replacing it makes earlier secrets unreadable.
 */
#include "platform/os/secrets.h"

#include "kit/base/testing.h"

namespace vuk::os {
namespace {

using test::fault_of;

TEST(PasswordDigest, MatchesOnlyItsPassword) {
    for (const WorkFactor work : {WorkFactor::Cheap, WorkFactor::Normal}) {
        const QString digest = password_digest("żółw", work);
        EXPECT_TRUE(is_password_digest(digest));
        EXPECT_TRUE(password_matches(digest, "żółw"));
        EXPECT_FALSE(password_matches(digest, "zolw"));
        // The same password gives a new digest each time, so digests are compared with
        // password_matches, not with ==.
        EXPECT_NE(digest, password_digest("żółw", work));
    }
    EXPECT_FALSE(password_matches("", ""));
    // A stored text that is not a digest matches nothing, not even itself.
    EXPECT_FALSE(password_matches("jawne", "jawne"));
}

TEST(SecretBox, AnotherWorkstationReadsTheSecretWithTheSharedKey) {
    const test::TempFolder data;
    const QString stored = SecretBox(data / "KEY").encrypt("hasło FTP");
    EXPECT_THAT(stored.toStdString(), testing::MatchesRegex("[!-~]+"));
    EXPECT_EQ(data.path().files(), std::vector{data / "KEY"});
    EXPECT_TRUE(QFile::permissions((data / "KEY").native()) & QFile::ReadOther);

    const SecretBox other(data / "KEY");
    EXPECT_NE(other.encrypt("hasło FTP"), stored);
    EXPECT_EQ(other.decrypt(stored), "hasło FTP");
    // Text that was never encrypted comes back as it is.
    EXPECT_EQ(other.decrypt("wpisane ręcznie"), "wpisane ręcznie");
}

TEST(SecretBox, AWrongKeyOrChangedTextIsAFailure) {
    const test::TempFolder data;
    const SecretBox box(data / "KEY");
    const QString stored = box.encrypt("tajne");
    EXPECT_EQ(fault_of([&] { box.decrypt(stored.chopped(4)); }), Fault::BadFile);
    EXPECT_EQ(fault_of([&] { box.decrypt(stored.left(12)); }), Fault::BadFile);

    (data / "KEY").remove();
    // Decrypting does not create a key, but the encryption below does, and the new key cannot open
    // the old text.
    EXPECT_EQ(fault_of([&] { box.decrypt(stored); }), Fault::FileMissing);
    box.encrypt("nowe");
    EXPECT_EQ(fault_of([&] { box.decrypt(stored); }), Fault::BadFile);

    (data / "KEY").write("12ab");
    // A malformed key file is reported and left alone, not replaced.
    EXPECT_EQ(fault_of([&] { box.encrypt("x"); }), Fault::BadFile);
    EXPECT_EQ((data / "KEY").read(), "12ab");
}

}  // namespace
}  // namespace vuk::os
