// The student's memberships of resources: each a relation with an entry and an exit date (0: the year's start,
// respectively its end). Each change runs in its own nested transaction, so that a failed element of a batch is
// undone alone; the clean-ups (appraisals, marks, part links) follow the memberships they depend on.
#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "planning/entites/ImplServiceZK_Eleve.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesLiensPartie.h"
#include "planning/requetes/RequetesNotation.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "serialisation/Valeurs/MethodesDomaine.h"

namespace korvo {

namespace {

bool Nulle(TDateTime ADate) { return ADate.Valeur() == 0; }

// EExceptionArticleInexistant unless the article exists.
void Exiger(const TCustomXiAbstrait* ATable, uint32_t ANumero) {
  if (ANumero == 0 || !ATable->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
}

TRequetesZK& Requetes(TBaseXiZK& ABase) {
  TRequetesZK* requetes = RequetesZK(ABase);
  if (!requetes) throw Exception("Requêtes de la base absentes");
  return *requetes;
}

// No placed course of A falls on a week and place where B is busy.
bool SansConflitDeCours(TBaseXiZK& ABase, uint32_t ARessourceA, uint32_t ARessourceB) {
  const TRequetesCours& cours = *Requetes(ABase).Cours;
  const int32_t placesSemaine = ABase.ParametresTemps->NombrePlacesSemaine();
  for (const auto& [c, semaines] : cours.ListeCoursEtDomainesDeRessource(ARessourceA, MasqueEtatsPlaces, true)) {
    const TypeCours* k = ABase.XiCours->Contenu(c);
    if (!k || semaines.EstVide() || k->Place < 0 || k->Place >= placesSemaine) continue;
    if (cours.RessourceOccupeeSurPlaces(ARessourceB, semaines, k->Place, k->Place + k->Duree - 1, c)) return false;
  }
  return true;
}

// Whether two periods meet, bounds included (0: open).
bool Rencontre(TDateTime AEntreeA, TDateTime ASortieA, TDateTime AEntreeB, TDateTime ASortieB) {
  return SejoursSeChevauchent(AEntreeA, ASortieA, AEntreeB, ASortieB);
}

}  // namespace

bool TServiceEleve::DansLAnnee(TDateTime ADate) const {
  if (Nulle(ADate)) return true;
  const TParametresTemps& temps = *BaseZK()->ParametresTemps;
  return ADate >= temps.GetPremiereDate() && ADate <= temps.DerniereDate();
}

// ---- Compatibility ----

bool TServiceEleve::InscriptionCompatible(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateDebut,
                                          TDateTime ADateFin, uint32_t ANumeroRessourceExclue) {
  TBaseXiZK& b = *BaseZK();
  TypeRessource ressource;
  b.XiRessource->LireArticleExistant(ANumeroRessource, ressource);
  if (ressource.Genre != TypeGenreRessource::Classe && ressource.Genre != TD) return true;
  const TRequetesRessources& ressources = *Requetes(b).Ressources;
  const uint32_t mere = ressources.RessourceMere(ANumeroRessource);
  for (uint32_t o :
       b.XiRelationRessourceEleve->EnsembleRessourcesDeEleveSurPeriode(ANumeroEleve, ADateDebut, ADateFin)) {
    const TypeRessource* autre = b.XiRessource->Contenu(o);
    if (o == ANumeroRessource || o == ANumeroRessourceExclue || !autre || autre->Genre == Option) continue;
    bool liens = false;
    if (mere == ressources.RessourceMere(o)) {
      const TypeRessource* parent = b.XiRessource->Contenu(mere);
      liens = parent && parent->LiensSelonEleves && ressource.Genre != TypeGenreRessource::Classe &&
              autre->Genre != TypeGenreRessource::Classe;
    } else {
      liens = b.ParametresConfiguration->GetLienSelonElevesAutresClasses();
    }
    if (liens && !SansConflitDeCours(b, ANumeroRessource, o)) return false;
  }
  return true;
}

// ---- Entry into a resource ----

void TServiceEleve::InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateEntree,
                                           uint32_t& ANumeroCree) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationRessourceEleve& xi = *b.XiRelationRessourceEleve;
  EnTransaction([&] {
    TypeRessource ressource;
    b.XiRessource->LireArticleExistant(ANumeroRessource, ressource);
    TypeEleve eleve;
    b.XiEleve->LireArticleExistant(ANumeroEleve, eleve);
    // The right of the resource service for the resource's genre (none for a group).
    if (!DroitModificationGenreRessource(ressource.Genre)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    if (!DansLAnnee(ADateEntree) ||
        !InscriptionCompatible(ANumeroEleve, ANumeroRessource, ADateEntree, TDateTime(), 0) ||
        xi.RelationALaDate(ANumeroEleve, ANumeroRessource, ADateEntree) != 0)
      DeclencherResultat<TResultatBaseCreationImpossible>();
    const uint32_t suivante = xi.ProchaineRelationApresDate(ANumeroEleve, ANumeroRessource, ADateEntree);
    // In the resource until the day before: that membership goes on (up to the end of the next one).
    if (const uint32_t precedente = xi.RelationALaDate(ANumeroEleve, ANumeroRessource, ADateEntree - 1.0)) {
      TypeRelationRessourceEleve p;
      xi.LireArticleExistant(precedente, p);
      p.DateSortie = suivante != 0 ? xi.Contenu(suivante)->DateSortie : TDateTime();
      xi.ModifierArticle(precedente, p);
      if (suivante != 0) xi.Supprimer(suivante);
    } else if (suivante != 0) {
      TypeRelationRessourceEleve n;
      xi.LireArticleExistant(suivante, n);
      n.DateEntree = ADateEntree;
      xi.ModifierArticle(suivante, n);
    } else {
      TypeRelationRessourceEleve r;
      xi.InitialiserArticle(r);
      r.GenreRessource = ressource.Genre;
      r.NumeroRessource = ANumeroRessource;
      r.NumeroEleve = ANumeroEleve;
      r.DateEntree = ADateEntree;
      r.DateSortie = TDateTime();
      ANumeroCree = xi.CreerArticle(r);
    }
  });
}

TRef<IResultat> TServiceEleve::InsererTableauDansLaRessource(const TTableau& ATableauEleves, uint32_t ANumeroRessource,
                                                             TDateTime ADateEntree,
                                                             TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) {
    uint32_t cree = 0;
    InsererDansLaRessource(n, ANumeroRessource, ADateEntree, cree);
  });
}

