#include "planning/entites/ImplServiceZK_ServiceNotation.h"

#include <algorithm>
#include <set>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesNotation.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/ValeursNotes.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo {

KORVO_RS(ServiceServiceNotation, RequetesAbsentes, "Requêtes de la base absentes");
KORVO_RS(ServiceServiceNotation, NonDisponible, "Opération non disponible : %s");

namespace {

// The grade code of "no value".
constexpr uint16_t SansValeur = 0xFFFE;
// The coefficient 1.00.
constexpr uint16_t CoefficientUn = 256;

[[noreturn]] void NonDisponible(const char* AMethode) {
  throw Exception(Format(ServiceServiceNotation_RS_NonDisponible, {std::string(AMethode)}));
}

}  // namespace

void TServiceServiceNotation::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceServiceNotation>();
  TBaseXiZK& b = *BaseZK();
  auto declarer = [&](std::string_view AMethode, std::string_view AParametre, TXiClientServeur_* ATable) {
    DeclarerParametreNumeroArticle(info.get(), AMethode, AParametre, ATable);
  };
  declarer("Creer", "ANumeroMatiere", b.XiMatiere);
  declarer("Creer", "ANumeroServicePere", b.XiServiceNotation);
  declarer("Creer", "ANumerosPublics.Elements", b.XiRessource);
  declarer("Creer", "ANumerosProfs.Elements", b.XiRessource);
  declarer("Creer", "ANumeroCree", b.XiServiceNotation);
  declarer("GenerationAutomatique", "ANumerosCours.Elements", b.XiCours);
  declarer("ModifierMatiere", "ANumeroServiceNotation", b.XiServiceNotation);
  declarer("ModifierMatiere", "ANumeroMatiere", b.XiMatiere);
  declarer("ModifierMatiereTableau", "ANumerosServicesNotation.Elements", b.XiServiceNotation);
  declarer("ModifierMatiereTableau", "ANumeroMatiere", b.XiMatiere);
  declarer("ModifierModule", "ANumeroServiceNotation", b.XiServiceNotation);
  declarer("ModifierModule", "ANumeroPromotion", b.XiRessource);
  declarer("ModifierModule", "ANumeroModuleNotation", b.XiModuleNotation);
  declarer("ModifierModuleTableau", "ANumerosServicesNotation.Elements", b.XiServiceNotation);
  declarer("ModifierModuleTableau", "ANumeroPromotion", b.XiRessource);
  declarer("ModifierModuleTableau", "ANumeroModuleNotation", b.XiModuleNotation);
  for (const char* m : {"ModifierGenre", "ModifierEstFacultatif", "ModifierOptionsBulletin", "Supprimer"})
    declarer(m, "ANumeroServiceNotation", b.XiServiceNotation);
  for (const char* m : {"ModifierEstFacultatifTableau", "ModifierOptionsBulletinTableau"})
    declarer(m, "ANumerosServicesNotation.Elements", b.XiServiceNotation);
  declarer("ModifierOrdre", "ANumeroServiceNotation", b.XiServiceNotation);
  declarer("ModifierOrdre", "ANumeroPromotion", b.XiRessource);
  declarer("ModifierEstCoordinateurDeRessource", "ANumeroServiceNotation", b.XiServiceNotation);
  declarer("ModifierEstCoordinateurDeRessource", "ANumeroRessource", b.XiRessource);
  declarer("ModifierPere", "ANumeroServiceNotation", b.XiServiceNotation);
  declarer("ModifierPere", "ANumeroPere", b.XiServiceNotation);
  declarer("ModifierPereTableau", "ANumerosServicesNotation.Elements", b.XiServiceNotation);
  declarer("ModifierPereTableau", "ANumeroPere", b.XiServiceNotation);
  declarer("AjouterRessource", "ANumeroServiceNotation", b.XiServiceNotation);
  declarer("AjouterRessource", "ANumeroRessource", b.XiRessource);
  declarer("AjouterRessource", "ANumeroCree", b.XiRelationRessourceServiceNotation);
  declarer("AjouterRessourcesTableau", "ANumerosServicesNotation.Elements", b.XiServiceNotation);
  declarer("AjouterRessourcesTableau", "ANumerosRessources.Elements", b.XiRessource);
  declarer("EnleverRessource", "ANumeroServiceNotation", b.XiServiceNotation);
  declarer("EnleverRessource", "ANumeroRessource", b.XiRessource);
  declarer("EnleverRessourcesTableau", "ANumerosServicesNotation.Elements", b.XiServiceNotation);
  declarer("EnleverRessourcesTableau", "ANumerosRessources.Elements", b.XiRessource);
  declarer("AjouterPeriodeNotation", "ANumeroServiceNotation", b.XiServiceNotation);
  declarer("AjouterPeriodeNotation", "ANumeroPeriodeNotation", b.XiPeriodeNotation);
  declarer("AjouterPeriodeNotation", "ANumeroCree", b.XiRelationPeriodeNotationServiceNotation);
  for (const char* m : {"EnleverPeriodeNotation", "ModifierPeriodeActive"}) {
    declarer(m, "ANumeroServiceNotation", b.XiServiceNotation);
    declarer(m, "ANumeroPeriodeNotation", b.XiPeriodeNotation);
  }
  for (const char* m :
       {"AjouterPeriodesNotationTableau", "EnleverPeriodesNotationTableau", "ModifierPeriodesActivesTableau"}) {
    declarer(m, "ANumerosServicesNotation.Elements", b.XiServiceNotation);
    declarer(m, "ANumerosPeriodesNotation.Elements", b.XiPeriodeNotation);
  }
  declarer("ModifierMoyenneEliminatoireECTS", "ANumerosServicesNotation.Elements", b.XiServiceNotation);
  for (const char* reglage : {"MoyenneParSousMatiere", "AvecBonus", "Coefficient", "ArrondiEleve", "ArrondiClasse",
                              "CoefficientNoteHaute", "CoefficientNoteBasse"}) {
    const std::string simple = std::string("Modifier") + reglage + "DePeriodeNotation";
    const std::string tableau = simple + "Tableau";
    declarer(simple, "ANumeroServiceNotation", b.XiServiceNotation);
    declarer(simple, "ANumeroPeriodeNotation", b.XiPeriodeNotation);
    declarer(tableau, "ANumerosServicesNotation.Elements", b.XiServiceNotation);
    declarer(tableau, "ANumeroPeriodeNotation", b.XiPeriodeNotation);
  }
  declarer("ModifierBonusMalusDElevePourPeriodeEtServiceNotation", "ANumeroEleve", b.XiEleve);
  declarer("ModifierBonusMalusDElevePourPeriodeEtServiceNotation", "ANumeroServiceNotation", b.XiServiceNotation);
  declarer("ModifierBonusMalusDElevePourPeriodeEtServiceNotation", "ANumeroPeriodeNotation", b.XiPeriodeNotation);
  declarer("SupprimerTableau", "ATableauServices.Elements", b.XiServiceNotation);
  RecenserProxyEntite<IServiceServiceNotation>(this);
}

