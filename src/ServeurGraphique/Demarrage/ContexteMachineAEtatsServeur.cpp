#include "ServeurGraphique/Demarrage/ContexteMachineAEtatsServeur.h"

#include <tuple>

#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "ServeurGraphique/Demarrage/ServiceServeurInstalle.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "bases/NetBase.h"
#include "bases/Utilisateurs/AppelsServiceServeurDonnees.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "planning/stockage/I_ServicesStockageZK.h"
#include "tables/BaseXi.h"

namespace korvo {

namespace {

void Signaler(bool fait, const char* action, const std::string& erreur) {
  if (!fait) JournaliserEchec("Application", action, erreur, TGraviteEchec::Avertissement);
}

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
  if (OuvrirBaseAffichee(fichier, 0) != kBaseAfficheeLue) return false;
  TNetBase* base = FListe.NetBaseDuRang(0);
  // Pending changes, or a base just converted from the version it was stored with: saved at once.
  if (FListe.BaseDuRangModifiee(0) ||
      (base && !base->GetVersionLue().Numeros.empty() &&
       TypeVersion::ComparerNumeros(base->GetVersionLue().Numeros, base->GetVersionProgramme().Numeros) != 0))
    EnregistrerBase();
  return true;
}

void TContexteMachineAEtatsServeur::EnregistrerBase() {
  if (!EnregistrerBaseAffichee(0))
    JournaliserEchec("Base", "Enregistrement de la base servie", FListe.NomFichierBaseDuRang(0));
}

void TContexteMachineAEtatsServeur::FermerBase() { std::ignore = FermerBaseAfficheeAvecConfirmation(false, 0); }

}  // namespace korvo