TRef<IResultat> TServiceEleve::InsererTableauDansTableauRessource(const TTableau& ATableauEleves,
                                                                  const TTableau& ATableauRessources,
                                                                  TDateTime ADateEntree,
                                                                  TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  r->DefinirTable(BaseZK()->XiRessource);
  for (uint32_t ressource : ATableauRessources) {
    TRef<IResultat> resultat;
    try {
      resultat = InsererTableauDansLaRessource(ATableauEleves, ressource, ADateEntree, AOption);
    } catch (const std::exception& e) {
      // Cancelling on error ends the call; otherwise the resource is listed as failed.
      if (AOption == OOT_AnnulerSiErreur) throw;
      r->AjouterException(e, ressource, AOption);
      continue;
    }
    if (dynamic_cast<IResultatOperationTableau*>(resultat.get()) && resultat->EstErreur())
      r->AjouterResultatElement(resultat.get(), ressource, AOption);
    else
      r->AjouterSucces();
  }
  return r->Terminer(AOption);
}

// ---- Deletion of a relation and its clean-ups ----

void TServiceEleve::SupprimerRelationRessourceEleve(uint32_t ANumeroRelation, bool AAvecSuppressionNote) {
  TXiRelationRessourceEleve& xi = *BaseZK()->XiRelationRessourceEleve;
  EnTransaction([&] {
    TypeRelationRessourceEleve r;
    xi.LireArticleExistant(ANumeroRelation, r);
    SupprimerAppreciationsInutiles(r.NumeroEleve);
    xi.Supprimer(ANumeroRelation);
    SupprimerLiensPartieSansEleveCommun(r.NumeroEleve, r.NumeroRessource);
    if (AAvecSuppressionNote) SupprimerNotesInutiles(r.NumeroEleve);
  });
}

