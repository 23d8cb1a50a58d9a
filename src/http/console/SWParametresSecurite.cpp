#include "http/console/SWParametresSecurite.h"

#include <string_view>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/I_Serveur.h"
#include "http/FiltreFailleXSS.h"
#include "http/soap/AppelantSoap.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/I_AdminJournalEvenement.h"
#include "serveur/I_AdminParametresSecuriteClientServeur.h"
#include "serveur/I_ParametresConnexionServiceNTClient.h"

namespace korvo {

namespace {

TRef<IAdminParametresSecuriteClientServeur> Securite() {
  plateforme::VerifierThreadPrincipal();
  return ComposantRequis<IAdminParametresSecuriteClientServeur>();
}

void Journaliser(const std::string& texte) {
  if (TRef<IAdminJournalEvenement> journal = GetAdminJournalEvenement())
    journal->AjouterEvenement(kJournalHistorique, NAJ_Normal, texte);
}

}  // namespace

std::string TSWParametresSecurite::GetParametres() { return Securite()->GetParametres(); }

std::string TSWParametresSecurite::GetInfosSurveillance() { return Securite()->GetInfosSurveillance(); }

void TSWParametresSecurite::Initialiser(const std::string& ADonnees) {
  std::string texte = TFiltreFailleXSS::FiltrePourParametreSecuriteClientServeur(ADonnees, "");
  // The filter drops the blank of the worker's header "version 1.0", which the worker would then refuse.
  constexpr std::string_view kVersionFiltree = "version1.0";
  if (texte.starts_with(kVersionFiltree) &&
      (texte.size() == kVersionFiltree.size() || texte[kVersionFiltree.size()] == ';'))
    texte.insert(7, 1, ' ');
  Securite()->Initialiser(texte);
}

void TSWParametresSecurite::EffacerBlackList() {
  plateforme::VerifierThreadPrincipal();
  try {
    if (TRef<IServeur> serveur = GetInterfaceServeur()) serveur->EffacerBlackList();
    Journaliser(LireChaine(SWParametresSecurite_RS_DeblocageIP));
  } catch (const std::exception& e) {
    throw Exception(Format(SWParametresSecurite_RS_EchecDeblocageIP, {std::string(e.what())}));
  }
}

bool TSWParametresSecurite::GetModePasDeBlacklistage() { return Securite()->GetModePasDeBlacklistage(); }

void TSWParametresSecurite::SetModePasDeBlacklistage(bool AValeur) { Securite()->SetModePasDeBlacklistage(AValeur); }

bool TSWParametresSecurite::GetModeBlacklistageMachine() { return Securite()->GetModeBlacklistageMachine(); }

void TSWParametresSecurite::SetModeBlacklistageMachine(bool AValeur) {
  Securite()->SetModeBlacklistageMachine(AValeur);
}

void TSWParametresConnexionServiceNTClient::SetParametresConnexionServiceNTClient(
    const TInfosConnexionServiceNTClient& AParametres) {
  plateforme::VerifierThreadPrincipal();
  TRef<IParametresConnexionServiceNTClient> connexion = GetParametresConnexionServiceNTClient();
  if (!connexion) throw Exception(LireChaine(SWParametresSecurite_RS_ConnexionServiceAbsente));
  connexion->SetAdresseServeur(AParametres.Adresse);
  connexion->SetPortTcpServeur(AParametres.Port);
  std::string texte = Format(SWParametresSecurite_RS_ConnexionServiceModifiee, {AParametres.Adresse, AParametres.Port});
  if (!AParametres.Login.empty()) {
    TypeLoginChiffre login;
    login.Affecter(AParametres.Login);
    connexion->SetLogin(login);
    texte += LireChaine(SWParametresSecurite_RS_LoginServiceModifie);
  }
  if (!AParametres.MotDePasse.empty()) {
    // Read back by the service to connect: sealed under the installation key.
    TypeMotDePasseChiffre motDePasse;
    motDePasse.AffecterScelle(AParametres.MotDePasse);
    connexion->SetMotDePasse(motDePasse);
    texte += LireChaine(SWParametresSecurite_RS_MotDePasseServiceModifie);
  }
  if (!AppelantSoapCourant().empty())
    texte = Format(SWParametresSecurite_RS_ParSession, {texte, AppelantSoapCourant()});
  Journaliser(texte);
}

}  // namespace korvo
