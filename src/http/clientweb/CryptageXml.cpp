#include "http/clientweb/CryptageXml.h"

#include <nlohmann/json.hpp>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "http/clientweb/CryptageInternet.h"

namespace korvo {

namespace {

constexpr size_t kTailleControle = 4;
constexpr size_t kTailleIdentChiffre = 12;

}  // namespace

TCryptageXml::TCryptageXml(uint32_t ANumeroSession, bool AChiffrementParTable, bool AActif)
    : FNumeroSession(ANumeroSession),
      FActif(AActif),
      FChiffrementParTable(AChiffrementParTable),
      FChiffreurRC4(std::make_unique<TChiffreurRC4>()),
      FAleaHashMD5(TCryptageInternet::GenererAleas(16)),
      FCleHexa(OctetsEnHexa(FChiffreurRC4->Cle().data(), FChiffreurRC4->Cle().size())) {}

TCryptageXml::TCryptageXml(const TJSON* AJSON, bool AActif) : FActif(AActif) {
  if (!AJSON) throw EExceptionCryptageDechiffrement(LireChaine(CryptageXml_RS_ErreurCreation));
  int64_t numero = 0;
  TJSONUtilitaire::GetCardinal(AJSON, "NumeroSession", numero);
  FNumeroSession = static_cast<uint32_t>(numero);
  TJSONUtilitaire::GetString(AJSON, "Alea", -1, FAleaHashMD5);
  std::string cle;
  TJSONUtilitaire::GetString(AJSON, "Cle", 0, cle);
  TCle128 octets{};
  HexaEnOctets(cle, octets.data(), octets.size());
  FChiffreurRC4 = std::make_unique<TChiffreurRC4>(octets);
  FCleHexa = OctetsEnHexa(octets.data(), octets.size());
  bool commun = false;
  TJSONUtilitaire::GetBoolean(AJSON, "ChiffCom", commun);
  FChiffrementParTable = !commun;
}

TCryptageXml::~TCryptageXml() = default;

TJSONPtr TCryptageXml::SerialiserJSON() const {
  TJSONPtr json = std::make_unique<TJSON>(TJSON::object());
  TJSONUtilitaire::SetCardinal(json.get(), "NumeroSession", FNumeroSession);
  TJSONUtilitaire::SetString(json.get(), "Alea", FAleaHashMD5);
  TJSONUtilitaire::SetString(json.get(), "Cle", FCleHexa);
  if (!FChiffrementParTable) TJSONUtilitaire::SetBoolean(json.get(), "ChiffCom", true);
  return json;
}

TChiffreurRC4& TCryptageXml::Chiffreur(std::string_view ACleTable) {
  if (!FChiffrementParTable) return *FChiffreurRC4;
  auto it = FChiffreursTables.find(ACleTable);
  if (it == FChiffreursTables.end()) {
    std::string materiau(ACleTable);
    materiau += FCleHexa;
    // The key is the MD5 digest of the table's key text followed by the session key's digits.
    it = FChiffreursTables.emplace(std::string(ACleTable), std::make_unique<TChiffreurRC4>(materiau)).first;
  }
  return *it->second;
}

std::string TCryptageXml::Controle(uint32_t AIdent, std::string_view ACleTable) const {
  std::string texte = FAleaHashMD5;
  texte += std::to_string(AIdent);
  if (FChiffrementParTable) texte += ACleTable;
  return EmpreinteMD5EnHexa(CalculerEmpreinteMD5Texte(texte)).substr(0, kTailleControle);
}

std::string TCryptageXml::ChiffrementIdent(uint32_t AIdent, std::string_view ACleTable) {
  if (!FActif || AIdent == 0) return std::to_string(AIdent);
  const uint8_t clair[4] = {static_cast<uint8_t>(AIdent), static_cast<uint8_t>(AIdent >> 8),
                            static_cast<uint8_t>(AIdent >> 16), static_cast<uint8_t>(AIdent >> 24)};
  uint8_t chiffre[4];
  Chiffreur(ACleTable).Chiffrer(clair, sizeof clair, chiffre, sizeof chiffre);
  return Controle(AIdent, ACleTable) + OctetsEnHexa(chiffre, sizeof chiffre);
}

uint32_t TCryptageXml::DeChiffrementIdent(std::string_view AStrIdentHexa, std::string_view ACleTable) {
  if (!FActif) {
    const int64_t valeur = ChaineEnInt64(AStrIdentHexa);
    // Past a cardinal: the conversion error of the 32-bit reading.
    if (valeur > UINT32_MAX) ChaineEnEntier(AStrIdentHexa);
    return valeur < 0 ? 0 : static_cast<uint32_t>(valeur);
  }
  if (AStrIdentHexa == "0" || (!AStrIdentHexa.empty() && AStrIdentHexa.front() == '-')) return 0;
  try {
    if (AStrIdentHexa.size() < kTailleIdentChiffre) throw EExceptionChiffrement(0);
    uint8_t chiffre[4];
    if (!TryHexaEnOctets(AStrIdentHexa.substr(kTailleControle, 8), chiffre, sizeof chiffre))
      throw EExceptionChiffrement(0);
    uint8_t clair[4];
    if (!Chiffreur(ACleTable).TryDechiffrer(chiffre, clair, sizeof clair)) throw EExceptionChiffrement(0);
    const uint32_t ident = static_cast<uint32_t>(clair[0]) | static_cast<uint32_t>(clair[1]) << 8 |
                           static_cast<uint32_t>(clair[2]) << 16 | static_cast<uint32_t>(clair[3]) << 24;
    if (!EgalesSansCasseAscii(Controle(ident, ACleTable), AStrIdentHexa.substr(0, kTailleControle)))
      throw EExceptionChiffrement(0);
    return ident;
  } catch (const std::exception&) {
    throw EExceptionCryptageDechiffrement(LireChaine(CryptageXml_RS_DeChiffrementIdent));
  }
}

void InitialiserCryptageXml() {
  UneSeuleFois([] {
    InitialiserExceptionSerialisable();
    DeclarerMetaInfoClasse<EExceptionCryptageDechiffrement>();
  });
}

}  // namespace korvo
