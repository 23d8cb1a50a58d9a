// The course service's copies of whole courses: duplication on reference weeks, the application of a course model,
// and the links of courses to curricula.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_ProtectionModeleCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/Type_MobiliteCours.h"
#include "planning/services/AccesServicesZK.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServiceZK_Famille.h"

namespace korvo {

namespace {

// The places covered by the course's availability records of the genre, whatever their weeks.
std::set<int32_t> PlacesDisponibilites(TBaseXiZK& ABase, uint32_t ACours, TypeGenreDisponibilite AGenre) {
  std::set<int32_t> places;
  for (uint32_t n : ABase.XiDisponibiliteCours->ChercherParNumeroCoursEtGenre(ACours, AGenre))
    if (const TypeDisponibiliteCours* d = ABase.XiDisponibiliteCours->Contenu(n))
      for (int32_t p = d->PlaceDebut; p <= d->PlaceFin; ++p) places.insert(p);
  return places;
}

bool Place(const TypeCours& ACours) { return EtatPlace(ACours.Etat); }

}  // namespace

// ---- Duplication ----

bool TServiceCours::CoursDupliquable(uint32_t ACours, const TypeDomaine& W) {
  const TypeCours c = LireCours(ACours);
  const TypeDomaine d = c.DomainePotentiel * W;
  if (d.EstVide()) return false;
  const std::vector<uint32_t> ressources =
      RequetesBaseCours(*BaseZK()).Cours->RessourcesDeCoursSurDomaine(ACours, d, MasqueTousGenres);
  return std::any_of(ressources.begin(), ressources.end(), [](uint32_t r) { return !RessourceEstProtegee(r); });
}

int32_t TServiceCours::NombreSemainesDupliquees(uint32_t AFils, const TypeDomaine& W) {
  const TypeCours f = LireCours(AFils);
  if (f.Etat != EnEchec && f.Etat != APoser && f.Etat != NonPlacable) return (f.DomaineCours * W).NombreSemaines();
  if (f.Fractionnement == Superposable) return f.NombreSemaines;
  return std::min((f.DomainePotentiel * W).NombreSemaines(), f.NombreSemaines);
}

uint32_t TServiceCours::DupliquerCours(uint32_t ASource, const TypeDomaine& W, uint32_t AParentCopie) {
  TBaseXiZK& b = *BaseZK();
  const TypeCours S = LireCours(ASource);
  const bool fils = S.ParenteCours == CoursFils;
  if (AParentCopie != 0 && !fils) DeclencherContexteIncorrect();
  const TypeDomaine P = fils && AParentCopie != 0 ? LireCours(AParentCopie).DomainePotentiel : TypeDomaine();
  if (!CoursDupliquable(ASource, W)) return 0;
  const std::string memo = TexteMemo(S);
  std::set<int32_t> indisponibles, voeux;
  if (!fils) {
    indisponibles = PlacesDisponibilites(b, ASource, GRDisponibilite);
    voeux = PlacesDisponibilites(b, ASource, GRVoeu);
  }
  TypeCours C = S;
  C.Ident = 0;
  if (S.CoursMobile) {
    if (S.ParenteCours == CoursPere) {
      C.NombreSemaines = 0;
      for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(ASource))
        C.NombreSemaines += NombreSemainesDupliquees(f, W);
    } else if (Place(S)) {
      C.NombreSemaines = (S.DomaineCours * W).NombreSemaines();
    } else if (S.Fractionnement != Superposable) {
      C.NombreSemaines = std::min((S.DomainePotentiel * W).NombreSemaines(), S.NombreSemaines);
    }
    C.DomaineCours = TypeDomaine();
    C.DomainePotentiel = AParentCopie != 0 ? P : S.DomainePotentiel * W;
  } else {
    C.DomainePotentiel = C.DomaineCours = S.DomainePotentiel * W;
    C.NombreSemaines = C.DomainePotentiel.NombreSemaines();
  }
  // A copy without any week is not made.
  if (C.NombreSemaines == 0) return 0;
  const bool filsCopie = fils && AParentCopie != 0;
  if (fils && AParentCopie == 0) C.ParenteCours = CoursSimple;
  C.Etat = APoser;
  C.Place = C.AnciennePlace = b.ParametresTemps->GetPlacesParSemaine();
  C.Familles = 0;
  C.Proprietaire = NumeroCopieUtilisateurConnecte(b.XiCopieUtilisateur);
  if (C.ParenteCours == CoursSimple) C.Compactabilite = 0;
  C.NumeroMemo = 0;
  const uint32_t copie = b.XiCours->CreerArticle(C);
  AffecterMemoCours(copie, memo);
  if (!filsCopie) {
    for (const auto& [genre, places] : {std::pair{GRDisponibilite, &indisponibles}, std::pair{GRVoeu, &voeux}})
      for (auto i = places->begin(); i != places->end();) {
        // One record per run of consecutive places.
        const int32_t debut = *i;
        int32_t fin = debut;
        for (++i; i != places->end() && *i == fin + 1; ++i) fin = *i;
        IgnorerResultat(AjouterDisponibiliteCours(copie, debut, fin, genre, DomaineAnneeComplete),
                        "disponibilité copiée : un refus est levé, la réponse est vide");
      }
  }
  if (filsCopie) std::ignore = CreerRelationParente(AParentCopie, copie);
  CopierRelationsCours(ASource, copie, true, filsCopie ? W * P : W * C.DomainePotentiel);
  if (C.ParenteCours == CoursPere)
    for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(ASource)) std::ignore = DupliquerCours(f, W, copie);
  if (!filsCopie) {
    const uint32_t T = fils ? b.XiRelationParenteCours->GetCoursPere(ASource) : ASource;
    if (T != 0 && !CoursEstProtege(T)) CopierProtectionsCours(T, copie);
    const TypeCours cree = LireCours(copie);
    std::ignore = PoserCours(copie, APoser, b.ParametresTemps->GetPlacesParSemaine(), cree.DomainePotentiel, 0, false,
                             cree.DomainePotentiel, false, false);
  }
  return copie;
}

