/*
 * Encrypts and decrypts text with AES-128 in ECB mode through OpenSSL, taking the key and the
 * ciphertext as hex. Both directions load the key into a Key and pass the bytes to run; a bad key,
 * malformed hex or an OpenSSL error gives no value.
 */
#include "platform/crypto/Cipher.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "platform/crypto/Hex.h"

namespace tivora::platform::crypto {

namespace {

constexpr std::size_t keyBytes = 16;
constexpr std::size_t blockBytes = 16;

struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Key bytes wiped when they go out of scope.
class Key
{
public:
    explicit Key(std::string_view hex)
    {
        // Only 32 hex digits make a key; otherwise valid_ stays false and the callers give up.
        auto bytes = hex.size() == keyBytes * 2 ? fromHex(hex) : std::nullopt;
        if (!bytes)
            return;
        std::copy(bytes->begin(), bytes->end(), bytes_.begin());
        // bytes_ has its copy, so the temporary one is wiped.
        OPENSSL_cleanse(bytes->data(), bytes->size());
        valid_ = true;
    }
    ~Key() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    bool valid() const { return valid_; }
    const unsigned char* data() const { return bytes_.data(); }

private:
    std::array<unsigned char, keyBytes> bytes_{};
    bool valid_ = false;
};

// Runs `input` through the cipher in one go; none when OpenSSL refuses (for a
// decryption: a wrong padding).
std::optional<std::vector<unsigned char>> run(const Key& key, bool encrypting, const unsigned char* input,
                                              std::size_t size)
{
    Context context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypting ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes: 20 bytes of text become 32, which fit in the 36 reserved here.
    std::vector<unsigned char> output(size + blockBytes);
    int written = 0;
    int finalWritten = 0;
    // Final appends the last block right behind what Update wrote.
    bool ok = EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) == 1 &&
              EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) == 1;
    if (!ok) {
        // A failed decryption may already have left clear text here.
        OPENSSL_cleanse(output.data(), output.size());
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

} // namespace

std::optional<std::string> encrypt(std::string_view text, std::string_view hexKey)
{
    Key key(hexKey);
    if (!key.valid())
        return std::nullopt;
    auto cipher = run(key, true, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    if (!cipher)
        return std::nullopt;
    return toHex(*cipher);
}

std::optional<std::string> decrypt(std::string_view hex, std::string_view hexKey)
{
    Key key(hexKey);
    auto cipher = fromHex(hex);
    // Padding makes each ciphertext at least one whole block, so an empty or uneven input is
    // refused before OpenSSL sees it.
    if (!key.valid() || !cipher || cipher->empty() || cipher->size() % blockBytes != 0)
        return std::nullopt;
    auto clear = run(key, false, cipher->data(), cipher->size());
    if (!clear)
        return std::nullopt;
    std::string text(clear->begin(), clear->end());
    // The string holds its own copy by now, so the buffer can be wiped.
    OPENSSL_cleanse(clear->data(), clear->size());
    return text;
}

} // namespace tivora::platform::crypto