void TServiceEleve::SupprimerAppreciationsInutiles(uint32_t ANumeroEleve) {
  TBaseXiZK& b = *BaseZK();
  const TRequetesEleves& eleves = *Requetes(b).Eleves;
  const TDateTime premiere = b.ParametresTemps->GetPremiereDate(), derniere = b.ParametresTemps->DerniereDate();
  std::set<uint32_t> inutiles;
  for (uint32_t a : b.XiAppreciation->ChercherParNumeroEleve(ANumeroEleve)) {
    const TypeAppreciation* appreciation = b.XiAppreciation->Contenu(a);
    if (!appreciation) continue;
    const auto* lien =
        b.XiRelationPeriodeNotationServiceNotation->Contenu(appreciation->NumeroRelationPeriodeNotationServiceNotation);
    if (!lien) continue;
    const TypePeriodeNotation* periode = b.XiPeriodeNotation->Contenu(lien->NumeroPeriodeNotation);
    bool tenu = false;
    for (uint32_t ressource :
         b.XiRelationRessourceServiceNotation->ListeRessourcesDeService(lien->NumeroServiceNotation)) {
      // The resource's dates in the period, else the period's own; 0 is the year's bound.
      TDateTime debut = periode ? periode->DateDebut : TDateTime(), fin = periode ? periode->DateFin : TDateTime();
      for (uint32_t rp :
           b.XiRelationRessourcePeriodeNotation->ChercherParNumeroPeriodeNotation(lien->NumeroPeriodeNotation))
        if (const auto* x = b.XiRelationRessourcePeriodeNotation->Contenu(rp); x && x->NumeroRessource == ressource) {
          debut = x->DateDebut;
          fin = x->DateFin;
          break;
        }
      if (Nulle(debut)) debut = premiere;
      if (Nulle(fin)) fin = derniere;
      const TypeDomaine semaines = TMethodesDomaine::CreerDepuisDates(debut, fin, premiere);
      for (uint32_t rel :
           b.XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(ANumeroEleve, ressource)) {
        const TypeRelationRessourceEleve& r = *b.XiRelationRessourceEleve->Contenu(rel);
        if (!eleves.DomaineDeDates(r.DateEntree, r.DateSortie).EstDisjoint(semaines)) tenu = true;
      }
      if (tenu) break;
    }
    if (!tenu) inutiles.insert(a);
  }
  for (uint32_t a : inutiles) b.XiAppreciation->Supprimer(a);
}

void TServiceEleve::SupprimerNotesInutiles(uint32_t ANumeroEleve) {
  TBaseXiZK& b = *BaseZK();
  const TRequetesNotation& notation = *Requetes(b).Notation;
  std::set<uint32_t> inutiles;
  for (uint32_t n : b.XiNoteDEleve->ChercherParNumeroEleve(ANumeroEleve))
    if (const TypeNoteDEleve* note = b.XiNoteDEleve->Contenu(n);
        note && !notation.EleveConcerneParDevoir(ANumeroEleve, note->NumeroDevoir))
      inutiles.insert(n);
  for (uint32_t n : inutiles) b.XiNoteDEleve->Supprimer(n);
}

void TServiceEleve::SupprimerLiensPartieSansEleveCommun(uint32_t ANumeroEleve, uint32_t ANumeroRessource) {
  TBaseXiZK& b = *BaseZK();
  const TRequetesZK& requetes = Requetes(b);
  for (uint32_t l : b.XiLiensPartie->LiensDeRessource(ANumeroRessource)) {
    const TypeLiensPartie* lien = b.XiLiensPartie->Contenu(l);
    if (!lien || !requetes.LiensPartie->LienEntreClassesDifferentes(l)) continue;
    if (requetes.Eleves->ExisteEleveEnCommun(lien->NumeroRessource1, lien->NumeroRessource2, ANumeroEleve)) continue;
    const uint32_t r1 = lien->NumeroRessource1, r2 = lien->NumeroRessource2;
    ServiceRessource(b)->SupprimerLien(r1, r2);
  }
}

// ---- Date changes ----

