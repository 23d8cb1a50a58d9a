#include "planning/entites/ImplServiceZK_ServiceNotation.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_ModuleNotation.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesMatieres.h"
#include "planning/requetes/RequetesNotation.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/ValeursNotes.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

KORVO_RS(ServiceServiceNotation, RequetesAbsentes, "Requêtes de la base absentes");

namespace {

// The grade code of "no value".
constexpr uint16_t SansValeur = 0xFFFE;
// The coefficient 1.00.
constexpr uint16_t CoefficientUn = 256;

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
  // In-process calls are not checked: the parent is looked up only for a call from the network.
  if (!AppelDistant()) return;
  VerifierAppelant(Pere(AService) != 0 ? &DroitGererSousServicesNotation : &DroitGererServicesNotation);
}

template <class F>
void TServiceServiceNotation::EnTransactionSi(bool ATransaction, F&& ATravail) {
  if (ATransaction)
    EnTransaction(std::forward<F>(ATravail));
  else
    std::forward<F>(ATravail)();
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
  if (!AppliquerPeriodeActive(ANumeroServiceNotation, ANumeroPeriodeNotation, APeriodeActive))
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
}

namespace {
// A sub-service is active only where its parent is: it may become active on a period only where its parent (none for a
// top-level service) is, and a service may become inactive only where none of its sub-services is active.
bool ActivationPermise(TXiRelationPeriodeNotationServiceNotation& ALiens, uint32_t APeriode, uint32_t APere) {
  return APere == 0 || ALiens.EstPeriodeActive(APeriode, APere);
}
bool DesactivationPermise(TXiRelationPeriodeNotationServiceNotation& ALiens, uint32_t APeriode,
                          const std::vector<uint32_t>& AFils) {
  return std::none_of(AFils.begin(), AFils.end(), [&](uint32_t f) { return ALiens.EstPeriodeActive(APeriode, f); });
}
}  // namespace

bool TServiceServiceNotation::AppliquerPeriodeActive(uint32_t AService, uint32_t APeriode, bool AActive) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationPeriodeNotationServiceNotation& liens = *b.XiRelationPeriodeNotationServiceNotation;
  if (AActive ? !ActivationPermise(liens, APeriode, Pere(AService))
              : !DesactivationPermise(liens, APeriode, b.XiRelationServicesNotation->ListeServicesFils(AService)))
    return false;
  const uint32_t lien = liens.TrouverRelation(APeriode, AService);
  const TypeRelationPeriodeNotationServiceNotation* contenu = liens.Contenu(lien);
  if (!contenu) return true;
  TypeRelationPeriodeNotationServiceNotation article = *contenu;
  article.PeriodeActive = AActive;
  liens.ModifierArticle(lien, article);
  return true;
}

bool TServiceServiceNotation::LierPeriodesOuvertes(uint32_t AService, const std::vector<uint32_t>& APeriodes) {
  if (APeriodes.empty()) return false;
  VerifierAppelant(&DroitModifierCalculMoyenne);
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiServiceNotation, AService);
  TXiRelationPeriodeNotationServiceNotation& liens = *b.XiRelationPeriodeNotationServiceNotation;
  // Nothing below changes the parent, the sub-services or their links: read once.
  const uint32_t pere = Pere(AService);
  // The sub-services only matter to a closed period: read at the first.
  std::optional<std::vector<uint32_t>> fils;
  auto filsLus = [&]() -> const std::vector<uint32_t>& {
    if (!fils) fils = b.XiRelationServicesNotation->ListeServicesFils(AService);
    return *fils;
  };
  std::vector<uint32_t> liees = liens.ListePeriodesDeService(AService);
  // The period-0 link that comes with the first one keeps the defaults.
  auto lier = [&](uint32_t APeriode, bool AActive, bool APeriodeZero) {
    TypeRelationPeriodeNotationServiceNotation lien;
    liens.InitialiserArticle(lien);
    lien.NumeroServiceNotation = AService;
    lien.NumeroPeriodeNotation = APeriode;
    lien.PeriodeActive = AActive;
    // A top-level service keeps one coefficient over its periods: the lowest link's.
    if (!APeriodeZero && !liees.empty() && pere == 0) {
      const uint32_t plusBasse = *std::min_element(liees.begin(), liees.end());
      const TypeRelationPeriodeNotationServiceNotation* modele =
          liens.Contenu(liens.TrouverRelation(plusBasse, AService));
      lien.CoefficientService = modele ? modele->CoefficientService : CoefficientUn;
    }
    std::ignore = liens.CreerArticle(lien);
    liees.push_back(APeriode);
  };
  // The service's links are those read above and those made here: a period is linked when it is listed.
  auto liee = [&](uint32_t APeriode) { return std::find(liees.begin(), liees.end(), APeriode) != liees.end(); };
  bool uneOuverte = false;
  // No write below changes the service's resources: their classes are read once for every period.
  const std::vector<bool> ouvertes = Notation().PeriodesNonClotureesPourService(AService, APeriodes);
  for (size_t i = 0; i < APeriodes.size(); ++i) {
    const uint32_t p = APeriodes[i];
    const bool ouverte = ouvertes[i];
    uneOuverte = uneOuverte || ouverte;
    if (liee(p)) {
      if (!liee(0)) lier(0, false, true);
      std::ignore = AppliquerPeriodeActive(AService, p, ouverte);
      continue;
    }
    // The new link takes the state the activation rules allow.
    const bool permis = ouverte ? ActivationPermise(liens, p, pere) : DesactivationPermise(liens, p, filsLus());
    lier(p, permis && ouverte, false);
    if (p != 0 && !liee(0)) lier(0, false, true);
  }
  return uneOuverte;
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

// --- Sets of resource numbers ---

