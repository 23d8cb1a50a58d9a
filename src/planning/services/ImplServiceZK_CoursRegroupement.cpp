// The course service's gathering of separate courses into one family: a new parent over simple courses, or the
// courses merged under their common parent, then compacted.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCoursProtectionDemande.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/services/EtatsCoursRegroupes.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

using TSemainesParRessource = std::map<uint32_t, TypeDomaine>;

constexpr TypeEnsembleCompactabilite Difference(TypeGenreCompactabilite AGenre) { return 1u << AGenre; }

TSemainesParRessource SemainesParRessource(TBaseXiZK& ABase, uint32_t ACours) {
  TSemainesParRessource r;
  for (uint32_t n : ABase.XiRelationCours->ChercherParNumeroCours(ACours)) {
    const TypeRelationCours& rel = *ABase.XiRelationCours->Contenu(n);
    r[rel.NumeroRessource] = r[rel.NumeroRessource] + rel.DomaineRelation;
  }
  return r;
}

}  // namespace

void TServiceCours::RegrouperCoursSimpleDansCoursPere(const TTableau& ATableauCours, bool AEstVariable, bool AEstMobile,
                                                      bool AEstCumulable, uint32_t& ANumeroCree) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  ANumeroCree = 0;
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursCreation);
  if (ATableauCours.empty()) DeclencherContexteIncorrect();
  // A course listed twice would be linked twice to the parent.
  if (std::set<uint32_t>(ATableauCours.begin(), ATableauCours.end()).size() != ATableauCours.size())
    DeclencherContexteIncorrect();
  for (uint32_t n : ATableauCours) VerifierAppelDistant(n);
  uint32_t cree = 0;
  EnTransaction([&] {
    TypeCours pere;
    pere.Etat = Impose;
    TypeEnsembleCompactabilite D = 0;
    TSemainesParRessource ressources;
    int32_t placeReference = 0;
    TypeEtatCours etatReference = Impose;
    std::string memoReference;
    for (size_t i = 0; i < ATableauCours.size(); ++i) {
      const uint32_t n = ATableauCours[i];
      if (!b.XiCours->ArticleExiste(n)) throw EExceptionArticleInexistant(b.XiCours, n);
      const TypeCours c = LireCours(n);
      if (c.ParenteCours != CoursSimple) DeclencherContexteIncorrect();
      const std::string memo = TexteMemo(c);
      const TSemainesParRessource siennes = SemainesParRessource(b, n);
      if (i == 0) {
        pere.NumeroPonderation = c.NumeroPonderation;
        pere.NumeroPonderationT2 = c.NumeroPonderationT2;
        pere.NumeroTypologie = c.NumeroTypologie;
        pere.Duree = c.Duree;
        pere.NumeroMatiere = c.NumeroMatiere;
        placeReference = c.Place;
        etatReference = c.Etat;
        memoReference = memo;
        pere.NombreSemaines = 0;
      } else {
        if (c.Duree != pere.Duree || c.NumeroMatiere != pere.NumeroMatiere) D |= Difference(NonEvaluable);
        if (!AEstVariable && (c.Place != placeReference || c.Etat != etatReference)) D |= Difference(NonIdentique);
        if (c.NumeroPonderation != pere.NumeroPonderation || c.NumeroPonderationT2 != pere.NumeroPonderationT2 ||
            c.NumeroTypologie != pere.NumeroTypologie || memo != memoReference)
          D |= Difference(NonCompactable);
        if (AEstMobile && siennes != ressources) D |= Difference(NonEvaluable);
      }
      pere.Etat = EtatPereRegroupement(pere.Etat, c.Etat);
      pere.DomainePotentiel = pere.DomainePotentiel + c.DomainePotentiel;
      pere.DomaineCours = pere.DomaineCours + c.DomaineCours;
      pere.NombreSemaines += c.NombreSemaines;
      for (const auto& [r, semaines] : siennes) ressources[r] = ressources[r] + semaines;
    }
    pere.ParenteCours = CoursPere;
    pere.Place = pere.AnciennePlace = b.ParametresTemps->GetPlacesParSemaine();
    pere.Protection = AccesLibre;
    pere.Proprietaire = NumeroCopieUtilisateurConnecte(b.XiCopieUtilisateur);
    pere.NumeroSite = b.XiSite->NumeroParDefaut(true);
    pere.Persistance = epBase;
    pere.NumeroCoursCopie = 0;
    pere.CoursMobile = AEstMobile;
    if (AEstMobile) pere.DomaineCours = TypeDomaine();
    pere.Compactabilite = D;
    pere.Fractionnement = !AEstVariable ? NonFractionnable : AEstCumulable ? Superposable : SansSuperposition;
    cree = b.XiCours->CreerArticle(pere);
    for (const auto& [r, semaines] : ressources) {
      uint32_t relation = 0;
      CreerRelationCours(cree, r, semaines, true, relation);
    }
    for (uint32_t n : ATableauCours) {
      TypeCours c = LireCours(n);
      c.ParenteCours = CoursFils;
      if (!EtatPlace(c.Etat) && AEstMobile) c.DomaineCours = TypeDomaine();
      c.DomainePotentiel = pere.DomainePotentiel;
      c.Compactabilite = pere.Compactabilite;
      c.Fractionnement = pere.Fractionnement;
      c.CoursMobile = pere.CoursMobile;
      EcrireCours(n, c);
      std::ignore = CreerRelationParente(cree, n);
    }
    // A failed compaction leaves the family as it stands.
    try {
      cree = CompacterCours(cree);
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Base", "Compactage d'un regroupement de cours");
    }
    if (TVerificationCours* verification = VerificationCours(b); verification && verification->CausesCours(cree) != 0)
      DeclencherContexteIncorrect();
    JournaliserOperationCours(TO_CoursCreation, cree);
  });
  ANumeroCree = cree;
}

