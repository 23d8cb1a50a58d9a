#include "Librairies/LibrairiesKorvo/Cryptographie/Chiffrement.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

std::string MessageChiffrement(uint32_t code) {
  if (code == 0) return LireChaine(Chiffrement_RS_EchecChiffrement);
  return CreerExceptionErreurWindows(Chiffrement_RS_EchecChiffrementCode, code).Message();
}

[[noreturn]] void LeverDerniereErreur() { throw EExceptionChiffrement(DerniereErreurPlateforme()); }

struct TLibererCipher {
  void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct TLibererCtx {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using TCipher = std::unique_ptr<EVP_CIPHER, TLibererCipher>;
using TCtx = std::unique_ptr<EVP_CIPHER_CTX, TLibererCtx>;

TCipher ChercherChiffre(const char* nom) {
  TCipher c(EVP_CIPHER_fetch(TSingletonCryptographieMS::GetContexte(), nom, nullptr));
  if (!c) LeverDerniereErreur();
  return c;
}

const char* NomAES(uint32_t mode) {
  switch (mode) {
    case CRYPT_MODE_CBC:
      return "AES-128-CBC";
    case CRYPT_MODE_ECB:
      return "AES-128-ECB";
    default:
      throw EExceptionChiffrement(0);
  }
}

TCle128 CleAleatoire() {
  TCle128 cle{};
  if (RAND_bytes_ex(TSingletonCryptographieMS::GetContexte(), cle.data(), cle.size(), 0) != 1) LeverDerniereErreur();
  return cle;
}

TCle128 CleDeTexte(std::string_view texte) { return CalculerEmpreinteMD5Texte(texte).Valeur; }

// Imports a 16-byte key the way the platform imports it: through its plain blob.
TCle128 ImporterCle(uint32_t algorithme, const TCle128& cle) {
  const TBlobCleSimple blob = BlobCleSimple(algorithme, cle);
  return LireBlobCleSimple(blob.data(), blob.size(), algorithme);
}

void EcrireLE32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t LireLE32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

int Entier(size_t taille) {
  if (taille > static_cast<size_t>(INT32_MAX - 32)) throw EExceptionChiffrement(0);
  return static_cast<int>(taille);
}

}  // namespace

EExceptionChiffrement::EExceptionChiffrement(uint32_t ACode) : Exception(MessageChiffrement(ACode)), FCode(ACode) {}

TBlobCleSimple BlobCleSimple(uint32_t algorithme, const TCle128& cle) {
  TBlobCleSimple blob{};
  blob[0] = 8;  // plain-text key
  blob[1] = 2;  // version
  EcrireLE32(&blob[4], algorithme);
  EcrireLE32(&blob[8], static_cast<uint32_t>(cle.size()));
  std::memcpy(&blob[12], cle.data(), cle.size());
  return blob;
}

TCle128 LireBlobCleSimple(const uint8_t* blob, size_t taille, uint32_t algorithme) {
  if (taille != std::tuple_size_v<TBlobCleSimple> || blob[0] != 8 || blob[1] != 2 || blob[2] != 0 || blob[3] != 0 ||
      LireLE32(blob + 4) != algorithme || LireLE32(blob + 8) != 16)
    throw EExceptionChiffrement(0);
  TCle128 cle{};
  std::memcpy(cle.data(), blob + 12, cle.size());
  return cle;
}

// ---- AES-128

namespace detail {
// The chaining state of one direction of the "padding maison" mode.
struct TChaineAES {
  TCtx Ctx;
};
}  // namespace detail

TChiffreurAES128::TChiffreurAES128(const TCle128& ACle, uint32_t AMode)
    : FCle(ImporterCle(CALG_AES_128, ACle)), FMode(AMode) {
  Preparer();
}

TChiffreurAES128::TChiffreurAES128(std::string_view ACle, uint32_t AMode) : TChiffreurAES128(CleDeTexte(ACle), AMode) {}

TChiffreurAES128::TChiffreurAES128(uint32_t AMode) : FCle(CleAleatoire()), FMode(AMode) { Preparer(); }

TChiffreurAES128::~TChiffreurAES128() { OPENSSL_cleanse(FCle.data(), FCle.size()); }

void TChiffreurAES128::Preparer() { NomAES(FMode); }

void TChiffreurAES128::ReinitialiserChaines() {
  FChaineChiffrement.reset();
  FChaineDechiffrement.reset();
}

void TChiffreurAES128::SetVecteurInitialisation(const TCle128& vecteur) {
  FVecteur = vecteur;
  ReinitialiserChaines();
}

TCle128 TChiffreurAES128::GenererVecteurInitialisation() { return CleAleatoire(); }

bool TChiffreurAES128::Final(bool chiffrer, const void* entree, size_t taille, void* sortie, size_t tailleSortie,
                             size_t& produit) {
  // A final block ends the chaining of the key, as the platform does.
  ReinitialiserChaines();
  const TCipher chiffre = ChercherChiffre(NomAES(FMode));
  const TCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx ||
      EVP_CipherInit_ex2(ctx.get(), chiffre.get(), FCle.data(), FVecteur.data(), chiffrer ? 1 : 0, nullptr) != 1)
    LeverDerniereErreur();
  // OpenSSL writes up to one block more than the input while decrypting: work in a buffer of our own.
  std::vector<uint8_t> tampon(taille + 32);
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), tampon.data(), &n1, static_cast<const uint8_t*>(entree), Entier(taille)) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), tampon.data() + n1, &n2) != 1) {
    if (chiffrer) LeverDerniereErreur();
    ERR_clear_error();
    OPENSSL_cleanse(tampon.data(), tampon.size());
    return false;
  }
  produit = static_cast<size_t>(n1) + static_cast<size_t>(n2);
  if (produit > tailleSortie) throw EExceptionChiffrement(0);
  std::memcpy(sortie, tampon.data(), produit);
  OPENSSL_cleanse(tampon.data(), tampon.size());
  return true;
}