// --- Shared definitions ---

const TRequetesNotation& TServiceServiceNotation::Notation() const {
  const TRequetesZK* requetes = RequetesZK(*BaseZK());
  if (!requetes || !requetes->Notation) throw Exception(LireChaine(ServiceServiceNotation_RS_RequetesAbsentes));
  return *requetes->Notation;
}

uint32_t TServiceServiceNotation::Pere(uint32_t AService) const {
  return BaseZK()->XiRelationServicesNotation->GetServicePere(AService);
}

bool TServiceServiceNotation::PeriodeOuverte(uint32_t AService, uint32_t APeriode) const {
  return Notation().PeriodeNonClotureePourService(AService, APeriode);
}

bool TServiceServiceNotation::EstVerrouille(uint32_t AService) const {
  return Notation().NotesDansPeriodeCloturee(AService);
}

void TServiceServiceNotation::VerifierDroitService(uint32_t AService) const {
  VerifierAppelant(Pere(AService) != 0 ? &DroitGererSousServicesNotation : &DroitGererServicesNotation);
}

template <class F>
TRef<IResultat> TServiceServiceNotation::ModifierTableau(const std::vector<uint32_t>& AServices,
                                                         TypeOptionOperationTableau AOption, F&& AOperation) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiServiceNotation, AServices, AOption, std::forward<F>(AOperation));
}

// --- Grading periods ---

