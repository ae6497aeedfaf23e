#include "engine/core/md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

Md5Digest Md5(std::string_view bytes) {
    Md5Digest digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

}  // namespace engine
