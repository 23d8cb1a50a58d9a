// TKvServeurDonnees: the data server's server object, the implementation of IServeur. Its TCP side listens on
// "49500" unless told otherwise, and so does its UDP side when its UDP option is on (the data server keeps it
// off). Its logins are checked against the program's registered user base (TSourceUtilisateursBaseUTI) unless
// another source is given. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/ReseauKorvo/KvServeur.h"
#include "bases/I_Serveur.h"

namespace korvo {

class TKvServeurDonnees : public TKvServeur, public virtual IServeur {
  KORVO_CLASSE(TKvServeurDonnees, TKvServeur)
  KORVO_INTERFACES(TKvServeur, IServeur)
 public:
  // A connection asked for a base of genre below 2 (the base-stream layer answers it).
  using TSurDemandeBase = std::function<void(uint32_t identConnexion, uint8_t genre, const std::string& nomBase)>;

  explicit TKvServeurDonnees(bool libererAZero = false);

  void SetSurDemandeBase(TSurDemandeBase rappel) { FSurDemandeBase = std::move(rappel); }
  void SetEffacementBlackList(std::function<void()> rappel) { FEffacerBlackList = std::move(rappel); }

  bool EstActif() override { return TKvServeur::EstActif(); }
  bool EstUdpActif() override { return TKvServeur::EstUdpActif(); }
  void Activer(TContexteActivation& contexte) override { TKvServeur::Activer(contexte); }
  void Desactiver(TContexteDesactivation& contexte) override { TKvServeur::Desactiver(contexte); }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override {
    return TKvServeur::GetGestionnaireEvenements();
  }
  std::vector<TypeClientIP> ClientsTcp() override { return CoteTcp().Clients(); }
  std::vector<TypeClientIP> ClientsUdp() override { return CoteUdp().Clients(); }
  bool LireClient(uint32_t identConnexion, TypeClientIP& client) override {
    return CoteTcp().LireClient(identConnexion, client);
  }
  bool UtilisateurEstConnecte(uint32_t identUtilisateur) override;
  void Deconnecter(uint32_t identConnexion, TypeModeDeconnexionApplicatif mode) override {
    CoteTcp().Deconnecter(identConnexion, mode);
  }
  std::string GetPortTcp() override { return GetPort().empty() ? GetPortParDefaut() : GetPort(); }
  void SetPortTcp(const std::string& port) override { SetPort(port); }
  std::string GetPortUdp() override { return TKvServeur::GetPortUdp(); }
  void SetPortUdp(const std::string& port) override { TKvServeur::SetPortUdp(port); }
  std::string GetAdresseEcoute() override { return TKvServeur::GetAdresseEcoute(); }
  void SetAdresseEcoute(const std::string& adresse) override { TKvServeur::SetAdresseEcoute(adresse); }
  void ReinitialiserParametresPublication() override;
  uint32_t GetIdentServeurDonnees() override { return FIdentServeurDonnees; }
  void SetIdentServeurDonnees(uint32_t ident) override { FIdentServeurDonnees = ident; }
  void EffacerBlackList() override {
    if (GetBlackListage()) GetBlackListage()->EffacerBlacklist();
    if (FEffacerBlackList) FEffacerBlackList();
  }
  void SignalerDemandeBase(uint32_t identConnexion, uint8_t genre, const std::string& nomBase) override;

 protected:
  void CompleterInfosHost(TypeEnvoiHostServeur& infos) override { infos.IdentServeurDonnees = FIdentServeurDonnees; }

 private:
  TSurDemandeBase FSurDemandeBase;
  std::function<void()> FEffacerBlackList;
  uint32_t FIdentServeurDonnees = 0;
};

}  // namespace korvo
