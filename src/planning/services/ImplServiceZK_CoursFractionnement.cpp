// The course service's splitting of a course on some of its weeks, the compaction of a course's family, and the
// deletion of a course with everything that refers to it.
#include <algorithm>
#include <utility>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/ImplServiceZK_RessourceInterne.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServicesVoisinsCours.h"

namespace korvo {

KORVO_RS(ServiceCours, FusionEchouee, "Fusion du cours %u dans le cours %u");
KORVO_RS(ServiceCours, CopieAppelEchouee, "Copie d'un appel du cours %u vers le cours %u");

namespace {

bool Verrouille(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == TjsPose; }

constexpr TypeEnsembleCompactabilite kNonIdentique = 1u << NonIdentique;

}  // namespace

// ---- Memo text without rights ----

std::string TServiceCours::TexteMemo(const TypeCours& ALeCours) {
  const TypeMemoCours* memo = ALeCours.NumeroMemo ? BaseZK()->XiMemoCours->Contenu(ALeCours.NumeroMemo) : nullptr;
  return memo ? memo->Texte : std::string();
}

void TServiceCours::EcrireTexteMemo(uint32_t ACours, TypeCours& ALeCours, const std::string& ATexte) {
  TXiMemoCours& memos = *BaseZK()->XiMemoCours;
  if (ATexte.empty()) {
    if (const uint32_t ancien = std::exchange(ALeCours.NumeroMemo, 0); ancien && memos.ArticleExiste(ancien)) {
      // The course lets go of its memo before the memo goes.
      EcrireCours(ACours, ALeCours);
      try {
        memos.Supprimer(ancien);
      } catch (const std::exception&) {
        JournaliserExceptionCourante("Base", "Suppression d'un mémo de cours");
      }
    }
    return;
  }
  TypeMemoCours memo;
  if (ALeCours.NumeroMemo && memos.ArticleExiste(ALeCours.NumeroMemo)) {
    memo = *memos.Contenu(ALeCours.NumeroMemo);
    if (memo.Texte == ATexte) return;
    memo.Texte = ATexte;
    memos.ModifierArticle(ALeCours.NumeroMemo, memo);
  } else {
    memo.Texte = ATexte;
    ALeCours.NumeroMemo = memos.CreerArticle(memo);
  }
}

// ---- Splitting ----

TRef<IResultat> TServiceCours::VerifierFractionnable(const TypeCours& c, const TypeDomaine& D, int32_t n) {
  const bool superposable = c.Fractionnement == Superposable;
  const TypeDomaine x = c.CoursMobile && !EtatPlace(c.Etat) ? c.DomainePotentiel : c.DomaineCours;
  if (n <= 0 || (D.EstVide() && !superposable) || ((D * x).EstVide() && !superposable) ||
      (!superposable && !c.CoursMobile && (x - D).EstVide()) || n >= c.NombreSemaines)
    return TRef<IResultat>(korvo::CreerRef<TResultatBaseFractionnementImpossible>());
  return nullptr;
}

TRef<IResultat> TServiceCours::Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission,
                                           int32_t ANbSemainesScission, uint32_t& ANumeroCoursDansFraction,
                                           uint32_t& ANumeroCoursHorsFraction) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursFractionnement);
  ANumeroCoursDansFraction = ANumeroCoursHorsFraction = 0;
  VerifierAppelDistant(ANumeroCours);
  TRef<ITransactionBase> transaction = CreerTransaction(false);
  try {
    const TypeCours c = LireCours(ANumeroCours);
    if (c.ParenteCours == CoursPere) DeclencherContexteIncorrect();
    TypeDomaine d = ADomaineScission * c.DomainePotentiel;
    int32_t n = d.NombreSemaines();
    if (c.CoursMobile && EtatPlace(c.Etat)) n = (ADomaineScission * c.DomaineCours).NombreSemaines();
    if (c.CoursMobile && !EtatPlace(c.Etat)) n = std::min(n, ANbSemainesScission);
    if (d.EstVide()) DeclencherResultat<TResultatBaseModificationHorsDomaine>();
    const TypeDomaine h = !c.CoursMobile                     ? c.DomainePotentiel
                          : c.Fractionnement != Superposable ? c.DomaineCours
                                                             : TypeDomaine();
    TRef<IResultat> refus = VerifierFractionnable(c, d, n);
    if (!refus) {
      TPlacementEnCoursGarde placement;
      refus = ScinderCours(ANumeroCours, d, ANumeroCoursHorsFraction, ANumeroCoursDansFraction, n);
    }
    if (refus) {
      transaction->Rollback();
      ANumeroCoursDansFraction = ANumeroCoursHorsFraction = 0;
      return refus;
    }
    if (!d.EstVide() && (!c.CoursMobile ? !(h - d == h) : !(d - h == d))) DeclencherContexteIncorrect();
    JournaliserOperationCours(TO_CoursFractionnement, ANumeroCours);
  } catch (...) {
    transaction->Rollback();
    ANumeroCoursDansFraction = ANumeroCoursHorsFraction = 0;
    throw;
  }
  transaction->Commit();
  return nullptr;
}

