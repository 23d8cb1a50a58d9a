#include "planning/requetes/RequetesVisuRessources.h"

#include <algorithm>

#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/requetes/RequetesVisuGroupe.h"
#include "planning/requetes/TriRessource.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"

namespace korvo {

namespace {
constexpr std::string_view SeparateurPromo = " - ";
}

void TRequetesVisuRessources::NomEtCouleurPromo(uint32_t ARessource, TypeParametresAffichage AParametres,
                                                TypeNomEtCouleurPromo& ALibelle,
                                                TypeParametresAffichage AParametresGroupe) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  ALibelle.NomClasseOuGroupe.clear();
  ALibelle.NomPartition.clear();
  ALibelle.NomTDOption.clear();
  if (!r) {
    ALibelle.CouleurPromo = 0;
    return;
  }
  ALibelle.GenreRessource = r->Genre;
  TColor inutile = 0;
  switch (r->Genre) {
    case Groupe:
      ALibelle.NomClasseOuGroupe =
          RequetesVisuGroupe->LibelleRessource(ARessource, AParametresGroupe.Avec(PAI_SansChevrons), SeparateurPromo);
      ALibelle.CouleurPromo = RequetesRessources->CouleurDeRessource(ARessource);
      return;
    case TypeGenreRessource::Classe:
      ALibelle.NomClasseOuGroupe = RequetesVisuClasse->StrClasseCouleurs(ARessource, AParametres, SeparateurPromo,
                                                                         inutile, ALibelle.CouleurPromo);
      return;
    case TD:
    case Option: {
      const uint32_t partition = XiRelationRessourcePartition->GetPartitionDeRessource(ARessource);
      TypeParametresAffichage parametresPartie = AParametres;
      if (AParametres.Contient(PAI_Diplome)) {
        if (const TypePartition* p = XiPartition->Contenu(partition))
          ALibelle.NomClasseOuGroupe = RequetesVisuClasse->StrClasseCouleurs(
              p->NumeroClasse, AParametres, SeparateurPromo, inutile, ALibelle.CouleurPromo);
        parametresPartie = parametresPartie.Sans(PAI_Diplome).Avec(PAI_SansChevrons);
      }
      if (AParametres.Contient(PAI_Partition)) {
        ALibelle.NomPartition = RequetesVisuClasse->PrefixePartition(partition);
        parametresPartie = parametresPartie.Sans(PAI_Partition);
      }
      ALibelle.NomTDOption = RequetesVisuClasse->StrClasseCouleurs(ARessource, parametresPartie, SeparateurPromo,
                                                                   ALibelle.CouleurTD, inutile);
      return;
    }
    default:
      ALibelle.CouleurPromo = 0;
      return;
  }
}

std::string TRequetesVisuRessources::NomRessource(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  return r ? r->Nom : std::string();
}

std::string TRequetesVisuRessources::LibelleLongRessource(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  return r ? r->LibelleLong : std::string();
}

bool TRequetesVisuRessources::EstExtraitDansComposantes(uint32_t ARessource, bool AParClasse,
                                                        std::span<const uint32_t> APartitions) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  if (!r || r->Genre == TD || r->Genre == Option) return false;
  if (r->Genre == TypeGenreRessource::Classe && AParClasse) {
    for (const uint32_t partition : XiPartition->ChercherParNumeroClasse(ARessource))
      if (std::find(APartitions.begin(), APartitions.end(), partition) != APartitions.end()) return true;
    return false;
  }
  for (const uint32_t relation : RequetesRessources->RelationsDeComposition(ARessource)) {
    const TypeRelationRessources* lien = XiRelationRessources->Contenu(relation);
    if (!lien) continue;
    const uint32_t numero =
        XiRelationRessources->ChercherRelation(r->Genre, ARessource, lien->GenreRessource2, lien->NumeroRessource2);
    if (const TypeRelationRessources* x = XiRelationRessources->Contenu(numero); x && x->EstExtrait) return true;
  }
  return false;
}

std::vector<uint32_t> TRequetesVisuRessources::TrierRessourcesParSite(const std::vector<uint32_t>& ARessources) const {
  std::vector<TypeTriRessource> elements;
  elements.reserve(ARessources.size());
  for (const uint32_t n : ARessources) {
    const TypeRessource* r = XiRessource->Contenu(n);
    if (!r) continue;
    const TypeSite* site = r->NumeroSite ? XiSite->Contenu(r->NumeroSite) : nullptr;
    elements.push_back(TypeTriRessource{n, 0, 0, {site ? site->Nom : std::string(), r->Nom, r->Code}});
  }
  return TrierParCles(std::move(elements));
}

std::vector<uint32_t> TRequetesVisuRessources::TrierRessources(const std::vector<uint32_t>& ARessources,
                                                               uint16_t AModes, uint32_t AMasqueGroupes) const {
  std::vector<uint32_t> groupes, classes;
  for (const uint32_t n : ARessources) {
    const TypeRessource* r = XiRessource->Contenu(n);
    if (!r) continue;
    if (r->Genre == Groupe) groupes.push_back(n);
    if (r->Genre == TypeGenreRessource::Classe || r->Genre == TD || r->Genre == Option) classes.push_back(n);
  }
  std::vector<uint32_t> resultat = RequetesVisuGroupe->TrierGroupes(groupes, AMasqueGroupes);
  const std::vector<uint32_t> parties = RequetesVisuClasse->TrierClassesEtParties(classes, AModes);
  resultat.insert(resultat.end(), parties.begin(), parties.end());
  return resultat;
}

}  // namespace korvo