void TServiceEleve::ModifierDatePromo(uint32_t ANumeroRelation, TDateTime ADate, bool AAvecSuppressionNote,
                                      bool AEntree) {
  TXiRelationRessourceEleve& xi = *BaseZK()->XiRelationRessourceEleve;
  EnTransaction([&] {
    TypeRelationRessourceEleve q;
    xi.LireArticleExistant(ANumeroRelation, q);
    if (!DansLAnnee(ADate)) DeclencherResultat<TResultatBaseModificationImpossible>();
    const TDateTime ancienne = AEntree ? q.DateEntree : q.DateSortie;
    const bool date = !Nulle(ADate);
    if (AEntree ? date && !Nulle(q.DateSortie) && ADate > q.DateSortie : date && ADate < q.DateEntree)
      DeclencherResultat<TResultatBaseModificationImpossible>();
    // The membership's new period: merged with the one it now touches, refused when it meets another.
    TypeRelationRessourceEleve nouvelle = q;
    (AEntree ? nouvelle.DateEntree : nouvelle.DateSortie) = ADate;
    std::set<uint32_t> fusionnees;
    for (uint32_t o : xi.ChercherParNumeroEleveEtNumeroRessource(q.NumeroEleve, q.NumeroRessource)) {
      if (o == ANumeroRelation) continue;
      const TypeRelationRessourceEleve& autre = *xi.Contenu(o);
      if (AEntree && date && !Nulle(autre.DateSortie) && ADate == autre.DateSortie + 1.0) {
        nouvelle.DateEntree = autre.DateEntree;
        fusionnees.insert(o);
      } else if (!AEntree && date && !Nulle(autre.DateEntree) && ADate == autre.DateEntree - 1.0) {
        nouvelle.DateSortie = autre.DateSortie;
        fusionnees.insert(o);
      } else if (Rencontre(AEntree ? ADate : q.DateEntree, AEntree ? q.DateSortie : ADate, autre.DateEntree,
                           autre.DateSortie)) {
        DeclencherResultat<TResultatBaseModificationImpossible>();
      }
    }
    if (!InscriptionCompatible(q.NumeroEleve, q.NumeroRessource, nouvelle.DateEntree, nouvelle.DateSortie, 0))
      DeclencherResultat<TResultatBaseModificationImpossible>();
    // Written before the merged ones go, so that their clean-ups see the membership go on.
    xi.ModifierArticle(ANumeroRelation, nouvelle);
    for (uint32_t o : fusionnees) SupprimerRelationRessourceEleve(o, AAvecSuppressionNote);
    SupprimerLiensPartieSansEleveCommun(q.NumeroEleve, q.NumeroRessource);
    // A later entry or an earlier exit (an open end becoming a date does not count, as numbers).
    if (AEntree ? ADate.Valeur() > ancienne.Valeur() : ADate.Valeur() < ancienne.Valeur()) {
      SupprimerAppreciationsInutiles(q.NumeroEleve);
      if (AAvecSuppressionNote) SupprimerNotesInutiles(q.NumeroEleve);
    }
  });
}

void TServiceEleve::ModifierDateEntreeDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate,
                                                       bool AAvecSuppressionNote) {
  ModifierDatePromo(ANumeroRelationRessourceEleve, ADate, AAvecSuppressionNote, true);
}
void TServiceEleve::ModifierDateSortieDansLaPromoEleve(uint32_t ANumeroRelationRessourceEleve, TDateTime ADate,
                                                       bool AAvecSuppressionNote) {
  ModifierDatePromo(ANumeroRelationRessourceEleve, ADate, AAvecSuppressionNote, false);
}

TRef<IResultat> TServiceEleve::ModifierDateEntreeDansTableauPromoEleve(const TTableau& ATableauRelRessourcesEleves,
                                                                       TDateTime ADate, bool AAvecSuppressionNote,
                                                                       TypeOptionOperationTableau AOption) {
  if (!DansLAnnee(ADate)) DeclencherResultat<TResultatBaseModificationImpossible>();
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiRelationRessourceEleve, ATableauRelRessourcesEleves, AOption,
                          [&](uint32_t n) { ModifierDatePromo(n, ADate, AAvecSuppressionNote, true); });
}
TRef<IResultat> TServiceEleve::ModifierDateSortieDansTableauPromoEleve(const TTableau& ATableauRelRessourcesEleves,
                                                                       TDateTime ADate, bool AAvecSuppressionNote,
                                                                       TypeOptionOperationTableau AOption) {
  if (!DansLAnnee(ADate)) DeclencherResultat<TResultatBaseModificationImpossible>();
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiRelationRessourceEleve, ATableauRelRessourcesEleves, AOption,
                          [&](uint32_t n) { ModifierDatePromo(n, ADate, AAvecSuppressionNote, false); });
}