TRef<IResultat> TServiceCours::ScinderCours(uint32_t ACours, TypeDomaine& D, uint32_t& AHorsFraction,
                                            uint32_t& ADansFraction, int32_t& n) {
  TBaseXiZK& b = *BaseZK();
  const TypeCours c = LireCours(ACours);
  const auto cloture = [&] {
    if ((D * c.DomainePotentiel).EstVide()) return;
    D = D - c.DomainePotentiel;
    ADansFraction = ACours;
    AHorsFraction = 0;
  };
  TRef<IResultat> refus;
  try {
    refus = VerifierFractionnable(c, D, n);
    if (!refus) {
      const TypeDomaine t = D * (c.CoursMobile ? c.DomainePotentiel : c.DomaineCours);
      if (t.EstVide()) DeclencherContexteIncorrect();
      const int32_t k = c.Fractionnement == Superposable ? n : std::min(t.NombreSemaines(), n);
      if (k > c.NombreSemaines) DeclencherContexteIncorrect();
      if (c.ParenteCours == CoursSimple) {
        TypeCours pere = c;
        pere.ParenteCours = CoursPere;
        EcrireCours(ACours, pere);
        AHorsFraction = CreerFraction(ACours, ACours, t, k);
        ADansFraction = CreerFraction(ACours, ACours, c.DomainePotentiel - t, c.NombreSemaines - k);
        // Roll calls on weeks that neither fraction holds stay with the first one.
        DeplacerAppels(ACours, AHorsFraction, DomaineAnneeComplete);
        for (uint32_t r : b.XiRelationCoursCursus->ChercherNumeros(ACours)) b.XiRelationCoursCursus->Supprimer(r);
        for (uint32_t r : b.XiRelationFamille->ListeRelationsDeElement(ACours, GF_Cours))
          b.XiRelationFamille->Supprimer(r);
      } else {
        const uint32_t pere = b.XiRelationParenteCours->GetCoursPere(ACours);
        if (pere == 0) DeclencherContexteIncorrect();
        DeplacerDemandesReservation(ACours, pere);
        DeplacerLiensDemandeReservation(ACours, pere);
        AHorsFraction = CreerFraction(ACours, pere, t, k);
        ReduireCoursDansFraction(ACours, c.NombreSemaines - k, c.DomainePotentiel - t);
        ADansFraction = ACours;
      }
      n -= k;
      D = D - t;
    }
  } catch (...) {
    cloture();
    throw;
  }
  cloture();
  return refus;
}