void TServiceServiceNotation::AjouterPeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                                     uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitModifierCalculMoyenne);
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiServiceNotation, ANumeroServiceNotation);
  TXiRelationPeriodeNotationServiceNotation& liens = *b.XiRelationPeriodeNotationServiceNotation;
  ANumeroCree = 0;
  auto nouveau = [&](uint32_t APeriode) {
    TypeRelationPeriodeNotationServiceNotation lien;
    liens.InitialiserArticle(lien);
    lien.NumeroServiceNotation = ANumeroServiceNotation;
    lien.NumeroPeriodeNotation = APeriode;
    return lien;
  };
  if (liens.TrouverRelation(ANumeroPeriodeNotation, ANumeroServiceNotation) == 0) {
    TypeRelationPeriodeNotationServiceNotation lien = nouveau(ANumeroPeriodeNotation);
    const std::vector<uint32_t> periodes = liens.ListePeriodesDeService(ANumeroServiceNotation);
    // A top-level service keeps one coefficient over its periods: the lowest link's.
    if (!periodes.empty() && Pere(ANumeroServiceNotation) == 0) {
      const uint32_t plusBasse = *std::min_element(periodes.begin(), periodes.end());
      const TypeRelationPeriodeNotationServiceNotation* modele =
          liens.Contenu(liens.TrouverRelation(plusBasse, ANumeroServiceNotation));
      lien.CoefficientService = modele ? modele->CoefficientService : CoefficientUn;
    }
    ANumeroCree = liens.CreerArticle(lien);
  }
  if (liens.TrouverRelation(0, ANumeroServiceNotation) == 0) ANumeroCree = liens.CreerArticle(nouveau(0));
}

TRef<IResultat> TServiceServiceNotation::AjouterPeriodesNotationTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation, const std::vector<uint32_t>& ANumerosPeriodesNotation,
    TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiServiceNotation, ANumerosServicesNotation, AOption, [&](uint32_t s) {
    for (uint32_t p : ANumerosPeriodesNotation) {
      uint32_t cree = 0;
      AjouterPeriodeNotation(s, p, cree);
    }
  });
}

void TServiceServiceNotation::EnleverPeriodeNotation(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation) {
  VerifierAppelant(&DroitModifierCalculMoyenne);
  TBaseXiZK& b = *BaseZK();
  TXiRelationPeriodeNotationServiceNotation& liens = *b.XiRelationPeriodeNotationServiceNotation;
  const uint32_t lien = liens.TrouverRelation(ANumeroPeriodeNotation, ANumeroServiceNotation);
  if (lien == 0) return;
  VerifierSuppressionAutorisee(&liens, lien);
  const std::vector<uint32_t> appreciations = b.XiAppreciation->ChercherNumeros(lien);
  if (!appreciations.empty())
    std::ignore = ServiceAppreciation(b)->SupprimerTableau(appreciations, OOT_AnnulerSiErreur);
  for (uint32_t bonus : b.XiRelationEleveServiceNotation->ChercherParNumeroRelationPeriodeNotationService(lien))
    b.XiRelationEleveServiceNotation->Supprimer(bonus);
  liens.Supprimer(lien);
}

TRef<IResultat> TServiceServiceNotation::EnleverPeriodesNotationTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation, const std::vector<uint32_t>& ANumerosPeriodesNotation,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiServiceNotation, ANumerosServicesNotation, AOption, [&](uint32_t s) {
    for (uint32_t p : ANumerosPeriodesNotation) EnleverPeriodeNotation(s, p);
  });
}

void TServiceServiceNotation::ModifierPeriodeActive(uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                                                    bool APeriodeActive) {
  VerifierDroitService(ANumeroServiceNotation);
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiServiceNotation, ANumeroServiceNotation);
  if (ANumeroPeriodeNotation != 0) VerifierExistence(b.XiPeriodeNotation, ANumeroPeriodeNotation);
  TXiRelationPeriodeNotationServiceNotation& liens = *b.XiRelationPeriodeNotationServiceNotation;
  // A sub-service is active only where its parent is: refused rather than ignored, so that the caller knows.
  if (APeriodeActive) {
    const uint32_t pere = Pere(ANumeroServiceNotation);
    if (pere != 0 && !liens.EstPeriodeActive(ANumeroPeriodeNotation, pere))
      DeclencherResultat<TResultatBaseModificationElementImpossible>();
  } else {
    for (uint32_t fils : b.XiRelationServicesNotation->ListeServicesFils(ANumeroServiceNotation))
      if (liens.EstPeriodeActive(ANumeroPeriodeNotation, fils))
        DeclencherResultat<TResultatBaseModificationElementImpossible>();
  }
  const uint32_t lien = liens.TrouverRelation(ANumeroPeriodeNotation, ANumeroServiceNotation);
  const TypeRelationPeriodeNotationServiceNotation* contenu = liens.Contenu(lien);
  if (!contenu) return;
  TypeRelationPeriodeNotationServiceNotation article = *contenu;
  article.PeriodeActive = APeriodeActive;
  liens.ModifierArticle(lien, article);
}

