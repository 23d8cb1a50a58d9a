// A data server's communication object for tests that need no network: the TCP clients it reports are those the
// test lists, and the disconnections and base requests it receives are written down; active as the test sets it,
// its deactivations counted.
#pragma once

#include <string>
#include <vector>

#include "bases/I_Serveur.h"

namespace korvo::tests {

class TServeurDouble : public TObjetInterfacable, public virtual IServeur {
  KORVO_CLASSE(TServeurDouble, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServeur)
 public:
  TServeurDouble() : TObjetInterfacable(false) {}
  bool EstActif() override { return Actif; }
  bool EstUdpActif() override { return false; }
  void Activer(TContexteActivation&) override {}
  void Desactiver(TContexteDesactivation&) override { ++Desactivations; }
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return Evenements; }
  std::vector<TypeClientIP> ClientsTcp() override { return Clients; }
  std::vector<TypeClientIP> ClientsUdp() override { return {}; }
  bool LireClient(uint32_t ident, TypeClientIP& client) override {
    for (const TypeClientIP& c : Clients)
      if (c.IdentConnexion == ident) {
        client = c;
        return true;
      }
    return false;
  }
  bool UtilisateurEstConnecte(uint32_t) override { return false; }
  void Deconnecter(uint32_t ident, TypeModeDeconnexionApplicatif mode) override {
    Deconnexions.emplace_back(ident, mode);
  }
  std::string GetPortTcp() override { return {}; }
  void SetPortTcp(const std::string&) override {}
  std::string GetPortUdp() override { return {}; }
  void SetPortUdp(const std::string&) override {}
  std::string GetAdresseEcoute() override { return {}; }
  void SetAdresseEcoute(const std::string&) override {}
  void ReinitialiserParametresPublication() override {}
  uint32_t GetIdentServeurDonnees() override { return 0; }
  void SetIdentServeurDonnees(uint32_t) override {}
  void EffacerBlackList() override {}
  void SignalerDemandeBase(uint32_t connexion, uint8_t genre, const std::string& nom) override {
    Signaux.push_back(std::to_string(connexion) + ":" + std::to_string(genre) + ":" + nom);
  }

  std::vector<TypeClientIP> Clients;
  std::vector<std::pair<uint32_t, TypeModeDeconnexionApplicatif>> Deconnexions;
  std::vector<std::string> Signaux;
  bool Actif = false;      // what EstActif answers
  int Desactivations = 0;  // calls of Desactiver
  TGestionnaireInvocateursMultiples Evenements;
};

}  // namespace korvo::tests
