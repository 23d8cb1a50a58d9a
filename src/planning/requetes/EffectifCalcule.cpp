#include "planning/requetes/EffectifCalcule.h"

#include <algorithm>
#include <utility>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

KORVO_RS(EffectifCalcule, SansRequetes, "Base de planning sans objets de requêtes");

namespace {

using TPeriode = TypeEffectifCalculeDuJour;

TRequetesZK& RequetesDe(TBaseXiZK& ABase) {
  TRequetesZK* r = RequetesZK(ABase);
  if (!r) throw Exception(EffectifCalcule_RS_SansRequetes);
  return *r;
}

bool EstClasseOuPartie(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TD || AGenre == Option;
}

bool EstNulle(TDateTime ADate) { return ADate == TDateTime(); }

std::string Texte(int32_t AEffectif) { return AEffectif > 0 ? std::to_string(AEffectif) : std::string(); }

}  // namespace

TXiEffectifCalcule::TXiEffectifCalcule(TBaseXiZK& ABase) : FBase(ABase), FRequetes(RequetesDe(ABase)) {
  FTriParRessource = TIndex::Creer(
      this,
      TComparaisonXi<TPeriode>::De(
          [](const TPeriode& a, const TPeriode& b) {
            return a.NumeroRessource < b.NumeroRessource ? -1 : a.NumeroRessource > b.NumeroRessource ? 1 : 0;
          },
          {}, TCleOrdonnee::De(&TPeriode::NumeroRessource, true)),
      false);
}

TXiEffectifCalcule::~TXiEffectifCalcule() = default;

bool TXiEffectifCalcule::GestionParEleves() const { return FBase.ParametresConfiguration->GetGestionParEleves(); }
bool TXiEffectifCalcule::GestionEffectif() const { return FBase.ParametresConfiguration->GetGestionEffectif(); }

std::vector<uint32_t> TXiEffectifCalcule::PeriodesDeRessource(uint32_t ARessource) {
  TPeriode cle;
  cle.NumeroRessource = ARessource;
  return FTriParRessource->ChercherNumeros(cle).Items();
}

uint32_t TXiEffectifCalcule::ChercherPeriode(uint32_t ARessource, TDateTime ADate) {
  const TDateTime jour = DatePart(ADate);
  for (uint32_t n : PeriodesDeRessource(ARessource)) {
    const TPeriode& p = *Contenu(n);
    if ((EstNulle(p.DateEntree) || p.DateEntree <= jour) && (EstNulle(p.DateSortie) || jour <= p.DateSortie)) return n;
  }
  return 0;
}

void TXiEffectifCalcule::RecalculerTout(const std::vector<uint32_t>& ARelations) {
  Vider();
  if (!GestionParEleves()) return;
  TPatience patience(LireChaine(EffectifCalcule_RS_CalculEffectifEnCours));
  CalculerDepuisRelations(ARelations);
}

void TXiEffectifCalcule::CalculerDepuisRelations(const std::vector<uint32_t>& ARelations) {
  if (!GestionParEleves()) return;
  TXiRelationRessourceEleve& relations = *FBase.XiRelationRessourceEleve;
  TypeListeCardinal liste;
  liste.SetItems(ARelations);
  const std::vector<uint32_t> triees = relations.IndexGenreRessourceEleve->TrierNumeros(liste, true).Items();
  uint32_t courante = 0;
  TypeEnsembleDateTime dates;
  std::vector<uint32_t> groupe;
  for (uint32_t n : triees) {
    const TypeRelationRessourceEleve* r = relations.Contenu(n);
    if (!r) continue;
    if (!groupe.empty() && r->NumeroRessource != courante) {
      CreerPeriodesRessource(courante, groupe, dates);
      dates = TypeEnsembleDateTime();
      groupe.clear();
    }
    courante = r->NumeroRessource;
    if (r->DateEntree > TDateTime()) dates.Add(DatePart(r->DateEntree));
    if (r->DateSortie > TDateTime()) dates.Add(DatePart(r->DateSortie) + 1.0);
    groupe.push_back(n);
  }
  if (!groupe.empty()) CreerPeriodesRessource(courante, groupe, dates);
}

