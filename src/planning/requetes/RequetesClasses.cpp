#include "planning/requetes/RequetesClasses.h"

#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

std::vector<uint32_t> TRequetesClasses::ParcoursParties(uint32_t AClasse, bool ATDSeuls, bool ARelations) const {
  std::vector<uint32_t> resultat;
  TypeRelationRessources cle;
  cle.GenreRessource1 = TypeGenreRessource::Classe;
  cle.NumeroRessource1 = AClasse;
  for (const auto* a : XiRelationRessources->IndexRessource1Ressource2->ArticlesDeCle(cle, 2)) {
    const TypeGenreRessource genre = a->Contenu.GenreRessource2;
    if (genre == TD || (!ATDSeuls && genre == Option))
      resultat.push_back(ARelations ? a->Numero : a->Contenu.NumeroRessource2);
  }
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesClasses::ListeTDsEtOptionsDeClasse(uint32_t AClasse) const {
  const TypeRessource* classe = XiRessource->Contenu(AClasse);
  if (!classe || classe->Genre != TypeGenreRessource::Classe) return {};
  return ParcoursParties(AClasse, false, false);
}

std::vector<uint32_t> TRequetesClasses::PartiesDeClasse(uint32_t AClasse) const {
  const TypeRessource* classe = XiRessource->Contenu(AClasse);
  if (!classe || classe->Genre != TypeGenreRessource::Classe) return {};
  return ParcoursParties(AClasse, true, false);
}

std::vector<uint32_t> TRequetesClasses::RelationsTDsEtOptionsDeClasse(uint32_t AClasse) const {
  TypeRessource classe;
  XiRessource->LireArticleExistant(AClasse, classe);
  if (classe.Genre != TypeGenreRessource::Classe) return {};
  return ParcoursParties(AClasse, false, true);
}

std::vector<uint32_t> TRequetesClasses::GroupesDeRessource(uint32_t ARessource) const {
  const TypeRessource* ressource = XiRessource->Contenu(ARessource);
  if (!ressource) return {};
  std::vector<uint32_t> resultat;
  TypeRelationRessources cle;
  cle.GenreRessource2 = ressource->Genre;
  cle.NumeroRessource2 = ARessource;
  cle.GenreRessource1 = Groupe;
  for (const auto* a : XiRelationRessources->IndexRessource2Ressource1->ArticlesDeCle(cle, 3))
    resultat.push_back(a->Contenu.NumeroRessource1);
  return EnEnsemble(resultat);
}

bool TRequetesClasses::EstComposanteDeGroupe(uint32_t ARessource, uint32_t AGroupe) const {
  const TypeRessource* ressource = XiRessource->Contenu(ARessource);
  if (!ressource || !XiRessource->Contenu(AGroupe)) return false;
  return XiRelationRessources->ChercherRelation(Groupe, AGroupe, ressource->Genre, ARessource) != 0;
}

bool TRequetesClasses::ExisteNomDansPartition(std::string_view ANom, uint32_t APartition) const {
  for (uint32_t partie : XiRelationRessourcePartition->ListeRessourcesDePartition(APartition))
    if (const TypeRessource* r = XiRessource->Contenu(partie); r && r->Nom == ANom) return true;
  return false;
}

}  // namespace korvo