namespace {

using Ensemble = std::vector<uint32_t>;

Ensemble Trie(Ensemble A) {
  std::sort(A.begin(), A.end());
  A.erase(std::unique(A.begin(), A.end()), A.end());
  return A;
}
Ensemble Union(const Ensemble& A, const Ensemble& B) {
  Ensemble r;
  std::set_union(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(r));
  return r;
}
Ensemble Difference(const Ensemble& A, const Ensemble& B) {
  Ensemble r;
  std::set_difference(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(r));
  return r;
}
bool Contient(const Ensemble& A, uint32_t AValeur) { return std::binary_search(A.begin(), A.end(), AValeur); }

constexpr TypeListeGenreRessource GenresPublics = GenresRessource({Groupe, TypeGenreRessource::Classe, TD, Option});
constexpr TypeListeGenreRessource GenresClassesEtParties = GenresRessource({TypeGenreRessource::Classe, TD, Option});

bool EstPublic(TypeGenreRessource AGenre) { return AGenre >= Groupe && AGenre <= Option; }
bool EstClasseOuPartie(TypeGenreRessource AGenre) { return AGenre >= TypeGenreRessource::Classe && AGenre <= Option; }

}  // namespace

// --- Resources, modules and placements ---

const TRequetesRessources& TServiceServiceNotation::Ressources() const {
  const TRequetesZK* requetes = RequetesZK(*BaseZK());
  if (!requetes || !requetes->Ressources || !requetes->Matieres || !requetes->Classes || !requetes->Cours)
    throw Exception(LireChaine(ServiceServiceNotation_RS_RequetesAbsentes));
  return *requetes->Ressources;
}

uint32_t TServiceServiceNotation::Mere(uint32_t ARessource) const { return Ressources().RessourceMere(ARessource); }

bool TServiceServiceNotation::AvecPeriodes(uint32_t ARessource) const {
  const uint32_t mere = Mere(ARessource);
  return mere != 0 && !BaseZK()->XiRelationRessourcePeriodeNotation->ListePeriodesDeRessource(mere).empty();
}

std::vector<uint32_t> TServiceServiceNotation::Composantes(uint32_t AGroupe) const {
  return Trie(Ressources().ListeComposantesDeGroupe(AGroupe));
}

std::vector<uint32_t> TServiceServiceNotation::RessourcesDeGenres(uint32_t AService,
                                                                  TypeListeGenreRessource AGenres) const {
  return Trie(BaseZK()->XiRelationRessourceServiceNotation->EnsembleRessourcesDeServiceParGenres(AService, AGenres));
}

std::string TServiceServiceNotation::LibelleMatierePour(uint32_t AMatiere, uint32_t ARessource) const {
  const uint32_t perso = RequetesZK(*BaseZK())->Matieres->MatierePersoDeRessource(ARessource, AMatiere);
  return BaseZK()->XiMatiere->GetLibelle(perso != 0 ? perso : AMatiere);
}

uint32_t TServiceServiceNotation::MatiereDeModules(uint32_t AService) const {
  const uint32_t pere = Pere(AService);
  const TypeServiceNotation* s = BaseZK()->XiServiceNotation->Contenu(pere != 0 ? pere : AService);
  return s ? s->NumeroMatiere : 0;
}

uint32_t TServiceServiceNotation::ModuleDeServicePourRessource(uint32_t AService, uint32_t AModule, uint32_t ARessource,
                                                               bool ACreer) {
  if (AModule != 0) return AModule;
  if (const uint32_t place = Notation().ModuleNotationDeRessource(ARessource, AService)) return place;
  const uint32_t mere = Mere(ARessource);
  // A TD or an option outside every partition has no class to hold a module.
  if (mere == 0) return 0;
  const std::string libelle = LibelleMatierePour(MatiereDeModules(AService), ARessource);
  if (const uint32_t module = ModuleNomme(mere, libelle)) return module;
  if (!ACreer) return 0;
  uint32_t cree = 0;
  ServiceModuleNotation(*BaseZK())->Creer(libelle, mere, cree);
  if (FModulesNommes) (*FModulesNommes)[{mere, libelle}] = cree;
  return cree;
}

uint32_t TServiceServiceNotation::ModuleNomme(uint32_t AClasse, const std::string& ALibelle) {
  TXiModuleNotation& modules = *BaseZK()->XiModuleNotation;
  if (!FModulesNommes) return modules.TrouverParLibelle(AClasse, ALibelle);
  // A rollback or an emptied module's deletion may have taken the one kept.
  uint32_t& module = (*FModulesNommes)[{AClasse, ALibelle}];
  const TypeModuleNotation* vu = module != 0 ? modules.Contenu(module) : nullptr;
  if (vu && vu->NumeroRessource == AClasse && vu->Libelle == ALibelle) return module;
  module = modules.TrouverParLibelle(AClasse, ALibelle);
  return module;
}

uint32_t TServiceServiceNotation::NombrePlaces(uint32_t AModule, uint32_t APere) const {
  TypeRelationServiceNotationModuleNotation cle;
  cle.NumeroModuleNotation = AModule;
  cle.NumeroServicePere = APere;
  return static_cast<uint32_t>(
      BaseZK()->XiRelationServiceNotationModuleNotation->IndexModulePereOrdre->NombreDeCle(cle, 2));
}

uint32_t TServiceServiceNotation::CreerPlace(uint32_t AService, uint32_t AModule, uint32_t APere) {
  TXiRelationServiceNotationModuleNotation& places = *BaseZK()->XiRelationServiceNotationModuleNotation;
  TypeRelationServiceNotationModuleNotation place;
  places.InitialiserArticle(place);
  place.NumeroServiceNotation = AService;
  place.NumeroModuleNotation = AModule;
  place.NumeroServicePere = APere;
  place.Ordre = NombrePlaces(AModule, APere);
  return places.CreerArticle(place);
}

void TServiceServiceNotation::Resserrer(uint32_t AModule, uint32_t APere, uint32_t AOrdre) {
  TXiRelationServiceNotationModuleNotation& places = *BaseZK()->XiRelationServiceNotationModuleNotation;
  // In position order, so that each write takes a free position.
  for (uint32_t n : places.ChercherParNumeroModuleNotationEtNumeroServicePere(AModule, APere)) {
    TypeRelationServiceNotationModuleNotation place = *places.Contenu(n);
    if (place.Ordre <= AOrdre) continue;
    --place.Ordre;
    places.ModifierArticle(n, place);
  }
}

