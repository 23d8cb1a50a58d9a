#include "planning/evaluation/CacheElevesEnCommun.h"

#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

KORVO_RS(ElevesEnCommun, SansRequetes, "Base de planning sans objets de requêtes");

namespace {

using TReponse = TypeElevesEnCommun;

int32_t Comparer(uint32_t a, uint32_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// The four keys in the given order, compared over `niveau` of them (all when 0).
int32_t ComparerCles(const uint32_t (&a)[4], const uint32_t (&b)[4], int32_t niveau) {
  const int32_t n = niveau <= 0 || niveau > 4 ? 4 : niveau;
  for (int32_t i = 0; i < n; ++i)
    if (const int32_t c = Comparer(a[i], b[i])) return c;
  return 0;
}

TRequetesZK& RequetesDe(TBaseXiZK& ABase) {
  TRequetesZK* r = RequetesZK(ABase);
  if (!r) throw Exception(ElevesEnCommun_RS_SansRequetes);
  return *r;
}

}  // namespace

TXiElevesEnCommun::TXiElevesEnCommun() {
  IndexSecondPremier =
      TIndex::Creer(this,
                    TComparaisonXi<TReponse>::De(
                        [](const TReponse& a, const TReponse& b, int32_t n) {
                          const uint32_t ca[4] = {a.NumeroRessource2, a.Jour2, a.NumeroRessource1, a.Jour1};
                          const uint32_t cb[4] = {b.NumeroRessource2, b.Jour2, b.NumeroRessource1, b.Jour1};
                          return ComparerCles(ca, cb, n);
                        },
                        {}, TCleOrdonnee::De(&TReponse::NumeroRessource2, false)),
                    true);
  IndexPremierSecond =
      TIndex::Creer(this,
                    TComparaisonXi<TReponse>::De(
                        [](const TReponse& a, const TReponse& b, int32_t n) {
                          const uint32_t ca[4] = {a.NumeroRessource1, a.Jour1, a.NumeroRessource2, a.Jour2};
                          const uint32_t cb[4] = {b.NumeroRessource1, b.Jour1, b.NumeroRessource2, b.Jour2};
                          return ComparerCles(ca, cb, n);
                        },
                        {}, TCleOrdonnee::De(&TReponse::NumeroRessource1, false)),
                    true);
}

TXiElevesEnCommun::~TXiElevesEnCommun() = default;

uint32_t TXiElevesEnCommun::Chercher(uint32_t ARessource1, TypeJourZK AJour1, uint32_t ARessource2, TypeJourZK AJour2) {
  TReponse cle{ARessource1, AJour1, ARessource2, AJour2, {}};
  if (const uint32_t n = IndexPremierSecond->ChercherPremier(cle)) return n;
  cle = TReponse{ARessource2, AJour2, ARessource1, AJour1, {}};
  return IndexPremierSecond->ChercherPremier(cle);
}

void TXiElevesEnCommun::SupprimerReponsesDeRessource(uint32_t ARessource) {
  TReponse cle;
  cle.NumeroRessource1 = cle.NumeroRessource2 = ARessource;
  std::vector<uint32_t> numeros = IndexPremierSecond->ChercherNumeros(cle, 1).Items();
  for (uint32_t n : IndexSecondPremier->ChercherNumeros(cle, 1)) numeros.push_back(n);
  for (uint32_t n : numeros) Supprimer(n);  // an answer of R with itself is met twice: the second does nothing
}

TCacheElevesEnCommun::TCacheElevesEnCommun(TInvocateurEvenementNetBase* AGestionnaireEvenements, TBaseXiZK& ABaseXiZK,
                                           TGestionnaireInvocateursMultiples* AGestEvenementsAppli)
    : TAbonnementsBaseZK(AGestionnaireEvenements, ABaseXiZK),
      FXiElevesEnCommun(korvo::Creer<TXiElevesEnCommun>().release()),
      FBaseXi(&ABaseXiZK),
      FRequetes(RequetesDe(ABaseXiZK)) {
  if (AGestEvenementsAppli) {
    FModeExclusif = GetNotifChangementModeExclusif(*AGestEvenementsAppli);
    FModeExclusif->Ajouter(TMethode<TNotifChangementModeExclusif>(this, &TCacheElevesEnCommun::ChangementModeExclusif));
  }
  AbonnerTable(ABaseXiZK.XiRelationRessourceEleve);
  AbonnerTable(ABaseXiZK.XiLiensPartie);
  AbonnerTable(ABaseXiZK.XiRessource);
  AbonnerParametres(ABaseXiZK.ParametresConfiguration);
  AbonnerParametres(ABaseXiZK.ParametresTemps);
  AbonnerEvenementsBase();
}

TCacheElevesEnCommun::~TCacheElevesEnCommun() {
  FXiElevesEnCommun.reset();
  if (FModeExclusif)
    FModeExclusif->Enlever(TMethode<TNotifChangementModeExclusif>(this, &TCacheElevesEnCommun::ChangementModeExclusif));
  Desabonner();
  FBaseXi = nullptr;
}

TCacheElevesEnCommun* TCacheElevesEnCommun::Creer(TInvocateurEvenementNetBase* AGestionnaireEvenements,
                                                  TBaseXiZK& ABaseXiZK,
                                                  TGestionnaireInvocateursMultiples* AGestEvenementsAppli) {
  std::unique_ptr<TCacheElevesEnCommun> cache(
      korvo::Creer<TCacheElevesEnCommun>(AGestionnaireEvenements, ABaseXiZK, AGestEvenementsAppli));
  ABaseXiZK.AjouterObjet(cache.get());
  return cache.release();
}

TCacheElevesEnCommun* CacheElevesEnCommunDeBase(const TBaseXi& ABase) {
  return dynamic_cast<TCacheElevesEnCommun*>(ABase.GetObjet(TCacheElevesEnCommun::ClasseStatique()));
}

TypeDomaine TCacheElevesEnCommun::GetDomaineAvecEtudiantsEnCommun(uint32_t ANumeroRessource1, TypeJourZK AJour1,
                                                                  uint32_t ANumeroRessource2, TypeJourZK AJour2) {
  // An answer already kept for an existing resource takes a single search.
  if (FBaseXi->XiRessource->ArticleExiste(ANumeroRessource1))
    if (const uint32_t n = FXiElevesEnCommun->Chercher(ANumeroRessource1, AJour1, ANumeroRessource2, AJour2))
      return FXiElevesEnCommun->Contenu(n)->Domaine;
  Calculer(ANumeroRessource1, AJour1, ANumeroRessource2, AJour2);
  const uint32_t n = FXiElevesEnCommun->Chercher(ANumeroRessource1, AJour1, ANumeroRessource2, AJour2);
  return n != 0 ? FXiElevesEnCommun->Contenu(n)->Domaine : TypeDomaine();
}

void TCacheElevesEnCommun::Calculer(uint32_t R1, TypeJourZK J1, uint32_t R2, TypeJourZK J2) {
  const TXiRessource& ressources = *FBaseXi->XiRessource;
  if (!ressources.ArticleExiste(R1)) {
    SupprimerReponses(R1);
    return;
  }
  if (!FBaseXi->ParametresConfiguration->GetGestionParEleves() || ressources.GetGenre(R1) == Option ||
      ressources.GetGenre(R2) == Option || FXiElevesEnCommun->Chercher(R1, J1, R2, J2) != 0)
    return;
  if (R1 == R2 && J1 == J2) {
    FXiElevesEnCommun->Creer(TReponse{R1, J1, R2, J2, DomaineAnneeComplete});
    return;
  }
  const std::vector<uint32_t> eleves = FRequetes.Eleves->ElevesEnCommun(R1, R2);
  if (eleves.empty()) {
    FXiElevesEnCommun->Creer(TReponse{R1, J1, R2, J2, TypeDomaine()});
    return;
  }
  const TDateTime premiere = FBaseXi->ParametresTemps->GetPremiereDate();
  TypeDomaine domaine;
  for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine) {
    const TDateTime d1 = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, J1, semaine);
    const TDateTime d2 = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, J2, semaine);
    for (uint32_t eleve : eleves)
      if (FRequetes.Eleves->EleveDansRessourceALaDate(eleve, R1, d1) &&
          FRequetes.Eleves->EleveDansRessourceALaDate(eleve, R2, d2)) {
        domaine.AjouterSemaine(semaine);
        break;
      }
  }
  // An empty answer is kept too: the events that could change it drop it as they drop the others.
  FXiElevesEnCommun->Creer(TReponse{R1, J1, R2, J2, domaine});
}