uint32_t TServiceCours::CreerFraction(uint32_t ASource, uint32_t APere, const TypeDomaine& W, int32_t k) {
  TBaseXiZK& b = *BaseZK();
  const TypeCours source = LireCours(ASource), pere = LireCours(APere);
  if (source.NombreSemaines < k) DeclencherContexteIncorrect();
  TypeCours c = source;
  c.Ident = 0;
  c.ParenteCours = CoursFils;
  c.NombreSemaines = source.NombreSemaines - k;
  c.DomaineCours = source.DomaineCours - W;
  if (c.Fractionnement != Superposable)
    c.DomainePotentiel = (source.DomainePotentiel - pere.DomaineCours) + c.DomaineCours;
  if (c.DomaineCours.EstVide() && EtatPlace(c.Etat)) c.Etat = APoser;
  c.NumeroMemo = 0;
  if (const std::string texte = TexteMemo(source); !texte.empty()) EcrireTexteMemo(0, c, texte);
  const uint32_t cree = b.XiCours->CreerArticle(c);
  std::ignore = CreerRelationParente(APere, cree);
  CopierRelationsCours(ASource, cree, false, pere.DomainePotentiel);
  Exiger(CopierDisponibilitesCours(ASource, cree));
  for (uint32_t r : b.XiRelationCoursCursus->ChercherNumeros(ASource)) {
    TypeRelationCoursCursus copie = *b.XiRelationCoursCursus->Contenu(r);
    copie.Ident = 0;
    copie.NumeroCours = cree;
    b.XiRelationCoursCursus->CreerArticle(copie);
  }
  if (source.ParenteCours == CoursPere || ASource == APere) {
    // The split course's roll calls go with the weeks the new course holds.
    DeplacerAppels(ASource, cree, c.DomaineCours);
  } else {
    for (uint32_t a : b.XiAppel->ChercherParNumeroCours(ASource)) {
      try {
        TypeAppel copie = *b.XiAppel->Contenu(a);
        copie.Ident = 0;
        copie.NumeroCours = cree;
        b.XiAppel->CreerArticle(copie);
      } catch (const std::exception&) {
        JournaliserExceptionCourante("Base", Format(LireChaine(ServiceCours_RS_CopieAppelEchouee), {ASource, cree}));
      }
    }
  }
  if (!b.XiRelationFamille->ListeRelationsDeElement(ASource, GF_Cours).empty())
    ServiceDeBase<IServiceFamille>(b)->DupliquerPourLElementDuGenre(ASource, GF_Cours, cree);
  return cree;
}

void TServiceCours::ReduireCoursDansFraction(uint32_t ACours, int32_t k, const TypeDomaine& W) {
  TBaseXiZK& b = *BaseZK();
  TypeCours c = LireCours(ACours);
  if (c.Fractionnement != Superposable) {
    TypeDomaine places;
    for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(b.XiRelationParenteCours->GetCoursPere(ACours)))
      if (const TypeCours* frere = b.XiCours->Contenu(f); f != ACours && frere && EtatPlace(frere->Etat))
        places = places + frere->DomaineCours;
    c.DomainePotentiel = c.DomainePotentiel - places;
  }
  c.NombreSemaines -= k;
  c.DomaineCours = c.DomaineCours - W;
  if (!c.CoursMobile) c.DomainePotentiel = c.DomaineCours;
  EcrireCours(ACours, c);
  if (!c.CoursMobile) RestreindreRelationsAuxSemainesDuCours(ACours);
}

void TServiceCours::DeplacerDemandesReservation(uint32_t ACours, uint32_t ACible) {
  TXiDemandeReservation& demandes = *BaseZK()->XiDemandeReservation;
  for (uint32_t n : demandes.ChercherParNumeroCours(ACours)) {
    TypeDemandeReservation d = *demandes.Contenu(n);
    d.NumeroCours = ACible;
    demandes.ModifierArticle(n, d);
  }
}

void TServiceCours::DeplacerLiensDemandeReservation(uint32_t ACours, uint32_t ACible) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationDemandeReservationRelationCours& liens = *b.XiRelationDemandeReservationRelationCours;
  for (uint32_t r : b.XiRelationCours->ChercherParNumeroCoursEtGenre(ACours, Salle)) {
    const uint32_t homologue = ChercherRelationRessourceCours(b.XiRelationCours->Contenu(r)->NumeroRessource, ACible);
    if (homologue == 0) continue;
    for (uint32_t l : liens.ChercherParNumeroRelationCours(r)) {
      TypeRelationDemandeReservationRelationCours lien = *liens.Contenu(l);
      lien.NumeroRelationCours = homologue;
      liens.ModifierArticle(l, lien);
    }
  }
}

