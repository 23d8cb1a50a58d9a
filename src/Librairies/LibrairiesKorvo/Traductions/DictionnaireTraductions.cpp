#include "Librairies/LibrairiesKorvo/Traductions/DictionnaireTraductions.h"

#include <fstream>
#include <sstream>

#include "platform/JournalSysteme.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {

std::string ContenuFichier(const std::string& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier) return {};
  std::stringstream flux;
  flux << fichier.rdbuf();
  return flux.str();
}

struct TEtatSingleton {
  std::mutex Verrou;  // guards the reference: LireChaine reads it on any thread
  TRef<IDictionnaireTraductions> Instance;
  bool EnCreation = false;
  bool Finalise = false;
  std::string NomFichierDRC;
};

TEtatSingleton& Etat() {
  static TEtatSingleton etat;
  return etat;
}

TRef<IDictionnaireTraductions> InstanceExistante() {
  auto& etat = Etat();
  std::lock_guard verrou(etat.Verrou);
  return etat.Instance;
}

bool TraduireChaine(const TChaineRessource& chaine, std::string& traduction) {
  const TRef<IDictionnaireTraductions> dictionnaire = InstanceExistante();
  if (!dictionnaire) return false;
  traduction = dictionnaire->TraductionParCle(chaine.Nom);
  return !traduction.empty();
}

}  // namespace

TDictionnaireTraductions::TDictionnaireTraductions(std::string ANomFichierDRC, TJournalTraductions* AJournal)
    : TObjetInterfacable(true), FNomFichierDRC(std::move(ANomFichierDRC)), FJournal(AJournal) {
  FModule = ModuleRessourcesCourant();
  FTable = CreerTable(FModule);
}

TDictionnaireTraductions::~TDictionnaireTraductions() = default;

std::unique_ptr<TTableTraductions> TDictionnaireTraductions::CreerTable(TypeHandleModule AModule) {
  auto table = std::make_unique<TTableTraductions>();
  table->ChargerDocument(DonneesChainesModule(AModule), FJournal);
  if (!FNomFichierDRC.empty()) {
    const std::string drc = ContenuFichier(FNomFichierDRC);
    if (!drc.empty()) table->AnalyserDRC(drc, ModuleExecutable, FJournal);
  }
  return table;
}

bool TDictionnaireTraductions::PreparerChangementDeLangue(TypeHandleModule AModule) {
  std::lock_guard verrou(FVerrou);
  auto table = std::make_unique<TTableTraductions>();
  table->ChargerDocument(DonneesChainesModule(AModule), FJournal);
  if (table->NombreArticles() == 0) return false;
  if (!FNomFichierDRC.empty()) {
    const std::string drc = ContenuFichier(FNomFichierDRC);
    if (!drc.empty()) table->AnalyserDRC(drc, ModuleExecutable, FJournal);
  }
  FTableEnAttente = std::move(table);
  FModuleEnAttente = AModule;
  return true;
}

void TDictionnaireTraductions::ValiderChangementDeLangue(TypeHandleModule) {
  std::lock_guard verrou(FVerrou);
  if (!FTableEnAttente) return;
  FTable = std::move(FTableEnAttente);
  FModule = FModuleEnAttente;
  FModuleEnAttente = 0;
}

std::string TDictionnaireTraductions::TraductionParCle(const std::string& ACle) {
  std::lock_guard verrou(FVerrou);
  const TTraduction* traduction = FTable ? FTable->ChercherTraduction(ACle) : nullptr;
  return traduction ? traduction->Valeur : std::string();
}

std::string TDictionnaireTraductions::TraductionParIdRessource(int32_t AIdRessource, TypeHandleModule AModule) {
  std::lock_guard verrou(FVerrou);
  const TTraduction* traduction = FTable ? FTable->ChercherTraduction(AIdRessource, AModule) : nullptr;
  return traduction ? traduction->Valeur : std::string();
}

void TDictionnaireTraductions::PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation) {
  std::lock_guard verrou(FVerrou);
  if (FTable) FTable->PersonnaliserTraductions(APersonnalisation);
}

bool TDictionnaireTraductions::ModuleDeRessourcesCharge() {
  std::lock_guard verrou(FVerrou);
  if (FModule == ModuleExecutable || !FTable) return false;
  const TTraduction* locale = FTable->ChercherTraduction(ChangementDeLangue_RS_LocaleModuleDeRessources.Nom);
  return locale && !locale->Valeur.empty();
}

TypeHandleModule TDictionnaireTraductions::ModuleCourant() {
  std::lock_guard verrou(FVerrou);
  return FModule;
}

// The singleton

TRef<IDictionnaireTraductions> TSingletonDictionnaireTraductions::GetDictionnaire() {
  auto& etat = Etat();
  std::string nomDRC;
  {
    std::lock_guard verrou(etat.Verrou);
    if (etat.Instance || etat.Finalise || etat.EnCreation || !plateforme::EstThreadPrincipal()) return etat.Instance;
    etat.EnCreation = true;
    nomDRC = etat.NomFichierDRC;
  }
  TRef<IDictionnaireTraductions> dictionnaire;
  try {
    dictionnaire = CreerRef<TDictionnaireTraductions>(nomDRC);
  } catch (...) {
    std::lock_guard verrou(etat.Verrou);
    etat.EnCreation = false;
    throw;
  }
  {
    std::lock_guard verrou(etat.Verrou);
    etat.EnCreation = false;
    etat.Instance = dictionnaire;
  }
  AjouterNotifiable(dictionnaire.get());
  InstallerTraducteurChaines(&TraduireChaine);
  InscrireFinalisation(&Finaliser);
  return dictionnaire;
}

void TSingletonDictionnaireTraductions::Finaliser() {
  auto& etat = Etat();
  TRef<IDictionnaireTraductions> instance;
  {
    std::lock_guard verrou(etat.Verrou);
    etat.Finalise = true;
    instance = std::move(etat.Instance);
    etat.Instance = nullptr;
  }
  InstallerTraducteurChaines(nullptr);
  if (instance) RetirerNotifiable(instance.get());
}

void TSingletonDictionnaireTraductions::Reinitialiser() {
  Finaliser();
  std::lock_guard verrou(Etat().Verrou);
  Etat().Finalise = false;
}

void DefinirNomFichierDRC(const std::string& ANomFichier) {
  std::lock_guard verrou(Etat().Verrou);
  Etat().NomFichierDRC = ANomFichier;
}

std::string ChargerChaineRessource(int32_t AIdRessource, TypeHandleModule AModule) {
  const TRef<IDictionnaireTraductions> dictionnaire = InstanceExistante();
  return dictionnaire ? dictionnaire->TraductionParIdRessource(AIdRessource, AModule) : std::string();
}

void VerifierModuleDeRessources() {
  const TRef<IDictionnaireTraductions> dictionnaire = TSingletonDictionnaireTraductions::GetDictionnaire();
  if (!dictionnaire || !dictionnaire->ModuleDeRessourcesCharge())
    throw Exception(LireChaine(DictionnaireTraductions_RS_InstallationIncorrecte));
}

void InitialiserTraductions() {
  TSingletonDictionnaireTraductions::GetDictionnaire();
  try {
    ChargerModuleDeRessourcesParDefaut({}, nullptr);
  } catch (const std::exception& e) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur, e.what());
  }
}

}  // namespace korvo