uint32_t TServiceCours::DupliquerUnCours(uint32_t ACours, const TypeDomaine& W) {
  TBaseXiZK& b = *BaseZK();
  uint32_t copie = 0;
  EnTransaction([&] {
    if (!DroitCreerCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    copie = DupliquerCours(ACours, W, 0);
    if (copie == 0) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    const uint32_t reste = CompacterCours(copie);
    if (TVerificationCours* verification = VerificationCours(b); verification && verification->CausesCours(reste) != 0)
      DeclencherContexteIncorrect();
  });
  return copie;
}

TRef<IResultat> TServiceCours::DupliquerTableau(const TTableau& ATableauCours, const TypeDomaine& ADomaineDeReference,
                                                TTableau& ATableauCoursDupliques, TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursDuplication);
  ATableauCoursDupliques.clear();
  TTableau copies;
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(true);
  TRef<IResultat> resultat = OperationTableau(r.get(), b.XiCours, ATableauCours, AOption, [&](uint32_t n) {
    copies.push_back(DupliquerUnCours(n, ADomaineDeReference));
    JournaliserOperationCours(TO_CoursDuplication, n);
  });
  for (uint32_t n : copies)
    if (b.XiCours->ArticleExiste(n)) ATableauCoursDupliques.push_back(n);
  return resultat;
}

// ---- Course models ----

void TServiceCours::AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours,
                                         const TypeDomaine& ADomaine, bool AAppliquerType,
                                         bool AAppliquerProprietesPlacement) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  VerifierAppelDistant(ANumeroCours);
  EnTransaction([&] {
    const TypeCours c = LireCours(ANumeroCours);
    std::vector<uint32_t> L = {ANumeroCours};
    uint32_t pere = ANumeroCours;
    if (c.ParenteCours != CoursSimple) {
      pere = c.ParenteCours == CoursPere ? ANumeroCours : b.XiRelationParenteCours->GetCoursPere(ANumeroCours);
      L = b.XiRelationParenteCours->ListeCoursFils(pere);
      L.push_back(pere);
    }
    TypeModeleCours modele;
    b.XiModeleCours->LireArticleExistant(ANumeroModeleCours, modele);
    constexpr TypeOptionOperationTableau kAnnuler = OOT_AnnulerSiErreur;
    // A refused sub-batch raises its result, which rolls the whole application back.
    const auto exiger = [](const TRef<IResultat>& AResultat) {
      if (AResultat && AResultat->EstErreur()) AResultat->Declencher();
    };
    TTableau dest;
    if (AAppliquerType) exiger(ModifierTypologieTableau(L, modele.NumeroTypologie, ADomaine, dest, kAnnuler));
    if (AAppliquerProprietesPlacement) {
      const auto mobilite = static_cast<TypeMobiliteCours>((modele.CoursMobile ? 1 : 0) +
                                                           (modele.Fractionnement == Superposable ? 1 : 0));
      if (mobilite != Determine || modele.Fractionnement != NonFractionnable)
        for (uint32_t n : L)
          if (b.XiCours->ArticleExiste(n) && LireCours(n).ParenteCours != CoursFils)
            exiger(
                ModifierProprietesPlacementTableau({n}, modele.Fractionnement != NonFractionnable, mobilite, kAnnuler));
    }
    exiger(ModifierPonderationTableau(L, modele.NumeroPonderation, ADomaine, dest, kAnnuler));
    exiger(ModifierPonderationT2Tableau(L, modele.NumeroPonderation, ADomaine, dest, kAnnuler));
    if (b.ParametresSite->GestionSitesActive())
      exiger(ModifierSiteTableau(L, modele.NumeroSite, ADomaine, dest, kAnnuler));
    exiger(ModifierEffectifTableau(L, modele.Effectif, kAnnuler));
    exiger(ModifierMemoTableau(L, modele.Memo, ADomaine, dest, kAnnuler));
    exiger(ModifierAppelObligTableau(L, modele.PresenceObligatoire, kAnnuler));
    exiger(ModifierRespecterPausesTableau({pere}, modele.RespectDesPauses, kAnnuler));
    exiger(ModifierStatusExportTavironTableau(L, modele.StatutExportationTaviron, kAnnuler));
    for (uint32_t n : b.XiRelationModeleCoursFamille->ChercherParNumeroModeleCours(ANumeroModeleCours)) {
      uint32_t cree = 0;
      ServiceDeBase<IServiceFamille>(b)->AjouterSousFamilleAElement(
          b.XiRelationModeleCoursFamille->Contenu(n)->NumeroSousFamille, GF_Cours, ANumeroCours, cree);
    }
    for (uint32_t n : L) {
      if (!b.XiCours->ArticleExiste(n)) continue;
      for (int32_t p : modele.IndispoParDefaut)
        IgnorerResultat(AjouterDisponibiliteCours(n, p, p, GRDisponibilite, DomaineAnneeComplete),
                        "disponibilité du modèle : un refus est levé, la réponse est vide");
      for (int32_t p : modele.VoeuParDefaut)
        IgnorerResultat(AjouterDisponibiliteCours(n, p, p, GRVoeu, DomaineAnneeComplete),
                        "voeu du modèle : un refus est levé, la réponse est vide");
    }
    if (modele.ProtectionCours == AccesProtege) {
      const auto proteger = [&](uint32_t ACours, TypeGenreAdministre AGenre, uint32_t ANumero) {
        try {
          CreerProtection(ACours, AGenre, ANumero);
        } catch (const std::exception& e) {
          IgnorerException(e, "protection copiée : une création refusée n'empêche pas les autres");
        }
      };
      for (uint32_t n : L) {
        if (!b.XiCours->ArticleExiste(n) || LireCours(n).ParenteCours == CoursFils) continue;
        ModifierProtection(n, AccesProtege, LireCours(n).Proprietaire);
        if (modele.AccesLimiteUtilProfil) {
          const TypeCopieUtilisateur* copie =
              b.XiCopieUtilisateur->Contenu(NumeroCopieUtilisateurConnecte(b.XiCopieUtilisateur));
          if (copie && copie->NoCopieGroupe != 0) proteger(n, Grp, copie->NoCopieGroupe);
        } else {
          for (uint32_t p : b.XiProtectionModeleCours->ChercherNumeros(ANumeroModeleCours)) {
            const TypeAdministre a = b.XiProtectionModeleCours->Contenu(p)->Administre;
            proteger(n, a.Genre, a.NumeroAdministre);
          }
        }
      }
    }
  });
}