void TServiceEleve::SupprimerPromotionsAffecteesHorsDate(TDateTime ADateDebut, TDateTime ADateFin) {
  TXiRelationRessourceEleve& xi = *BaseZK()->XiRelationRessourceEleve;
  EnTransaction([&] {
    for (uint32_t n : xi.Numeros()) {
      const TypeRelationRessourceEleve* lue = xi.Contenu(n);
      if (!lue) continue;  // gone with an earlier one's clean-ups
      TypeRelationRessourceEleve r = *lue;
      if (!Nulle(r.DateSortie) && r.DateSortie < ADateDebut) {
        SupprimerRelationRessourceEleve(n, true);
        continue;
      }
      bool change = false;
      if (!Nulle(r.DateEntree) && r.DateEntree < ADateDebut) {
        r.DateEntree = TDateTime();
        change = true;
      }
      // An end of 0 bounds nothing.
      if (!Nulle(ADateFin) && !Nulle(r.DateSortie) && r.DateSortie > ADateFin) {
        r.DateSortie = TDateTime();
        change = true;
      }
      if (change) xi.ModifierArticle(n, r);
    }
  });
}

// ---- Memberships changed at a date or over the year ----

void TServiceEleve::FermerInscriptionALaDate(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                             bool AAvecSuppressionNote, TDateTime ADate) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationRessourceEleve& xi = *b.XiRelationRessourceEleve;
  EnTransaction([&] {
    Exiger(b.XiRessource, ANumeroRessource);
    const uint32_t q = xi.RelationALaDate(ANumeroEleve, ANumeroRessource, ADate);
    if (q == 0) throw EExceptionArticleInexistant(b.XiRelationRessourceEleve, 0);
    TypeRelationRessourceEleve r;
    xi.LireArticleExistant(q, r);
    if ((ADate - 1.0) >= r.DateEntree) {
      r.DateSortie = ADate - 1.0;
      xi.ModifierArticle(q, r);
      SupprimerAppreciationsInutiles(ANumeroEleve);
      if (AAvecSuppressionNote) SupprimerNotesInutiles(ANumeroEleve);
    } else {
      SupprimerRelationRessourceEleve(q, AAvecSuppressionNote);
    }
  });
}

void TServiceEleve::InscrireSurLAnnee(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool AAvecSuppressionNote) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    Exiger(b.XiRessource, ANumeroRessource);
    if (!b.XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(ANumeroEleve, ANumeroRessource).empty())
      std::ignore = RetirerDeLaRessource(ANumeroEleve, ANumeroRessource, AAvecSuppressionNote, OOT_AnnulerSiErreur);
    uint32_t cree = 0;
    InsererDansLaRessource(ANumeroEleve, ANumeroRessource, TDateTime(), cree);
  });
}

TRef<IResultat> TServiceEleve::ModifierPromotionsTableau(const TTableau& ATableauEleves, TDateTime ADateChangement,
                                                         const TTableau& ATabPromosAAjouterSurAnnee,
                                                         const TTableau& ATabPromosASupprimerSurAnnee,
                                                         const TTableau& ATabPromosEntree,
                                                         const TTableau& ATabPromosSortie, bool AAvecSuppressionNote,
                                                         TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  if (!DansLAnnee(ADateChangement)) DeclencherResultat<TResultatBaseModificationImpossible>();
  // A batch over the resources, in the given order.
  const auto lot = [&](const std::vector<uint32_t>& ARessources, auto&& AOperation) {
    TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
    return OperationTableau(r.get(), b.XiRessource, ARessources, AOption, AOperation);
  };
  return Tableau(ATableauEleves, AOption, [&](uint32_t s) {
    VerifierDroit(DroitModifierEleves);
    Exiger(b.XiEleve, s);
    TRef<IResultat> q;
    if (!ATabPromosASupprimerSurAnnee.empty())
      q = RetirerTableauDuTableauRessources({s}, ATabPromosASupprimerSurAnnee, AAvecSuppressionNote, AOption);
    const auto ajouter = [&](TRef<IResultat> AResultat) {
      if (!AResultat) return;
      if (!q)
        q = AResultat;
      else
        q->AjouterResultat(AResultat.get());
    };
    if (!ATabPromosSortie.empty()) {
      std::set<uint32_t> avecRelation;
      for (uint32_t r : ATabPromosSortie)
        if (!b.XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(s, r).empty()) avecRelation.insert(r);
      ajouter(lot(std::vector<uint32_t>(avecRelation.begin(), avecRelation.end()),
                  [&](uint32_t r) { FermerInscriptionALaDate(s, r, AAvecSuppressionNote, ADateChangement); }));
    }
    if (!ATabPromosAAjouterSurAnnee.empty())
      ajouter(lot(ATabPromosAAjouterSurAnnee, [&](uint32_t r) { InscrireSurLAnnee(s, r, AAvecSuppressionNote); }));
    if (!ATabPromosEntree.empty())
      ajouter(lot(ATabPromosEntree, [&](uint32_t r) {
        uint32_t cree = 0;
        InsererDansLaRessource(s, r, ADateChangement, cree);
      }));
    if (q && q->EstErreur()) DeclencherResultat<TResultatBaseModificationImpossible>();
  });
}

