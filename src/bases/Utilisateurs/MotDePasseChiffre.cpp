#include "bases/Utilisateurs/MotDePasseChiffre.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

#include "Librairies/LibrairiesKorvo/Cryptographie/ChiffrementKorvo.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "bases/Utilisateurs/CleInstallation.h"

namespace korvo {

namespace {

constexpr size_t kTailleNonce = 12;
constexpr size_t kTailleEtiquette = 16;
constexpr size_t kTailleDerivee = 32;

std::vector<uint8_t> Aleatoire(size_t n) {
  std::vector<uint8_t> octets(n);
  if (n > 0 && RAND_bytes(octets.data(), static_cast<int>(n)) != 1)
    throw Exception(LireChaine(MotDePasseChiffre_RS_DerivationImpossible));
  return octets;
}

// scrypt of the clear text with the salt, at the fixed cost of the verifier form.
std::array<uint8_t, kTailleDerivee> Deriver(std::string_view clair, const uint8_t* sel) {
  std::array<uint8_t, kTailleDerivee> derivee{};
  if (EVP_PBE_scrypt(clair.data(), clair.size(), sel, kTailleSelVerificateur, kScryptN, kScryptR, kScryptP,
                     uint64_t{64} << 20, derivee.data(), derivee.size()) != 1)
    throw Exception(LireChaine(MotDePasseChiffre_RS_DerivationImpossible));
  return derivee;
}

struct TLibererContexte {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using TContexte = std::unique_ptr<EVP_CIPHER_CTX, TLibererContexte>;

// The form byte is authenticated with the text.
std::vector<uint8_t> Sceller(std::string_view clair) {
  const TypeCleInstallation cle = TCleInstallation::Cle();
  std::vector<uint8_t> sortie(1 + kTailleNonce + clair.size() + kTailleEtiquette);
  sortie[0] = FMP_Scelle;
  if (RAND_bytes(sortie.data() + 1, kTailleNonce) != 1) throw Exception(LireChaine(MotDePasseChiffre_RS_FormeInconnue));
  TContexte ctx(EVP_CIPHER_CTX_new());
  int n = 0;
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, cle.data(), sortie.data() + 1) == 1 &&
            EVP_EncryptUpdate(ctx.get(), nullptr, &n, sortie.data(), 1) == 1;
  uint8_t* texte = sortie.data() + 1 + kTailleNonce;
  ok = ok && EVP_EncryptUpdate(ctx.get(), texte, &n, reinterpret_cast<const uint8_t*>(clair.data()),
                               static_cast<int>(clair.size())) == 1;
  ok = ok && EVP_EncryptFinal_ex(ctx.get(), texte + n, &n) == 1 &&
       EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTailleEtiquette, texte + clair.size()) == 1;
  if (!ok) throw Exception(LireChaine(MotDePasseChiffre_RS_DescellementImpossible));
  return sortie;
}

std::string Desceller(const std::vector<uint8_t>& scelle) {
  if (scelle.size() < 1 + kTailleNonce + kTailleEtiquette)
    throw Exception(LireChaine(MotDePasseChiffre_RS_DescellementImpossible));
  const TypeCleInstallation cle = TCleInstallation::Cle();
  const size_t taille = scelle.size() - 1 - kTailleNonce - kTailleEtiquette;
  std::string clair(taille, '\0');
  TContexte ctx(EVP_CIPHER_CTX_new());
  int n = 0;
  const uint8_t* texte = scelle.data() + 1 + kTailleNonce;
  auto* sortie = reinterpret_cast<uint8_t*>(clair.data());
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, cle.data(), scelle.data() + 1) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &n, scelle.data(), 1) == 1 &&
            EVP_DecryptUpdate(ctx.get(), sortie, &n, texte, static_cast<int>(taille)) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTailleEtiquette,
                                const_cast<uint8_t*>(texte + taille)) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), sortie + n, &n) == 1;
  if (!ok) {
    OPENSSL_cleanse(clair.data(), clair.size());
    throw Exception(LireChaine(MotDePasseChiffre_RS_DescellementImpossible));
  }
  return clair;
}

// Equality of two texts in a time that does not depend on where they differ.
bool EgauxTempsConstant(std::string_view a, std::string_view b) {
  const TypeEmpreinteSha256 ea = CalculerEmpreinteSha256(a.data(), a.size());
  const TypeEmpreinteSha256 eb = CalculerEmpreinteSha256(b.data(), b.size());
  return CRYPTO_memcmp(ea.data(), eb.data(), ea.size()) == 0;
}

}  // namespace

namespace credentiels {

std::string OctetsEnHexaEtMode(const std::vector<uint8_t>& octets, uint32_t mode) {
  uint8_t m[4] = {static_cast<uint8_t>(mode), static_cast<uint8_t>(mode >> 8), static_cast<uint8_t>(mode >> 16),
                  static_cast<uint8_t>(mode >> 24)};
  return OctetsEnHexa(octets.data(), octets.size()) + OctetsEnHexa(m, 4);
}

bool HexaEtModeEnOctets(std::string_view texte, std::vector<uint8_t>& octets, uint32_t& mode) {
  if (texte.size() < 8 || texte.size() % 2 != 0) return false;
  std::vector<uint8_t> lus((texte.size() - 8) / 2);
  uint8_t m[4];
  if (!TryHexaEnOctets(texte.substr(0, texte.size() - 8), lus.data(), lus.size()) ||
      !TryHexaEnOctets(texte.substr(texte.size() - 8), m, 4))
    return false;
  octets = std::move(lus);
  mode = static_cast<uint32_t>(m[0]) | static_cast<uint32_t>(m[1]) << 8 | static_cast<uint32_t>(m[2]) << 16 |
         static_cast<uint32_t>(m[3]) << 24;
  return true;
}

}  // namespace credentiels