// ---- Curricula ----

void TServiceCours::AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus, uint32_t ANumeroModule) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  VerifierAppelDistant(ANumeroCours);
  if (SemainesToutesVerrouillees(b, LireCours(ANumeroCours)))
    DeclencherResultat<TResultatBaseModificationHorsDomaine>();
  TypeRelationCoursCursus lien;
  lien.NumeroCours = ANumeroCours;
  lien.NumeroCursus = ANumeroCursus;
  lien.NumeroModule = ANumeroModule;
  b.XiRelationCoursCursus->CreerArticle(lien);
}

void TServiceCours::ModifierCursus(uint32_t ANumeroCours, const TTableau& ATableauCursusAjoutes,
                                   const TTableau& AModulesAjoutes, const TTableau& ATableauCursusEnleves,
                                   const TTableau& AModulesEnleves) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  if (AModulesAjoutes.size() < ATableauCursusAjoutes.size() || AModulesEnleves.size() < ATableauCursusEnleves.size())
    DeclencherContexteIncorrect();
  if (!DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  VerifierAppelDistant(ANumeroCours);
  if (SemainesToutesVerrouillees(b, LireCours(ANumeroCours)))
    DeclencherResultat<TResultatBaseModificationHorsDomaine>();
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursCursusAssocies);
  if (TGestionDerniereOperationCours* gestion = GestionDerniereOperationCoursDeBase(b))
    gestion->NotifierChangementCoursIndirect(ANumeroCours);
  TXiRelationCoursCursus& liens = *b.XiRelationCoursCursus;
  EnTransaction([&] {
    for (size_t i = 0; i < ATableauCursusEnleves.size(); ++i)
      if (const uint32_t n = liens.Chercher(ANumeroCours, ATableauCursusEnleves[i], AModulesEnleves[i]))
        liens.Supprimer(n);
    for (size_t i = 0; i < ATableauCursusAjoutes.size(); ++i)
      if (liens.Chercher(ANumeroCours, ATableauCursusAjoutes[i], AModulesAjoutes[i]) == 0)
        AffecterCursus(ANumeroCours, ATableauCursusAjoutes[i], AModulesAjoutes[i]);
  });
  JournaliserOperationCours(TO_CoursCursusAssocies, ANumeroCours);
}

TRef<IResultat> TServiceCours::ModifierCursusTableau(
    const TTableau& ATableauCours, const TTableau& ATableauCursusAjoutes, const TTableau& AModulesAjoutes,
    const TTableau& ATableauCursusEnleves, const TTableau& AModulesEnleves, TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiCours, ATableauCours, AOption, [&](uint32_t n) {
    ModifierCursus(n, ATableauCursusAjoutes, AModulesAjoutes, ATableauCursusEnleves, AModulesEnleves);
  });
}

}  // namespace korvo
