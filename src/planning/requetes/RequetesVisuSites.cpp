#include "planning/requetes/RequetesVisuSites.h"

#include "planning/schema/TableZK_Site.h"

namespace korvo {

std::string TRequetesVisuSites::NomsDeSites(std::span<const uint32_t> ASites) const { return NomsTries(ASites, false); }

std::string TRequetesVisuSites::ListeSites(std::span<const uint32_t> ASites) const { return NomsTries(ASites, true); }

std::string TRequetesVisuSites::NomsTries(std::span<const uint32_t> ASites, bool ASansDoublons) const {
  TypeListeCardinal numeros;
  for (const uint32_t n : ASites) numeros.Append(n);
  std::string texte;
  for (const uint32_t n : XiSite->IndexNom->TrierNumeros(numeros, ASansDoublons).Items()) {
    if (!texte.empty()) texte += ", ";
    texte += XiSite->Contenu(n)->Nom;
  }
  return texte;
}

}  // namespace korvo