void TServiceServiceNotation::ModifierPeriodesActives(uint32_t AService, const std::vector<uint32_t>& APeriodes,
                                                      bool AActive) {
  for (uint32_t p : APeriodes) ModifierPeriodeActive(AService, p, AActive);
}

TRef<IResultat> TServiceServiceNotation::ModifierPeriodesActivesTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation, const std::vector<uint32_t>& ANumerosPeriodesNotation,
    bool APeriodesActives, TypeOptionOperationTableau AOption) {
  // Parents before sub-services when activating, sub-services before parents when deactivating, whatever the order.
  const std::set<uint32_t> ensemble(ANumerosServicesNotation.begin(), ANumerosServicesNotation.end());
  TBaseXiZK& b = *BaseZK();
  return ModifierTableau(ANumerosServicesNotation, AOption, [&](uint32_t s) {
    if (APeriodesActives) {
      const uint32_t pere = Pere(s);
      if (pere != 0 && ensemble.contains(pere)) ModifierPeriodesActives(pere, ANumerosPeriodesNotation, true);
    } else {
      for (uint32_t fils : b.XiRelationServicesNotation->ListeServicesFils(s))
        if (ensemble.contains(fils)) ModifierPeriodesActives(fils, ANumerosPeriodesNotation, false);
    }
    ModifierPeriodesActives(s, ANumerosPeriodesNotation, APeriodesActives);
  });
}

TRef<IResultat> TServiceServiceNotation::ModifierMoyenneEliminatoireECTS(
    const std::vector<uint32_t>& ANumerosServicesNotation, uint16_t AMoyenneEliminatoireECTS,
    TypeOptionOperationTableau AOption) {
  VerifierAppelant(&DroitGererServicesNotation);
  TXiServiceNotation& xi = *BaseZK()->XiServiceNotation;
  return ModifierTableau(ANumerosServicesNotation, AOption, [&](uint32_t s) {
    VerifierExistence(&xi, s);
    if (!EstValeurDeNote(AMoyenneEliminatoireECTS) && AMoyenneEliminatoireECTS != SansValeur)
      DeclencherResultat<TResultatBaseModificationImpossible>();
    ModifierChampArticle(xi, s, &TypeServiceNotation::MoyenneEliminatoireECTS, AMoyenneEliminatoireECTS);
  });
}

// --- Per-period settings ---

template <class F>
void TServiceServiceNotation::ModifierLienPeriode(uint32_t AService, uint32_t APeriode, bool AOuverte,
                                                  F&& AModification) {
  VerifierAppelant(&DroitModifierCalculMoyenne);
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiServiceNotation, AService);
  if (APeriode != 0) VerifierExistence(b.XiPeriodeNotation, APeriode);
  if (AOuverte && !PeriodeOuverte(AService, APeriode)) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  TXiRelationPeriodeNotationServiceNotation& liens = *b.XiRelationPeriodeNotationServiceNotation;
  const uint32_t lien = liens.TrouverRelation(APeriode, AService);
  const TypeRelationPeriodeNotationServiceNotation* contenu = liens.Contenu(lien);
  if (!contenu) return;
  TypeRelationPeriodeNotationServiceNotation article = *contenu;
  AModification(article);
  liens.ModifierArticle(lien, article);
}