void TXiEffectifCalcule::CreerPeriodesRessource(uint32_t ARessource, const std::vector<uint32_t>& ARelations,
                                                const TypeEnsembleDateTime& ADates) {
  const TDateTime premiere = FBase.ParametresTemps->GetPremiereDate();
  const TDateTime apresDerniere = FBase.ParametresTemps->DerniereDate() + 1.0;
  // Boundaries outside the year open no period: a student who entered before the year is in the first period, as
  // at any date of it, and the periods run from the first date to the last one without a gap.
  TypeEnsembleDateTime bornes;
  for (TDateTime d : ADates.Items())
    if (d > premiere && d < apresDerniere) bornes.Add(d);
  bornes.Add(apresDerniere);
  TDateTime debut = premiere;
  for (TDateTime d : bornes.Items()) {
    TPeriode periode;
    periode.NumeroRessource = ARessource;
    periode.DateEntree = debut;
    periode.DateSortie = d - 1.0;
    for (uint32_t n : ARelations) {
      const TypeRelationRessourceEleve& r = *FBase.XiRelationRessourceEleve->Contenu(n);
      if ((EstNulle(r.DateEntree) || DatePart(r.DateEntree) <= periode.DateSortie) &&
          (EstNulle(r.DateSortie) || DatePart(r.DateSortie) >= debut))
        periode.ListeEtudiants.Add(r.NumeroEleve);
    }
    Creer(periode);
    debut = d;
  }
}

void TXiEffectifCalcule::RecalculerRessource(uint32_t ARessource) {
  if (!GestionParEleves()) return;
  for (uint32_t n : PeriodesDeRessource(ARessource)) Supprimer(n);
  const TypeRessource* r = FBase.XiRessource->Contenu(ARessource);
  if (r && EstClasseOuPartie(r->Genre))
    CalculerDepuisRelations(FBase.XiRelationRessourceEleve->ListeRelationsDeRessource(ARessource));
}

std::vector<uint32_t> TXiEffectifCalcule::ElevesALaDate(uint32_t ARessource, TDateTime ADate) {
  if (!GestionParEleves() || FBase.XiRessource->GetGenre(ARessource) == Groupe) return {};
  uint32_t n = ChercherPeriode(ARessource, ADate);
  if (n == 0) {
    RecalculerRessource(ARessource);
    n = ChercherPeriode(ARessource, ADate);
  }
  return n != 0 ? Contenu(n)->ListeEtudiants.Items() : std::vector<uint32_t>();
}

std::vector<uint32_t> TXiEffectifCalcule::ElevesSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) {
  if (!GestionParEleves() || FBase.XiRessource->GetGenre(ARessource) == Groupe) return {};
  const TPeriode* meilleure = nullptr;
  for (uint32_t n : PeriodesDeRessource(ARessource)) {
    const TPeriode& p = *Contenu(n);
    if (FRequetes.Eleves->DomaineDeDates(p.DateEntree, p.DateSortie).EstDisjoint(ADomaine)) continue;
    if (!meilleure || p.ListeEtudiants.Count() > meilleure->ListeEtudiants.Count()) meilleure = &p;
  }
  return meilleure ? meilleure->ListeEtudiants.Items() : std::vector<uint32_t>();
}

int32_t TXiEffectifCalcule::EffectifGroupeALaDate(uint32_t AGroupe, TDateTime ADate, std::vector<uint32_t>& AEleves) {
  TypeEnsembleCardinal eleves;
  int32_t somme = 0;
  for (uint32_t composante : FRequetes.Ressources->ListeComposantesDeGroupe(AGroupe)) {
    if (!GestionEffectif()) {
      const TypeRessource* r = FBase.XiRessource->Contenu(composante);
      if (!r) continue;
      if (r->EffectifSaisi != 0) {
        somme += r->EffectifSaisi;
        continue;
      }
    }
    for (uint32_t e : ElevesALaDate(composante, ADate)) eleves.Add(e);
  }
  AEleves = eleves.Items();
  return somme + eleves.Count();
}

int32_t TXiEffectifCalcule::EffectifGroupeSurDomaine(uint32_t AGroupe, const TypeDomaine& ADomaine,
                                                     std::vector<uint32_t>& AEleves, bool& AAvecEffectifSaisi) {
  TypeEnsembleCardinal eleves;
  int32_t somme = 0;
  AAvecEffectifSaisi = false;
  for (uint32_t composante : FRequetes.Ressources->ListeComposantesDeGroupe(AGroupe)) {
    if (!GestionEffectif()) {
      const TypeRessource* r = FBase.XiRessource->Contenu(composante);
      if (!r) continue;
      if (r->EffectifSaisi != 0) {
        somme += r->EffectifSaisi;
        AAvecEffectifSaisi = true;
        continue;
      }
    }
    for (uint32_t e : ElevesSurDomaine(composante, ADomaine)) eleves.Add(e);
  }
  AEleves = eleves.Items();
  return somme + eleves.Count();
}