void TServiceCours::RegrouperSimpleOuFilsDansPere(const TTableau& ATableauCours, uint32_t& ANumeroPere) {
  TEntree entree(*this);
  ANumeroPere = 0;
  for (uint32_t n : ATableauCours) VerifierAppelDistant(n);
  ANumeroPere = FusionnerDansPere(ATableauCours, nullptr);
}

uint32_t TServiceCours::FusionnerDansPere(const TTableau& ACours, std::map<uint32_t, uint32_t>* AFusions) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationParenteCours& parentes = *b.XiRelationParenteCours;
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursFusion);
  if (AFusions) AFusions->clear();
  uint32_t R = 0;
  // A failure leaves no entry in the map.
  try {
    EnTransaction([&] {
      if (ACours.empty()) DeclencherResultat<TResultatBaseModificationImpossible>();
      TypeFlagsFusionCours flags = 0;
      R = RequetesBaseCours(b).CoursProtectionDemande->VerifierFusionCours(ACours, flags);
      if (flags != FusionPossible) DeclencherResultat<TResultatBaseModificationImpossible>();
      if (R == 0) {
        const uint32_t premier = *std::min_element(ACours.begin(), ACours.end());
        TypeCours p = LireCours(premier);
        p.ParenteCours = CoursPere;
        EcrireCours(premier, p);
        const uint32_t contenu = CreerFraction(premier, premier, TypeDomaine(), 0);
        for (uint32_t n : b.XiRelationCoursCursus->ChercherNumeros(premier)) b.XiRelationCoursCursus->Supprimer(n);
        if (AFusions) (*AFusions)[premier] = contenu;
        R = premier;
      }
      if (LireCours(R).ParenteCours != CoursPere) DeclencherResultat<TResultatBaseModificationImpossible>();
      for (uint32_t n : ACours) {
        if (n == R) continue;
        TypeCours c = LireCours(n);
        if (c.ParenteCours == CoursSimple) {
          c.ParenteCours = CoursFils;
          EcrireCours(n, c);
          std::ignore = CreerRelationParente(R, n);
          SupprimerLesProtections(n);
        }
        if (AFusions && c.ParenteCours == CoursFils) (*AFusions)[n] = n;
      }
      RecalculerDomainesPere(R);
      const TypeCours pere = LireCours(R);
      if (pere.CoursMobile) {
        const std::vector<uint32_t> fils = parentes.ListeCoursFils(R);
        for (uint32_t f : fils) {
          TypeCours c = LireCours(f);
          c.DomainePotentiel = pere.DomainePotentiel;
          if (c.Fractionnement != Superposable)
            for (uint32_t frere : fils)
              if (const TypeCours& autre = LireCours(frere); frere != f && EtatPlace(autre.Etat))
                c.DomainePotentiel = c.DomainePotentiel - autre.DomaineCours;
          EcrireCours(f, c);
        }
      }
      std::map<uint32_t, uint32_t> fusions;
      R = CompacterCours(R, &fusions);
      if (AFusions)
        for (auto& [source, cible] : *AFusions)
          if (const auto i = fusions.find(cible); i != fusions.end()) cible = i->second;
      if (TVerificationCours* verification = VerificationCours(b)) {
        std::vector<uint32_t> verifies = {R};
        if (b.XiCours->EstCoursPere(R))
          for (uint32_t f : parentes.ListeCoursFils(R)) verifies.push_back(f);
        for (uint32_t n : verifies)
          if (verification->CausesCours(n) != 0) DeclencherResultat<TResultatBaseModificationImpossible>();
      }
      JournaliserOperationCours(TO_CoursFusion, R);
    });
  } catch (...) {
    if (AFusions) AFusions->clear();
    throw;
  }
  return R;
}

}  // namespace korvo
