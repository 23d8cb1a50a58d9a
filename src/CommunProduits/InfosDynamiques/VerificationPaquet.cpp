#include "CommunProduits/InfosDynamiques/VerificationPaquet.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"

namespace korvo {

namespace {

struct TLibererCle {
  void operator()(EVP_PKEY* c) const { EVP_PKEY_free(c); }
};
struct TLibererContexteEmpreinte {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

}  // namespace

TypeEmpreinteSha256 EmpreintePaquet(const std::string& AFichier) {
  const int fd = ::open(AFichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EVerificationPaquet("Paquet illisible : " + AFichier);
  const TGardeSortie fermer([fd] { ::close(fd); });
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  std::unique_ptr<EVP_MD_CTX, TLibererContexteEmpreinte> contexte(EVP_MD_CTX_new());
  if (!contexte || EVP_DigestInit_ex(contexte.get(), EVP_sha256(), nullptr) != 1)
    throw EVerificationPaquet("SHA-256 indisponible");
  std::vector<uint8_t> bloc(size_t{1} << 20);
  for (;;) {
    const ssize_t lus = ::read(fd, bloc.data(), bloc.size());
    if (lus < 0 && errno == EINTR) continue;
    if (lus < 0) throw EVerificationPaquet("Paquet illisible : " + AFichier);
    if (lus == 0) break;
    if (EVP_DigestUpdate(contexte.get(), bloc.data(), static_cast<size_t>(lus)) != 1)
      throw EVerificationPaquet("SHA-256 indisponible");
  }
  TypeEmpreinteSha256 empreinte{};
  unsigned int taille = 0;
  if (EVP_DigestFinal_ex(contexte.get(), empreinte.data(), &taille) != 1 || taille != empreinte.size())
    throw EVerificationPaquet("SHA-256 indisponible");
  return empreinte;
}

std::string MessageSignePaquet(const TypeEmpreinteSha256& AEmpreinte) {
  std::string hexa = EmpreinteSha256EnHexa(AEmpreinte);
  for (char& c : hexa)
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  return std::string(PrefixeSignaturePaquet) + hexa;
}

bool SignatureValide(const TypeEmpreinteSha256& AEmpreinte, const std::vector<uint8_t>& ASignature,
                     const std::string& AClePubliquePem) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(
      BIO_new_mem_buf(AClePubliquePem.data(), static_cast<int>(AClePubliquePem.size())), &BIO_free);
  if (!bio) throw EVerificationPaquet("Clé publique des mises à jour illisible");
  std::unique_ptr<EVP_PKEY, TLibererCle> cle(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
  if (!cle || EVP_PKEY_id(cle.get()) != EVP_PKEY_ED25519)
    throw EVerificationPaquet("Clé publique des mises à jour illisible");
  if (ASignature.size() != TailleSignaturePaquet) return false;
  std::unique_ptr<EVP_MD_CTX, TLibererContexteEmpreinte> contexte(EVP_MD_CTX_new());
  if (!contexte || EVP_DigestVerifyInit(contexte.get(), nullptr, nullptr, nullptr, cle.get()) != 1) return false;
  const std::string message = MessageSignePaquet(AEmpreinte);
  return EVP_DigestVerify(contexte.get(), ASignature.data(), ASignature.size(),
                          reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

TypeEmpreinteSha256 VerifierPaquet(const std::string& AFichier, const std::vector<uint8_t>& ASignature,
                                   const std::string& AClePubliquePem) {
  const TypeEmpreinteSha256 empreinte = EmpreintePaquet(AFichier);
  if (!SignatureValide(empreinte, ASignature, AClePubliquePem)) throw EVerificationPaquet("Signature invalide");
  return empreinte;
}

}  // namespace korvo