void TServiceServiceNotation::DeplacerPlace(uint32_t APlace, uint32_t AModule, uint32_t APere) {
  TXiRelationServiceNotationModuleNotation& places = *BaseZK()->XiRelationServiceNotationModuleNotation;
  TypeRelationServiceNotationModuleNotation place = *places.Contenu(APlace);
  const TypeRelationServiceNotationModuleNotation avant = place;
  if (avant.NumeroModuleNotation == AModule && avant.NumeroServicePere == APere) return;
  place.NumeroModuleNotation = AModule;
  place.NumeroServicePere = APere;
  place.Ordre = NombrePlaces(AModule, APere);
  places.ModifierArticle(APlace, place);
  Resserrer(avant.NumeroModuleNotation, avant.NumeroServicePere, avant.Ordre);
}

void TServiceServiceNotation::RetirerPlace(uint32_t APlace) {
  TXiRelationServiceNotationModuleNotation& places = *BaseZK()->XiRelationServiceNotationModuleNotation;
  const TypeRelationServiceNotationModuleNotation place = *places.Contenu(APlace);
  places.Supprimer(APlace);
  Resserrer(place.NumeroModuleNotation, place.NumeroServicePere, place.Ordre);
}

void TServiceServiceNotation::PlacerServiceDansModule(uint32_t APromotion, uint32_t AService, uint32_t AModule) {
  TXiRelationServiceNotationModuleNotation& places = *BaseZK()->XiRelationServiceNotationModuleNotation;
  const uint32_t actuel = Notation().ModuleNotationDeRessource(APromotion, AService);
  const uint32_t place = actuel != 0 ? places.TrouverRelation(AService, actuel) : 0;
  if (place == 0) {
    if (places.TrouverRelation(AService, AModule) == 0) std::ignore = CreerPlace(AService, AModule, Pere(AService));
    return;
  }
  // A sub-service moved too takes the next free position under its parent: positions stay unique in each module.
  DeplacerPlace(place, AModule, places.Contenu(place)->NumeroServicePere);
}

bool TServiceServiceNotation::EstModuleAutomatique(uint32_t AService, uint32_t AModule) const {
  TBaseXiZK& b = *BaseZK();
  const TypeModuleNotation* module = b.XiModuleNotation->Contenu(AModule);
  if (!module) return false;
  const TypeServiceNotation* service = b.XiServiceNotation->Contenu(AService);
  // The labels a module gets when made for the service: its subject's, or that of the parent whose modules it
  // shares, each as the module's class shows it.
  for (const uint32_t matiere : {service ? service->NumeroMatiere : 0, MatiereDeModules(AService)}) {
    if (matiere == 0) continue;
    if (module->Libelle == b.XiMatiere->GetLibelle(matiere) ||
        module->Libelle == LibelleMatierePour(matiere, module->NumeroRessource))
      return true;
  }
  return false;
}

void TServiceServiceNotation::SupprimerModuleSiVide(uint32_t AService, uint32_t AModule) {
  TBaseXiZK& b = *BaseZK();
  if (AModule == 0 || !b.XiModuleNotation->Contenu(AModule)) return;
  if (!b.XiRelationServiceNotationModuleNotation->ChercherParNumeroModuleNotation(AModule).empty()) return;
  if (EstModuleAutomatique(AService, AModule)) ServiceModuleNotation(b)->Supprimer(AModule);
}

// --- Resources of a service ---

void TServiceServiceNotation::AjouterRessource(uint32_t ANumeroServiceNotation, uint32_t ANumeroRessource,
                                               uint32_t& ANumeroCree) {
  AjouterRessourceService(ANumeroServiceNotation, ANumeroRessource, ANumeroCree, true, false);
}

void TServiceServiceNotation::AjouterRessourceService(uint32_t AService, uint32_t ARessource, uint32_t& ACree,
                                                      bool ATransaction, bool ANouveau) {
  const uint32_t s = AService;
  const uint32_t r = ARessource;
  ACree = 0;
  VerifierDroitService(s);
  TBaseXiZK& b = *BaseZK();
  const TypeGenreRessource genre = b.XiRessource->GetGenre(r);
  if (!ANouveau && EstPublic(genre) && !Notation().DevoirsDeService(s).empty())
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
  if (!ANouveau && EstVerrouille(s)) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  EnTransactionSi(ATransaction, [&] {
    VerifierModificationAutorisee(b.XiServiceNotation, s);
    if (genre > Option) DeclencherResultat<TResultatBaseModificationImpossible>();
    TXiRelationRessourcePeriodeNotation& periodesRessources = *b.XiRelationRessourcePeriodeNotation;
    Ensemble periodes;
    bool accepte = true;
    switch (genre) {
      case Professeur:
        break;
      case Groupe: {
        const Ensemble composantes = Composantes(r);
        // A group without components has no class to take periods from.
        accepte = !composantes.empty() &&
                  std::all_of(composantes.begin(), composantes.end(), [&](uint32_t c) { return AvecPeriodes(c); });
        if (!accepte) break;
        AjouterRessourcesSansTransaction(s, composantes, ANouveau);
        for (uint32_t c : composantes)
          periodes = Union(periodes, Trie(periodesRessources.ListePeriodesDeRessource(Mere(c))));
        break;
      }
      default: {
        const uint32_t mere = Mere(r);
        if (mere != 0) periodes = Trie(periodesRessources.ListePeriodesDeRessource(mere));
        accepte = !periodes.empty();
        break;
      }
    }
    TXiRelationRessourceServiceNotation& liens = *b.XiRelationRessourceServiceNotation;
    if (!accepte || liens.TrouverRelation(r, s) != 0) return;
    if (EstClasseOuPartie(genre)) {
      const uint32_t module = ModuleDeServicePourRessource(s, 0, r, true);
      TXiRelationServiceNotationModuleNotation& places = *b.XiRelationServiceNotationModuleNotation;
      const uint32_t pere = Pere(s);
      if (module != 0 && places.TrouverRelation(s, module) == 0) std::ignore = CreerPlace(s, module, pere);
      if (module != 0 && pere != 0 && places.TrouverRelation(pere, module) == 0)
        std::ignore = CreerPlace(pere, module, 0);
    }
    TypeRelationRessourceServiceNotation lien;
    liens.InitialiserArticle(lien);
    lien.NumeroServiceNotation = s;
    lien.NumeroRessource = r;
    lien.EstCoordinateur = false;
    ACree = liens.CreerArticle(lien);
    const bool uneOuverte = LierPeriodesOuvertes(s, periodes);
    if (genre != Professeur && !uneOuverte) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  });
}