void TServiceServiceNotation::ModifierMoyenneParSousMatiereDePeriodeNotation(uint32_t ANumeroServiceNotation,
                                                                             uint32_t ANumeroPeriodeNotation,
                                                                             bool AMoyenneParSousMatiere) {
  EnTransaction([&] {
    ModifierLienPeriode(
        ANumeroServiceNotation, ANumeroPeriodeNotation, true,
        [&](TypeRelationPeriodeNotationServiceNotation& l) { l.MoyenneParSousMatiere = AMoyenneParSousMatiere; });
    for (uint32_t fils : BaseZK()->XiRelationServicesNotation->ListeServicesFils(ANumeroServiceNotation))
      ModifierMoyenneParSousMatiereDePeriodeNotation(fils, ANumeroPeriodeNotation, AMoyenneParSousMatiere);
  });
}

void TServiceServiceNotation::ModifierAvecBonusDePeriodeNotation(uint32_t ANumeroServiceNotation,
                                                                 uint32_t ANumeroPeriodeNotation, bool AAvecBonus) {
  VerifierAppelant(&DroitModifierCalculMoyenne);
  if (Pere(ANumeroServiceNotation) != 0) DeclencherResultat<TResultatBaseModificationImpossible>();
  auto ecrire = [&](TypeRelationPeriodeNotationServiceNotation& l) { l.AvecBonus = AAvecBonus; };
  EnTransaction([&] {
    ModifierLienPeriode(ANumeroServiceNotation, ANumeroPeriodeNotation, true, ecrire);
    for (uint32_t fils : BaseZK()->XiRelationServicesNotation->ListeServicesFils(ANumeroServiceNotation))
      EnTransaction([&] { ModifierLienPeriode(fils, ANumeroPeriodeNotation, true, ecrire); });
  });
}

void TServiceServiceNotation::ModifierCoefficientDePeriodeNotation(uint32_t ANumeroServiceNotation,
                                                                   uint32_t ANumeroPeriodeNotation,
                                                                   uint16_t ACoefficient) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationPeriodeNotationServiceNotation& liens = *b.XiRelationPeriodeNotationServiceNotation;
  auto ecrire = [&](TypeRelationPeriodeNotationServiceNotation& l) { l.CoefficientService = ACoefficient; };
  if (Pere(ANumeroServiceNotation) != 0) {
    // A sub-service weighs only in a period averaged by sub-subject.
    if (ANumeroPeriodeNotation == 0) {
      VerifierAppelant(&DroitModifierCalculMoyenne);
      DeclencherResultat<TResultatBaseModificationElementImpossible>();
    }
    const TypeRelationPeriodeNotationServiceNotation* lien =
        liens.Contenu(liens.TrouverRelation(ANumeroPeriodeNotation, ANumeroServiceNotation));
    const bool parSousMatiere = lien && lien->MoyenneParSousMatiere;
    ModifierLienPeriode(ANumeroServiceNotation, ANumeroPeriodeNotation, true,
                        [&](TypeRelationPeriodeNotationServiceNotation& l) {
                          if (parSousMatiere) ecrire(l);
                        });
    return;
  }
  VerifierAppelant(&DroitModifierCalculMoyenne);
  VerifierModificationAutorisee(b.XiServiceNotation, ANumeroServiceNotation);
  if (ANumeroPeriodeNotation != 0) VerifierExistence(b.XiPeriodeNotation, ANumeroPeriodeNotation);
  if (EstVerrouille(ANumeroServiceNotation)) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  // One coefficient for every period of a top-level service.
  for (uint32_t p : liens.ListePeriodesDeService(ANumeroServiceNotation))
    ModifierLienPeriode(ANumeroServiceNotation, p, false, ecrire);
}

void TServiceServiceNotation::ModifierArrondiEleveDePeriodeNotation(uint32_t ANumeroServiceNotation,
                                                                    uint32_t ANumeroPeriodeNotation,
                                                                    TypeArrondi AArrondi) {
  EnTransaction([&] {
    ModifierLienPeriode(ANumeroServiceNotation, ANumeroPeriodeNotation, true,
                        [&](TypeRelationPeriodeNotationServiceNotation& l) { l.Arrondi = AArrondi; });
  });
}

void TServiceServiceNotation::ModifierArrondiClasseDePeriodeNotation(uint32_t ANumeroServiceNotation,
                                                                     uint32_t ANumeroPeriodeNotation,
                                                                     TypeArrondi AArrondi) {
  EnTransaction([&] {
    ModifierLienPeriode(ANumeroServiceNotation, ANumeroPeriodeNotation, true,
                        [&](TypeRelationPeriodeNotationServiceNotation& l) { l.ArrondiMoyClasseGroupe = AArrondi; });
  });
}

