#include "planning/requetes/RequetesSalles.h"

#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

bool TRequetesSalles::EstSalleMultiple(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  return r && r->Genre == Salle && r->NombreSalles > 1;
}

int32_t TRequetesSalles::NombreSallesDeSalle(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  return r && r->Genre == Salle ? r->NombreSalles : 0;
}

uint32_t TRequetesSalles::SalleMultipleDeSalle(uint32_t ASalle) const {
  const TypeRessource* r = XiRessource->Contenu(ASalle);
  if (!r || r->Genre != Salle) return 0;
  // The backward index from (Salle, room, Salle): containing rooms by ascending number; the room's relation to
  // itself (at most one, the index being unique) is passed over.
  TypeRelationRessources cle;
  cle.GenreRessource2 = Salle;
  cle.NumeroRessource2 = ASalle;
  cle.GenreRessource1 = Salle;
  for (const auto* a : XiRelationRessources->IndexRessource2Ressource1->ArticlesDeCle(cle, 3))
    if (a->Contenu.NumeroRessource1 != ASalle) return a->Contenu.NumeroRessource1;
  return 0;
}

std::vector<uint32_t> TRequetesSalles::ParcoursSalles(uint32_t ASalle, bool ARelations) const {
  std::vector<uint32_t> resultat;
  TypeRelationRessources cle;
  cle.GenreRessource1 = Salle;
  cle.NumeroRessource1 = ASalle;
  cle.GenreRessource2 = Salle;
  for (const auto* a : XiRelationRessources->IndexRessource1Ressource2->ArticlesDeCle(cle, 3))
    if (a->Contenu.NumeroRessource2 != ASalle) resultat.push_back(ARelations ? a->Numero : a->Contenu.NumeroRessource2);
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesSalles::ListeSallesDeSalleMultiple(uint32_t ASalle) const {
  return ParcoursSalles(ASalle, false);
}

std::vector<uint32_t> TRequetesSalles::RelationsDeSalleMultiple(uint32_t ASalle) const {
  return ParcoursSalles(ASalle, true);
}

int32_t TRequetesSalles::CapaciteSalle(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  if (!r) return 0;
  return r->EffectifSaisi == 0 ? CapaciteIllimitee : r->EffectifSaisi;
}

}  // namespace korvo
