#include "bases/Utilisateurs/TexteScelle.h"

#include <exception>

#include "bases/Utilisateurs/MotDePasseChiffre.h"

namespace korvo {

namespace {
constexpr std::string_view MarqueScelle = "*scelle*";
}  // namespace

bool EstTexteScelle(std::string_view ATexte) { return ATexte.substr(0, MarqueScelle.size()) == MarqueScelle; }

std::string ScellerTexte(std::string_view AClair) {
  if (AClair.empty() || EstTexteScelle(AClair)) return std::string(AClair);
  TypeMotDePasseChiffre scelle;
  scelle.AffecterScelle(AClair);
  return std::string(MarqueScelle) + scelle.VersChaine();
}

std::string OuvrirTexteScelle(std::string_view ATexte) {
  if (!EstTexteScelle(ATexte)) return std::string(ATexte);
  TypeMotDePasseChiffre scelle;
  if (!scelle.DepuisChaine(ATexte.substr(MarqueScelle.size())) || scelle.Forme() != FMP_Scelle) return {};
  try {
    return scelle.ValeurEnClair();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace korvo