void TServiceServiceNotation::VerifierCoefficientNote(uint32_t AService, uint32_t APeriode) const {
  TBaseXiZK& b = *BaseZK();
  TXiRelationPeriodeNotationServiceNotation& liens = *b.XiRelationPeriodeNotationServiceNotation;
  const TypeRelationPeriodeNotationServiceNotation* lien = liens.Contenu(liens.TrouverRelation(APeriode, AService));
  const bool parSousMatiere = lien && lien->MoyenneParSousMatiere;
  if (Pere(AService) != 0 && !parSousMatiere) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  if (parSousMatiere && !b.XiRelationServicesNotation->ListeServicesFils(AService).empty())
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
}

void TServiceServiceNotation::ModifierCoefficientNoteHauteDePeriodeNotation(uint32_t ANumeroServiceNotation,
                                                                            uint32_t ANumeroPeriodeNotation,
                                                                            uint16_t ACoefficient) {
  EnTransaction([&] {
    ModifierLienPeriode(ANumeroServiceNotation, ANumeroPeriodeNotation, true,
                        [&](TypeRelationPeriodeNotationServiceNotation& l) {
                          VerifierCoefficientNote(ANumeroServiceNotation, ANumeroPeriodeNotation);
                          l.CoefficientNoteHaute = ACoefficient;
                        });
  });
}

void TServiceServiceNotation::ModifierCoefficientNoteBasseDePeriodeNotation(uint32_t ANumeroServiceNotation,
                                                                            uint32_t ANumeroPeriodeNotation,
                                                                            uint16_t ACoefficient) {
  EnTransaction([&] {
    ModifierLienPeriode(ANumeroServiceNotation, ANumeroPeriodeNotation, true,
                        [&](TypeRelationPeriodeNotationServiceNotation& l) {
                          VerifierCoefficientNote(ANumeroServiceNotation, ANumeroPeriodeNotation);
                          l.CoefficientNoteBasse = ACoefficient;
                        });
  });
}

TRef<IResultat> TServiceServiceNotation::ModifierMoyenneParSousMatiereDePeriodeNotationTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, bool AMoyenneParSousMatiere,
    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption, [&](uint32_t s) {
    ModifierMoyenneParSousMatiereDePeriodeNotation(s, ANumeroPeriodeNotation, AMoyenneParSousMatiere);
  });
}

TRef<IResultat> TServiceServiceNotation::ModifierAvecBonusDePeriodeNotationTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, bool AAvecBonus,
    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption, [&](uint32_t s) {
    ModifierAvecBonusDePeriodeNotation(s, ANumeroPeriodeNotation, AAvecBonus);
  });
}

TRef<IResultat> TServiceServiceNotation::ModifierCoefficientDePeriodeNotationTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient,
    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption, [&](uint32_t s) {
    ModifierCoefficientDePeriodeNotation(s, ANumeroPeriodeNotation, ACoefficient);
  });
}

TRef<IResultat> TServiceServiceNotation::ModifierArrondiEleveDePeriodeNotationTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption, [&](uint32_t s) {
    ModifierArrondiEleveDePeriodeNotation(s, ANumeroPeriodeNotation, AArrondi);
  });
}

TRef<IResultat> TServiceServiceNotation::ModifierArrondiClasseDePeriodeNotationTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondi AArrondi,
    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption, [&](uint32_t s) {
    ModifierArrondiClasseDePeriodeNotation(s, ANumeroPeriodeNotation, AArrondi);
  });
}

TRef<IResultat> TServiceServiceNotation::ModifierCoefficientNoteHauteDePeriodeNotationTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient,
    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption, [&](uint32_t s) {
    ModifierCoefficientNoteHauteDePeriodeNotation(s, ANumeroPeriodeNotation, ACoefficient);
  });
}

TRef<IResultat> TServiceServiceNotation::ModifierCoefficientNoteBasseDePeriodeNotationTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient,
    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption, [&](uint32_t s) {
    ModifierCoefficientNoteBasseDePeriodeNotation(s, ANumeroPeriodeNotation, ACoefficient);
  });
}