void TServiceServiceNotation::AjouterRessourcesSansTransaction(uint32_t AService,
                                                               const std::vector<uint32_t>& ARessources,
                                                               bool ANouveau) {
  // Nothing to add: the batch would only count the service's success.
  if (ARessources.empty()) return;
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  const uint32_t services[] = {AService};
  std::ignore = OperationTableau(r.get(), BaseZK()->XiServiceNotation, services, OOT_AnnulerSiErreur, [&](uint32_t s) {
    for (uint32_t ressource : ARessources) {
      uint32_t cree = 0;
      AjouterRessourceService(s, ressource, cree, false, ANouveau);
    }
  });
}

TRef<IResultat> TServiceServiceNotation::AjouterRessourcesTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                                  const std::vector<uint32_t>& ANumerosRessources,
                                                                  TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiServiceNotation, ANumerosServicesNotation, AOption, [&](uint32_t s) {
    for (uint32_t ressource : ANumerosRessources) {
      uint32_t cree = 0;
      AjouterRessource(s, ressource, cree);
    }
  });
}

void TServiceServiceNotation::EnleverRessource(uint32_t ANumeroServiceNotation, uint32_t ANumeroRessource) {
  VerifierDroitService(ANumeroServiceNotation);
  const TypeGenreRessource genre = BaseZK()->XiRessource->GetGenre(ANumeroRessource);
  if (EstClasseOuPartie(genre) && !Notation().DevoirsDeService(ANumeroServiceNotation).empty())
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
  if (genre != Groupe && EstVerrouille(ANumeroServiceNotation))
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
  RetirerRessourceDeService(ANumeroServiceNotation, ANumeroRessource, false);
}

TRef<IResultat> TServiceServiceNotation::EnleverRessourcesTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                                  const std::vector<uint32_t>& ANumerosRessources,
                                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiServiceNotation, ANumerosServicesNotation, AOption, [&](uint32_t s) {
    for (uint32_t ressource : ANumerosRessources) EnleverRessource(s, ressource);
  });
}

void TServiceServiceNotation::RetirerRessourceDeService(uint32_t AService, uint32_t ARessource, bool AForcer) {
  TBaseXiZK& b = *BaseZK();
  TXiRelationRessourceServiceNotation& liens = *b.XiRelationRessourceServiceNotation;
  TXiRelationPeriodeNotationServiceNotation& liensPeriodes = *b.XiRelationPeriodeNotationServiceNotation;
  const TypeGenreRessource genre = b.XiRessource->GetGenre(ARessource);
  const Ensemble groupes = RessourcesDeGenres(AService, GenresRessource({Groupe}));
  Ensemble composantesDesGroupes;
  for (uint32_t g : groupes) composantesDesGroupes = Union(composantesDesGroupes, Composantes(g));
  const Ensemble classes = Difference(RessourcesDeGenres(AService, GenresClassesEtParties), composantesDesGroupes);
  // The last public of a service that has periods stays.
  if (!AForcer && genre != Professeur && classes.size() + groupes.size() == 1 &&
      !liensPeriodes.ListePeriodesDeService(AService).empty())
    return;
  const uint32_t lien = liens.TrouverRelation(ARessource, AService);
  if (lien == 0) return;
  EnTransaction([&] {
    VerifierSuppressionAutorisee(&liens, lien);
    if (genre == Groupe) {
      Ensemble autres;
      for (uint32_t g : groupes)
        if (g != ARessource) autres = Union(autres, Composantes(g));
      for (uint32_t c : Difference(Composantes(ARessource), autres)) EnleverRessource(AService, c);
      // The group's own link goes too (removing a component may already have taken it).
      if (liens.Contenu(lien)) liens.Supprimer(lien);
      return;
    }
    if (!EstClasseOuPartie(genre)) {
      liens.Supprimer(lien);
      return;
    }
    const uint32_t mere = Mere(ARessource);
    // The periods still needed by the service's other classes, TDs and options.
    Ensemble necessaires;
    for (uint32_t autre : RessourcesDeGenres(AService, GenresClassesEtParties))
      if (autre != ARessource)
        necessaires =
            Union(necessaires, Trie(b.XiRelationRessourcePeriodeNotation->ListePeriodesDeRessource(Mere(autre))));
    for (uint32_t p : Trie(b.XiRelationRessourcePeriodeNotation->ListePeriodesDeRessource(mere)))
      if (!Contient(necessaires, p)) EnleverPeriodeNotation(AService, p);
    // Looked up, never made: a removal creates no module.
    const uint32_t module = ModuleDeServicePourRessource(AService, 0, ARessource, false);
    liens.Supprimer(lien);
    const Ensemble groupesAvec = Trie(RequetesZK(b)->Classes->GroupesDeRessource(ARessource));
    for (uint32_t g : groupes)
      if (Contient(groupesAvec, g))
        if (const uint32_t lienGroupe = liens.TrouverRelation(g, AService)) liens.Supprimer(lienGroupe);
    TXiRelationServiceNotationModuleNotation& places = *b.XiRelationServiceNotationModuleNotation;
    auto meresDe = [&](uint32_t AServiceVu) {
      Ensemble meres;
      for (uint32_t autre : RessourcesDeGenres(AServiceVu, GenresPublics)) meres.push_back(Mere(autre));
      return Trie(std::move(meres));
    };
    const uint32_t pere = Pere(AService);
    if (module != 0 && pere != 0 && !Contient(meresDe(AService), mere))
      if (const uint32_t place = places.TrouverRelation(AService, module)) RetirerPlace(place);
    const uint32_t haut = pere != 0 ? pere : AService;
    Ensemble meres = meresDe(haut);
    for (uint32_t fils : b.XiRelationServicesNotation->ListeServicesFils(haut)) meres = Union(meres, meresDe(fils));
    if (module != 0 && !Contient(meres, mere))
      if (const uint32_t place = places.TrouverRelation(haut, module)) RetirerPlace(place);
    SupprimerModuleSiVide(AService, module);
  });
}

// --- Module, order and parent ---

void TServiceServiceNotation::ModifierModule(uint32_t ANumeroServiceNotation, uint32_t ANumeroPromotion,
                                             uint32_t ANumeroModuleNotation) {
  ModifierModuleService(ANumeroServiceNotation, ANumeroPromotion, ANumeroModuleNotation, true);
}

