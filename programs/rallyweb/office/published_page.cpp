/*
 * Builds the published page's Content-Security-Policy around the SHA-256 of its inline style.
 */
#include "programs/rallyweb/office/published_page.h"

#include <sodium.h>

#include <array>

namespace rally::web {

namespace {

std::string StyleHash(const std::string& page) {
  const std::size_t open = page.find("<style>");
  const std::size_t close = page.find("</style>");
  // With no complete style element the hash is empty, and the policy then allows no style at all.
  if (open == std::string::npos || close == std::string::npos || close < open) return {};
  // 7 is the length of "<style>". The browser hashes exactly what lies between the tags, so a
  // changed space there changes the hash too.
  const std::size_t from = open + 7;
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(page.data() + from),
                     close - from);
  // The encoded length includes the closing NUL.
  std::array<char,
             sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)>
      text{};
  sodium_bin2base64(text.data(), text.size(), hash.data(), hash.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  return "'sha256-" + std::string(text.data()) + "'";
}

}  // namespace

std::string PublishedPagePolicy(const std::string& page) {
  const std::string style = StyleHash(page);
  return "default-src 'none'; style-src " + (style.empty() ? "'none'" : style) +
         "; img-src 'self' data:; form-action 'none'; base-uri 'none'; frame-ancestors 'none'";
}

}  // namespace rally::web
