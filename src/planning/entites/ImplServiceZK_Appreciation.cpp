#include "planning/entites/ImplServiceZK_Appreciation.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo {

KORVO_RS(ServiceAppreciation, RequetesAbsentes, "Requêtes de la base absentes");

void TServiceAppreciation::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAppreciation>();
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroEleve", b.XiEleve);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroRelationPeriodeNotationServiceNotation",
                                 b.XiRelationPeriodeNotationServiceNotation);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiAppreciation);
  for (const char* m : {"ModifierIntitule", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroAppreciation", b.XiAppreciation);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauAppels.Elements", b.XiAppreciation);
  RecenserProxyEntite<IServiceAppreciation>(this);
}

void TServiceAppreciation::VerifierCloture(uint32_t ARelation) {
  TBaseXiZK& b = *BaseZK();
  const TypeRelationPeriodeNotationServiceNotation* r = b.XiRelationPeriodeNotationServiceNotation->Contenu(ARelation);
  if (!r) return;
  const TRequetesZK* requetes = RequetesZK(b);
  if (!requetes) throw Exception(LireChaine(ServiceAppreciation_RS_RequetesAbsentes));
  for (uint32_t ressource : b.XiRelationRessourceServiceNotation->ListeRessourcesDeService(r->NumeroServiceNotation)) {
    const uint32_t mere = requetes->Ressources->RessourceMereHorsSalle(ressource);
    if (b.XiRelationRessourcePeriodeNotation->EstCloture(r->NumeroPeriodeNotation, mere))
      DeclencherResultat<TResultatBaseModificationElementImpossible>();
  }
}

void TServiceAppreciation::Creer(uint32_t ANumeroEleve, TypeGenreAppreciation AGenreAppreciation,
                                 uint32_t ANumeroRelationPeriodeNotationServiceNotation, const std::string& AIntitule,
                                 uint32_t& ANumeroCree) {
  VerifierAppelant(DroitCreerAppreciations);
  VerifierCloture(ANumeroRelationPeriodeNotationServiceNotation);
  TXiAppreciation& xi = *BaseZK()->XiAppreciation;
  TypeAppreciation a;
  xi.InitialiserArticle(a);
  a.NumeroEleve = ANumeroEleve;
  a.GenreAppreciation = AGenreAppreciation;
  a.NumeroRelationPeriodeNotationServiceNotation = ANumeroRelationPeriodeNotationServiceNotation;
  a.Intitule = AIntitule;
  ANumeroCree = xi.CreerArticle(a);
}

void TServiceAppreciation::ModifierIntitule(uint32_t ANumeroAppreciation, const std::string& AIntitule) {
  VerifierAppelant(DroitCreerAppreciations);
  TXiAppreciation& xi = *BaseZK()->XiAppreciation;
  VerifierModificationAutorisee(&xi, ANumeroAppreciation);
  TypeAppreciation a;
  xi.LireArticleExistant(ANumeroAppreciation, a);
  VerifierCloture(a.NumeroRelationPeriodeNotationServiceNotation);
  a.Intitule = AIntitule;
  xi.ModifierArticle(ANumeroAppreciation, a);
}

void TServiceAppreciation::Supprimer(uint32_t ANumeroAppreciation, bool AAvecVerifCloture) {
  VerifierAppelant(DroitCreerAppreciations);
  TXiAppreciation& xi = *BaseZK()->XiAppreciation;
  TypeAppreciation a;
  xi.LireArticleExistant(ANumeroAppreciation, a);
  if (AAvecVerifCloture) VerifierCloture(a.NumeroRelationPeriodeNotationServiceNotation);
  SupprimerArticle(xi, ANumeroAppreciation);
}

TRef<IResultat> TServiceAppreciation::SupprimerTableau(const std::vector<uint32_t>& ATableauAppels,
                                                       TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiAppreciation, ATableauAppels, AOption, [&](uint32_t n) { Supprimer(n, true); });
}

}  // namespace korvo