void TServiceServiceNotation::ModifierModuleService(uint32_t ANumeroServiceNotation, uint32_t ANumeroPromotion,
                                                    uint32_t ANumeroModuleNotation, bool ATransaction) {
  const uint32_t s = ANumeroServiceNotation;
  VerifierDroitService(s);
  TBaseXiZK& b = *BaseZK();
  if (Pere(s) != 0 || b.XiRessource->GetGenre(ANumeroPromotion) != TypeGenreRessource::Classe)
    DeclencherResultat<TResultatBaseModificationImpossible>();
  const uint32_t classeModule = b.XiModuleNotation->GetRessource(ANumeroModuleNotation);
  const std::vector<uint32_t> fils = b.XiRelationServicesNotation->ListeServicesFils(s);
  auto aLaClasse = [&](uint32_t AService) {
    for (uint32_t r : RessourcesDeGenres(AService, GenresClassesEtParties))
      if (Mere(r) == classeModule) return true;
    return false;
  };
  if (classeModule == 0 || (!aLaClasse(s) && std::none_of(fils.begin(), fils.end(), aLaClasse)))
    DeclencherResultat<TResultatBaseModificationImpossible>();
  EnTransactionSi(ATransaction, [&] {
    VerifierModificationAutorisee(b.XiServiceNotation, s);
    VerifierExistence(b.XiModuleNotation, ANumeroModuleNotation);
    const uint32_t ancien = Notation().ModuleNotationDeRessource(ANumeroPromotion, s);
    if (ancien == ANumeroModuleNotation) return;
    // The sub-services first: their current module is found through the parent's, still in the old one.
    for (uint32_t f : fils)
      if (aLaClasse(f)) PlacerServiceDansModule(ANumeroPromotion, f, ANumeroModuleNotation);
    PlacerServiceDansModule(ANumeroPromotion, s, ANumeroModuleNotation);
    SupprimerModuleSiVide(s, ancien);
  });
}

TRef<IResultat> TServiceServiceNotation::ModifierModuleTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                               uint32_t ANumeroPromotion,
                                                               uint32_t ANumeroModuleNotation,
                                                               TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption,
                         [&](uint32_t s) { ModifierModule(s, ANumeroPromotion, ANumeroModuleNotation); });
}

void TServiceServiceNotation::ModifierOrdre(uint32_t ANumeroServiceNotation, uint32_t ANumeroPromotion,
                                            uint32_t AOrdre) {
  const uint32_t s = ANumeroServiceNotation;
  VerifierDroitService(s);
  const uint32_t mere = Mere(ANumeroPromotion);
  const uint32_t module = Notation().ModuleNotationDeRessource(mere, s);
  if (module == 0) return;
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierModificationAutorisee(b.XiServiceNotation, s);
    if (b.XiRessource->GetGenre(mere) != TypeGenreRessource::Classe)
      DeclencherResultat<TResultatBaseModificationImpossible>();
    TXiRelationServiceNotationModuleNotation& places = *b.XiRelationServiceNotationModuleNotation;
    const uint32_t pere = Pere(s);
    const uint32_t nombre = NombrePlaces(module, pere);
    const uint32_t place = places.TrouverRelation(s, module);
    VerifierExistence(&places, place);
    const uint32_t origine = places.Contenu(place)->Ordre;
    if (AOrdre == origine || AOrdre >= nombre) return;
    auto ecrire = [&](uint32_t ANumero, uint32_t AOrdreEcrit) {
      TypeRelationServiceNotationModuleNotation p = *places.Contenu(ANumero);
      p.Ordre = AOrdreEcrit;
      places.ModifierArticle(ANumero, p);
    };
    const int64_t d = AOrdre < origine ? -1 : 1;
    // The one at the target waits on a position no other takes, so that every write keeps positions unique.
    const uint32_t cible = places.TrouverParPosition(module, pere, AOrdre);
    if (cible != 0) ecrire(cible, 0xFFFFFFFFu);
    ecrire(place, AOrdre);
    for (int64_t k = origine + d; k != static_cast<int64_t>(AOrdre); k += d)
      if (const uint32_t n = places.TrouverParPosition(module, pere, static_cast<uint32_t>(k)))
        ecrire(n, static_cast<uint32_t>(k - d));
    if (cible != 0) ecrire(cible, static_cast<uint32_t>(static_cast<int64_t>(AOrdre) - d));
  });
}

void TServiceServiceNotation::ModifierPere(uint32_t ANumeroServiceNotation, uint32_t ANumeroPere) {
  const uint32_t s = ANumeroServiceNotation;
  const uint32_t p = ANumeroPere;
  VerifierDroitService(s);
  if (s == p) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierModificationAutorisee(b.XiServiceNotation, s);
    VerifierExistence(b.XiServiceNotation, p);
    TXiRelationServicesNotation& relations = *b.XiRelationServicesNotation;
    const uint32_t ancien = Pere(s);
    // Two levels only: a sub-service has no sub-services, a service that has some is no sub-service.
    if (!b.XiServiceNotation->Contenu(s) || Pere(p) != 0 || ancien == p || !relations.ListeServicesFils(s).empty())
      return;
    if (const uint32_t relation = relations.TrouverParNumeroFils(s)) {
      VerifierModificationAutorisee(&relations, relation);
      TypeRelationServicesNotation article = *relations.Contenu(relation);
      article.NumeroPere = p;
      relations.ModifierArticle(relation, article);
    } else {
      TypeRelationServicesNotation article;
      relations.InitialiserArticle(article);
      article.NumeroFils = s;
      article.NumeroPere = p;
      std::ignore = relations.CreerArticle(article);
    }
    TXiRelationServiceNotationModuleNotation& places = *b.XiRelationServiceNotationModuleNotation;
    for (uint32_t place : places.ChercherParNumeroServiceNotation(s))
      DeplacerPlace(place, places.Contenu(place)->NumeroModuleNotation, p);
  });
}

TRef<IResultat> TServiceServiceNotation::ModifierPereTableau(const std::vector<uint32_t>& ANumerosServicesNotation,
                                                             uint32_t ANumeroPere, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ANumerosServicesNotation, AOption, [&](uint32_t s) { ModifierPere(s, ANumeroPere); });
}