void TypeMotDePasseChiffre::Affecter(std::string_view clair) {
  FModeComparaison = 0;
  FValeurChiffree.clear();
  if (clair.empty()) return;
  std::vector<uint8_t> chiffre = ChiffrerKorvoTexte(clair);
  FValeurChiffree.reserve(chiffre.size() + 1);
  FValeurChiffree.push_back(FMP_Reversible);
  FValeurChiffree.insert(FValeurChiffree.end(), chiffre.begin(), chiffre.end());
}

void TypeMotDePasseChiffre::AffecterScelle(std::string_view clair) {
  FModeComparaison = 0;
  FValeurChiffree.clear();
  if (!clair.empty()) FValeurChiffree = Sceller(clair);
}

void TypeMotDePasseChiffre::AffecterVerificateur(std::string_view clair) {
  FModeComparaison = 0;
  FValeurChiffree.clear();
  if (clair.empty()) return;
  const std::vector<uint8_t> sel = Aleatoire(kTailleSelVerificateur);
  const auto derivee = Deriver(clair, sel.data());
  FValeurChiffree.reserve(kTailleVerificateur);
  FValeurChiffree.push_back(FMP_Verificateur);
  FValeurChiffree.insert(FValeurChiffree.end(), sel.begin(), sel.end());
  FValeurChiffree.insert(FValeurChiffree.end(), derivee.begin(), derivee.end());
}

TypeFormeMotDePasse TypeMotDePasseChiffre::Forme() const {
  return EstVide() ? FMP_Reversible : static_cast<TypeFormeMotDePasse>(FValeurChiffree[0]);
}

bool TypeMotDePasseChiffre::FormeValide() const {
  if (EstVide()) return true;
  switch (FValeurChiffree[0]) {
    case FMP_Reversible:
      return FValeurChiffree.size() >= 21 && (FValeurChiffree.size() - 5) % 16 == 0;
    case FMP_Scelle:
      return FValeurChiffree.size() >= 1 + kTailleNonce + kTailleEtiquette;
    case FMP_Verificateur:
      return FValeurChiffree.size() == kTailleVerificateur;
    default:
      return false;
  }
}

std::string TypeMotDePasseChiffre::ValeurEnClair() const {
  if (EstVide()) return {};
  switch (FValeurChiffree[0]) {
    case FMP_Reversible: {
      std::string clair;
      if (!TryDechiffrerKorvoTexte(std::vector<uint8_t>(FValeurChiffree.begin() + 1, FValeurChiffree.end()), clair))
        throw Exception(LireChaine(ChiffrementKorvo_RS_ErreurDechiffrement));
      return clair;
    }
    case FMP_Scelle:
      return Desceller(FValeurChiffree);
    case FMP_Verificateur:
      return {};
    default:
      throw Exception(LireChaine(MotDePasseChiffre_RS_FormeInconnue));
  }
}

bool TypeMotDePasseChiffre::Verifier(std::string_view clair) const {
  if (EstVide()) return clair.empty();
  if (FValeurChiffree[0] == FMP_Verificateur) {
    if (FValeurChiffree.size() != kTailleVerificateur) return false;
    const auto derivee = Deriver(clair, FValeurChiffree.data() + 1);
    return CRYPTO_memcmp(derivee.data(), FValeurChiffree.data() + 1 + kTailleSelVerificateur, derivee.size()) == 0;
  }
  std::string stocke;
  try {
    stocke = ValeurEnClair();
  } catch (const Exception&) {
    return false;
  }
  const bool egal = EgauxTempsConstant(stocke, clair);
  OPENSSL_cleanse(stocke.data(), stocke.size());
  return egal;
}

bool TypeMotDePasseChiffre::MemeValeurQue(const TypeMotDePasseChiffre& autre) const {
  if (EstVerificateur() && autre.EstVerificateur())
    return FValeurChiffree.size() == autre.FValeurChiffree.size() &&
           CRYPTO_memcmp(FValeurChiffree.data(), autre.FValeurChiffree.data(), FValeurChiffree.size()) == 0;
  const TypeMotDePasseChiffre& verifiant = EstVerificateur() ? *this : autre;
  const TypeMotDePasseChiffre& lisible = EstVerificateur() ? autre : *this;
  std::string clair;
  try {
    clair = lisible.ValeurEnClair();
  } catch (const Exception&) {
    return false;
  }
  const bool egal = verifiant.Verifier(clair);
  OPENSSL_cleanse(clair.data(), clair.size());
  return egal;
}

TypeMotDePasseChiffre TypeMotDePasseChiffre::VersVerificateur() const {
  if (EstVide() || EstVerificateur()) return *this;
  std::string clair = ValeurEnClair();
  TypeMotDePasseChiffre verificateur;
  verificateur.AffecterVerificateur(clair);
  OPENSSL_cleanse(clair.data(), clair.size());
  return verificateur;
}

TypeMotDePasseChiffre TypeMotDePasseChiffre::VersScelle() const {
  if (EstVide() || Forme() == FMP_Scelle || EstVerificateur()) return *this;
  std::string clair = ValeurEnClair();
  TypeMotDePasseChiffre scelle;
  scelle.AffecterScelle(clair);
  OPENSSL_cleanse(clair.data(), clair.size());
  return scelle;
}

std::string TypeMotDePasseChiffre::VersChaine() const {
  return credentiels::OctetsEnHexaEtMode(FValeurChiffree, FModeComparaison);
}

bool TypeMotDePasseChiffre::DepuisChaine(std::string_view texte) {
  return credentiels::HexaEtModeEnOctets(texte, FValeurChiffree, FModeComparaison);
}

}  // namespace korvo
