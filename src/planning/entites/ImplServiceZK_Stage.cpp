#include "planning/entites/ImplServiceZK_Stage.h"

#include <tuple>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_DocumentDeStage.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {
// EExceptionArticleInexistant unless the number is 0 or an existing article.
void VerifierAbsentOuExistant(const TCustomXiAbstrait* ATable, uint32_t ANumero) {
  if (ANumero != 0 && !ATable->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
}
}  // namespace

void TServiceStage::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceStage>();
  for (const char* m : {"Supprimer", "ModifierEtudiant", "ModifierDates", "ModifierEntreprise", "ModifierMaitreDeStage",
                        "ModifierSujet", "ModifierEnseignantResponsable", "ModifierEnseignantTuteur",
                        "ModifierRemuneration", "ModifierDevise", "ModifierAvantagesEnNature"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroStage", b.XiStage);
  for (const char* m :
       {"SupprimerTableau", "ModifierDatesTableau", "ModifierEntrepriseTableau", "ModifierMaitreDeStageTableau",
        "ModifierEnseignantResponsableTableau", "ModifierEnseignantTuteurTableau", "ModifierRemunerationTableau",
        "ModifierDeviseTableau", "ModifierAvantagesEnNatureTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumerosStage.Elements", b.XiStage);
  for (const char* m : {"CreerStage", "CreerStageEtudiant", "CreerStageEtudiantEntreprise"}) {
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCree", b.XiStage);
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroEtudiant", b.XiEleve);
  }
  DeclarerParametreNumeroArticle(info.get(), "ModifierEtudiant", "ANumeroEtudiant", b.XiEleve);
  for (const char* m : {"CreerStage", "CreerStageEtudiantEntreprise", "ModifierEntreprise"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroEntreprise", b.XiEntreprise);
  DeclarerParametreNumeroArticle(info.get(), "ModifierEntrepriseTableau", "ANumerosEntreprise", b.XiEntreprise);
  for (const char* m : {"CreerStage", "ModifierMaitreDeStage", "ModifierMaitreDeStageTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroMaitreDeStage", b.XiMaitreDeStage);
  for (const char* m : {"ModifierEnseignantResponsable", "ModifierEnseignantResponsableTableau",
                        "ModifierEnseignantTuteur", "ModifierEnseignantTuteurTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroEnseignant", b.XiRessource);
  for (const char* m : {"ModifierAvantagesEnNature", "ModifierAvantagesEnNatureTableau"})
    for (const char* p : {"AAvantagesAjoutes.Elements", "AAvantagesSupprimes.Elements"})
      DeclarerParametreNumeroArticle(info.get(), m, p, b.XiAvantageEnNature);
  RecenserProxyEntite<IServiceStage>(this);
}

void TServiceStage::VerifierChangement() const {
  VerifierAppelant(DroitAccesStages);
  // The internship right is also a consultation group's: a change needs a group that may modify the base.
  VerifierAppelant();
}

// ---- Creations ----

uint32_t TServiceStage::Creer(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise, uint32_t ANumeroMaitreDeStage) {
  VerifierChangement();
  TBaseXiZK& b = *BaseZK();
  VerifierAbsentOuExistant(b.XiEleve, ANumeroEtudiant);
  VerifierAbsentOuExistant(b.XiEntreprise, ANumeroEntreprise);
  VerifierAbsentOuExistant(b.XiMaitreDeStage, ANumeroMaitreDeStage);
  TypeStage stage;
  b.XiStage->InitialiserArticle(stage);
  stage.NumeroEtudiant = ANumeroEtudiant;
  stage.NumeroEntreprise = ANumeroEntreprise;
  stage.NumeroMaitreDeStage = ANumeroMaitreDeStage;
  // The table refuses an internship without a student, and a second one of the same student, company and
  // supervisor.
  return b.XiStage->CreerArticle(stage);
}

void TServiceStage::CreerStage(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise, uint32_t ANumeroMaitreDeStage,
                               uint32_t& ANumeroCree) {
  ANumeroCree = Creer(ANumeroEtudiant, ANumeroEntreprise, ANumeroMaitreDeStage);
}

void TServiceStage::CreerStageEtudiant(uint32_t ANumeroEtudiant, uint32_t& ANumeroCree) {
  ANumeroCree = Creer(ANumeroEtudiant, 0, 0);
}

void TServiceStage::CreerStageEtudiantEntreprise(uint32_t ANumeroEtudiant, uint32_t ANumeroEntreprise,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = Creer(ANumeroEtudiant, ANumeroEntreprise, 0);
}

// ---- Deletion ----

void TServiceStage::Supprimer(uint32_t ANumeroStage) {
  VerifierChangement();
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiStage, ANumeroStage);
  EnTransaction([&] {
    for (uint32_t n : b.XiDatesDeStage->ChercherParNumeroStage(ANumeroStage)) SupprimerArticle(*b.XiDatesDeStage, n);
    for (uint32_t n : b.XiRelationStageAvantageEnNature->ChercherParNumeroStage(ANumeroStage))
      SupprimerArticle(*b.XiRelationStageAvantageEnNature, n);
    // The documents go with their files, through their service; the first failure undoes the whole deletion.
    const std::vector<uint32_t> documents = b.XiDocumentDeStage->ChercherParNumeroStage(ANumeroStage);
    if (!documents.empty()) {
      for (uint32_t n : documents) VerifierSuppressionAutorisee(b.XiDocumentDeStage, n);
      std::ignore = ServiceDocumentDeStage(b)->SupprimerTableau(documents, OOT_AnnulerSiErreur);
    }
    SupprimerArticle(*b.XiStage, ANumeroStage);
  });
}

TRef<IResultat> TServiceStage::SupprimerTableau(const std::vector<uint32_t>& ANumerosStage,
                                                TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiStage, ANumerosStage, AOption, [&](uint32_t n) { Supprimer(n); });
}

// ---- Single-field changes ----

template <class V>
void TServiceStage::ModifierChamp(uint32_t ANumeroStage, V TypeStage::*AChamp, const V& AValeur) {
  TXiStage& xi = *BaseZK()->XiStage;
  TypeStage stage;
  xi.LireArticleExistant(ANumeroStage, stage);
  stage.*AChamp = AValeur;
  xi.ModifierArticle(ANumeroStage, stage);
}

template <class F>
TRef<IResultat> TServiceStage::ModifierTableau(const std::vector<uint32_t>& ANumerosStage,
                                               TypeOptionOperationTableau AOption, F&& AOperation) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiStage, ANumerosStage, AOption, std::forward<F>(AOperation));
}

void TServiceStage::VerifierEnseignant(uint32_t ANumeroEnseignant) const {
  if (ANumeroEnseignant == 0) return;
  TypeRessource ressource;
  BaseZK()->XiRessource->LireArticleExistant(ANumeroEnseignant, ressource);
  if (ressource.Genre != Professeur) DeclencherContexteIncorrect();
}

void TServiceStage::ModifierEtudiant(uint32_t ANumeroStage, uint32_t ANumeroEtudiant) {
  VerifierChangement();
  VerifierExistence(BaseZK()->XiStage, ANumeroStage);
  VerifierAbsentOuExistant(BaseZK()->XiEleve, ANumeroEtudiant);
  ModifierChamp(ANumeroStage, &TypeStage::NumeroEtudiant, ANumeroEtudiant);
}

void TServiceStage::ModifierEntreprise(uint32_t ANumeroStage, uint32_t ANumeroEntreprise) {
  VerifierChangement();
  VerifierExistence(BaseZK()->XiStage, ANumeroStage);
  VerifierAbsentOuExistant(BaseZK()->XiEntreprise, ANumeroEntreprise);
  ModifierChamp(ANumeroStage, &TypeStage::NumeroEntreprise, ANumeroEntreprise);
}

TRef<IResultat> TServiceStage::ModifierEntrepriseTableau(const std::vector<uint32_t>& ANumerosStage,
                                                         uint32_t ANumerosEntreprise,
                                                         TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosStage, AOption, [&](uint32_t n) { ModifierEntreprise(n, ANumerosEntreprise); });
}

void TServiceStage::ModifierMaitreDeStage(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage) {
  VerifierChangement();
  VerifierExistence(BaseZK()->XiStage, ANumeroStage);
  VerifierAbsentOuExistant(BaseZK()->XiMaitreDeStage, ANumeroMaitreDeStage);
  ModifierChamp(ANumeroStage, &TypeStage::NumeroMaitreDeStage, ANumeroMaitreDeStage);
}

TRef<IResultat> TServiceStage::ModifierMaitreDeStageTableau(const std::vector<uint32_t>& ANumerosStage,
                                                            uint32_t ANumeroMaitreDeStage,
                                                            TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosStage, AOption, [&](uint32_t n) { ModifierMaitreDeStage(n, ANumeroMaitreDeStage); });
}