int32_t TXiEffectifCalcule::EffectifALaDate(uint32_t ARessource, TDateTime ADate) {
  if (!GestionParEleves()) return 0;
  std::vector<uint32_t> eleves;
  if (FBase.XiRessource->GetGenre(ARessource) == Groupe) return EffectifGroupeALaDate(ARessource, ADate, eleves);
  return static_cast<int32_t>(ElevesALaDate(ARessource, ADate).size());
}

int32_t TXiEffectifCalcule::EffectifSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) {
  if (!GestionParEleves()) return 0;
  std::vector<uint32_t> eleves;
  bool saisi;
  if (FBase.XiRessource->GetGenre(ARessource) == Groupe)
    return EffectifGroupeSurDomaine(ARessource, ADomaine, eleves, saisi);
  return static_cast<int32_t>(ElevesSurDomaine(ARessource, ADomaine).size());
}

bool TXiEffectifCalcule::ChoisirCalcule(uint32_t ARessource, int32_t& AEffectifSaisi) const {
  const TypeRessource* r = FBase.XiRessource->Contenu(ARessource);
  AEffectifSaisi = r ? r->EffectifSaisi : 0;
  if (!r || r->Genre == Professeur || r->Genre == Salle) return false;
  return (GestionParEleves() || r->Genre == Groupe) && (GestionEffectif() || r->EffectifSaisi == 0);
}

int32_t TXiEffectifCalcule::EffectifSelonGestionALaDate(uint32_t ARessource, TDateTime ADate) {
  int32_t saisi;
  return ChoisirCalcule(ARessource, saisi) ? EffectifALaDate(ARessource, ADate) : saisi;
}

int32_t TXiEffectifCalcule::EffectifSelonGestionSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) {
  int32_t saisi;
  return ChoisirCalcule(ARessource, saisi) ? EffectifSurDomaine(ARessource, ADomaine) : saisi;
}

void TXiEffectifCalcule::EffectifASommerPourCours(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                  std::vector<uint32_t>& AEleves, int32_t& AEffectif) {
  AEleves.clear();
  if (!ChoisirCalcule(ARessource, AEffectif)) return;
  if (FBase.XiRessource->GetGenre(ARessource) == Groupe) {
    bool avecSaisi;
    const int32_t effectif = EffectifGroupeSurDomaine(ARessource, ADomaine, AEleves, avecSaisi);
    AEffectif = avecSaisi ? effectif : 0;
  } else {
    AEffectif = 0;
    AEleves = ElevesSurDomaine(ARessource, ADomaine);
  }
}

// ---- The cache ----

TCacheEffectifCalcule::TCacheEffectifCalcule(TInvocateurEvenementNetBase* AGestionnaireEvenements, TBaseXiZK& ABaseXiZK)
    : TAbonnementsBaseZK(AGestionnaireEvenements, ABaseXiZK),
      FBaseXi(&ABaseXiZK),
      FXiEffectifCalcule(korvo::Creer<TXiEffectifCalcule>(ABaseXiZK).release()) {
  AbonnerTable(ABaseXiZK.XiRelationRessourceEleve);
  AbonnerTable(ABaseXiZK.XiRessource);
  AbonnerParametres(ABaseXiZK.ParametresConfiguration);
  AbonnerParametres(ABaseXiZK.ParametresTemps);
  AbonnerEvenementsBase();
}

TCacheEffectifCalcule::~TCacheEffectifCalcule() {
  // Unsubscribed first, so that no notification reaches a freed table.
  Desabonner();
  FXiEffectifCalcule.reset();
  FBaseXi = nullptr;
}

TCacheEffectifCalcule* TCacheEffectifCalcule::Creer(TInvocateurEvenementNetBase* AGestionnaireEvenements,
                                                    TBaseXiZK& ABaseXiZK) {
  std::unique_ptr<TCacheEffectifCalcule> cache(korvo::Creer<TCacheEffectifCalcule>(AGestionnaireEvenements, ABaseXiZK));
  ABaseXiZK.AjouterObjet(cache.get());
  return cache.release();
}

TCacheEffectifCalcule* CacheEffectifCalcule(const TBaseXi& ABase) {
  return dynamic_cast<TCacheEffectifCalcule*>(ABase.GetObjet(TCacheEffectifCalcule::ClasseStatique()));
}

void TCacheEffectifCalcule::RecalculerTout() {
  FCalcule = true;
  try {
    FXiEffectifCalcule->RecalculerTout(FBaseXi->XiRelationRessourceEleve->Numeros().Items());
  } catch (...) {
    FCalcule = false;
    throw;
  }
}

TXiEffectifCalcule& TCacheEffectifCalcule::Assure() {
  if (!FCalcule) RecalculerTout();
  return *FXiEffectifCalcule;
}

