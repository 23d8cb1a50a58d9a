#include "CommunProduits/ArchivagesEtSauvegardes/AdminServeurGestionArchivageSauvegarde.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "CommunProduits/ArchivagesEtSauvegardes/ConstructeurArchive.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TachesAutoZK.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/GestionnaireRepertoire.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/services/ImplServicesParametresCP.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

bool DossierExiste(const std::string& ADossier) {
  std::error_code ec;
  return !ADossier.empty() && fs::is_directory(ADossier, ec);
}

bool DossierInscriptible(const std::string& ADossier) {
  return DossierExiste(ADossier) && TFile::DroitReelDEcrireDansRepertoire(ADossier);
}

void CreerDossier(const std::string& ADossier) {
  std::error_code ec;
  if (!ADossier.empty() && !fs::exists(ADossier, ec)) fs::create_directories(ADossier, ec);
}

// The stored folder, else the default one, each made when missing; empty when neither can be written.
std::string DossierAUtiliser(const std::string& AStocke, bool ABase, const std::function<std::string()>& ADefaut) {
  std::string dossier = AStocke;
  CreerDossier(dossier);
  if (DossierInscriptible(dossier) || !ABase) return dossier;
  dossier = ADefaut();
  CreerDossier(dossier);
  return DossierInscriptible(dossier) ? dossier : std::string();
}

void VerifierRepertoireRecu(const std::string& ARepertoire) {
  try {
    VerifierRepertoireServeur(ARepertoire);
  } catch (const std::exception&) {
    throw Exception(Format(AdminServeurGestionArchivageSauvegarde_RS_RepertoireRefuse, {ARepertoire}));
  }
}

}  // namespace

std::string NomArchiveSpeciale(TDateTime AMoment) {
  int32_t a = 0, m = 0, j = 0, h = 0, n = 0, s = 0, ms = 0;
  DecoderDate(AMoment, a, m, j);
  DecoderHeure(AMoment, h, n, s, ms);
  char nom[40];
  std::snprintf(nom, sizeof nom, "%04d_%02d_%02d_%02d_%02d.zip", a, m, j, h, n);
  return nom;
}

TAdminServeurGestionArchivageSauvegarde::TAdminServeurGestionArchivageSauvegarde(IListeNetBases* AListe)
    : TObjetInterfacable(true), FListe(AListe) {}

TBaseXiZK* TAdminServeurGestionArchivageSauvegarde::BaseXi(TNetBase** ANetBase) {
  TNetBase* base = FListe ? FListe->NetBaseEnService() : nullptr;
  auto* net = dynamic_cast<TNetBaseZK*>(base);
  if (!net || !net->EstChargee()) return nullptr;
  if (ANetBase) *ANetBase = net;
  return net->GetBaseXiZK();
}

TypeParametresArchivage TAdminServeurGestionArchivageSauvegarde::GetParametresArchivage() {
  TBaseXiZK* xi = BaseXi();
  return xi && xi->ParametresArchivage ? xi->ParametresArchivage->Valeurs() : TypeParametresArchivage{};
}

TypeParametresSauvegarde TAdminServeurGestionArchivageSauvegarde::GetParametresSauvegarde() {
  TBaseXiZK* xi = BaseXi();
  return xi && xi->ParametresSauvegarde ? xi->ParametresSauvegarde->Valeurs() : TypeParametresSauvegarde{};
}

int32_t TAdminServeurGestionArchivageSauvegarde::GetPeriodeSauvegardeEnHeures() {
  TTachesAutoZK* taches = TachesAutoDeBase(BaseXi());
  ITachePlanifieeSauvegarde* tache = taches ? taches->GetTacheSauvegarde() : nullptr;
  return tache ? tache->GetPeriode().EnEntier(24) : -1;
}

std::string TAdminServeurGestionArchivageSauvegarde::VerifierRepertoireArchivage() {
  TBaseXiZK* xi = BaseXi();
  TParametresCPArchivage* p = xi ? xi->ParametresArchivage : nullptr;
  return DossierAUtiliser(p ? p->GetRepertoireArchivage() : std::string(), p != nullptr,
                          [p] { return p->RepertoireParDefaut(); });
}

std::string TAdminServeurGestionArchivageSauvegarde::VerifierRepertoireSauvegarde() {
  TBaseXiZK* xi = BaseXi();
  TParametresCPSauvegarde* p = xi ? xi->ParametresSauvegarde : nullptr;
  return DossierAUtiliser(p ? p->GetRepertoireSauvegarde() : std::string(), p != nullptr,
                          [p] { return p->RepertoireParDefaut(); });
}

