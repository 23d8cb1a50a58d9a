// The course service's resource replacement: one resource replaced by others (or removed) in a list of courses, a
// resource replaced while the course moves, and a grouping named for the publics of a course.
#include <algorithm>
#include <map>
#include <vector>

#include "bases/NetResultat.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/JournalisationOperationCours.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

namespace {

bool EstPublicDeCours(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD ||
         AGenre == TypeGenreRessource::Option;
}

}  // namespace

std::vector<uint32_t> TServiceCours::RemplacerRessourceCoursParCours(uint32_t A, uint32_t N, bool ARemplacement,
                                                                     bool APartiel, const TypeDomaine& T,
                                                                     std::vector<uint32_t>& AModifies,
                                                                     const TTableau& ACours) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationCours& relations = *b.XiRelationCours;
  std::vector<uint32_t> echecs;
  const auto semainesDeA = [&](uint32_t C, uint32_t& ARelation) {
    const std::vector<uint32_t> r = relations.ChercherParNumeroRessourceEtNumeroCours(A, C);
    if (r.empty()) DeclencherResultat<TResultatBaseModificationElementImpossible>();
    ARelation = r.front();
    return relations.Contenu(ARelation)->DomaineRelation;
  };
  for (uint32_t C : ACours) {
    const size_t modifies = AModifies.size();
    TRef<ITransactionBase> transaction = CreerTransaction(false);
    try {
      VerifierAppelDistant(C);
      TypeDomaine W = DomaineAnneeComplete;
      const TypeCours c = LireCours(C);
      const TypeDomaine P = PotentielPourRessource(C, c, false);
      bool complete = true;
      if (N != 0) {
        if (c.ParenteCours == CoursPere) DeclencherContexteIncorrect();
        uint32_t relationA = 0;
        const TypeDomaine RA = A != 0 ? semainesDeA(C, relationA) : DomaineAnneeComplete;
        const TypeDomaine attendues = RA * T * P;
        W = SemainesLibresRessource(C, N, attendues, relationA);
        complete = W == attendues;
        if (!APartiel && !complete) {
          transaction->Rollback();
          continue;
        }
      }
      TypeDomaine H = T * P * W;
      if (A != 0) {
        uint32_t relationA = 0;
        H = H * semainesDeA(C, relationA);
        SoustraireRessource(C, A, H, T, ARemplacement);
        AModifies.push_back(C);
      }
      // Within a replacement the new resource comes next: the course may be left without any meanwhile.
      if (N == 0 && !ARemplacement && relations.ChercherParNumeroCours(C).empty())
        DeclencherResultat<TResultatBaseModificationElementImpossible>();
      if (N != 0 && (APartiel || complete)) {
        AjouterRessource(C, N, H, APartiel);
        AModifies.push_back(C);
      }
      transaction->Commit();
    } catch (const std::exception& e) {
      // The course stays as it was; the failure is only journaled.
      transaction->Rollback();
      AModifies.resize(modifies);
      echecs.push_back(C);
      JournaliserOperationCoursTexte(b, e.what(), kJournalArticleCours, C);
    }
  }
  return echecs;
}

void TServiceCours::RemplacerRessourceDansCours(uint32_t A, uint32_t N, bool APartiel, const TypeDomaine& T,
                                                TTableau& AModifies, const TTableau& ACours) {
  TBaseXiZK& b = *BaseZK();
  std::vector<uint32_t> modifies;
  const auto compacter = [&] {
    AModifies.clear();
    for (uint32_t n : modifies)
      if (b.XiCours->ArticleExiste(n)) AModifies.push_back(CompacterCours(n));
    std::sort(AModifies.begin(), AModifies.end());
    AModifies.erase(std::unique(AModifies.begin(), AModifies.end()), AModifies.end());
  };
  try {
    TPlacementEnCoursGarde placement;
    TRef<INotifieurDebutFinOperationCours> operation = Operation(A == 0   ? To_CoursAjoutRessource
                                                                 : N != 0 ? TO_CoursRemplacementRessources
                                                                          : TO_CoursRetraitRessources);
    std::ignore = RemplacerRessourceCoursParCours(A, N, N != 0, APartiel, T, modifies, ACours);
  } catch (...) {
    compacter();
    throw;
  }
  compacter();
}