void TServiceStage::ModifierSujet(uint32_t ANumeroStage, const std::string& ASujet) {
  VerifierChangement();
  ModifierChamp(ANumeroStage, &TypeStage::Sujet, ASujet);
}

TRef<IResultat> TServiceStage::ModifierEnseignantResponsable(uint32_t ANumeroStage, uint32_t ANumeroEnseignant) {
  VerifierChangement();
  VerifierModificationAutorisee(BaseZK()->XiStage, ANumeroStage);
  VerifierEnseignant(ANumeroEnseignant);
  ModifierChamp(ANumeroStage, &TypeStage::NumeroEnseignantResponsable, ANumeroEnseignant);
  return nullptr;
}

TRef<IResultat> TServiceStage::ModifierEnseignantResponsableTableau(const std::vector<uint32_t>& ANumerosStage,
                                                                    uint32_t ANumeroEnseignant,
                                                                    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosStage, AOption,
                         [&](uint32_t n) { std::ignore = ModifierEnseignantResponsable(n, ANumeroEnseignant); });
}

TRef<IResultat> TServiceStage::ModifierEnseignantTuteur(uint32_t ANumeroStage, uint32_t ANumeroEnseignant) {
  VerifierChangement();
  VerifierModificationAutorisee(BaseZK()->XiStage, ANumeroStage);
  VerifierEnseignant(ANumeroEnseignant);
  ModifierChamp(ANumeroStage, &TypeStage::NumeroEnseignantTuteur, ANumeroEnseignant);
  return nullptr;
}