void TServiceServiceNotation::ModifierBonusMalusDElevePourPeriodeEtServiceNotation(uint32_t ANumeroEleve,
                                                                                   uint32_t ANumeroServiceNotation,
                                                                                   uint32_t ANumeroPeriodeNotation,
                                                                                   uint16_t ABonusMalus) {
  VerifierAppelant(&DroitModifierCalculMoyenne);
  if (!PeriodeOuverte(ANumeroServiceNotation, ANumeroPeriodeNotation))
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
  TBaseXiZK& b = *BaseZK();
  TXiRelationEleveServiceNotation& bonus = *b.XiRelationEleveServiceNotation;
  const uint32_t lien =
      b.XiRelationPeriodeNotationServiceNotation->TrouverRelation(ANumeroPeriodeNotation, ANumeroServiceNotation);
  const uint32_t numero = lien != 0 ? bonus.TrouverRelation(ANumeroEleve, lien) : 0;
  if (ABonusMalus == 0 || ABonusMalus == SansValeur) {
    if (numero != 0) bonus.Supprimer(numero);
    return;
  }
  // A bonus hangs on the service's link with the period: none without it.
  if (lien == 0) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  TypeRelationEleveServiceNotation article;
  if (const TypeRelationEleveServiceNotation* contenu = bonus.Contenu(numero)) {
    article = *contenu;
  } else {
    bonus.InitialiserArticle(article);
    article.NumeroEleve = ANumeroEleve;
    article.NumeroRelationPeriodeNotationService = lien;
  }
  article.Bonus = ABonusMalus;
  if (numero != 0)
    bonus.ModifierArticle(numero, article);
  else
    std::ignore = bonus.CreerArticle(article);
}

// --- The service's own flags ---

void TServiceServiceNotation::ModifierGenre(uint32_t ANumeroServiceNotation, TypeGenreService AGenreService) {
  VerifierDroitService(ANumeroServiceNotation);
  ModifierChampArticle(*BaseZK()->XiServiceNotation, ANumeroServiceNotation, &TypeServiceNotation::GenreService,
                       AGenreService);
}

void TServiceServiceNotation::ModifierEstFacultatif(uint32_t ANumeroServiceNotation, bool AEstFacultatif) {
  VerifierAppelant(&DroitModifierCalculMoyenne);
  if (Pere(ANumeroServiceNotation) != 0) DeclencherResultat<TResultatBaseModificationImpossible>();
  if (EstVerrouille(ANumeroServiceNotation)) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  ModifierChampArticle(*BaseZK()->XiServiceNotation, ANumeroServiceNotation, &TypeServiceNotation::Facultatif,
                       AEstFacultatif);
}

TRef<IResultat> TServiceServiceNotation::ModifierEstFacultatifTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation, bool AEstFacultatif, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption,
                         [&](uint32_t s) { ModifierEstFacultatif(s, AEstFacultatif); });
}

void TServiceServiceNotation::ModifierOptionsBulletin(uint32_t ANumeroServiceNotation,
                                                      const TypeOptionsAffichageServicesPourBulletin& AOptionsBulletin,
                                                      const TypeOptionsAffichageServicesPourBulletin& AMasque) {
  VerifierAppelant(&DroitModifierCalculMoyenne);
  TXiServiceNotation& xi = *BaseZK()->XiServiceNotation;
  VerifierModificationAutorisee(&xi, ANumeroServiceNotation);
  TypeServiceNotation service;
  xi.LireArticleExistant(ANumeroServiceNotation, service);
  using T = TypeOptionsAffichageServicesPourBulletin;
  for (bool T::*option : {&T::AfficherSousServices, &T::AfficherMoyennesSousServices, &T::AfficherMoyenneMatiere,
                          &T::AppreciationParSousService, &T::AfficherProfService, &T::AfficherProfsSousServices,
                          &T::AfficherMatieresSousServices})
    if (AMasque.*option) service.OptionsBulletin.*option = AOptionsBulletin.*option;
  xi.ModifierArticle(ANumeroServiceNotation, service);
}

TRef<IResultat> TServiceServiceNotation::ModifierOptionsBulletinTableau(
    const std::vector<uint32_t>& ANumerosServicesNotation,
    const TypeOptionsAffichageServicesPourBulletin& AOptionsBulletin,
    const TypeOptionsAffichageServicesPourBulletin& AMasque, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption,
                         [&](uint32_t s) { ModifierOptionsBulletin(s, AOptionsBulletin, AMasque); });
}