// --- Creation, generation and deletion ---

void TServiceServiceNotation::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroServicePere,
                                    const std::vector<uint32_t>& ANumerosPublics,
                                    const std::vector<uint32_t>& ANumerosProfs, uint32_t& ANumeroCree) {
  CreerService(ANumeroMatiere, ANumeroServicePere, ANumerosPublics, ANumerosProfs, ANumeroCree, true);
}

void TServiceServiceNotation::CreerService(uint32_t ANumeroMatiere, uint32_t ANumeroServicePere,
                                           const std::vector<uint32_t>& ANumerosPublics,
                                           const std::vector<uint32_t>& ANumerosProfs, uint32_t& ANumeroCree,
                                           bool ATransaction) {
  const uint32_t pere = ANumeroServicePere;
  ANumeroCree = 0;
  VerifierAppelant(pere != 0 ? &DroitGererSousServicesNotation : &DroitGererServicesNotation);
  TBaseXiZK& b = *BaseZK();
  if (pere != 0) VerifierExistence(b.XiServiceNotation, pere);
  Ensemble groupes, classes, meres, parties;
  for (uint32_t r : ANumerosPublics) {
    switch (b.XiRessource->GetGenre(r)) {
      case Groupe: {
        bool accepte = true;
        const Ensemble composantes = Composantes(r);
        for (uint32_t c : composantes) {
          if (AvecPeriodes(c))
            meres.push_back(Mere(c));
          else
            accepte = false;
        }
        if (accepte && !composantes.empty()) groupes.push_back(r);
        break;
      }
      case TypeGenreRessource::Classe:
        if (AvecPeriodes(r)) classes.push_back(r);
        break;
      case TD:
      case Option:
        if (AvecPeriodes(r)) {
          meres.push_back(Mere(r));
          parties.push_back(r);
        }
        break;
      default:
        DeclencherResultat<TResultatBaseModificationImpossible>();
    }
  }
  groupes = Trie(std::move(groupes));
  classes = Trie(std::move(classes));
  meres = Trie(std::move(meres));
  parties = Trie(std::move(parties));
  const Ensemble promotions = Union(classes, meres);
  if (promotions.empty()) return;
  EnTransactionSi(ATransaction, [&] {
    TypeServiceNotation service;
    b.XiServiceNotation->InitialiserArticle(service);
    service.NumeroMatiere = ANumeroMatiere;
    const uint32_t n = b.XiServiceNotation->CreerArticle(service);
    if (pere != 0) {
      TypeRelationServicesNotation relation;
      b.XiRelationServicesNotation->InitialiserArticle(relation);
      relation.NumeroFils = n;
      relation.NumeroPere = pere;
      std::ignore = b.XiRelationServicesNotation->CreerArticle(relation);
    }
    AjouterRessourcesSansTransaction(n, Union(Union(classes, groupes), parties), true);
    AjouterRessourcesSansTransaction(n, ANumerosProfs, true);
    TXiRelationServiceNotationModuleNotation& places = *b.XiRelationServiceNotationModuleNotation;
    if (pere != 0)
      for (uint32_t q : promotions) {
        const uint32_t module = ModuleDeServicePourRessource(pere, 0, q, true);
        if (module != 0 && places.TrouverRelation(n, module) == 0) std::ignore = CreerPlace(n, module, pere);
      }
    for (uint32_t g : groupes)
      for (uint32_t c : Composantes(g)) {
        const uint32_t module = ModuleDeServicePourRessource(n, 0, c, true);
        if (module != 0 && places.TrouverRelation(n, module) == 0) std::ignore = CreerPlace(n, module, pere);
      }
    if (pere != 0) {
      TRef<IServiceDevoir> devoirs = ServiceDevoir(b);
      for (uint32_t d : b.XiDevoir->ChercherNumeros(pere)) devoirs->ModifierService(d, n);
    }
    ANumeroCree = n;
  });
}