void TServiceCours::RestreindreRelationsAuxSemainesDuCours(uint32_t ACours) {
  TXiRelationCours& relations = *BaseZK()->XiRelationCours;
  const TypeCours c = LireCours(ACours);
  if (c.CoursMobile && c.ParenteCours == CoursFils) DeclencherContexteIncorrect();
  for (uint32_t n : relations.ChercherParNumeroCours(ACours)) {
    TypeRelationCours r = *relations.Contenu(n);
    if (r.DomaineRelation <= c.DomaineCours) continue;
    r.DomaineRelation = r.DomaineRelation * c.DomaineCours;
    if (r.DomaineRelation.EstVide())
      TServiceDonnee::SupprimerRelationCours(n);
    else
      relations.ModifierArticle(n, r);
  }
}

// ---- Dependents carried from course to course ----

void TServiceCours::DeplacerAppels(uint32_t ASource, uint32_t ACible, const TypeDomaine& ASemaines) {
  TXiAppel& appels = *BaseZK()->XiAppel;
  for (uint32_t a : appels.ChercherParNumeroCours(ASource)) {
    TypeAppel appel = *appels.Contenu(a);
    if (!ASemaines.Contient(static_cast<int32_t>(appel.Semaine))) continue;
    if (appels.TrouverAppel(ACible, appel.Semaine) != 0) {
      appels.Supprimer(a);
    } else {
      appel.NumeroCours = ACible;
      appels.ModifierArticle(a, appel);
    }
  }
}

void TServiceCours::DeplacerDependantsCours(uint32_t ASource, uint32_t ACible) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationCoursCursus& cursus = *b.XiRelationCoursCursus;
  for (uint32_t r : cursus.ChercherNumeros(ASource)) {
    TypeRelationCoursCursus copie = *cursus.Contenu(r);
    if (!cursus.ChercherParCoursEtCursus(ACible, copie.NumeroCursus).empty()) continue;
    copie.Ident = 0;
    copie.NumeroCours = ACible;
    cursus.CreerArticle(copie);
  }
  if (AvantDeplacementAppels) AvantDeplacementAppels();
  DeplacerAppels(ASource, ACible, DomaineAnneeComplete);
  TXiRelationFamille& familles = *b.XiRelationFamille;
  const std::vector<uint32_t> deLaCible = familles.ListeRelationsDeElement(ACible, GF_Cours);
  for (uint32_t r : familles.ListeRelationsDeElement(ASource, GF_Cours)) {
    TypeRelationFamille relation = *familles.Contenu(r);
    const bool existe = std::any_of(deLaCible.begin(), deLaCible.end(), [&](uint32_t x) {
      const TypeRelationFamille& autre = *familles.Contenu(x);
      return autre.NumeroFamille == relation.NumeroFamille && autre.NumeroSousFamille == relation.NumeroSousFamille;
    });
    if (existe) {
      familles.Supprimer(r);
    } else {
      relation.NumeroElement = ACible;
      familles.ModifierArticle(r, relation);
    }
  }
}

// ---- Compaction ----