bool TAdminServeurGestionArchivageSauvegarde::RepertoireArchivageOK() {
  return DossierInscriptible(GetParametresArchivage().RepertoireArchivage);
}

bool TAdminServeurGestionArchivageSauvegarde::RepertoireSauvegardeOK() {
  return DossierInscriptible(GetParametresSauvegarde().RepertoireSauvegarde);
}

void TAdminServeurGestionArchivageSauvegarde::Reinitialiser(bool ARAJDate) {
  ReinitialiserArchivage(ARAJDate);
  ReinitialiserSauvegarde();
}

void TAdminServeurGestionArchivageSauvegarde::ReinitialiserArchivage(bool ARAJDate) {
  TBaseXiZK* xi = BaseXi();
  if (!xi || !xi->ParametresArchivage) return;
  // The defaults as the block computes them, then stored like any write (recorded, committed, broadcast).
  TParametresCPArchivage& bloc = *xi->ParametresArchivage;
  const TypeParametresArchivage avant = bloc.Valeurs();
  bloc.ReinitialiserArchivage(ARAJDate);
  const TypeParametresArchivage defauts = bloc.Valeurs();
  bloc.RemplacerValeurs(avant);
  try {
    EnregistrerParametresArchivage(*xi, bloc, defauts);
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Archivage", "Réinitialisation des paramètres d'archivage");
  }
}

void TAdminServeurGestionArchivageSauvegarde::ReinitialiserSauvegarde() {
  TBaseXiZK* xi = BaseXi();
  if (!xi || !xi->ParametresSauvegarde) return;
  TParametresCPSauvegarde& bloc = *xi->ParametresSauvegarde;
  const TypeParametresSauvegarde avant = bloc.Valeurs();
  bloc.Reinitialiser();
  const TypeParametresSauvegarde defauts = bloc.Valeurs();
  bloc.RemplacerValeurs(avant);
  try {
    EnregistrerParametresSauvegarde(*xi, bloc, defauts);
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Sauvegarde", "Réinitialisation des paramètres de sauvegarde");
  }
}

void TAdminServeurGestionArchivageSauvegarde::SetParametresArchivage(const TypeParametresArchivage& AParametres) {
  TBaseXiZK* xi = BaseXi();
  if (!xi || !xi->ParametresArchivage) return;
  VerifierRepertoireRecu(AParametres.RepertoireArchivage);
  try {
    EnregistrerParametresArchivage(*xi, *xi->ParametresArchivage, AParametres);
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Archivage", "Écriture des paramètres d'archivage");
  }
}

void TAdminServeurGestionArchivageSauvegarde::SetParametresSauvegarde(const TypeParametresSauvegarde& AParametres) {
  TBaseXiZK* xi = BaseXi();
  if (!xi || !xi->ParametresSauvegarde) return;
  VerifierRepertoireRecu(AParametres.RepertoireSauvegarde);
  try {
    EnregistrerParametresSauvegarde(*xi, *xi->ParametresSauvegarde, AParametres);
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Sauvegarde", "Écriture des paramètres de sauvegarde");
  }
}

void TAdminServeurGestionArchivageSauvegarde::LancerSauvegardeManuelle() {
  TTachesAutoZK* taches = TachesAutoDeBase(BaseXi());
  if (ISauvegardable* sauvegarde = taches ? taches->GetSauvegardeBase() : nullptr) {
    TRef<IErreur> erreur;
    sauvegarde->Sauvegarder(erreur);
  }
}

void TAdminServeurGestionArchivageSauvegarde::LancerArchivageManuel() {
  if (TTachesAutoZK* taches = TachesAutoDeBase(BaseXi())) taches->ArchiverManuellement();
}

void TAdminServeurGestionArchivageSauvegarde::LancerArchivageSpecial() {
  TRef<IGestionnaireRepertoire> repertoires = GetGestionnaireRepertoire();
  const std::string dossier = repertoires ? repertoires->GetRepertoire(CleRepertoireArchiveSpeciale) : std::string();
  if (!DossierExiste(dossier))
    throw Exception(LireChaine(AdminServeurGestionArchivageSauvegarde_RS_ConfigurationErronee));
  TNetBase* net = nullptr;
  if (!BaseXi(&net)) throw Exception(LireChaine(AdminServeurGestionArchivageSauvegarde_RS_SansBase));
  TypeChoixRecuperation choix;
  choix.AvecFichierProfils = false;
  TConstructeurArchiveBaseComplete constructeur(net->GetChemin(), choix);
  constructeur.LancerConstruction((fs::path(dossier) / NomArchiveSpeciale(MaintenantArchivages())).string());
}

}  // namespace korvo
