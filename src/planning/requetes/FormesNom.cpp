#include "planning/requetes/FormesNom.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

namespace {

// The first character (one UTF-8 sequence) in upper case.
std::string Initiale(std::string_view ATexte) {
  if (ATexte.empty()) return {};
  const unsigned char tete = static_cast<unsigned char>(ATexte[0]);
  size_t longueur = tete < 0x80 ? 1 : tete >= 0xF0 ? 4 : tete >= 0xE0 ? 3 : tete >= 0xC0 ? 2 : 1;
  return EnMajuscules(ATexte.substr(0, std::min(longueur, ATexte.size())));
}

size_t NombreCaracteres(std::string_view ATexte) {
  size_t n = 0;
  for (char c : ATexte)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string AvecCivilite(std::string_view ACivilite, const std::string& ATexte) {
  return ACivilite.empty() ? ATexte : std::string(ACivilite) + " " + ATexte;
}

std::string Forme(std::string_view C, std::string_view N, std::string_view P, TypeFormeNom AForme) {
  switch (AForme) {
    case 0:
      return std::string(N);
    case 2:
    case 12:
    case 15:
      return std::string(P);
    case 3:
    case 16:
      return std::string(N) + (P.empty() ? "" : " " + std::string(P));
    case 5:
      return std::string(N) + (P.empty() ? "" : " " + Initiale(P) + ".");
    case 7: {
      std::string r = Rogner((N.empty() ? "" : Initiale(N)) + (P.empty() ? "" : Initiale(P)));
      if (NombreCaracteres(r) == 1) r += ".";
      return r;
    }
    case 8:
      return (P.empty() ? "" : Initiale(P) + ".") + (N.empty() ? "" : " " + std::string(N));
    case 10:
      return std::string(P) + (N.empty() ? "" : " " + std::string(N));
    case 1:
      return AvecCivilite(C, Rogner(Forme(C, N, P, 0)));
    case 4:
    case 17:
      return AvecCivilite(C, Rogner(Forme(C, N, P, 3)));
    case 6:
      return AvecCivilite(C, Rogner(Forme(C, N, P, 5)));
    case 9:
      return AvecCivilite(C, Rogner(Forme(C, N, P, 8)));
    case 11:
      return AvecCivilite(C, Rogner(Forme(C, N, P, 10)));
    default:
      return {};
  }
}

}  // namespace

std::string FormaterNomSelonForme(std::string_view ACivilite, std::string_view ANom, std::string_view APrenom,
                                  TypeFormeNom AForme) {
  return Rogner(Forme(ACivilite, ANom, APrenom, AForme));
}

}  // namespace korvo
