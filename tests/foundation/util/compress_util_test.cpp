#include "foundation/util/compress_util.h"

#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "support/paths.h"

namespace Tarn::Util {
namespace {

class CompressUtilTest : public testing::Test {
protected:
    std::string Read(const std::string& name) { return Core::File::ReadText(folder.Path() / name); }

    int Shell(const std::string& command) {
        return std::system(("cd '" + folder.Path().string() + "' && " + command).c_str());
    }

    std::set<std::string> Names() {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    Testing::TempFolder folder;
};

TEST_F(CompressUtilTest, ExchangesFilesWithTheSystemsGzip) {
    std::string text;
    for (int i = 0; i < 20'000; ++i) text += std::to_string(i * i);
    CompressUtil::Compress(folder.Write("ours.txt", text));
    ASSERT_EQ(Shell("gzip -dc ours.txt.gz > unpacked && gzip -c ours.txt > theirs.dat"), 0);
    CompressUtil::Decompress(folder.Path() / "theirs.dat");
    EXPECT_TRUE(Read("unpacked") == text);
    EXPECT_TRUE(Read("theirs") == text);
}

TEST_F(CompressUtilTest, FolderSkipsHiddenPackedAndNestedFiles) {
    for (const char* name : {"a", "b.GZ", ".hidden", "sub/c"}) folder.Write(name, "x");
    CompressUtil::Compress(folder.Path());
    CompressUtil::Compress(folder.Path());
    EXPECT_THAT(Names(), testing::UnorderedElementsAre("a", "a.gz", "b.GZ", "b.GZ.gz", ".hidden", "sub", "c"));
}

TEST_F(CompressUtilTest, FolderUnpacksOnlyGzFiles) {
    CompressUtil::Compress(folder.Write("a.txt", "packed"));
    for (const char* name : {"a.txt", "notes", "notes.txt"}) folder.Write(name, "plain");
    CompressUtil::Decompress(folder.Path());
    EXPECT_EQ(Read("a.txt"), "packed");
    EXPECT_EQ(Read("notes"), "plain");
}

TEST_F(CompressUtilTest, FailureLeavesEveryFileAsItWas) {
    const std::string packed(Core::AsText(CompressUtil::Compress(Core::AsBytes("new"))));
    folder.Write("notes", "precious");
    for (const std::string& bad : {packed.substr(0, packed.size() - 1), std::string("plain text"), std::string()}) {
        EXPECT_THROW(CompressUtil::Decompress(folder.Write("notes.gz", bad)), Core::FormatError);
    }
    EXPECT_THROW(CompressUtil::Decompress(folder.Write("bare", packed)), Core::IoError);
    EXPECT_THROW(CompressUtil::Compress(folder.Path() / "missing"), Core::IoError);
    EXPECT_EQ(Read("notes"), "precious");
    EXPECT_EQ(Read("bare"), packed);
}

}  // namespace
}  // namespace Tarn::Util
