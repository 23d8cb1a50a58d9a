#include "planning/evaluation/CacheLiens.h"

#include <utility>

#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TCacheLiens::TCacheLiens(TInvocateurEvenementNetBase* AGestionnaireEvenements, TBaseXiZK& ABaseXiZK,
                         TGestionnaireInvocateursMultiples* AGestEvenementsAppli)
    : TAbonnementsBaseZK(AGestionnaireEvenements, ABaseXiZK),
      FXiLiensCalcules(korvo::Creer<TXiLiensCalcules>(ABaseXiZK).release()),
      FBaseXi(&ABaseXiZK) {
  if (AGestEvenementsAppli) {
    FModeExclusif = GetNotifChangementModeExclusif(*AGestEvenementsAppli);
    FModeExclusif->Ajouter(TMethode<TNotifChangementModeExclusif>(this, &TCacheLiens::ChangementModeExclusif));
  }
  AbonnerTable(ABaseXiZK.XiRelationRessourceEleve);
  AbonnerTable(ABaseXiZK.XiLiensPartie);
  AbonnerTable(ABaseXiZK.XiRessource);
  AbonnerParametres(ABaseXiZK.ParametresConfiguration);
  AbonnerParametres(ABaseXiZK.ParametresTemps);
  AbonnerEvenementsBase();
}

TCacheLiens::~TCacheLiens() {
  FXiLiensCalcules.reset();
  if (FModeExclusif)
    FModeExclusif->Enlever(TMethode<TNotifChangementModeExclusif>(this, &TCacheLiens::ChangementModeExclusif));
  Desabonner();
  FBaseXi = nullptr;
}

TCacheLiens* TCacheLiens::Creer(TInvocateurEvenementNetBase* AGestionnaireEvenements, TBaseXiZK& ABaseXiZK,
                                TGestionnaireInvocateursMultiples* AGestEvenementsAppli) {
  std::unique_ptr<TCacheLiens> cache(
      korvo::Creer<TCacheLiens>(AGestionnaireEvenements, ABaseXiZK, AGestEvenementsAppli));
  ABaseXiZK.AjouterObjet(cache.get());
  return cache.release();
}

TCacheLiens* CacheLiensDeBase(const TBaseXi& ABase) {
  return dynamic_cast<TCacheLiens*>(ABase.GetObjet(TCacheLiens::ClasseStatique()));
}

uint32_t TCacheLiens::NumeroArticleLienCalculeDeRessourcesNumero(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                                 bool AUniquementLiensAuto) {
  if (!AUniquementLiensAuto)
    if (const uint32_t n = FXiLiensCalcules->NumeroLien(ANumeroRessource1, ANumeroRessource2, false)) return n;
  return FXiLiensCalcules->NumeroLien(ANumeroRessource1, ANumeroRessource2, true);
}

// ---- Events ----

void TCacheLiens::EvenementTable(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle) {
  if (!FBaseXi || !FXiLiensCalcules) return;
  if (ATable == FBaseXi->XiRelationRessourceEleve)
    EvenementRelationEleve(AOperation, AArticle);
  else if (ATable == FBaseXi->XiLiensPartie)
    EvenementLienPartie(AOperation, AArticle);
  else if (ATable == FBaseXi->XiRessource)
    EvenementRessource(AOperation, AArticle);
}

void TCacheLiens::OublierRessourcesDeEleve(uint32_t AEleve) {
  if (AEleve == 0) return;
  for (uint32_t r : FBaseXi->XiRelationRessourceEleve->ListeRessourcesDeEleve(
           AEleve, GenresRessource({TypeGenreRessource::Classe, TD})))
    FXiLiensCalcules->OublierCalcul(r);
}

