/*
 * Computes digests through OpenSSL, in one call for bytes in memory and piece by piece for a file,
 * so that a large file needs no more memory than a small one. A failure of OpenSSL throws, while
 * an unreadable file gives nothing.
 */
#include "engine/core/md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/core/files.h"

namespace engine {
namespace {

constexpr std::size_t kPieceBytes = std::size_t{1} << 16;

void Require(int result) {
    if (result != 1) throw std::runtime_error("MD5 is not available");
}

}  // namespace

Md5Digest Md5(std::string_view bytes) {
    Md5Digest digest{};
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr));
    return digest;
}

std::optional<Md5Digest> Md5OfFile(const std::string& path) {
    std::error_code error;
    const File file = OpenToRead(path, error);
    if (!file) return std::nullopt;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    Require(context ? EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) : 0);

    std::string piece(kPieceBytes, '\0');
    // A short piece ends the loop, so a file of exactly 65,536 bytes takes a second, empty read.
    for (std::size_t count = piece.size(); count == piece.size();) {
        count = ReadFully(file.get(), piece, error);
        Require(EVP_DigestUpdate(context.get(), piece.data(), count));
    }
    // A failed read also ends the loop; its partial data must not yield a digest.
    if (error) return std::nullopt;

    Md5Digest digest{};
    Require(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr));
    return digest;
}

}  // namespace engine
