#include "ServeurGraphique/Demarrage/ContexteMachineAEtatsServeur.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <tuple>

#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "ServeurGraphique/Demarrage/ServiceServeurInstalle.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "bases/I_GestionnaireNetBaseAffichee.h"
#include "bases/NetBase.h"
#include "bases/Utilisateurs/AppelsServiceServeurDonnees.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "planning/stockage/I_ServicesStockageZK.h"
#include "planning/stockage/NetBaseClientServeurZK.h"
#include "serveur/AuxGestionnaireNetBaseAfficheeServeur.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "tables/BaseXi.h"

namespace korvo {

namespace {

void Signaler(bool fait, const char* action, const std::string& erreur) {
  if (!fait) JournaliserEchec("Application", action, erreur, TGraviteEchec::Avertissement);
}

// An information of the served base's reading in the events journal.
void JournaliserBase(const std::string& infos, const std::string& detail) {
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement("Base", LireChaine(I_JournalEvenements_RS_PrioriteInfo), infos, detail, 1);
}

// The fault of the folder a served base is saved in (its backup, then its new file, beside it), empty when none or
// when the folder is missing (the reading says so). A folder without any write permission bit is read-only, as a
// base file is.
std::string DefautDossierBase(const std::string& fichier) {
  std::error_code erreur;
  const std::filesystem::path dossier = std::filesystem::absolute(fichier, erreur).parent_path();
  struct stat etat {};
  if (erreur || ::stat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode)) return {};
  if ((etat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(dossier.c_str(), W_OK | X_OK) != 0)
    return Format("le dossier %s est en lecture seule : le serveur doit pouvoir y écrire", {dossier.string()});
  return {};
}

// Whoever the controller launched on this planning converts its base of an older version.
class TDroitConversionServeurLance : public TObjetInterfacable, public virtual IDroitConversionBase {
  KORVO_CLASSE(TDroitConversionServeurLance, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDroitConversionBase)
 public:
  TDroitConversionServeurLance() : TObjetInterfacable(true) {}
  bool EstAdministrateurEnModification() override { return true; }
};

}  // namespace

TContexteMachineAEtatsServeur::TContexteMachineAEtatsServeur(TArretCritique arretCritique, std::string clePlanning,
                                                             IListeNetBases& liste)
    : FArretCritique(std::move(arretCritique)), FCle(std::move(clePlanning)), FListe(liste) {}

void TContexteMachineAEtatsServeur::ArretCritique(const std::string& titre, const std::string& message) {
  FArretCritique(titre, message);
}

std::string TContexteMachineAEtatsServeur::NomDnsMachine() { return GetNomDnsMachine(); }

std::vector<std::string> TContexteMachineAEtatsServeur::AdressesIpLocales() { return ListerAdressesIpLocales(); }

bool TContexteMachineAEtatsServeur::EstSurLecteurLocalFixe(const std::string& chemin) {
  return TypeLecteur(PartieLecteur(chemin)) == DRIVE_FIXED;
}

bool TContexteMachineAEtatsServeur::ServiceInstalle() { return ServiceServeurInstalle(); }

bool TContexteMachineAEtatsServeur::ChercherServeurDonnees(const std::string& cle, uint32_t& numero) {
  TXiServeurDonnees* serveurs = GetXiServeurDonnees();
  numero = serveurs ? serveurs->NumeroDeGUID(cle) : 0;
  return numero != 0;
}

bool TContexteMachineAEtatsServeur::LireServeurDonnees(uint32_t numero, TypeServeurDonnees& enregistrement) {
  TXiServeurDonnees* serveurs = GetXiServeurDonnees();
  return serveurs && serveurs->LireSiExiste(numero, enregistrement);
}

void TContexteMachineAEtatsServeur::DefinirServeurDonneesCourant(uint32_t numero) {
  TypeServeurDonnees enregistrement;
  TBaseXiUTI* base = GetBaseXiUTI();
  if (base && LireServeurDonnees(numero, enregistrement))
    base->SetIdentifiantServeurDonneesCourant(enregistrement.GUID);
}

void TContexteMachineAEtatsServeur::ReinitialiserPosteAssocie(uint32_t numero) {
  std::string erreur;
  Signaler(ModifierNomMachineLocaleServeurDonnees(numero, GetNomDnsMachine(), &erreur), "Nom du poste associé", erreur);
  Signaler(ModifierAdressesIpLocalesServeurDonnees(numero, ListerAdressesIpLocales(), &erreur),
           "Adresses du poste associé", erreur);
}

void TContexteMachineAEtatsServeur::DefinirAdresseEcoute(uint32_t numero, const std::string& adresse) {
  std::string erreur;
  Signaler(ModifierAdresseIpEcouteServeurDonnees(numero, adresse, &erreur), "Adresse d'écoute", erreur);
}

uint32_t TContexteMachineAEtatsServeur::NumeroUtilisateurDeLogin(const TypeLoginChiffre& login) {
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  return utilisateurs && !login.ValeurEnClair().empty() ? utilisateurs->NumeroDeLogin(login) : 0;
}

void TContexteMachineAEtatsServeur::EnvoyerInfosServeurDonnees(uint32_t numero) {
  // The record's base file as the served base stands now.
  std::string erreur;
  const std::string fichier =
      FListe.BaseDuRangUtilisable(0) ? FListe.RepertoireBaseDuRang(0) + "/" + FListe.NomFichierBaseDuRang(0) : "";
  TypeServeurDonnees enregistrement;
  if (fichier.empty() || !LireServeurDonnees(numero, enregistrement) || enregistrement.FichierBase == fichier) return;
  Signaler(ModifierNomBaseAssocieeServeurDonnees(numero, fichier, &erreur), "Base associée", erreur);
}

bool TContexteMachineAEtatsServeur::BaseUtilisable() { return FListe.BaseDuRangUtilisable(0); }

bool TContexteMachineAEtatsServeur::BaseServable() {
  TNetBase* base = FListe.BaseDuRangUtilisable(0) ? FListe.NetBaseDuRang(0) : nullptr;
  return base && !base->EstDansEtat(ENB_NonServie);
}

void TContexteMachineAEtatsServeur::SynchroniserBase() {
  TNetBase* netBase = FListe.NetBaseDuRang(0);
  TBaseXi* base = FListe.BaseXiDuRang(0);
  if (!netBase || !base || !base->ListeProxies()) return;
  TRef<IServiceAdministreUtilisateur> service = base->ListeProxies()->GetService<IServiceAdministreUtilisateur>();
  if (service) service->SynchroniserGeneral(netBase->GetVersion());
  if (FListe.BaseDuRangModifiee(0)) EnregistrerBase();
}

bool TContexteMachineAEtatsServeur::OuvrirBase(const std::string& fichier) {
  // The record's base is converted on the data server's own authority: the controller launched it on this base.
  TRef<TDroitConversionServeurLance> droit(CreerRef<TDroitConversionServeurLance>());
  TRef<IInstanciateurBase> instanciateurParDefaut = FListe.GetInstanciateurParDefaut();
  auto* instanciateur = dynamic_cast<TInstanciateurBaseServeur*>(instanciateurParDefaut.get());
  if (const std::string defaut = DefautDossierBase(fichier); !defaut.empty()) {
    JournaliserEchec("Base", "Lecture de la base impossible", defaut);
    if (FSurEchecOuverture) FSurEchecOuverture(fichier, defaut);
    return false;
  }
  try {
    PreparerLectureBaseServie(FListe, fichier);
  } catch (const std::exception& e) {
    // A version this program does not read: nothing is made, the file untouched.
    const std::string raison = e.what();
    JournaliserEchec("Base", "Lecture de la base impossible", raison);
    if (FSurEchecOuverture) FSurEchecOuverture(fichier, raison);
    return false;
  }
  if (instanciateur) instanciateur->SetDroitConversion(droit.get());
  // Never saved under another name: the record names this file, which a base of an older version replaces once
  // backed up (below).
  const int32_t lue = OuvrirBaseAffichee(fichier, 0, {}, OLB_NePasEnregistrerSous);
  if (instanciateur) instanciateur->SetDroitConversion(nullptr);
  TNetBase* base = FListe.NetBaseDuRang(0);
  if (auto* zk = dynamic_cast<TNetBaseClientServeurZK*>(base)) zk->SetDroitConversion(nullptr);
  if (lue != kBaseAfficheeLue) {
    if (FSurEchecOuverture) FSurEchecOuverture(fichier, std::string());
    return false;
  }
  // Read through the layouts of its version: the program's from now on.
  if (auto* zk = dynamic_cast<TNetBaseZK*>(base)) zk->PasserAuxStructuresCourantes();
  const bool ancienne = base && !base->GetVersionLue().Numeros.empty() &&
                        TypeVersion::ComparerNumeros(TypeVersion::Create(base->GetVersionLue(), 3).Numeros,
                                                     TypeVersion::Create(base->GetVersionProgramme(), 3).Numeros) < 0;
  if (std::string raison; ancienne && !SauvegarderBaseAncienne(*base, raison)) {
    // Nothing written: the base leaves the list unsaved (a closing would save what the reading changed).
    LibererBaseServie(FListe, 0);
    if (FSurEchecOuverture) FSurEchecOuverture(fichier, raison);
    return false;
  }
  // Pending changes (initial articles added at reading), or a base read from another version: saved, by the server
  // once it listens when it can (a start refused before writes nothing), else at once.
  if (FListe.BaseDuRangModifiee(0) ||
      (base && !base->GetVersionLue().Numeros.empty() &&
       TypeVersion::ComparerNumeros(base->GetVersionLue().Numeros, base->GetVersionProgramme().Numeros) != 0)) {
    if (FEnregistrementDiffere && !ancienne)
      FEnregistrementDiffere();
    else
      EnregistrerBase();
  }
  if (ancienne)
    JournaliserBase("Base convertie", Format("%s : enregistrée en version %s",
                                             {base->GetChemin(), base->GetVersionProgramme().EnChaine()}));
  return true;
}

bool TContexteMachineAEtatsServeur::SauvegarderBaseAncienne(TNetBase& base, std::string& raison) {
  JournaliserBase("Base d'une version antérieure",
                  Format("%s : version %s lue", {base.GetChemin(), base.GetVersionLue().EnChaine()}));
  TRef<TAuxEnregistrementFichier> sauvegarde(
      CreerRef<TAuxEnregistrementFichier>(nullptr, nullptr, GetInformationApplication().get(), nullptr));
  std::string cible;
  if (!sauvegarde->SauvegarderFichierBase(&base, &cible)) {
    raison = Format("Copie de sauvegarde %s impossible : la base %s n'est pas convertie", {cible, base.GetChemin()});
    JournaliserEchec("Base", raison, std::string());
    return false;
  }
  JournaliserBase("Copie de sauvegarde", Format("%s : %s", {base.GetChemin(), cible}));
  return true;
}

void TContexteMachineAEtatsServeur::EnregistrerBase() {
  if (!EnregistrerBaseAffichee(0))
    JournaliserEchec("Base", "Enregistrement de la base servie", FListe.NomFichierBaseDuRang(0));
}

void TContexteMachineAEtatsServeur::FermerBase() { std::ignore = FermerBaseAfficheeAvecConfirmation(false, 0); }

}  // namespace korvo
