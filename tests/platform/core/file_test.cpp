/*
 * Checks that files are written whole or not at all, that failures raise IoError, and that
 * relative paths cannot lead out of their folder.
 */
#include "platform/core/file.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "support/paths.h"

namespace Core {
namespace {

namespace fs = std::filesystem;

TEST(FileTest, WriteCreatesFoldersAndReplacesTheFileKeepingItsPermissions) {
    const Testing::TempFolder folder;
    const fs::path path = folder.Path() / "a/b/save.data";
    const Bytes large(200'000, 7);
    File::WriteAtomic(path, large);
    EXPECT_EQ(File::ReadBytes(path), large);

    // Includes the execute bit, which a newly created file would not normally have, so permissions
    // lost in the replacement would show.
    fs::permissions(path, fs::perms::owner_all);
    // The first three bytes are a UTF-8 byte order mark, which ReadText leaves out.
    File::WriteAtomic(path, AsBytes("\xEF\xBB\xBFnew"));
    EXPECT_EQ(File::ReadText(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
}

TEST(FileTest, FailureIsAnErrorAndLeavesNoTemporaryFile) {
    const Testing::TempFolder folder;
    const fs::path file = folder.Write("taken/file", "old");
    EXPECT_THROW(File::WriteAtomic(file.parent_path(), AsBytes("x")), IoError);
    EXPECT_THROW(File::WriteAtomic(file / "child", AsBytes("x")), IoError);
    EXPECT_THROW(File::ReadBytes(file.parent_path()), IoError);
    EXPECT_THROW(File::ReadBytes(folder.Path() / "missing"), IoError);
    // The folder "taken" and its file make two entries. A leftover temporary file would raise the
    // count.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 2);
}

TEST(FileTest, BelowStaysInsideItsFolder) {
    // Backslashes separate too, ".." takes back "b", and "..c" is an ordinary name.
    EXPECT_EQ(File::Below("data", "a\\b/../..c"), "data/a/..c");
    for (const char* path : {"..", "../x", "a/../../x", "a\\..\\..\\x", "/etc/passwd", "\\x"}) {
        EXPECT_THROW(File::Below("data", path), ArgumentError) << path;
    }
    // The explicit length keeps the zero byte and the "x" behind it in the path.
    EXPECT_THROW(File::Below("data", std::string_view("..\0x", 4)), ArgumentError);
}

}  // namespace
}  // namespace Core