void TChiffreurAES128::Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer, void* AChiffre,
                                size_t ATailleChiffre) {
  if (ATailleChiffre != TailleAvecPadding(ATailleAChiffrer)) throw EExceptionChiffrement(0);
  size_t produit = 0;
  Final(true, AAChiffrer, ATailleAChiffrer, AChiffre, ATailleChiffre, produit);
  if (produit != ATailleChiffre) throw EExceptionChiffrement(0);
}

TOctets TChiffreurAES128::Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer) {
  TOctets sortie(TailleAvecPadding(ATailleAChiffrer));
  Chiffrer(AAChiffrer, ATailleAChiffrer, sortie.data(), sortie.size());
  return sortie;
}

TOctets TChiffreurAES128::Chiffrer(const TOctets& AAChiffrer) { return Chiffrer(AAChiffrer.data(), AAChiffrer.size()); }

TOctets TChiffreurAES128::Chiffrer(std::string_view ATexte) { return Chiffrer(ATexte.data(), ATexte.size()); }

bool TChiffreurAES128::TryDechiffrer(const void* ADechiffrer, void* ADechiffre, size_t ATailleBuffers,
                                     size_t& ATailleDechiffe) {
  ATailleDechiffe = 0;
  return Final(false, ADechiffrer, ATailleBuffers, ADechiffre, ATailleBuffers, ATailleDechiffe);
}

TOctets TChiffreurAES128::Dechiffrer(const void* ADechiffrer, size_t ATaille) {
  TOctets sortie(ATaille);
  size_t taille = 0;
  if (!TryDechiffrer(ADechiffrer, sortie.data(), ATaille, taille)) throw EExceptionChiffrement(0);
  sortie.resize(taille);
  return sortie;
}

TOctets TChiffreurAES128::Dechiffrer(const TOctets& ADechiffrer) {
  return Dechiffrer(ADechiffrer.data(), ADechiffrer.size());
}