// ---- Transfer to another resource ----

void TServiceEleve::TransfererVersLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessourceOrigine,
                                              uint32_t ANumeroRessourceDest) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationRessourceEleve& xi = *b.XiRelationRessourceEleve;
  EnTransaction([&] {
    for (uint32_t n : xi.ChercherParNumeroEleveEtNumeroRessource(ANumeroEleve, ANumeroRessourceOrigine)) {
      TypeRelationRessourceEleve q;
      xi.LireArticleExistant(n, q);
      if (!InscriptionCompatible(ANumeroEleve, ANumeroRessourceDest, q.DateEntree, q.DateSortie,
                                 ANumeroRessourceOrigine))
        DeclencherResultat<TResultatBaseCreationImpossible>();
      for (uint32_t d : xi.ChercherParNumeroEleveEtNumeroRessource(ANumeroEleve, ANumeroRessourceDest)) {
        const TypeRelationRessourceEleve& autre = *xi.Contenu(d);
        if (!Rencontre(q.DateEntree, q.DateSortie, autre.DateEntree, autre.DateSortie)) continue;
        if (Nulle(autre.DateEntree) || (!Nulle(q.DateEntree) && autre.DateEntree < q.DateEntree))
          q.DateEntree = autre.DateEntree;
        if (!Nulle(q.DateSortie) && (Nulle(autre.DateSortie) || autre.DateSortie > q.DateSortie))
          q.DateSortie = autre.DateSortie;
        xi.Supprimer(d);
      }
      // The relation takes the destination's genre with its number.
      q.NumeroRessource = ANumeroRessourceDest;
      q.GenreRessource = b.XiRessource->Contenu(ANumeroRessourceDest)->Genre;
      xi.ModifierArticle(n, q);
    }
    // Memberships of the destination that now overlap are joined.
    for (uint32_t n : xi.ChercherParNumeroEleveEtNumeroRessource(ANumeroEleve, ANumeroRessourceDest)) {
      if (!xi.ArticleExiste(n)) continue;
      TypeRelationRessourceEleve q;
      xi.LireArticleExistant(n, q);
      const uint32_t suivante = xi.ProchaineRelationApresDate(ANumeroEleve, ANumeroRessourceDest, q.DateEntree);
      if (suivante == 0) continue;
      const TypeRelationRessourceEleve& s = *xi.Contenu(suivante);
      if (!Rencontre(q.DateEntree, q.DateSortie, s.DateEntree, s.DateSortie)) continue;
      if (!Nulle(q.DateSortie) && (Nulle(s.DateSortie) || s.DateSortie > q.DateSortie)) q.DateSortie = s.DateSortie;
      xi.ModifierArticle(n, q);
      xi.Supprimer(suivante);
    }
    SupprimerLiensPartieSansEleveCommun(ANumeroEleve, ANumeroRessourceOrigine);
  });
}

TRef<IResultat> TServiceEleve::TransfererTableauVersLaRessource(const TTableau& ATableauEleves,
                                                                uint32_t ANumeroRessourceOrigine,
                                                                uint32_t ANumeroRessourceDest,
                                                                TypeOptionOperationTableau AOption) {
  VerifierDroit(DroitModifierEleves);
  return Tableau(ATableauEleves, AOption,
                 [&](uint32_t n) { TransfererVersLaRessource(n, ANumeroRessourceOrigine, ANumeroRessourceDest); });
}

// ---- Removals ----