TRef<IResultat> TServiceServiceNotation::GenerationAutomatique(const std::vector<uint32_t>& ANumerosCours,
                                                               TypeOptionGenerationServicesNotation AOptionsGeneration,
                                                               TypeOptionOperationTableau AOption) {
  VerifierAppelant(&DroitGererServicesNotation);
  TBaseXiZK& b = *BaseZK();
  (void)Ressources();
  const TRequetesCours& requetesCours = *RequetesZK(b)->Cours;
  TRef<IEditionResultatOperationTableau> resultat = CreerResultatCreationTableau(false);
  resultat->DefinirTable(b.XiServiceNotation);
  TXiRelationRessourcePeriodeNotation& periodesRessources = *b.XiRelationRessourcePeriodeNotation;
  // Kept by class for the whole call: the generation closes and reopens no period.
  std::map<uint32_t, bool> ouvertes;
  auto ouverte = [&](uint32_t ARessource) {
    const uint32_t mere = Mere(ARessource);
    if (mere == 0) return false;
    const auto [it, nouvelle] = ouvertes.try_emplace(mere, false);
    if (nouvelle) it->second = periodesRessources.AuMoinsUnePeriodeNonCloturee(mere);
    return it->second;
  };
  // Each service's resources as the duplicate search compares them. A generation only adds resources to the services
  // it creates (forgotten after their transaction), so the others' are read once per call, not once per course.
  struct RessourcesLues {
    Ensemble Toutes, Publics, Meres;
  };
  std::unordered_map<uint32_t, RessourcesLues> lus;
  auto ressourcesDe = [&](uint32_t AService) -> const RessourcesLues& {
    const auto [it, nouveau] = lus.try_emplace(AService);
    if (!nouveau) return it->second;
    RessourcesLues& l = it->second;
    l.Toutes = Trie(b.XiRelationRessourceServiceNotation->ListeRessourcesDeService(AService));
    for (uint32_t r : l.Toutes)
      if ((GenresPublics >> b.XiRessource->GetGenre(r)) & 1u) {
        l.Publics.push_back(r);
        l.Meres.push_back(Mere(r));
      }
    l.Meres = Trie(std::move(l.Meres));
    return l;
  };
  // The grading modules by label, found once per call (here and for the services' own modules), then taken again
  // while each is still that class's module of that label.
  std::map<std::pair<uint32_t, std::string>, uint32_t> modulesNommes;
  FModulesNommes = &modulesNommes;
  struct TFinModules {
    TServiceServiceNotation* Service;
    ~TFinModules() { Service->FModulesNommes = nullptr; }
  } finModules{this};
  // Made when missing.
  auto moduleNomme = [&](uint32_t AClasse, const std::string& ALibelle) {
    uint32_t module = ModuleNomme(AClasse, ALibelle);
    if (module == 0) {
      ServiceModuleNotation(b)->Creer(ALibelle, AClasse, module);
      modulesNommes[{AClasse, ALibelle}] = module;
    }
    return module;
  };
  std::vector<std::string> libellesCursus;
  // A unit is one service making of a course (one per module). The units run in one level for the whole call, not
  // one each: a level costs about as much as a unit's writes. The first failure rolls that level back; the units
  // before it are made again, each in its own level, the failure is recorded as it was met (the unit is not made
  // again), and the rest of the call goes one level per unit. An exception that no unit takes (a module's making)
  // comes out of its course made again that way, as it did.
  struct TEchecUnite {
    std::exception_ptr Exception;
    size_t Unite = 0;
    uint32_t Service = 0, Candidat = 0;
  };
  bool parUnite = false;
  int32_t succesLot = 0;
  std::optional<TEchecUnite> echec;
  TRef<ITransactionBase> lot;
  // Opened at the call's first write: a call that writes nothing needs no level.
  auto ouvrirLot = [&] {
    if (!parUnite && !lot) lot = CreerTransaction(false);
  };
  auto traiter = [&](uint32_t cours, const TEchecUnite* AEchec) {
    const TypeCours* lu = b.XiCours->Contenu(cours);
    if (!lu || lu->ParenteCours == CoursPere) return;
    const uint32_t matiere = lu->NumeroMatiere;
    // The course's resources by genre, each set ascending, in one walk of its relations.
    std::vector<Ensemble> parGenres = requetesCours.RessourcesDeCoursSurDomaineParMasques(
        cours, DomaineAnneeComplete,
        {GenresRessource({Professeur}), GenresRessource({TypeGenreRessource::Classe}), GenresRessource({TD, Option}),
         GenresRessource({Groupe})});
    const Ensemble profs = std::move(parGenres[0]);
    Ensemble classes = std::move(parGenres[1]);
    Ensemble parties = std::move(parGenres[2]);
    Ensemble groupes = std::move(parGenres[3]);
    Ensemble exclues;
    for (uint32_t r : Union(classes, parties))
      if (!ouverte(r)) exclues.push_back(r);
    for (uint32_t g : groupes) {
      const Ensemble composantes = Composantes(g);
      if (std::all_of(composantes.begin(), composantes.end(), ouverte)) continue;
      exclues.push_back(g);
      exclues.insert(exclues.end(), composantes.begin(), composantes.end());
    }
    exclues = Trie(std::move(exclues));
    classes = Difference(classes, exclues);
    parties = Difference(parties, exclues);
    groupes = Difference(groupes, exclues);
    if (Union(classes, parties).empty() || (AOptionsGeneration == TOGSN_NePasCreerServiceTD && classes.empty())) return;
    Ensemble meresParties;
    for (uint32_t t : parties) meresParties.push_back(Mere(t));
    meresParties = Trie(std::move(meresParties));
    // The grading module of each promotion named as the course's curriculum modules; the last link wins.
    libellesCursus.clear();
    for (uint32_t lien : b.XiRelationCoursCursus->ChercherNumeros(cours)) {
      const TypeRelationCoursCursus* relation = b.XiRelationCoursCursus->Contenu(lien);
      if (const TypeModule* moduleCursus = relation ? b.XiModule->Contenu(relation->NumeroModule) : nullptr)
        libellesCursus.push_back(moduleCursus->Libelle);
    }
    Ensemble modules;
    if (!libellesCursus.empty())
      for (uint32_t q : Union(classes, meresParties)) {
        uint32_t retenu = 0;
        for (const std::string& libelle : libellesCursus) {
          ouvrirLot();
          retenu = moduleNomme(q, libelle);
        }
        if (retenu != 0) modules.push_back(retenu);
      }
    modules = modules.empty() ? Ensemble{0} : Trie(std::move(modules));
    const Ensemble tous = Union(Union(Union(profs, classes), groupes), parties);
    const Ensemble tousAvecMeres = Union(Union(Union(profs, classes), groupes), meresParties);
    const Ensemble publics = Union(Union(classes, groupes), parties);
    const Ensemble promotions = Union(Union(classes, meresParties), groupes);
    // The resources of a service that duplicates the course's, as the option compares them.
    const Ensemble* identique = nullptr;
    switch (AOptionsGeneration) {
      case TOGSN_CreerServiceTD:
      case TOGSN_CreerSousServiceTD:
        identique = &tous;
        break;
      case TOGSN_NePasCreerServiceTD:
        identique = &tousAvecMeres;
        break;
    }
    for (size_t unite = 0; unite < modules.size(); ++unite) {
      const uint32_t m = modules[unite];
      bool identiqueHaut = false, identiqueSous = false, memesPublics = false, memesPromotions = false;
      Ensemble aRattacher;
      uint32_t candidat = 0;
      for (uint32_t x : b.XiServiceNotation->ChercherParNumeroMatiere(matiere)) {
        const RessourcesLues& lues = ressourcesDe(x);
        const Ensemble& f = lues.Toutes;
        const Ensemble& e = lues.Publics;
        // The parent is looked up only for a service with the same resources.
        if (identique && f == *identique) (Pere(x) != 0 ? identiqueSous : identiqueHaut) = true;
        if (AOptionsGeneration == TOGSN_NePasCreerServiceTD && classes.empty()) identiqueHaut = true;
        if (AOptionsGeneration == TOGSN_CreerSousServiceTD) {
          if (e == promotions) memesPublics = memesPromotions = true;
          if (!Difference(f, lues.Meres).empty() && lues.Meres == promotions) aRattacher.push_back(x);
        } else if (e == publics) {
          memesPublics = true;
          if (!Difference(f, e).empty()) aRattacher.push_back(x);
        }
        if (f == promotions) candidat = x;
      }
      if (identiqueHaut || (memesPublics && identiqueSous) ||
          (AOptionsGeneration == TOGSN_CreerSousServiceTD && classes.empty() && !memesPromotions))
        continue;
      uint32_t n = 0;
      auto creer = [&] {
        if (memesPublics && candidat == 0) CreerService(matiere, 0, promotions, {}, candidat, false);
        if (!memesPublics) candidat = 0;
        CreerService(matiere, candidat, publics, profs, n, false);
        if (memesPublics) std::ignore = ModifierPereTableau(aRattacher, candidat, OOT_ContinuerSiErreur);
        // A sub-service goes into the module with its parent: a sub-service is never moved alone.
        const uint32_t place = n != 0 && Pere(n) != 0 ? Pere(n) : n;
        if (m != 0 && place != 0) ModifierModuleService(place, b.XiModuleNotation->GetRessource(m), m, false);
      };
      if (AEchec && unite == AEchec->Unite) {
        // Met in the call's level: recorded as it was, not made again.
        lus.erase(AEchec->Service);
        lus.erase(AEchec->Candidat);
        try {
          std::rethrow_exception(AEchec->Exception);
        } catch (const std::exception& e) {
          if (!resultat->AjouterException(e, AEchec->Service, AOption)) throw;
        }
        continue;
      }
      if (!parUnite) {
        ouvrirLot();
        try {
          creer();
        } catch (const std::exception&) {
          echec = TEchecUnite{std::current_exception(), unite, n, candidat};
          throw;
        }
        lus.erase(n);
        lus.erase(candidat);
        if (n != 0) ++succesLot;
        continue;
      }
      try {
        EnTransaction(creer);
      } catch (const std::exception& e) {
        lus.erase(n);
        lus.erase(candidat);
        if (!resultat->AjouterException(e, n, AOption)) throw;
        continue;
      }
      // Created by the transaction: read afresh when a later course's subject meets them.
      lus.erase(n);
      lus.erase(candidat);
      if (n != 0) resultat->AjouterSucces();
    }
  };
  size_t i = 0;
  bool echoue = false;
  try {
    for (; i < ANumerosCours.size(); ++i) traiter(ANumerosCours[i], nullptr);
  } catch (...) {
    // Taken again below: the units before it, then the failure as met.
    echoue = true;
  }
  if (!echoue) {
    if (lot) lot->Commit();
    for (int32_t k = 0; k < succesLot; ++k) resultat->AjouterSucces();
    return resultat->Terminer(AOption);
  }
  if (lot) lot->Rollback();
  // Services it made may come again under the same numbers.
  lus.clear();
  parUnite = true;
  for (size_t k = 0; k < i; ++k) traiter(ANumerosCours[k], nullptr);
  traiter(ANumerosCours[i], echec ? &*echec : nullptr);
  for (++i; i < ANumerosCours.size(); ++i) traiter(ANumerosCours[i], nullptr);
  return resultat->Terminer(AOption);
}

