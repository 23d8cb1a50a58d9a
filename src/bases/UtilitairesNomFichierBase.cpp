#include "bases/UtilitairesNomFichierBase.h"

namespace korvo {

namespace {

// The position just past the last delimiter (0 when there is none).
size_t DebutNom(std::string_view nom, std::string_view delimiteurs) {
  const size_t p = nom.find_last_of(delimiteurs);
  return p == std::string_view::npos ? 0 : p + 1;
}

std::string_view Rogner(std::string_view texte) {
  size_t debut = 0, fin = texte.size();
  while (debut < fin && static_cast<unsigned char>(texte[debut]) <= 32) ++debut;
  while (fin > debut && static_cast<unsigned char>(texte[fin - 1]) <= 32) --fin;
  return texte.substr(debut, fin - debut);
}

}  // namespace

std::string RadicalNomFichier(std::string_view nomFichier, std::string_view delimiteurs) {
  // The extension is cut from the whole path first: a dot in a folder name is never taken for one.
  std::string marques(delimiteurs);
  marques += '.';
  const size_t point = nomFichier.find_last_of(marques);
  std::string_view sansExtension = nomFichier;
  if (point != std::string_view::npos && point > 0 && nomFichier[point] == '.')
    sansExtension = nomFichier.substr(0, point);
  return std::string(Rogner(sansExtension.substr(DebutNom(sansExtension, delimiteurs))));
}

std::string NettoyerNomFichier(std::string_view nomFichier, std::string_view delimiteurs) {
  return std::string(nomFichier.substr(0, DebutNom(nomFichier, delimiteurs))) +
         RadicalNomFichier(nomFichier, delimiteurs);
}

std::string MasqueFichiersUtilisateurs(std::string_view nomFichier, std::string_view delimiteurs) {
  const char separateur = delimiteurs.empty() ? '/' : delimiteurs.front();
  std::string masque = NettoyerNomFichier(nomFichier, delimiteurs);
  masque += separateur;
  masque += "UTILISATEURS";
  masque += separateur;
  masque += "*.*";
  return masque;
}

}  // namespace korvo