void TCacheLiens::EvenementRelationEleve(TypeOperation AOperation, uint32_t AArticle) {
  const TypeRelationRessourceEleve* relation = FBaseXi->XiRelationRessourceEleve->Contenu(AArticle);
  switch (AOperation) {
    case cNotifAvantModification:
      FAncienNoRessource = relation ? relation->NumeroRessource : 0;
      FAncienEleve = relation ? relation->NumeroEleve : 0;
      return;
    case cNotifApresCreation:
    case cNotifApresModification:
    case cNotifAvantSuppression:
      break;
    default:
      return;
  }
  const uint32_t ancienneRessource = std::exchange(FAncienNoRessource, 0);
  const uint32_t ancienEleve = std::exchange(FAncienEleve, 0);
  if (relation) {
    FXiLiensCalcules->InvaliderRessource(relation->NumeroRessource, true);
    OublierRessourcesDeEleve(relation->NumeroEleve);
  }
  if (ancienneRessource != 0 && FBaseXi->XiRessource->ArticleExiste(ancienneRessource) &&
      (!relation || ancienneRessource != relation->NumeroRessource))
    FXiLiensCalcules->InvaliderRessource(ancienneRessource, true);
  if (!relation || ancienEleve != relation->NumeroEleve) OublierRessourcesDeEleve(ancienEleve);
}

void TCacheLiens::EvenementLienPartie(TypeOperation AOperation, uint32_t AArticle) {
  const TypeLiensPartie* ligne = FBaseXi->XiLiensPartie->Contenu(AArticle);
  switch (AOperation) {
    case cNotifAvantModification:
    case cNotifAvantSuppression:
      FNumeroRessource1 = ligne ? ligne->NumeroRessource1 : 0;
      FNumeroRessource2 = ligne ? ligne->NumeroRessource2 : 0;
      return;
    case cNotifApresCreation:
      if (ligne) FXiLiensCalcules->AjouterLienManuel(*ligne, false);
      return;
    case cNotifApresModification:
    case cNotifApresSuppression: {
      // The pair the row named before: its manual link stays only while another row still names it.
      const uint32_t r1 = std::exchange(FNumeroRessource1, 0);
      const uint32_t r2 = std::exchange(FNumeroRessource2, 0);
      if (ligne) FXiLiensCalcules->AjouterLienManuel(*ligne, false);
      FXiLiensCalcules->ReconsidererLienManuel(r1, r2);
      return;
    }
    default:
      return;
  }
}

void TCacheLiens::EvenementRessource(TypeOperation AOperation, uint32_t AArticle) {
  switch (AOperation) {
    case cNotifApresCreation:
    case cNotifApresModification: {
      FXiLiensCalcules->InvaliderRessource(AArticle, false);
      TRequetesZK* requetes = RequetesZK(*FBaseXi);
      for (uint32_t partie : requetes->Classes->ListeTDsEtOptionsDeClasse(AArticle))
        FXiLiensCalcules->InvaliderRessource(partie, false);
      return;
    }
    case cNotifAvantSuppression:
      if (!FBaseXi->EnSimulation()) FXiLiensCalcules->InvaliderRessource(AArticle, true);
      return;
    default:
      return;
  }
}

void TCacheLiens::EvenementParametres(TParametresBase* ABloc, const TypeCheminEvenement& AParties) {
  if (!FBaseXi || !FXiLiensCalcules) return;
  const bool concerne = ABloc == FBaseXi->ParametresConfiguration
                            ? NotificationParametreConcerne(
                                  AParties, {kParametreGestionParEleves, kParametreLienSelonElevesAutresClasses})
                            : NotificationParametreConcerne(AParties, {kParametrePremiereDate});
  if (concerne) ActualiserTout();
}

void TCacheLiens::ChangementModeExclusif(bool) {
  if (FBaseXi && FXiLiensCalcules) ActualiserTout();
}

void TCacheLiens::EvenementBase(TypeEvenementNetBase AEvenement) {
  if (AEvenement == evt_FinLectureBase && FBaseXi && FXiLiensCalcules) ActualiserTout();
}

}  // namespace korvo
