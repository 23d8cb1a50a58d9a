// The primitives of the web formats written with direct OpenSSL and zlib calls, to build expected texts in tests.
#pragma once

#include <openssl/evp.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"

namespace korvo::tests {

using Octets = std::vector<uint8_t>;

inline Octets OctetsDe(std::string_view s) { return Octets(s.begin(), s.end()); }

inline std::string Hexa(const Octets& o, bool majuscules = true) {
  const char* chiffres = majuscules ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string r;
  for (uint8_t b : o) {
    r += chiffres[b >> 4];
    r += chiffres[b & 15];
  }
  return r;
}

inline Octets Md5(std::string_view s) {
  Octets d(16);
  unsigned int n = 0;
  EVP_MD* md = EVP_MD_fetch(TSingletonCryptographieMS::GetContexte(), "MD5", nullptr);
  if (!md || EVP_Digest(s.data(), s.size(), d.data(), &n, md, nullptr) != 1) throw std::runtime_error("MD5");
  EVP_MD_free(md);
  return d;
}

inline Octets Chiffrer(const char* nom, const Octets& cle, const Octets* iv, const Octets& clair, bool padding) {
  EVP_CIPHER* c = EVP_CIPHER_fetch(TSingletonCryptographieMS::GetContexte(), nom, nullptr);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  Octets sortie(clair.size() + 32);
  int n1 = 0, n2 = 0;
  if (!c || !ctx || EVP_EncryptInit_ex2(ctx, c, cle.data(), iv ? iv->data() : nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx, padding ? 1 : 0) != 1 ||
      EVP_EncryptUpdate(ctx, sortie.data(), &n1, clair.data(), static_cast<int>(clair.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx, sortie.data() + n1, &n2) != 1)
    throw std::runtime_error(nom);
  EVP_CIPHER_CTX_free(ctx);
  EVP_CIPHER_free(c);
  sortie.resize(static_cast<size_t>(n1 + n2));
  return sortie;
}

inline Octets Rc4(const Octets& cle, const Octets& clair) {
  TSingletonCryptographieMS::ChargerFournisseurHistorique();
  return Chiffrer("RC4", cle, nullptr, clair, false);
}

// Raw deflate at level 1, window bits -15, memory level 9.
inline Octets Deflate(const Octets& clair) {
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflate");
  Octets sortie(deflateBound(&z, clair.size()) + 16);
  z.next_in = const_cast<Bytef*>(clair.data());
  z.avail_in = static_cast<uInt>(clair.size());
  z.next_out = sortie.data();
  z.avail_out = static_cast<uInt>(sortie.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
  sortie.resize(z.total_out);
  deflateEnd(&z);
  return sortie;
}

inline std::string Base64(const Octets& o) {
  std::string r(4 * ((o.size() + 2) / 3) + 1, '\0');
  r.resize(static_cast<size_t>(
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(r.data()), o.data(), static_cast<int>(o.size()))));
  return r;
}

}  // namespace korvo::tests
