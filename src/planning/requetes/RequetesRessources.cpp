#include "planning/requetes/RequetesRessources.h"

#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

uint32_t TRequetesRessources::RessourceMere(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  if (!r) return 0;
  switch (r->Genre) {
    case TD:
    case Option:
      return XiRelationRessourcePartition->GetClasseDeRessource(ARessource);
    case Salle:
      if (uint32_t mere = RequetesSalles->SalleMultipleDeSalle(ARessource)) return mere;
      return ARessource;
    default:
      return ARessource;
  }
}

uint32_t TRequetesRessources::RessourceMereHorsSalle(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  if (!r) return 0;
  if (r->Genre == TD || r->Genre == Option) return XiRelationRessourcePartition->GetClasseDeRessource(ARessource);
  return ARessource;
}

std::vector<uint32_t> TRequetesRessources::ListeComposantes(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  if (!r) return {};
  switch (r->Genre) {
    case Groupe:
      return ListeComposantesDeGroupe(ARessource);
    case TypeGenreRessource::Classe:
      return RequetesClasses->ListeTDsEtOptionsDeClasse(ARessource);
    case Salle:
      return RequetesSalles->ListeSallesDeSalleMultiple(ARessource);
    default:
      return {};
  }
}

int32_t TRequetesRessources::NombreComposantes(uint32_t ARessource) const {
  return static_cast<int32_t>(ListeComposantes(ARessource).size());
}

std::vector<uint32_t> TRequetesRessources::RelationsDepuis(TypeGenreRessource AGenre, uint32_t ARessource,
                                                           bool ASaufElleMeme) const {
  std::vector<uint32_t> resultat;
  TypeRelationRessources cle;
  cle.GenreRessource1 = AGenre;
  cle.NumeroRessource1 = ARessource;
  for (const auto* a : XiRelationRessources->IndexRessource1Ressource2->ArticlesDeCle(cle, 2))
    if (!ASaufElleMeme || a->Contenu.NumeroRessource2 != ARessource) resultat.push_back(a->Numero);
  return resultat;
}

std::vector<uint32_t> TRequetesRessources::ListeComposantesDeGroupe(uint32_t AGroupe) const {
  const TypeRessource* r = XiRessource->Contenu(AGroupe);
  if (!r) return {};
  std::vector<uint32_t> resultat;
  for (uint32_t relation : RelationsDepuis(r->Genre, AGroupe, true))
    resultat.push_back(XiRelationRessources->Contenu(relation)->NumeroRessource2);
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesRessources::RelationsDeGroupe(uint32_t AGroupe) const {
  TypeRessource groupe;
  XiRessource->LireArticleExistant(AGroupe, groupe);
  std::vector<uint32_t> resultat = RelationsDepuis(groupe.Genre, AGroupe, true);
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesRessources::RelationsPremiereRessource(uint32_t ARessource) const {
  TypeRessource ressource;
  XiRessource->LireArticleExistant(ARessource, ressource);
  std::vector<uint32_t> resultat = RelationsDepuis(ressource.Genre, ARessource, false);
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesRessources::RelationsDeRessource(uint32_t ARessource) const {
  TypeRessource ressource;
  XiRessource->LireArticleExistant(ARessource, ressource);
  std::vector<uint32_t> resultat = RelationsDepuis(ressource.Genre, ARessource, false);
  TypeRelationRessources cle;
  cle.GenreRessource2 = ressource.Genre;
  cle.NumeroRessource2 = ARessource;
  for (const auto* a : XiRelationRessources->IndexRessource2Ressource1->ArticlesDeCle(cle, 2))
    resultat.push_back(a->Numero);
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesRessources::RelationsDeComposition(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  if (!r) return {};
  switch (r->Genre) {
    case TypeGenreRessource::Classe:
      return RequetesClasses->RelationsTDsEtOptionsDeClasse(ARessource);
    case Groupe:
      return RelationsDeGroupe(ARessource);
    case Salle:
      if (r->NombreSalles > 1) return RequetesSalles->RelationsDeSalleMultiple(ARessource);
      return {};
    default:
      return {};
  }
}

TColor TRequetesRessources::CouleurDeRessource(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  if (!r || !GenreDansMasque(r->Genre, MasquePublic)) return 0;
  return r->Couleur;
}

uint32_t TRequetesRessources::RessourceDIdentifiant(TypeGenreRessource AGenre, std::string_view AIdentifiant) const {
  TypeRessource cle;
  cle.Genre = AGenre;
  cle.Identifiant = AIdentifiant;
  return XiRessource->IndexGenreIdentifiant->PremierNumeroDeCle(cle, 2);
}

}  // namespace korvo
