#include "serveur/AdminServeurPublication.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "bases/I_Serveur.h"
#include "bases/ListeNetBases.h"
#include "serveur/I_GestionBaseDemarrageServeur.h"

namespace korvo {

namespace {

constexpr const char* kSection = "ParametresConnexionServeur";

}  // namespace

TStockageParametresConnexionServeur::TStockageParametresConnexionServeur(IPersistanceParametresApplicatif* parametres,
                                                                         IServeur* serveur, TAccesOptionUdp udp)
    : TObjetInterfacable(true), FParametres(parametres), FServeur(serveur), FUdp(std::move(udp)) {}

void TStockageParametresConnexionServeur::Stocker() {
  if (!FParametres || !FServeur) return;
  TNoeudXml section;
  FParametres->EcrireSectionParametres(kSection, 1, section, true);
  AjouterNoeudTexte(section, "PORT_TCP", FServeur->GetPortTcp());
  AjouterNoeudTexte(section, "PORT_UDP", FServeur->GetPortUdp());
  AjouterNoeudTexte(section, "UDP", FUdp.Lire && FUdp.Lire() ? "1" : "0");
  if (!FParametres->EnregistrerParametres())
    throw Exception("Les paramètres de connexion du serveur n'ont pas pu être enregistrés.");
}

bool TStockageParametresConnexionServeur::Restaurer() {
  if (!FParametres || !FServeur) return false;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisModele = false;
  if (!FParametres->LireSectionParametres(kSection, section, version, depuisModele)) return false;
  if (const std::string port = LireTexteNoeudParDefaut(section, "PORT_TCP", ""); !port.empty())
    FServeur->SetPortTcp(port);
  if (const std::string port = LireTexteNoeudParDefaut(section, "PORT_UDP", ""); !port.empty())
    FServeur->SetPortUdp(port);
  if (FUdp.Ecrire) FUdp.Ecrire(LireTexteNoeudParDefaut(section, "UDP", "0") == "1");
  return true;
}

TAdminServeurPublication::TAdminServeurPublication(IInformationApplication* information, IListeNetBases* bases,
                                                   IStockageParametresConnexionServeur* stockage, IServeur* serveur,
                                                   TAccesOptionUdp udp, std::function<bool()> serviceInstalle)
    : TObjetInterfacable(true),
      FInformation(information),
      FBases(bases),
      FStockage(stockage),
      FServeur(serveur),
      FUdp(std::move(udp)),
      FServiceInstalle(std::move(serviceInstalle)) {}

void TAdminServeurPublication::Stocker() {
  if (FStockage) FStockage->Stocker();
}

void TAdminServeurPublication::ArreterMiseEnService(TContexteDesactivation& contexte) {
  FServeur->Desactiver(contexte);
}

void TAdminServeurPublication::MettreEnService(TContexteActivation& contexte) { FServeur->Activer(contexte); }

void TAdminServeurPublication::InitialiserParametres() {
  FServeur->ReinitialiserParametresPublication();
  Stocker();
}

void TAdminServeurPublication::DeconnecterClient(uint32_t identConnexion) {
  FServeur->Deconnecter(identConnexion, MDA_DeconnexionParAdministrateur);
}

bool TAdminServeurPublication::GetActiverUdp() { return FUdp.Lire && FUdp.Lire(); }

void TAdminServeurPublication::SetActiverUdp(bool valeur) {
  if (FUdp.Ecrire) FUdp.Ecrire(valeur);
  Stocker();
}

std::string TAdminServeurPublication::GetPortUdp() { return FServeur->GetPortUdp(); }

void TAdminServeurPublication::SetPortUdp(const std::string& valeur) {
  FServeur->SetPortUdp(valeur);
  Stocker();
}

std::string TAdminServeurPublication::GetPortTcp() { return FServeur->GetPortTcp(); }

void TAdminServeurPublication::SetPortTcp(const std::string& valeur) {
  FServeur->SetPortTcp(valeur);
  Stocker();
}

bool TAdminServeurPublication::GetRechargerDerniereBase() {
  TRef<IGestionBaseDemarrageServeur> demarrage = GetGestionBaseDemarrageServeur();
  return demarrage && demarrage->GetChargementBase();
}

void TAdminServeurPublication::SetRechargerDerniereBase(bool valeur) {
  if (!valeur && FServiceInstalle && FServiceInstalle())
    throw EExceptionGestionPublication(Format(LireChaine(AdminServeurPublication_RS_RechargementObligatoire),
                                              {FInformation ? FInformation->GetNomApplication() : std::string()}));
  if (TRef<IGestionBaseDemarrageServeur> demarrage = GetGestionBaseDemarrageServeur()) {
    demarrage->SetChargementBase(valeur);
    demarrage->Ecrire();
  }
  Stocker();
}

}  // namespace korvo