int32_t TCacheEffectifCalcule::Get(uint32_t ANumeroRessource, TDateTime ADate) {
  return Assure().EffectifALaDate(ANumeroRessource, ADate);
}
int32_t TCacheEffectifCalcule::Get(uint32_t ANumeroRessource, const TypeDomaine& ADomaine) {
  return Assure().EffectifSurDomaine(ANumeroRessource, ADomaine);
}
int32_t TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, TDateTime ADate) {
  return Assure().EffectifSelonGestionALaDate(ANumeroRessource, ADate);
}
int32_t TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource,
                                                                     const TypeDomaine& ADomaine) {
  return Assure().EffectifSelonGestionSurDomaine(ANumeroRessource, ADomaine);
}
void TCacheEffectifCalcule::EffectifRessourceASommerPourCours(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                              std::vector<uint32_t>& AListeEtudiants,
                                                              int32_t& AEffectifSaisi) {
  Assure().EffectifASommerPourCours(ANumeroRessource, ADomaine, AListeEtudiants, AEffectifSaisi);
}
std::string TCacheEffectifCalcule::StrEffectifCalcule(uint32_t ANumeroRessource, TDateTime ADate) {
  return Texte(Get(ANumeroRessource, ADate));
}
std::string TCacheEffectifCalcule::StrEffectifCalcule(uint32_t ANumeroRessource, const TypeDomaine& ADomaine) {
  return Texte(Get(ANumeroRessource, ADomaine));
}
std::string TCacheEffectifCalcule::StrEffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource,
                                                                            const TypeDomaine& ADomaine) {
  return Texte(EffectifRessourceSelonGestionEffectif(ANumeroRessource, ADomaine));
}
std::string TCacheEffectifCalcule::StrEffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource,
                                                                            TDateTime ADate) {
  return Texte(EffectifRessourceSelonGestionEffectif(ANumeroRessource, ADate));
}

void TCacheEffectifCalcule::EvenementTable(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle) {
  if (!FBaseXi || !FCalcule) return;  // the first full computation builds everything
  TXiEffectifCalcule& table = *FXiEffectifCalcule;
  if (ATable == FBaseXi->XiRelationRessourceEleve) {
    const TypeRelationRessourceEleve* r = FBaseXi->XiRelationRessourceEleve->Contenu(AArticle);
    switch (AOperation) {
      case cNotifAvantModification:
        FAncienneRessource = r ? r->NumeroRessource : 0;
        return;
      case cNotifApresCreation:
      case cNotifApresModification: {
        // A relation moved to another resource: the one it left is counted again as well.
        const uint32_t ancienne = std::exchange(FAncienneRessource, 0);
        if (r) table.RecalculerRessource(r->NumeroRessource);
        if (ancienne != 0 && (!r || ancienne != r->NumeroRessource)) table.RecalculerRessource(ancienne);
        return;
      }
      case cNotifAvantSuppression:
        table.FRessourceSupprimee = r ? r->NumeroRessource : 0;
        return;
      case cNotifApresSuppression:
        if (const uint32_t supprimee = std::exchange(table.FRessourceSupprimee, 0))
          table.RecalculerRessource(supprimee);
        return;
      default:
        return;
    }
  }
  if (ATable == FBaseXi->XiRessource) {
    switch (AOperation) {
      case cNotifApresCreation:
      case cNotifApresModification:
        // Any genre: a resource that is no longer a class or a part keeps no period.
        if (FBaseXi->XiRessource->ArticleExiste(AArticle)) table.RecalculerRessource(AArticle);
        return;
      case cNotifAvantSuppression:
        table.FRessourceSupprimee = AArticle;
        return;
      case cNotifApresSuppression:
        if (const uint32_t supprimee = std::exchange(table.FRessourceSupprimee, 0))
          table.RecalculerRessource(supprimee);
        return;
      default:
        return;
    }
  }
}

void TCacheEffectifCalcule::EvenementParametres(TParametresBase* ABloc, const TypeCheminEvenement& AParties) {
  if (!FBaseXi || !FCalcule) return;
  const bool concerne = ABloc == FBaseXi->ParametresConfiguration
                            ? NotificationParametreConcerne(AParties, {kParametreGestionParEleves})
                            : NotificationParametreConcerne(AParties, {kParametrePremiereDate});
  if (concerne) RecalculerTout();
}

void TCacheEffectifCalcule::EvenementBase(TypeEvenementNetBase AEvenement) {
  if (AEvenement == evt_FinLectureBase && FBaseXi) RecalculerTout();
}

}  // namespace korvo