uint32_t TServiceCours::CompacterCours(uint32_t ACours, std::map<uint32_t, uint32_t>* AFusions) {
  TBaseXiZK& b = *BaseZK();
  uint32_t resultat = ACours;
  if (AFusions) AFusions->clear();
  if (!b.XiCours->ArticleExiste(ACours)) return resultat;
  const TypeCours c = LireCours(ACours);
  if (PlacementEnCours()) return resultat;
  EnTransaction([&] {
    if (c.ParenteCours == CoursSimple) return;
    TPlacementEnCoursGarde placement;
    TXiRelationParenteCours& parentes = *b.XiRelationParenteCours;
    const bool modeFils = c.ParenteCours == CoursFils;
    const uint32_t pere = modeFils ? parentes.GetCoursPere(ACours) : ACours;
    if (pere == 0) DeclencherContexteIncorrect();
    std::vector<uint32_t> liste = {ACours};
    if (modeFils) {
      for (uint32_t f : parentes.ListeCoursFils(pere))
        if (f != ACours) liste.push_back(f);
    } else {
      liste = parentes.ListeCoursFils(pere);
    }
    TypeEnsembleCompactabilite differences = 0;
    bool recalcule = false;
    if (liste.size() >= 2) {
      do {
        for (size_t i = 1; i < liste.size();) {
          uint32_t fusionne = 0;
          TypeEnsembleCompactabilite d = 0;
          if (FusionnerCours(liste[0], liste[i], fusionne, d)) {
            if (AFusions) (*AFusions)[liste[0]] = (*AFusions)[liste[i]] = fusionne;
            liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
          } else {
            differences |= d;
            ++i;
          }
        }
        liste.erase(liste.begin());
      } while (!modeFils && liste.size() > 1);
      RecalculerCoursPere(pere);
      recalcule = true;
    }
    const std::vector<uint32_t> fils = parentes.ListeCoursFils(pere);
    if (fils.size() == 1) {
      const uint32_t seul = fils[0];
      if (!recalcule) RecalculerCoursPere(pere);
      DeplacerLiensDemandeReservation(seul, pere);
      DeplacerDemandesReservation(seul, pere);
      DeplacerDependantsCours(seul, pere);
      const TypeCours copie = LireCours(seul);
      if (Verrouille(copie.Etat)) {
        TypeCours pose = copie;
        pose.Etat = Pose;
        EcrireCours(seul, pose);
      }
      SupprimerCoursFusionne(seul);
      TypeCours p = LireCours(pere);
      p.NumeroMatiere = copie.NumeroMatiere;
      p.Place = copie.Place;
      if (p.Etat == APoser) p.Etat = copie.Etat;
      if (p.Etat == EnEchec && p.RaisonEchec == Indetermine) p.RaisonEchec = copie.RaisonEchec;
      p.ParenteCours = CoursSimple;
      p.Compactabilite = 0;
      p.Familles = static_cast<TypeSmallSet>(p.Familles | copie.Familles);
      EcrireCours(pere, p);
      resultat = pere;
      if (AFusions) {
        (*AFusions)[seul] = pere;
        for (auto& [cle, valeur] : *AFusions) valeur = pere;
      }
    } else {
      differences &= static_cast<TypeEnsembleCompactabilite>(~kNonIdentique);
      for (uint32_t n : fils) {
        TypeCours f = LireCours(n);
        f.Compactabilite = differences;
        EcrireCours(n, f);
      }
      TypeCours p = LireCours(pere);
      p.Compactabilite = differences;
      EcrireCours(pere, p);
    }
  });
  return resultat;
}

void TServiceCours::FusionnerRelationsCours(uint32_t ACible, uint32_t ASource) {
  // A mobile child's relations merge the same way: refusing them would leave a split mobile course apart for good.
  if (LireCours(ASource).ParenteCours != CoursFils) DeclencherContexteIncorrect();
  ReporterRelationsCours(ACible, ASource);
}

void TServiceCours::ReporterRelationsCours(uint32_t ACible, uint32_t ASource) {
  TXiRelationCours& relations = *BaseZK()->XiRelationCours;
  const auto vers = [&](uint32_t ARessource, uint32_t ACours) {
    std::vector<uint32_t> r = relations.ChercherParNumeroRessourceEtNumeroCours(ARessource, ACours);
    std::sort(r.begin(), r.end());
    return r;
  };
  std::vector<uint32_t> ressources;
  for (uint32_t n : relations.ChercherParNumeroCours(ASource)) {
    const uint32_t r = relations.Contenu(n)->NumeroRessource;
    if (std::find(ressources.begin(), ressources.end(), r) == ressources.end()) ressources.push_back(r);
  }
  for (uint32_t r : ressources) {
    const std::vector<uint32_t> deLaSource = vers(r, ASource);
    const std::vector<uint32_t> deLaCible = vers(r, ACible);
    for (size_t k = 0; k < deLaSource.size(); ++k) {
      const TypeRelationCours s = *relations.Contenu(deLaSource[k]);
      if (k < deLaCible.size()) {
        TypeRelationCours t = *relations.Contenu(deLaCible[k]);
        const TypeDomaine semaines = t.DomaineRelation + s.DomaineRelation;
        if (semaines == t.DomaineRelation) continue;
        t.DomaineRelation = semaines;
        relations.ModifierArticle(deLaCible[k], t);
      } else if (!s.DomaineRelation.EstVide()) {
        TypeRelationCours copie = s;
        copie.Ident = 0;
        copie.NumeroCours = ACible;
        relations.CreerArticle(copie);
      }
    }
  }
}

