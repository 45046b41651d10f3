/*
 * Checks Base64, GUIDs and gzip, each on good input and, for the two decoders, on malformed input,
 * which must raise FormatError.
 */
#include "platform/core/digest.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "platform/core/guid.h"
#include "platform/core/gzip.h"
#include "platform/core/regex.h"

namespace Core {
namespace {

TEST(Base64Test, PadsAndAcceptsOnlyWellFormedText) {
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
        // A line break after the text is ignored, unlike missing padding or data that follows the
        // padding.
        EXPECT_EQ(FromBase64(std::string(coded) + "\r\n"), ToBytes(plain));
    }
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm9-"}) EXPECT_THROW(FromBase64(bad), FormatError) << bad;
}

TEST(GuidTest, IsRandomAndOfVersionFour) {
    // The fixed 4 is the version, and [89ab] leaves room for the two variant bits.
    const Regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    EXPECT_TRUE(form.IsMatch(Guid::New().ToText()));
    EXPECT_NE(Guid::New(), Guid::New());
}

TEST(GzipTest, RestoresEveryMember) {
    Bytes data(100'000);
    // Random bytes hardly shrink while the 80,000 zeros nearly vanish, hence a limit just above
    // 20,000.
    FillWithRandomBytes(std::span(data).first(20'000));
    Bytes packed = Gzip::Compress(data);
    EXPECT_LT(packed.size(), 21'000u);
    // Gzip data may consist of several members in a row. The empty one in the middle must not end
    // the reading before the "!".
    for (const char* more : {"", "!"}) {
        const Bytes member = Gzip::Compress(AsBytes(more));
        packed.insert(packed.end(), member.begin(), member.end());
    }
    data.push_back('!');
    EXPECT_EQ(Gzip::Decompress(packed), data);
}

TEST(GzipTest, RefusesTruncatedAndDamagedData) {
    Bytes packed = Gzip::Compress(AsBytes("some text"));
    for (std::size_t size = 0; size < packed.size(); ++size) {
        EXPECT_THROW(Gzip::Decompress(ByteView(packed).first(size)), FormatError) << size;
    }
    // The last eight bytes hold checksum and length, four each, so this flips a bit of the
    // checksum and leaves the text intact.
    packed[packed.size() - 5] ^= 1;
    EXPECT_THROW(Gzip::Decompress(packed), FormatError);
}

}  // namespace
}  // namespace Core
