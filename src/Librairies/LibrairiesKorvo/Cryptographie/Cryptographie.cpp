#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

namespace {

constexpr const char* NomFournisseur = "OpenSSL default";
constexpr const char* NomFournisseurHistorique = "OpenSSL legacy";

std::mutex gVerrou;
OSSL_LIB_CTX* gContexte = nullptr;
OSSL_PROVIDER* gDefaut = nullptr;
OSSL_PROVIDER* gHistorique = nullptr;
bool gInscrit = false;

}  // namespace

void TSingletonCryptographieMS::Initialiser() {
  std::lock_guard verrou(gVerrou);
  if (gContexte) return;
  OSSL_LIB_CTX* contexte = OSSL_LIB_CTX_new();
  OSSL_PROVIDER* defaut = contexte ? OSSL_PROVIDER_load(contexte, "default") : nullptr;
  if (!defaut) {
    if (contexte) OSSL_LIB_CTX_free(contexte);
    ERR_clear_error();
    throw Exception(Format(Cryptographie_RS_FournisseurNonCharge, {NomFournisseur}));
  }
  gContexte = contexte;
  gDefaut = defaut;
  if (!gInscrit) {
    gInscrit = true;
    InscrireFinalisation(&Finaliser);
  }
}

ossl_lib_ctx_st* TSingletonCryptographieMS::GetContexte() {
  Initialiser();
  return gContexte;
}

void TSingletonCryptographieMS::ChargerFournisseurHistorique() {
  Initialiser();
  std::lock_guard verrou(gVerrou);
  if (gHistorique) return;
  gHistorique = OSSL_PROVIDER_load(gContexte, "legacy");
  if (!gHistorique) {
    ERR_clear_error();
    throw Exception(Format(Cryptographie_RS_FournisseurNonCharge, {NomFournisseurHistorique}));
  }
}

void TSingletonCryptographieMS::Finaliser() {
  std::lock_guard verrou(gVerrou);
  if (gHistorique) OSSL_PROVIDER_unload(gHistorique);
  if (gDefaut) OSSL_PROVIDER_unload(gDefaut);
  if (gContexte) OSSL_LIB_CTX_free(gContexte);
  gHistorique = gDefaut = nullptr;
  gContexte = nullptr;
  gInscrit = false;
}

// ---- platform errors

uint32_t DerniereErreurPlateforme() {
  const unsigned long ssl = ERR_peek_last_error();
  ERR_clear_error();
  if (ssl != 0) return static_cast<uint32_t>(ssl);
  return static_cast<uint32_t>(errno);
}

std::string MessageErreurPlateforme(uint32_t code) {
  if (code == 0) return {};
  if (ERR_GET_LIB(code) != 0 && !ERR_SYSTEM_ERROR(code)) {
    char tampon[256];
    ERR_error_string_n(code, tampon, sizeof tampon);
    return tampon;
  }
  const int numero = ERR_SYSTEM_ERROR(code) ? ERR_GET_REASON(code) : static_cast<int>(code);
  char tampon[256];
  return strerror_r(numero, tampon, sizeof tampon);
}

Exception CreerExceptionErreurWindows(std::string_view format, uint32_t code) {
  return Exception(Format(format, {code, MessageErreurPlateforme(code)}));
}

Exception CreerExceptionErreurWindows(const TChaineRessource& format, uint32_t code) {
  return CreerExceptionErreurWindows(LireChaine(format), code);
}

Exception CreerExceptionDerniereErreurWindows(const TChaineRessource& format) {
  return CreerExceptionErreurWindows(format, DerniereErreurPlateforme());
}

Exception CreerExceptionHachage(uint32_t code) {
  return CreerExceptionErreurWindows(Cryptographie_RS_EchecHachage, code);
}

// ---- hexadecimal