bool TServiceCours::FusionnerCours(uint32_t ACible, uint32_t ASource, uint32_t& AFusionne,
                                   TypeEnsembleCompactabilite& ADifferences) {
  AFusionne = 0;
  ADifferences = ComparerCours(ACible, ASource, CriteresTous);
  if (ADifferences != 0) return false;
  TRef<ITransactionBase> transaction = CreerTransaction(false);
  try {
    const TypeCours s = LireCours(ASource);
    FusionnerRelationsCours(ACible, ASource);
    DeplacerLiensDemandeReservation(ASource, ACible);
    DeplacerDemandesReservation(ASource, ACible);
    DeplacerDependantsCours(ASource, ACible);
    if (Verrouille(s.Etat)) {
      TypeCours pose = s;
      pose.Etat = Pose;
      EcrireCours(ASource, pose);
    }
    SupprimerCoursFusionne(ASource);
    uint32_t cible = ACible;
    TypeCours t = LireCours(cible);
    if (t.Etat == APoser && s.Etat == EnEchec) {
      const TypeResultatPose pose = PoserCours(cible, EnEchec, BaseZK()->ParametresTemps->GetPlacesParSemaine(),
                                               DomaineAnneeComplete, 0, false, t.DomainePotentiel, false, false);
      if (pose.NumCoursPose != 0) cible = pose.NumCoursPose;
      t = LireCours(cible);
    }
    t.DomaineCours = t.DomaineCours + s.DomaineCours;
    t.DomainePotentiel = t.DomainePotentiel + s.DomainePotentiel;
    t.NombreSemaines += s.NombreSemaines;
    t.EffectifCours = std::max(t.EffectifCours, s.EffectifCours);
    t.AppelOblig = t.AppelOblig || s.AppelOblig;
    if (Verrouille(s.Etat) && t.Etat != Impose) t.Etat = s.Etat;
    if (t.Etat == EnEchec && t.RaisonEchec == Indetermine) t.RaisonEchec = s.RaisonEchec;
    t.Familles = static_cast<TypeSmallSet>(t.Familles | s.Familles);
    EcrireCours(cible, t);
    if (t.CoursMobile && t.Fractionnement != Superposable) MettreAJourDomainesPotentielsFils(cible);
    transaction->Commit();
    AFusionne = cible;
    return true;
  } catch (...) {
    transaction->Rollback();
    JournaliserExceptionCourante("Base", Format(LireChaine(ServiceCours_RS_FusionEchouee), {ASource, ACible}));
    return false;
  }
}

void TServiceCours::RecalculerCoursPere(uint32_t APere) {
  TBaseXiZK& b = *BaseZK();
  TypeCours p = LireCours(APere);
  if (p.ParenteCours != CoursPere) DeclencherContexteIncorrect();
  p.Etat = NonPlacable;
  p.DomaineCours = p.DomainePotentiel = TypeDomaine();
  p.NombreSemaines = 0;
  p.AppelOblig = false;
  EcrireCours(APere, p);
  const auto avant = [](auto* ATable, uint32_t A, uint32_t B, auto ACle) {
    const auto *a = ATable->Contenu(A), *c = ATable->Contenu(B);
    return a && c && ACle(*a) < ACle(*c);
  };
  // A pondération's place in its table's order is its value.
  const auto clePonderation = [](const TypePonderation& x) {
    return x.Denominateur != 0 ? static_cast<double>(x.Numerateur) / x.Denominateur : 0.0;
  };
  const auto cleTypologie = [](const TypeTypologieCours& x) { return x.Nom; };
  bool premier = true;
  std::string memo = TexteMemo(p);
  for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(APere)) {
    const TypeCours c = LireCours(f);
    if (c.ParenteCours != CoursFils) DeclencherContexteIncorrect();
    const std::string memoFils = TexteMemo(c);
    if (premier) {
      memo = memoFils;
      p.Duree = c.Duree;
      p.NumeroTypologie = c.NumeroTypologie;
      p.NumeroPonderation = c.NumeroPonderation;
      p.NumeroPonderationT2 = c.NumeroPonderationT2;
      p.Protection = c.Protection;
      p.Proprietaire = c.Proprietaire;
    } else {
      if (ComparerChaines(memo, memoFils, NORM_IGNORECASE) == 0) memo = memoFils;
      if (avant(b.XiTypologieCours, c.NumeroTypologie, p.NumeroTypologie, cleTypologie))
        p.NumeroTypologie = c.NumeroTypologie;
      if (avant(b.XiPonderation, c.NumeroPonderation, p.NumeroPonderation, clePonderation))
        p.NumeroPonderation = c.NumeroPonderation;
      if (avant(b.XiPonderation, c.NumeroPonderationT2, p.NumeroPonderationT2, clePonderation))
        p.NumeroPonderationT2 = c.NumeroPonderationT2;
    }
    premier = false;
    p.EffectifCours = std::max(p.EffectifCours, c.EffectifCours);
    p.Etat = FusionnerEtatsCours(p.Etat, c.Etat);
    p.Place = b.ParametresTemps->GetPlacesParSemaine();
    if (c.Etat == EnEchec && p.RaisonEchec == Indetermine) p.RaisonEchec = c.RaisonEchec;
    p.DomainePotentiel = p.DomainePotentiel + c.DomainePotentiel;
    p.DomaineCours = p.DomaineCours + c.DomaineCours;
    p.NombreSemaines += c.NombreSemaines;
    p.AppelOblig = p.AppelOblig || c.AppelOblig;
  }
  EcrireTexteMemo(APere, p, memo);
  EcrireCours(APere, p);
}