void TServiceServiceNotation::Supprimer(uint32_t ANumeroServiceNotation) {
  const uint32_t s = ANumeroServiceNotation;
  VerifierDroitService(s);
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    // The homework of its sub-services counts too: they are deleted with it.
    const std::vector<uint32_t> devoirs = Notation().DevoirsDeService(s);
    const uint32_t pere = Pere(s);
    if (!devoirs.empty()) {
      if (pere == 0 || b.XiRelationServicesNotation->ListeServicesFils(pere).size() != 1)
        DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
      TRef<IServiceDevoir> service = ServiceDevoir(b);
      for (uint32_t d : devoirs) service->ModifierServiceSansVerification(d, pere);
    }
    if (!Notation().AucunePeriodeActiveCloturee(s)) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    VerifierSuppressionAutorisee(b.XiServiceNotation, s);
    const std::vector<uint32_t> fils = b.XiRelationServicesNotation->ListeServicesFils(s);
    if (!fils.empty()) std::ignore = SupprimerTableau(fils, OOT_AnnulerSiErreur);
    TXiRelationServiceNotationModuleNotation& places = *b.XiRelationServiceNotationModuleNotation;
    const Ensemble modules = Trie(places.ListeModulesDeService(s));
    TXiRelationRessourceServiceNotation& liens = *b.XiRelationRessourceServiceNotation;
    for (uint32_t r : liens.ListeRessourcesDeService(s)) RetirerRessourceDeService(s, r, true);
    // What a component's own checks kept goes all the same: no link may name a deleted service.
    for (uint32_t r : liens.ListeRessourcesDeService(s)) liens.Supprimer(liens.TrouverRelation(r, s));
    for (uint32_t p : b.XiRelationPeriodeNotationServiceNotation->ListePeriodesDeService(s))
      EnleverPeriodeNotation(s, p);
    for (uint32_t place : places.ChercherParNumeroServiceNotation(s)) RetirerPlace(place);
    if (const uint32_t relation = b.XiRelationServicesNotation->TrouverParNumeroFils(s))
      b.XiRelationServicesNotation->Supprimer(relation);
    const uint32_t matiere = b.XiServiceNotation->Contenu(s)->NumeroMatiere;
    Ensemble marques;
    for (uint32_t m : modules) {
      const TypeModuleNotation* module = b.XiModuleNotation->Contenu(m);
      if (!module || !places.ChercherParNumeroModuleNotation(m).empty()) continue;
      if (module->Libelle == b.XiMatiere->GetLibelle(matiere) ||
          module->Libelle == LibelleMatierePour(matiere, module->NumeroRessource))
        marques.push_back(m);
    }
    b.XiServiceNotation->Supprimer(s);
    for (uint32_t m : marques) ServiceModuleNotation(b)->Supprimer(m);
  });
}

TRef<IResultat> TServiceServiceNotation::SupprimerTableau(const std::vector<uint32_t>& ATableauServices,
                                                          TypeOptionOperationTableau AOption) {
  const Ensemble demandes = Trie(ATableauServices);
  Ensemble sousServices;
  for (uint32_t s : demandes)
    for (uint32_t f : BaseZK()->XiRelationServicesNotation->ListeServicesFils(s)) sousServices.push_back(f);
  const Ensemble services = Difference(demandes, Trie(std::move(sousServices)));
  return SupprimerTableauDe(BaseZK()->XiServiceNotation, services, AOption, [&](uint32_t s) { Supprimer(s); });
}

}  // namespace korvo