void TCacheElevesEnCommun::ActualiserTout() {
  TPatience patience(LireChaine(ElevesEnCommun_RS_CalculEnCours));
  FXiElevesEnCommun->Vider();
}

// ---- Events ----

void TCacheElevesEnCommun::EvenementTable(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle) {
  if (!FBaseXi || !FXiElevesEnCommun) return;
  if (ATable == FBaseXi->XiRelationRessourceEleve) {
    const TypeRelationRessourceEleve* relation = FBaseXi->XiRelationRessourceEleve->Contenu(AArticle);
    if (AOperation == cNotifAvantModification) {
      FAncienNoRessource = relation ? relation->NumeroRessource : 0;
    } else if (AOperation == cNotifApresCreation || AOperation == cNotifApresModification ||
               AOperation == cNotifAvantSuppression) {
      const uint32_t ancienne = std::exchange(FAncienNoRessource, 0);
      if (relation) SupprimerReponses(relation->NumeroRessource);
      if (ancienne != 0 && FBaseXi->XiRessource->ArticleExiste(ancienne) &&
          (!relation || ancienne != relation->NumeroRessource))
        SupprimerReponses(ancienne);
    }
  } else if (ATable == FBaseXi->XiLiensPartie) {
    if (AOperation == cNotifApresCreation || AOperation == cNotifApresModification ||
        AOperation == cNotifAvantSuppression)
      if (const TypeLiensPartie* ligne = FBaseXi->XiLiensPartie->Contenu(AArticle)) {
        SupprimerReponses(ligne->NumeroRessource1);
        SupprimerReponses(ligne->NumeroRessource2);
      }
  } else if (ATable == FBaseXi->XiRessource) {
    if (AOperation == cNotifApresCreation || AOperation == cNotifApresModification) {
      SupprimerReponses(AArticle);
      for (uint32_t partie : FRequetes.Classes->ListeTDsEtOptionsDeClasse(AArticle)) SupprimerReponses(partie);
    } else if (AOperation == cNotifAvantSuppression && !FBaseXi->EnSimulation()) {
      SupprimerReponses(AArticle);
    }
  }
}

void TCacheElevesEnCommun::EvenementParametres(TParametresBase* ABloc, const TypeCheminEvenement& AParties) {
  if (!FBaseXi || !FXiElevesEnCommun) return;
  // The weeks are counted from the first date: its change drops every answer too.
  const bool concerne = ABloc == FBaseXi->ParametresConfiguration
                            ? NotificationParametreConcerne(
                                  AParties, {kParametreGestionParEleves, kParametreLienSelonElevesAutresClasses})
                            : NotificationParametreConcerne(AParties, {kParametrePremiereDate});
  if (concerne) ActualiserTout();
}

void TCacheElevesEnCommun::ChangementModeExclusif(bool) {
  if (FBaseXi && FXiElevesEnCommun) ActualiserTout();
}

}  // namespace korvo