void TServiceCours::SupprimerCoursFusionne(uint32_t ACours) {
  const TypeCours c = LireCours(ACours);
  if (c.ParenteCours != CoursFils) DeclencherContexteIncorrect();
  uint32_t cours = ACours;
  {
    TPlacementEnCoursGarde placement;
    const TypeResultatPose pose = PoserCours(ACours, APoser, BaseZK()->ParametresTemps->GetPlacesParSemaine(),
                                             DomaineAnneeComplete, 0, false, DomaineAnneeComplete, false, false);
    if (pose.NumCoursPose != 0 && BaseZK()->XiCours->ArticleExiste(pose.NumCoursPose)) cours = pose.NumCoursPose;
  }
  SupprimerCoursEtDependances(cours, false);
}

TRef<IResultat> TServiceCours::CompacterTableau(const TTableau& ATableauCours, TTableau& ATableauCoursDest,
                                                TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursCompactage);
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(true);
  r->DefinirTable(b.XiCours);
  TTableau dest;
  for (uint32_t n : ATableauCours) {
    if (!b.XiCours->ArticleExiste(n)) continue;
    uint32_t reste = n;
    try {
      reste = CompacterCours(n);
    } catch (const std::exception& e) {
      if (!r->AjouterException(e, n, AOption)) throw;
      continue;
    }
    r->AjouterResultatElement(nullptr, n, AOption);
    dest.push_back(reste);
    JournaliserOperationCours(TO_CoursCompactage, n);
  }
  ATableauCoursDest.clear();
  for (uint32_t n : dest)
    if (b.XiCours->ArticleExiste(n)) ATableauCoursDest.push_back(n);
  return r->Terminer(AOption);
}

// ---- Deletion core ----