void TServiceServiceNotation::ModifierEstCoordinateurDeRessource(uint32_t ANumeroServiceNotation,
                                                                 uint32_t ANumeroRessource, bool AEstCoordinateur) {
  VerifierDroitService(ANumeroServiceNotation);
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiServiceNotation, ANumeroServiceNotation);
  VerifierExistence(b.XiRessource, ANumeroRessource);
  TXiRelationRessourceServiceNotation& liens = *b.XiRelationRessourceServiceNotation;
  const uint32_t lien = liens.TrouverRelation(ANumeroRessource, ANumeroServiceNotation);
  const TypeRelationRessourceServiceNotation* contenu = liens.Contenu(lien);
  if (!contenu) return;
  TypeRelationRessourceServiceNotation article = *contenu;
  article.EstCoordinateur = AEstCoordinateur;
  liens.ModifierArticle(lien, article);
}

// --- Subject ---

void TServiceServiceNotation::ModifierMatiere(uint32_t ANumeroServiceNotation, uint32_t ANumeroMatiere) {
  if (EstVerrouille(ANumeroServiceNotation)) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  VerifierDroitService(ANumeroServiceNotation);
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiServiceNotation, ANumeroServiceNotation);
  VerifierExistence(b.XiMatiere, ANumeroMatiere);
  ModifierChampArticle(*b.XiServiceNotation, ANumeroServiceNotation, &TypeServiceNotation::NumeroMatiere,
                       ANumeroMatiere);
}

TRef<IResultat> TServiceServiceNotation::ModifierMatiereTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                                uint32_t ANumeroMatiere,
                                                                TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption, [&](uint32_t s) { ModifierMatiere(s, ANumeroMatiere); });
}

// --- Not built yet: refused with the operation's name ---

void TServiceServiceNotation::Creer(uint32_t, uint32_t, const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                    uint32_t&) {
  NonDisponible("Creer");
}
TRef<IResultat> TServiceServiceNotation::GenerationAutomatique(const std::vector<uint32_t>&,
                                                               TypeOptionGenerationServicesNotation,
                                                               TypeOptionOperationTableau) {
  NonDisponible("GenerationAutomatique");
}
void TServiceServiceNotation::ModifierModule(uint32_t, uint32_t, uint32_t) { NonDisponible("ModifierModule"); }
TRef<IResultat> TServiceServiceNotation::ModifierModuleTableau(const std::vector<uint32_t>&, uint32_t, uint32_t,
                                                               TypeOptionOperationTableau) {
  NonDisponible("ModifierModuleTableau");
}
void TServiceServiceNotation::ModifierOrdre(uint32_t, uint32_t, uint32_t) { NonDisponible("ModifierOrdre"); }
void TServiceServiceNotation::ModifierPere(uint32_t, uint32_t) { NonDisponible("ModifierPere"); }
TRef<IResultat> TServiceServiceNotation::ModifierPereTableau(const std::vector<uint32_t>&, uint32_t,
                                                             TypeOptionOperationTableau) {
  NonDisponible("ModifierPereTableau");
}
void TServiceServiceNotation::AjouterRessource(uint32_t, uint32_t, uint32_t&) { NonDisponible("AjouterRessource"); }
TRef<IResultat> TServiceServiceNotation::AjouterRessourcesTableau(const std::vector<uint32_t>&,
                                                                  const std::vector<uint32_t>&,
                                                                  TypeOptionOperationTableau) {
  NonDisponible("AjouterRessourcesTableau");
}
void TServiceServiceNotation::EnleverRessource(uint32_t, uint32_t) { NonDisponible("EnleverRessource"); }
TRef<IResultat> TServiceServiceNotation::EnleverRessourcesTableau(const std::vector<uint32_t>&,
                                                                  const std::vector<uint32_t>&,
                                                                  TypeOptionOperationTableau) {
  NonDisponible("EnleverRessourcesTableau");
}
void TServiceServiceNotation::Supprimer(uint32_t) { NonDisponible("Supprimer"); }
TRef<IResultat> TServiceServiceNotation::SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) {
  NonDisponible("SupprimerTableau");
}

}  // namespace korvo
