/*
 * Checks helpers that turn byte arrays into text, numbers, hashes, files, streams and objects, and
 * a deep copy built on serialization. Readers take a start position and must find the whole value
 * inside the array. Bad input is answered with an exception, apart from an unknown hash name,
 * which gives an empty result. Friend is the sample type for copying, as its objects can point at
 * each other in a circle.
 */
#include "foundation/util/byte_extension.h"

#include <gmock/gmock.h>

#include "foundation/util/t_extension.h"
#include "platform/core/file.h"
#include "support/paths.h"

namespace Tarn::Util {
namespace {

using namespace ByteExtension;
using Core::Bytes;

struct Friend {
    std::string name;
    std::vector<std::shared_ptr<Friend>> friends;

    static void Describe(Core::TypeBuilder<Friend>& type) {
        // Copying refuses a type that lacks this mark, as the last test shows.
        type.Name("Tests.Friend").Mark(Core::Serializable{});
        type.Field("name", &Friend::name).Field("friends", &Friend::friends);
    }
};
REGISTER_TYPE(Friend);

TEST(ByteExtensionTest, WritesHexadecimal) {
    const Bytes bytes{1, 171, 255};
    EXPECT_EQ(ToHex(bytes), "01ABFF");
    EXPECT_EQ(ToHexWithSpace(bytes), "01 AB FF ");
    EXPECT_EQ(ToString(bytes, 1), "AB-FF");
    EXPECT_THROW(ToString(bytes, 3), Core::ArgumentError);
}

TEST(ByteExtensionTest, ReadsLittleEndianValuesWithinTheArray) {
    const Bytes bytes{9, 0, 0, 0, 128, 0x2D, 0x4E, 0xF0, 0x3F};
    // The bytes 0, 0, 0, 128 read from the lowest up give 0x80000000, the smallest int.
    EXPECT_EQ(ToInt(bytes, 1), INT32_MIN);
    EXPECT_EQ(ToLong(bytes, 1), 0x3FF04E2D80000000);
    // 0x2D followed by 0x4E makes 0x4E2D, the code of this character.
    EXPECT_EQ(ToChar(bytes, 5), u'中');
    EXPECT_EQ(ToFloat(Bytes{0, 0, 0xC0, 0x3F}), 1.5f);
    EXPECT_TRUE(ToBoolean(bytes));
    // A double needs 8 of the 9 bytes, so 1 is the last valid start and 2 the first one too far.
    // Adding 8 to INT32_MAX would overflow an int.
    for (const int start : {-1, 2, INT32_MAX}) EXPECT_THROW(ToDouble(bytes, start), Core::ArgumentError) << start;
}

TEST(ByteExtensionTest, HashesByName) {
    const std::pair<const char*, const char*> cases[] = {{"md5", "900150983CD24FB0"},
                                                         {"", "A9993E364706816A"},
                                                         {"SHA-256", "BA7816BF8F01CFEA"},
                                                         {"SHA384", "CB00753F45A35E8B"},
                                                         {"sha512", "DDAF35A193617ABA"}};
    // Letter case and the hyphen in a name make no difference. The first 8 bytes are enough to
    // tell the algorithms apart.
    for (const auto& [name, start] : cases) {
        EXPECT_THAT(ToHex(Hash(Core::AsBytes("abc"), name).value()), testing::StartsWith(start)) << name;
    }
    EXPECT_EQ(Hash({}, "CRC32"), std::nullopt);
}

TEST(ByteExtensionTest, BitIndexCountsModuloThirtyTwo) {
    EXPECT_EQ(SetBit(0, 7), 128);
    // Bit 8 is a valid index but lies above the byte, so the result loses it. Index 32 wraps to
    // bit 0, 33 to bit 1, and -1 to bit 31, which a byte does not have.
    EXPECT_EQ(SetBit(0, 8), 0);
    EXPECT_EQ(ClearBit(255, 32), 254);
    EXPECT_EQ(ReverseBit(3, 0), 2);
    EXPECT_FALSE(GetBit(255, -1));
    EXPECT_TRUE(GetBit(2, 33));
}

TEST(ByteExtensionTest, SaveReplacesTheFileButCreatesNoFolder) {
    const Testing::TempFolder folder;
    // The old content is longer, so leftovers would show if the file were overwritten without
    // being cut.
    const auto file = folder.Write("file", "longer than the new content");
    Save(Bytes{1, 2}, file);
    EXPECT_EQ(Core::File::ReadBytes(file), (Bytes{1, 2}));
    EXPECT_THROW(Save({}, folder.Path() / "missing/file"), Core::IoError);
}

TEST(ByteExtensionTest, StreamWorksOnTheArrayItselfAndCannotGrow) {
    Bytes bytes{1, 2, 3};
    Core::ByteStream stream = ToMemoryStream(bytes);
    EXPECT_EQ(stream.Read(1), Bytes{1});
    stream.Write(Bytes{9});
    // One byte is left and two are offered. The refused write changes nothing and does not move
    // the position, so the next read still gets the 3.
    EXPECT_THROW(stream.Write(Bytes{7, 7}), Core::NotSupportedError);
    EXPECT_EQ(stream.Read(5), Bytes{3});
    EXPECT_EQ(bytes, (Bytes{1, 9, 3}));
}

TEST(DeepCopyTest, KeepsCyclesAndSharingButSharesNothingWithTheSource) {
    const auto ann = std::make_shared<Friend>(Friend{"Ann"});
    const auto bo = std::make_shared<Friend>(Friend{"Bo", {ann}});
    // Ann and Bo now hold each other, and Ann holds Bo twice, which gives the copy both a circle
    // and a shared object to keep.
    ann->friends = {bo, bo};

    const auto copies = TExtension::DeepCopy(std::vector{ann});
    const auto& copy = copies.at(0);
    ASSERT_EQ(copy->friends.size(), 2u);
    EXPECT_NE(copy, ann);
    EXPECT_NE(copy->friends[0], bo);
    EXPECT_EQ(copy->friends[0], copy->friends[1]);
    EXPECT_EQ(copy->friends[0]->name, "Bo");
    EXPECT_EQ(copy->friends[0]->friends.at(0), copy);

    // Shared pointers in a circle never reach a count of zero, so both circles are broken here to
    // free the objects.
    ann->friends.clear();
    copy->friends.clear();
}

TEST(DeepCopyTest, RefusesUnmarkedTypesAndOtherRoots) {
    struct Unmarked {};
    EXPECT_THROW(TExtension::DeepCopy(Unmarked()), Core::SerializationError);
    EXPECT_THROW(ToType<Friend>(Core::AsBytes("rubbish")), Core::SerializationError);
    // These bytes are well formed but hold a number, so reading succeeds and the cast to the type
    // asked for fails.
    EXPECT_THROW(ToType<Friend>(Core::Nrbf::Serialize(5)), Core::InvalidCastError);
}

}  // namespace
}  // namespace Tarn::Util