void TServiceCours::SupprimerCoursEtDependances(uint32_t ACours, bool AAussiLesFils) {
  TBaseXiZK& b = *BaseZK();
  LireCours(ACours);
  for (uint32_t r : b.XiRelationFamille->ListeRelationsDeElement(ACours, GF_Cours)) b.XiRelationFamille->Supprimer(r);
  for (uint32_t r : b.XiRelationCoursCursus->ChercherNumeros(ACours)) b.XiRelationCoursCursus->Supprimer(r);
  // A course that is not a parent has no children's relations to follow, nor any compactability left to update.
  const bool pere = b.XiCours->EstCoursPere(ACours);
  for (uint32_t r : b.XiRelationCours->ChercherParNumeroCours(ACours)) {
    if (!b.XiRelationCours->ArticleExiste(r)) continue;
    if (pere && AAussiLesFils)
      SupprimerRelationCours(r, true);
    else
      SupprimerRelationCoursEtLiens(r);
  }
  TXiRelationParenteCours& parentes = *b.XiRelationParenteCours;
  TypeRelationParenteCours cle;
  cle.NumeroCoursPere = ACours;
  for (uint32_t r : parentes.IndexPereFils->ChercherNumeros(cle, 1).Items()) parentes.Supprimer(r);
  cle = TypeRelationParenteCours();
  cle.NumeroCoursFils = ACours;
  if (const uint32_t r = parentes.IndexFils->ChercherPremier(cle)) parentes.Supprimer(r);
  Exiger(SupprimerDisponibilitesCours(ACours));
  for (uint32_t p : b.XiProtectionCours->ChercherParNumeroCours(ACours)) b.XiProtectionCours->Supprimer(p);
  TypeCours c = LireCours(ACours);
  EcrireTexteMemo(ACours, c, {});
  for (uint32_t n : b.XiCours->ChercherParNumeroCoursCopie(ACours)) {
    TypeCours copie = LireCours(n);
    copie.NumeroCoursCopie = 0;
    EcrireCours(n, copie);
  }
  if (const std::vector<uint32_t> annulations = b.XiAnnulationCours->ChercherParNumeroCours(ACours);
      !annulations.empty()) {
    const TRef<IServiceAnnulationCours> service = ServiceDeBase<IServiceAnnulationCours>(b);
    for (uint32_t a : annulations) service->SupprimerLienCours(a);
  }
  if (const std::vector<uint32_t> appels = b.XiAppel->ChercherParNumeroCours(ACours); !appels.empty()) {
    const TRef<IServiceAppel> service = ServiceDeBase<IServiceAppel>(b);
    for (uint32_t a : appels) service->Supprimer(a);
  }
  // Waiting requests are refused; an answered one that still names the course only lets go of it.
  std::vector<uint32_t> demandes;
  for (uint32_t n : b.XiDemandeReservation->ChercherParNumeroCours(ACours)) {
    TypeDemandeReservation d = *b.XiDemandeReservation->Contenu(n);
    if (d.EtatDemande == tdrDemandeAttente) {
      demandes.push_back(n);
      continue;
    }
    d.NumeroCours = 0;
    b.XiDemandeReservation->ModifierArticle(n, d);
  }
  if (!demandes.empty()) {
    uint32_t professeur = 0;
    if (const TGestionDerniereOperationCours* g = GestionDerniereOperationCoursDeBase(b);
        g && g->GenreModifiant() == dmRessource)
      professeur = g->NumeroModifiant();
    int32_t problemes = 0;
    const TRef<IResultat> r = ServiceDeBase<IServiceDemandeReservation>(b)->ModifierEtatDemandeTableau(
        demandes, tdrDemandeRefusee, professeur, false, problemes, true, OOT_AnnulerSiErreur);
    if (r && r->EstErreur()) DeclencherResultat<TResultatBaseSuppressionImpossible>();
  }
  b.XiCours->Supprimer(ACours);
}

void TServiceCours::RecalculerDomainesPere(uint32_t APere) {
  TBaseXiZK& b = *BaseZK();
  TypeCours p = LireCours(APere);
  p.DomainePotentiel = p.DomaineCours = TypeDomaine();
  p.NombreSemaines = 0;
  for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(APere)) {
    const TypeCours c = LireCours(f);
    p.DomainePotentiel = p.DomainePotentiel + c.DomainePotentiel;
    p.DomaineCours = p.DomaineCours + c.DomaineCours;
    p.NombreSemaines += c.NombreSemaines;
  }
  EcrireCours(APere, p);
  MAJRelationsCoursPourPere(APere);
}

TRef<IResultat> TServiceCours::Supprimer(uint32_t ANumeroCours) {
  TEntree entree(*this);
  if (!Distant()) {
    SupprimerCoursEtDependances(ANumeroCours, false);
    return nullptr;
  }
  // From the network: the deletion right, a course not protected against the caller, a user operation and a
  // transaction of its own.
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursSuppression);
  if (!DroitSupprimerCours() || CoursEstProtege(ANumeroCours)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  EnTransaction([&] { SupprimerCoursEtDependances(ANumeroCours, false); });
  JournaliserOperationCours(TO_CoursSuppression, ANumeroCours);
  return nullptr;
}

}  // namespace korvo