TRef<IResultat> TServiceCours::RemplacerRessourcesPourTableau(
    const TTableau& ATableauCoursSource, TTableau& ATableauCoursDest, uint32_t ANumeroAncienneRessource,
    const TTableau& ATableauNouvellesRessources, const TypeDomaine& ADomaineTraitement, bool AAffectationPartielle,
    TypeOptionOperationTableau AOption) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  ATableauCoursDest.clear();
  if (Distant() && !DroitModifierCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  const auto existants = [&] {
    std::erase_if(ATableauCoursDest, [&](uint32_t n) { return !b.XiCours->ArticleExiste(n); });
  };
  if (ATableauNouvellesRessources.empty()) {
    RemplacerRessourceDansCours(ANumeroAncienneRessource, 0, AAffectationPartielle, ADomaineTraitement,
                                ATableauCoursDest, ATableauCoursSource);
    existants();
    return nullptr;
  }
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(true);
  r->DefinirTable(b.XiRessource);
  for (uint32_t N : ATableauNouvellesRessources) {
    try {
      ATableauCoursDest.clear();
      RemplacerRessourceDansCours(ANumeroAncienneRessource, N, AAffectationPartielle, ADomaineTraitement,
                                  ATableauCoursDest, ATableauCoursSource);
    } catch (const std::exception& e) {
      if (!r->AjouterException(e, N, AOption)) throw;
      continue;
    }
    r->AjouterResultatElement(nullptr, N, AOption);
  }
  existants();
  return r->Terminer(AOption);
}

TRef<IResultat> TServiceCours::RemplacerRessourcesEtModifierPlace(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest,
                                                                  uint32_t ANumeroAncienneRessource,
                                                                  uint32_t ANumeroNouvellesRessources,
                                                                  const TypeDomaine& ADomaineTraitement, int32_t APlace,
                                                                  bool, bool ALeVerrouillageEstActif) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  ANumeroCoursDest = 0;
  VerifierPlaceEtEtat(APlace, Pose);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursRemplRessourcesPlacement);
  EnTransaction([&] {
    uint32_t dest = ANumeroCours;
    {
      TPlacementEnCoursGarde placement;
      const TypeCours c = LireCours(ANumeroCours);
      const TypeDomaine W = (c.DomaineCours * ADomaineTraitement) - b.ParametresTemps->GetDomaineVerrouillage();
      std::vector<uint32_t> modifies;
      // The removal refused: nothing is done.
      if (!RemplacerRessourceCoursParCours(ANumeroAncienneRessource, 0, ANumeroNouvellesRessources != 0, false, W,
                                           modifies, {ANumeroCours})
               .empty())
        DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
      uint32_t hors = 0;
      ModifierPlace(ANumeroCours, dest, hors, APlace, Pose, W, false, false, true, ALeVerrouillageEstActif,
                    ADomaineTraitement, TypeDomaine(), false);
      // The new resource on all of W or not at all.
      if (ANumeroNouvellesRessources != 0)
        std::ignore = RemplacerRessourceCoursParCours(0, ANumeroNouvellesRessources, false, false, W, modifies, {dest});
      // A course left without any resource: nothing is done.
      for (uint32_t n : {ANumeroCours, dest})
        if (b.XiCours->ArticleExiste(n) && !b.XiCours->EstCoursPere(n) &&
            b.XiRelationCours->ChercherParNumeroCours(n).empty())
          DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
    }
    const uint32_t compacte = b.XiCours->ArticleExiste(ANumeroCours) ? ANumeroCours : dest;
    ANumeroCoursDest = b.XiCours->ArticleExiste(compacte) ? CompacterCours(compacte) : 0;
  });
  return nullptr;
}

void TServiceCours::NommerRegroupement(uint32_t ANumeroCours, const TypeDomaine& ADomaine, const std::string& ALibelle,
                                       TColor ACouleur, uint32_t& ANumeroGroupe) {
  TEntree entree(*this);
  TBaseXiZK& b = *BaseZK();
  ANumeroGroupe = 0;
  VerifierAppelDistant(ANumeroCours);
  EnTransaction([&] {
    LireCours(ANumeroCours);
    std::map<uint32_t, TypeDomaine> publics;
    for (uint32_t n : b.XiRelationCours->ChercherParNumeroCours(ANumeroCours)) {
      const TypeRelationCours& r = *b.XiRelationCours->Contenu(n);
      const TypeDomaine semaines = r.DomaineRelation * ADomaine;
      if (EstPublicDeCours(r.Genre) && !semaines.EstVide())
        publics[r.NumeroRessource] = publics[r.NumeroRessource] + semaines;
    }
    if (publics.size() <= 1) DeclencherResultat<TResultatBaseNommerRegroupementImpossiblePasPublics>();
    TypeDomaine communes = DomaineAnneeComplete;
    for (const auto& [ressource, semaines] : publics) communes = communes * semaines;
    if (communes.EstVide()) DeclencherResultat<TResultatBaseNommerRegroupementImpossibleCauseDomaine>();
    TRef<IServiceGroupe> groupes = ServiceDeBase<IServiceGroupe>(b);
    groupes->Creer({}, ALibelle, 0, ACouleur, ANumeroGroupe);
    for (const auto& [ressource, semaines] : publics) groupes->AjouterComposante(ressource, ANumeroGroupe);
    AjouterRessource(ANumeroCours, ANumeroGroupe, communes, false);
  });
}

}  // namespace korvo
