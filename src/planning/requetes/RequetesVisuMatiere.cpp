#include "planning/requetes/RequetesVisuMatiere.h"

#include "planning/schema/TableZK_Matiere.h"

namespace korvo {

std::string TRequetesVisuMatiere::LibelleMatiere(uint32_t AMatiere, TypeParametresAffichage AParametres,
                                                 std::string_view ASeparateur, TColor& ACouleur) const {
  ACouleur = 0xFFFFFF;
  const TypeMatiere* m = XiMatiere->Contenu(AMatiere);
  if (!m) return {};
  std::string texte;
  if (AParametres.Contient(PAI_Code)) texte = m->CodeMatiere;
  const auto ajouter = [&](const std::string& APartie) {
    if (!APartie.empty()) texte = texte.empty() ? APartie : texte + std::string(ASeparateur) + APartie;
  };
  if (AParametres.Contient(PAI_Nom)) ajouter(m->Libelle);
  if (AParametres.Contient(PAI_LibelleLong)) ajouter(m->NomComplet);
  ACouleur = m->CouleurMatiere;
  if (texte.empty() && !AParametres.Contient(PAI_SansValeurParDefaut)) texte = m->Libelle;
  return texte;
}

std::string TRequetesVisuMatiere::LibelleMatiereSansCouleur(uint32_t AMatiere, TypeParametresAffichage AParametres,
                                                            std::string_view ASeparateur) const {
  TColor couleur = 0;
  return LibelleMatiere(AMatiere, AParametres, ASeparateur, couleur);
}

}  // namespace korvo