TRef<IResultat> TServiceEleve::RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                    bool AAvecSuppressionNote, TypeOptionOperationTableau AOption) {
  TXiRelationRessourceEleve& xi = *BaseZK()->XiRelationRessourceEleve;
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableau(r.get(), &xi, xi.ChercherParNumeroEleveEtNumeroRessource(ANumeroEleve, ANumeroRessource),
                          AOption, [&](uint32_t n) { SupprimerRelationRessourceEleve(n, AAvecSuppressionNote); });
}

TRef<IResultat> TServiceEleve::RetirerTableauDeLaRessource(const TTableau& ATableauEleves, uint32_t ANumeroRessource,
                                                           bool AAvecSuppressionNote,
                                                           TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiEleve, ATableauEleves, AOption, [&](uint32_t n) {
    return RetirerDeLaRessource(n, ANumeroRessource, AAvecSuppressionNote, AOption);
  });
}

TRef<IResultat> TServiceEleve::RetirerTableauDuTableauRessources(const TTableau& ATableauEleves,
                                                                 const TTableau& ATableauRessources,
                                                                 bool AAvecSuppressionNote,
                                                                 TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  TRef<ITransactionBase> transaction = CreerTransaction(false);
  try {
    TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
    r->DefinirTable(b.XiRessource);
    for (uint32_t ressource : ATableauRessources) {
      std::set<uint32_t> eleves;
      for (uint32_t s : ATableauEleves)
        if (!b.XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(s, ressource).empty())
          eleves.insert(s);
      if (eleves.empty()) continue;
      TRef<IResultat> resultat = RetirerTableauDeLaRessource(std::vector<uint32_t>(eleves.begin(), eleves.end()),
                                                             ressource, AAvecSuppressionNote, AOption);
      r->AjouterResultatElement(resultat.get(), ressource, AOption);
    }
    TRef<IResultat> resultat = r->Terminer(AOption);
    TerminerTransaction(transaction.get(), resultat.get());
    return resultat;
  } catch (...) {
    transaction->Rollback();
    throw;
  }
}

TRef<IResultat> TServiceEleve::SupprimerTousDesRessourcesTableau(const TTableau& ATableauRessources,
                                                                 TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableau(r.get(), b.XiRessource, ATableauRessources, AOption, [&](uint32_t ressource) {
    EnTransaction([&] {
      TypeRessource article;
      b.XiRessource->LireArticleExistant(ressource, article);
      const std::vector<uint32_t> eleves = b.XiRelationRessourceEleve->EnsembleElevesDeRessource(ressource);
      std::ignore = RetirerTableauDeLaRessource(eleves, ressource, true, OOT_AnnulerSiErreur);
      // A class's students also leave its TDs and options.
      if (article.Genre == TypeGenreRessource::Classe)
        for (uint32_t partie : Requetes(b).Classes->ListeTDsEtOptionsDeClasse(ressource))
          std::ignore = RetirerTableauDeLaRessource(eleves, partie, true, OOT_ContinuerSiErreur);
    });
  });
}

TRef<IResultat> TServiceEleve::SupprimerToutesLesPromosDesEtudiantsTableau(const TTableau& ATableauEleves,
                                                                           bool AAvecSuppressionNote,
                                                                           TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  // A student whose relations were not all deleted counts as failed.
  return OperationTableau(r.get(), b.XiEleve, ATableauEleves, AOption, [&](uint32_t s) {
    Exiger(b.XiEleve, s);
    return SupprimerTableauRelationsRessourceEleve(b.XiRelationRessourceEleve->ListeRelationsDeEleve(s),
                                                   AAvecSuppressionNote, AOption);
  });
}

TRef<IResultat> TServiceEleve::SupprimerToutesLesNotesInutilesDesEtudiantsTableau(const TTableau& ATableauEleves,
                                                                                  TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableau(r.get(), b.XiEleve, ATableauEleves, AOption, [&](uint32_t s) {
    Exiger(b.XiEleve, s);
    EnTransaction([&] { SupprimerNotesInutiles(s); });
  });
}

TRef<IResultat> TServiceEleve::SupprimerTableauRelationsRessourceEleve(const TTableau& ATableauRelationsRessourceEleve,
                                                                       bool AAvecSuppressionNote,
                                                                       TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiRelationRessourceEleve, ATableauRelationsRessourceEleve, AOption,
                          [&](uint32_t n) { SupprimerRelationRessourceEleve(n, AAvecSuppressionNote); });
}

}  // namespace korvo
