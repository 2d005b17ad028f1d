#include <gtest/gtest.h>

#include "platform/crypto/Cipher.h"

namespace tivora::platform::crypto {
namespace {

// A test key only; the app's key is a build setting.
constexpr const char* key = "2b7e151628aed2a6abf7158809cf4f3c";

struct Vector
{
    const char* name;
    const char* text;
    const char* hex; // printf '%s' TEXT | openssl enc -aes-128-ecb -K KEY | xxd -p
};

void PrintTo(const Vector& vector, std::ostream* out)
{
    *out << vector.name;
}

// The cipher text matches the command-line tool's, so passwords stored by another
// implementation of the same cipher read back, and ours read there.
class CipherVectors : public testing::TestWithParam<Vector>
{};

TEST_P(CipherVectors, MatchesTheCommandLineTool)
{
    // given a text and its cipher text from `openssl enc -aes-128-ecb`
    const Vector& vector = GetParam();
    // when it is enciphered and the cipher text deciphered
    auto hex = encrypt(vector.text, key);
    auto text = decrypt(vector.hex, key);
    // then both agree with the tool
    ASSERT_TRUE(hex.has_value());
    EXPECT_EQ(*hex, vector.hex);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, vector.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, CipherVectors,
                         testing::Values(Vector{"Empty", "", "a254be88e037ddd9d79fb6411c3f9df8"},
                                         Vector{"Short", "secret", "01f1e8894319d1368c0e5de52fb31eab"},
                                         Vector{"OneByteShortOfABlock", "fifteen bytes..",
                                                "e9aeb3436aadf8d5d4b7aa7a4bb0dd56"},
                                         // 16 bytes: a second block of padding alone, 64 digits in all
                                         Vector{"WholeBlock", "0123456789abcdef",
                                                "5d9caf02529ee002dcff2b13ff1a8f70a254be88e037ddd9d79fb6411c3f9df8"},
                                         Vector{"OneByteOverABlock", "seventeen bytes..",
                                                "2804220311412b7cf5581b7c0840995160efe0c0c2aafb1d766c1388de80be80"},
                                         Vector{"NonAscii", "Pässwörd ✓ 日本語",
                                                "28f7c440834b70670991ff3872e8b10a89d07e7e6b1b36ea3b9935a4e7630486"}),
                         [](const testing::TestParamInfo<Vector>& info) { return std::string(info.param.name); });

TEST(Cipher, ReadsUpperCaseCipherText)
{
    auto text = decrypt("01F1E8894319D1368C0E5DE52FB31EAB", key);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "secret");
}

// A stored text that does not decipher gives none, so the caller keeps it as stored.
TEST(Cipher, TextThatDoesNotDecipherGivesNone)
{
    const char* cases[] = {
        "3019f85926069592c158e77b2dc813e3",  // one block ending in a zero byte (-nopad)
        "c9a43ded9a9703cdc588202e2c52b4ed",  // one block ending in 0x11, longer than a block
        "bb9ca6c6a9f9c498da98b010c00cc56e",  // ends in 03 02 03: padding bytes that disagree
        "a39859bff58e30eb1323a4be1a71d952",  // "secret" enciphered under another key
        "01f1e8894319d1368c0e5de52fb31e",    // not a whole block
        "01f1e8894319d1368c0e5de52fb31eab0", // odd number of digits
        "01f1e8894319d1368c0e5de52fb31eaz",  // not hexadecimal
        "",                                  // no block at all
        "my plain old password",             // a password that was never enciphered
    };
    for (const char* stored : cases)
        EXPECT_EQ(decrypt(stored, key), std::nullopt) << stored;
}

TEST(Cipher, KeyMustBeThirtyTwoHexDigits)
{
    for (const char* badKey : {"", "2b7e151628aed2a6abf7158809cf4f3", "2b7e151628aed2a6abf7158809cf4f3c00",
                               "2b7e151628aed2a6abf7158809cf4f3g"}) {
        EXPECT_EQ(encrypt("secret", badKey), std::nullopt) << badKey;
        EXPECT_EQ(decrypt("01f1e8894319d1368c0e5de52fb31eab", badKey), std::nullopt) << badKey;
    }
}

} // namespace
} // namespace tivora::platform::crypto