namespace {
void AppliquerChaine(std::unique_ptr<detail::TChaineAES>& chaine, const char* nom, const TCle128& cle,
                     const TCle128& vecteur, bool chiffrer, void* donnees, size_t taille) {
  if (taille % 16 != 0) throw EExceptionChiffrement(0);
  if (!chaine) {
    auto nouvelle = std::make_unique<detail::TChaineAES>();
    const TCipher chiffre = ChercherChiffre(nom);
    nouvelle->Ctx.reset(EVP_CIPHER_CTX_new());
    if (!nouvelle->Ctx ||
        EVP_CipherInit_ex2(nouvelle->Ctx.get(), chiffre.get(), cle.data(), vecteur.data(), chiffrer ? 1 : 0, nullptr) !=
            1 ||
        EVP_CIPHER_CTX_set_padding(nouvelle->Ctx.get(), 0) != 1)
      LeverDerniereErreur();
    chaine = std::move(nouvelle);
  }
  if (taille == 0) return;
  std::vector<uint8_t> tampon(taille + 16);
  int produit = 0;
  if (EVP_CipherUpdate(chaine->Ctx.get(), tampon.data(), &produit, static_cast<const uint8_t*>(donnees),
                       Entier(taille)) != 1)
    LeverDerniereErreur();
  if (static_cast<size_t>(produit) != taille) throw EExceptionChiffrement(0);
  std::memcpy(donnees, tampon.data(), taille);
  OPENSSL_cleanse(tampon.data(), tampon.size());
}
}  // namespace

void TChiffreurAES128::ChiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees) {
  AppliquerChaine(FChaineChiffrement, NomAES(FMode), FCle, FVecteur, true, ADonnees, ATailleDonnees);
}

void TChiffreurAES128::DechiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees) {
  AppliquerChaine(FChaineDechiffrement, NomAES(FMode), FCle, FVecteur, false, ADonnees, ATailleDonnees);
}

// ---- RC4

TChiffreurRC4::TChiffreurRC4(const TCle128& ACle) : FCle(ImporterCle(CALG_RC4, ACle)) {
  TSingletonCryptographieMS::ChargerFournisseurHistorique();
}

TChiffreurRC4::TChiffreurRC4(std::string_view ACle) : TChiffreurRC4(CleDeTexte(ACle)) {}

TChiffreurRC4::TChiffreurRC4() : TChiffreurRC4(CleAleatoire()) {}

bool TChiffreurRC4::Appliquer(const void* entree, void* sortie, size_t taille) {
  const TCipher chiffre = ChercherChiffre("RC4");
  const TCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), chiffre.get(), FCle.data(), nullptr, 1, nullptr) != 1)
    LeverDerniereErreur();
  std::vector<uint8_t> tampon(taille + 16);
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), tampon.data(), &n1, static_cast<const uint8_t*>(entree), Entier(taille)) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), tampon.data() + n1, &n2) != 1)
    LeverDerniereErreur();
  if (static_cast<size_t>(n1) + static_cast<size_t>(n2) != taille) throw EExceptionChiffrement(0);
  if (taille > 0) std::memcpy(sortie, tampon.data(), taille);
  OPENSSL_cleanse(tampon.data(), tampon.size());
  return true;
}

void TChiffreurRC4::Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer, void* AChiffre, size_t ATailleChiffre) {
  if (ATailleChiffre != ATailleAChiffrer) throw EExceptionChiffrement(0);
  Appliquer(AAChiffrer, AChiffre, ATailleAChiffrer);
}

TOctets TChiffreurRC4::Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer) {
  TOctets sortie(ATailleAChiffrer);
  Chiffrer(AAChiffrer, ATailleAChiffrer, sortie.data(), sortie.size());
  return sortie;
}

TOctets TChiffreurRC4::Chiffrer(const TOctets& AAChiffrer) { return Chiffrer(AAChiffrer.data(), AAChiffrer.size()); }

TOctets TChiffreurRC4::Chiffrer(std::string_view ATexte) { return Chiffrer(ATexte.data(), ATexte.size()); }

bool TChiffreurRC4::TryDechiffrer(const void* AADechiffrer, void* ADechiffre, size_t ATailleBuffers) {
  try {
    return Appliquer(AADechiffrer, ADechiffre, ATailleBuffers);
  } catch (const EExceptionChiffrement&) {
    return false;
  }
}

TOctets TChiffreurRC4::Dechiffrer(const void* ADechiffrer, size_t ATaille) {
  TOctets sortie(ATaille);
  if (!TryDechiffrer(ADechiffrer, sortie.data(), ATaille)) throw EExceptionChiffrement(0);
  return sortie;
}

TOctets TChiffreurRC4::Dechiffrer(const TOctets& ADechiffrer) {
  return Dechiffrer(ADechiffrer.data(), ADechiffrer.size());
}

}  // namespace korvo