namespace {
constexpr char Chiffres[] = "0123456789ABCDEF";

int ValeurChiffre(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string OctetsEnHexa(const void* octets, size_t n) {
  const auto* o = static_cast<const uint8_t*>(octets);
  std::string texte(2 * n, '0');
  for (size_t i = 0; i < n; ++i) {
    texte[2 * i] = Chiffres[o[i] >> 4];
    texte[2 * i + 1] = Chiffres[o[i] & 0x0F];
  }
  return texte;
}

bool TryHexaEnOctets(std::string_view texte, void* octets, size_t n) {
  if (texte.size() != 2 * n) return false;
  auto* o = static_cast<uint8_t*>(octets);
  for (size_t i = 0; i < n; ++i) {
    const int haut = ValeurChiffre(texte[2 * i]);
    const int bas = ValeurChiffre(texte[2 * i + 1]);
    if (haut < 0 || bas < 0) return false;
    o[i] = static_cast<uint8_t>(haut << 4 | bas);
  }
  return true;
}

void HexaEnOctets(std::string_view texte, void* octets, size_t n) {
  if (!TryHexaEnOctets(texte, octets, n)) throw EConvertError(Cryptographie_RS_HexaIncorrect);
}

std::string EmpreinteMD5EnHexa(const TypeEmpreinteMD5& empreinte) {
  return OctetsEnHexa(empreinte.Valeur.data(), empreinte.Valeur.size());
}

TypeEmpreinteMD5 HexaEnEmpreinteMD5(std::string_view texte) {
  TypeEmpreinteMD5 e;
  HexaEnOctets(texte, e.Valeur.data(), e.Valeur.size());
  return e;
}

std::string EmpreinteSha1EnHexa(const TypeEmpreinteSha1& empreinte) {
  return OctetsEnHexa(empreinte.Valeur.data(), empreinte.Valeur.size());
}

std::string EmpreinteSha256EnHexa(const TypeEmpreinteSha256& empreinte) {
  return OctetsEnHexa(empreinte.data(), empreinte.size());
}

TypeEmpreinteSha256 HexaEnEmpreinteSha256(std::string_view texte) {
  TypeEmpreinteSha256 e{};
  HexaEnOctets(texte, e.data(), e.size());
  return e;
}

bool EmpreintesSha256Egales(const TypeEmpreinteSha256& a, const TypeEmpreinteSha256& b) { return a == b; }

// ---- digests

namespace {

const char* NomAlgorithme(uint32_t algorithme) {
  switch (algorithme) {
    case CALG_MD5:
      return "MD5";
    case CALG_SHA1:
      return "SHA1";
    case CALG_SHA_256:
      return "SHA256";
    default:
      return nullptr;
  }
}

struct TLibererMd {
  void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};
struct TLibererMdCtx {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// A hash object of the algorithm, destroyed on every way out.
class THachage {
 public:
  explicit THachage(uint32_t algorithme) {
    const char* nom = NomAlgorithme(algorithme);
    if (!nom) throw CreerExceptionHachage(0);
    FMd.reset(EVP_MD_fetch(TSingletonCryptographieMS::GetContexte(), nom, nullptr));
    FCtx.reset(EVP_MD_CTX_new());
    if (!FMd || !FCtx || EVP_DigestInit_ex(FCtx.get(), FMd.get(), nullptr) != 1)
      throw CreerExceptionHachage(DerniereErreurPlateforme());
  }
  void Ajouter(const void* donnees, size_t taille) {
    if (taille > 0 && EVP_DigestUpdate(FCtx.get(), donnees, taille) != 1)
      throw CreerExceptionHachage(DerniereErreurPlateforme());
  }
  void Terminer(size_t tailleEmpreinte, void* resultat) {
    if (static_cast<size_t>(EVP_MD_get_size(FMd.get())) != tailleEmpreinte)
      throw Exception(Cryptographie_RS_TailleHachageIncorrecte);
    unsigned char tampon[EVP_MAX_MD_SIZE];
    unsigned int taille = 0;
    if (EVP_DigestFinal_ex(FCtx.get(), tampon, &taille) != 1) throw CreerExceptionHachage(DerniereErreurPlateforme());
    if (taille != tailleEmpreinte) throw Exception(Cryptographie_RS_TailleHachageIncorrecte);
    std::memcpy(resultat, tampon, taille);
  }

 private:
  std::unique_ptr<EVP_MD, TLibererMd> FMd;
  std::unique_ptr<EVP_MD_CTX, TLibererMdCtx> FCtx;
};

}  // namespace

void CalculerEmpreinte(uint32_t algorithme, const void* donnees, size_t taille, size_t tailleEmpreinte,
                       void* resultat) {
  THachage h(algorithme);
  h.Ajouter(donnees, taille);
  h.Terminer(tailleEmpreinte, resultat);
}

void CalculerEmpreinteOctets(uint32_t algorithme, const std::vector<uint8_t>& octets, size_t tailleEmpreinte,
                             void* resultat) {
  CalculerEmpreinte(algorithme, octets.data(), octets.size(), tailleEmpreinte, resultat);
}

void CalculerEmpreinteTexte(uint32_t algorithme, std::string_view texte, size_t tailleEmpreinte, void* resultat) {
  CalculerEmpreinte(algorithme, texte.data(), texte.size(), tailleEmpreinte, resultat);
}

void CalculerEmpreinteFlux(uint32_t algorithme, TStream& flux, size_t tailleEmpreinte, void* resultat) {
  if (auto* memoire = dynamic_cast<TMemoryStream*>(&flux)) {
    CalculerEmpreinte(algorithme, memoire->Memory(), static_cast<size_t>(memoire->GetSize()), tailleEmpreinte,
                      resultat);
    return;
  }
  constexpr int64_t TailleBloc = 16384;
  THachage h(algorithme);
  const int64_t position = flux.GetPosition();
  const TGardeSortie restaurer([&flux, position] {
    try {
      flux.SetPosition(position);
    } catch (const std::exception& e) {
      IgnorerException(e, "hachage d'un flux : position d'origine non rétablie");
    }
  });
  flux.SetPosition(0);
  int64_t reste = flux.GetSize();
  std::vector<uint8_t> bloc(TailleBloc);
  while (reste > 0) {
    const int64_t n = std::min(reste, TailleBloc);
    flux.ReadBuffer(bloc.data(), n);
    h.Ajouter(bloc.data(), static_cast<size_t>(n));
    reste -= n;
  }
  h.Terminer(tailleEmpreinte, resultat);
}

TypeEmpreinteMD5 CalculerEmpreinteMD5(const void* donnees, size_t taille) {
  TypeEmpreinteMD5 e;
  CalculerEmpreinte(CALG_MD5, donnees, taille, e.Valeur.size(), e.Valeur.data());
  return e;
}

TypeEmpreinteMD5 CalculerEmpreinteMD5Octets(const std::vector<uint8_t>& octets) {
  return CalculerEmpreinteMD5(octets.data(), octets.size());
}

TypeEmpreinteMD5 CalculerEmpreinteMD5Texte(std::string_view texte) {
  return CalculerEmpreinteMD5(texte.data(), texte.size());
}

TypeEmpreinteMD5 CalculerEmpreinteMD5Flux(TStream& flux) {
  TypeEmpreinteMD5 e;
  CalculerEmpreinteFlux(CALG_MD5, flux, e.Valeur.size(), e.Valeur.data());
  return e;
}

TypeEmpreinteSha256 CalculerEmpreinteSha256(const void* donnees, size_t taille) {
  TypeEmpreinteSha256 e{};
  CalculerEmpreinte(CALG_SHA_256, donnees, taille, e.size(), e.data());
  return e;
}

TypeEmpreinteSha256 CalculerEmpreinteSha256Texte(std::string_view texte) {
  return CalculerEmpreinteSha256(texte.data(), texte.size());
}

}  // namespace korvo