TRef<IResultat> TServiceStage::ModifierEnseignantTuteurTableau(const std::vector<uint32_t>& ANumerosStage,
                                                               uint32_t ANumeroEnseignant,
                                                               TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosStage, AOption,
                         [&](uint32_t n) { std::ignore = ModifierEnseignantTuteur(n, ANumeroEnseignant); });
}

TRef<IResultat> TServiceStage::ModifierRemuneration(uint32_t ANumeroStage, double ARemuneration) {
  VerifierChangement();
  VerifierModificationAutorisee(BaseZK()->XiStage, ANumeroStage);
  ModifierChamp(ANumeroStage, &TypeStage::RemunerationMensuelle, ARemuneration);
  return nullptr;
}

TRef<IResultat> TServiceStage::ModifierRemunerationTableau(const std::vector<uint32_t>& ANumerosStage,
                                                           double ARemuneration, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosStage, AOption, [&](uint32_t n) { return ModifierRemuneration(n, ARemuneration); });
}

TRef<IResultat> TServiceStage::ModifierDevise(uint32_t ANumeroStage, TypeDevise ADevise) {
  VerifierChangement();
  VerifierModificationAutorisee(BaseZK()->XiStage, ANumeroStage);
  ModifierChamp(ANumeroStage, &TypeStage::Devise, ADevise);
  return nullptr;
}

TRef<IResultat> TServiceStage::ModifierDeviseTableau(const std::vector<uint32_t>& ANumerosStage, TypeDevise ADevise,
                                                     TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosStage, AOption, [&](uint32_t n) { return ModifierDevise(n, ADevise); });
}

// ---- Dates and benefits ----

void TServiceStage::ModifierDates(uint32_t ANumeroStage, const TIntervalDatetimeDynArray& ADates) {
  VerifierChangement();
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiStage, ANumeroStage);
  for (const TypeIntervalDateTime& i : ADates)
    if (i.DateFin < i.DateDebut) DeclencherContexteIncorrect();
  TXiDatesDeStage& xi = *b.XiDatesDeStage;
  EnTransaction([&] {
    // The intervals of earlier years are kept.
    const TDateTime premiereDate = b.ParametresTemps->GetPremiereDate();
    for (uint32_t n : xi.ChercherParNumeroStage(ANumeroStage))
      if (!(xi.Contenu(n)->DateDebut < premiereDate)) xi.Supprimer(n);
    for (const TypeIntervalDateTime& i : ADates) {
      TypeDatesDeStage dates;
      xi.InitialiserArticle(dates);
      dates.NumeroStage = ANumeroStage;
      dates.DateDebut = i.DateDebut;
      dates.DateFin = i.DateFin;
      std::ignore = xi.CreerArticle(dates);
    }
  });
}

TRef<IResultat> TServiceStage::ModifierDatesTableau(const std::vector<uint32_t>& ANumerosStage,
                                                    const TIntervalDatetimeDynArray& ADates,
                                                    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosStage, AOption, [&](uint32_t n) { ModifierDates(n, ADates); });
}

TRef<IResultat> TServiceStage::ModifierAvantagesEnNature(uint32_t ANumeroStage,
                                                         const std::vector<uint32_t>& AAvantagesAjoutes,
                                                         const std::vector<uint32_t>& AAvantagesSupprimes) {
  VerifierChangement();
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiStage, ANumeroStage);
  TXiRelationStageAvantageEnNature& xi = *b.XiRelationStageAvantageEnNature;
  EnTransaction([&] {
    for (uint32_t avantage : AAvantagesSupprimes)
      if (const uint32_t lien = xi.ChercherNumero(ANumeroStage, avantage)) xi.Supprimer(lien);
    for (uint32_t avantage : AAvantagesAjoutes) {
      if (xi.ChercherNumero(ANumeroStage, avantage) != 0) continue;
      TypeRelationStageAvantageEnNature lien;
      xi.InitialiserArticle(lien);
      lien.NumeroStage = ANumeroStage;
      lien.NumeroAvantageEnNature = avantage;
      // The table refuses a missing benefit.
      std::ignore = xi.CreerArticle(lien);
    }
  });
  return nullptr;
}

TRef<IResultat> TServiceStage::ModifierAvantagesEnNatureTableau(const std::vector<uint32_t>& ANumerosStage,
                                                                const std::vector<uint32_t>& AAvantagesAjoutes,
                                                                const std::vector<uint32_t>& AAvantagesSupprimes,
                                                                TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosStage, AOption, [&](uint32_t n) {
    return ModifierAvantagesEnNature(n, AAvantagesAjoutes, AAvantagesSupprimes);
  });
}

}  // namespace korvo
