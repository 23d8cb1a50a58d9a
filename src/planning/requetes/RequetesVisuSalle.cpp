#include "planning/requetes/RequetesVisuSalle.h"

#include "planning/requetes/RequetesSalles.h"
#include "planning/requetes/RequetesVisuRessources.h"
#include "planning/requetes/TriRessource.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"

namespace korvo {

std::string TRequetesVisuSalle::LibelleSalle(uint32_t ASalle, TypeParametresAffichage AParametres,
                                             std::string_view ASeparateur) const {
  const TypeRessource* s = XiRessource->Contenu(ASalle);
  if (!s) return {};
  const TypeRessource* m = AParametres.Contient(PAI_GroupeSalle)
                               ? XiRessource->Contenu(RequetesSalles->SalleMultipleDeSalle(ASalle))
                               : nullptr;
  std::string texte;
  const auto joindre = [&](const std::string& AValeur) {
    texte = texte.empty() ? AValeur : texte + std::string(ASeparateur) + AValeur;
  };
  if (AParametres.Contient(PAI_Code)) texte = m ? "<" + m->Code + ">" + s->Code : s->Code;
  if (AParametres.Contient(PAI_Nom) && !s->Nom.empty()) {
    if (m) {
      const std::string nom = "<" + m->Nom + ">" + s->Nom;
      texte = texte.empty() ? nom : texte + " - " + nom;
    } else {
      joindre(s->Nom);
    }
  }
  if (AParametres.Contient(PAI_LibelleLong) && !s->LibelleLong.empty()) joindre(s->LibelleLong);
  if (AParametres.Contient(PAI_Site) && ParametresSite && ParametresSite->GestionSitesActive())
    if (const TypeSite* site = XiSite->Contenu(s->NumeroSite); site && !site->Nom.empty()) joindre(site->Nom);
  if (texte.empty() && !AParametres.Contient(PAI_SansValeurParDefaut)) texte = s->Nom;
  return texte;
}

std::vector<uint32_t> TRequetesVisuSalle::TrierSalles(const std::vector<uint32_t>& ASalles, uint32_t AMasque) const {
  if (AMasque & 2u) return TrierDansIndex(*XiRessource->IndexGenreCodeNom, ASalles);
  if (AMasque & 4u) return TrierDansIndex(*XiRessource->IndexLibelleLong, ASalles);
  if (AMasque & 0x100u) return RequetesVisuRessources->TrierRessourcesParSite(ASalles);
  return TrierDansIndex(*XiRessource->IndexGenreNomCode, ASalles);
}

}  // namespace korvo
