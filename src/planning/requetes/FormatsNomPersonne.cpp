#include "planning/requetes/FormatsNomPersonne.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/requetes/FormesNom.h"

namespace korvo {

namespace {

// The first character (one UTF-8 sequence) of a non-empty text in capitals.
std::string PremierCaractereEnMajuscule(std::string_view ATexte) {
  const unsigned char tete = static_cast<unsigned char>(ATexte[0]);
  const size_t longueur = tete < 0x80 ? 1 : tete >= 0xF0 ? 4 : tete >= 0xE0 ? 3 : tete >= 0xC0 ? 2 : 1;
  return EnMajuscules(ATexte.substr(0, std::min(longueur, ATexte.size())));
}

std::string_view PremierMot(std::string_view ATexte) { return ATexte.substr(0, ATexte.find(' ')); }

}  // namespace

std::string NomPersonneSelonFormat(std::string_view ACivilite, std::string_view ANom, std::string_view APrenom,
                                   TypeFormatNom AFormat, bool AEleve) {
  if (AFormat <= 17) return FormaterNomSelonForme(ACivilite, ANom, APrenom, AFormat);
  if (AFormat == 20 && AEleve) return std::string(PremierMot(Rogner(APrenom)));
  return {};
}

std::string InitialesPrenom(std::string_view APrenom) {
  std::string prenom = Rogner(APrenom);
  const size_t debut = prenom.find_first_not_of('-');
  std::string_view mot = PremierMot(std::string_view(prenom).substr(std::min(debut, prenom.size())));
  std::string texte;
  for (;;) {
    const size_t tiret = mot.find('-');
    const std::string_view morceau = mot.substr(0, tiret);
    if (!texte.empty()) texte += '-';
    if (!morceau.empty()) texte += PremierCaractereEnMajuscule(morceau) + ".";
    if (tiret == std::string_view::npos) break;
    mot.remove_prefix(tiret + 1);
  }
  return texte;
}

}  // namespace korvo
