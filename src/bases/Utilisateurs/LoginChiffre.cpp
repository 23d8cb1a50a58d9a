#include "bases/Utilisateurs/LoginChiffre.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/ChiffrementKorvo.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "serialisation/Formatter.h"

namespace korvo {

int32_t TSerialiseurLoginChiffre::Serialiser(TypeModeSerialisation mode, void* valeur,
                                             IFormatterTypesSimples* formateur) {
  auto& login = *static_cast<TypeLoginChiffre*>(valeur);
  const TInfoType* typeOctets = InfoType<std::vector<uint8_t>>();
  if (mode == mSerialise) {
    const int32_t n = formateur->EcrireValeur(&login.FValeurChiffree, typeOctets);
    const int32_t m = formateur->EcrireLongWord(login.FModeComparaison);
    return n < 0 || m < 0 ? -1 : n + m;
  }
  std::vector<uint8_t> octets;
  uint32_t modeLu = 0;
  const int32_t n = formateur->LireValeur(&octets, typeOctets);
  const int32_t m = formateur->LireLongWord(modeLu);
  login.DepuisOctets(std::move(octets), modeLu);
  return n < 0 || m < 0 ? -1 : n + m;
}

std::string TStringReprLoginChiffre::ToStringRepr(const void* valeur) {
  return static_cast<const TypeLoginChiffre*>(valeur)->ValeurEnClair();
}

TypeLoginChiffre TypeLoginChiffre::De(std::string_view clair, uint32_t mode) {
  TypeLoginChiffre login;
  login.Affecter(clair);
  login.FModeComparaison = mode;
  return login;
}

void TypeLoginChiffre::Affecter(std::string_view clair) {
  size_t debut = 0, fin = clair.size();
  while (debut < fin && static_cast<uint8_t>(clair[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<uint8_t>(clair[fin - 1]) <= ' ') --fin;
  FModeComparaison = kModeLogin;
  FClair.assign(clair.substr(debut, fin - debut));
  FValeurChiffree = FClair.empty() ? std::vector<uint8_t>() : ChiffrerKorvoTexte(FClair);
  FCle = CleComparaisonChaines(FClair, kModeIndexLogin);
}

void TypeLoginChiffre::DepuisOctets(std::vector<uint8_t> octets, uint32_t mode) {
  FValeurChiffree = std::move(octets);
  FModeComparaison = mode;
  Calculer();
}

void TypeLoginChiffre::Calculer() {
  FClair.clear();
  if (!FValeurChiffree.empty() && !TryDechiffrerKorvoTexte(FValeurChiffree, FClair)) FClair.clear();
  FCle = CleComparaisonChaines(FClair, kModeIndexLogin);
}

int32_t TypeLoginChiffre::ComparerPourIndex(const TypeLoginChiffre& a, const TypeLoginChiffre& b, uint32_t mode) {
  if (a.FClair == b.FClair) return 0;
  return ComparerChaines(a.FClair, b.FClair, mode);
}

std::string TypeLoginChiffre::VersChaine() const {
  return credentiels::OctetsEnHexaEtMode(FValeurChiffree, FModeComparaison);
}

bool TypeLoginChiffre::DepuisChaine(std::string_view texte) {
  std::vector<uint8_t> octets;
  uint32_t mode = 0;
  if (!credentiels::HexaEtModeEnOctets(texte, octets, mode)) return false;
  DepuisOctets(std::move(octets), mode);
  return true;
}

}  // namespace korvo
