// Taking the data server out of service and back with retries, on a double of the server: connected clients asked
// about (No changes nothing, Yes stops them anyway), an other failure shown once, and a server left out of service
// moving the state machine to inactive.
#include "CommunProduits/ArchivagesEtSauvegardes/RepriseServeur.h"

#include <gtest/gtest.h>

#include <vector>

#include "ExtensionsEssai.h"
#include "MessagesSimplesEssai.h"
#include "ServeurDouble.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "serveur/I_MachineAEtatsServeurZK.h"

namespace korvo::tests {
namespace {

// Refuses while clients are checked for and some are connected; fails its activation as told.
class TServeurRefus : public TServeurDouble {
  KORVO_CLASSE(TServeurRefus, TServeurDouble)
 public:
  void Desactiver(TContexteDesactivation& AContexte) override {
    Verifications.push_back(AContexte.FVerifierClients);
    if (AContexte.FVerifierClients && ClientsConnectes)
      throw EErreurArretMiseEnServiceClientsConnectesServeurZK("Lycee", TypeNbJetons{});
    Actif = false;
  }
  void Activer(TContexteActivation& AContexte) override {
    ++Activations;
    EXPECT_TRUE(AContexte.FVerifierArchiveSauvegarde);
    EXPECT_TRUE(AContexte.FVerifierEmplacementBase);
    if (EchecActivation) throw Exception("port occupé");
    Actif = true;
  }
  bool ClientsConnectes = true;
  bool EchecActivation = false;
  int Activations = 0;
  std::vector<bool> Verifications;
};

class TMachineEssai : public TObjetInterfacable, public virtual IMachineAEtatsServeurZK {
  KORVO_CLASSE(TMachineEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMachineAEtatsServeurZK)
 public:
  TMachineEssai() : TObjetInterfacable(false) {}
  // Records the transitions; the rest of the machine is not used by these routines.
  void SetEtat(TypeEtatZkServeur AEtat) override { Etats.push_back(AEtat); }
  TypeEtatZkServeur GetEtat() override { return Etats.empty() ? EHS_DeconnecteDuControleur : Etats.back(); }
  bool InformationsArret(int32_t& minutesRestantes) override {
    minutesRestantes = 0;
    return false;
  }
  uint8_t GetPhase() override { return PhaseEtatZkServeur(GetEtat()); }
  bool GetDejaLogue() override { return false; }
  void SetDejaLogue(bool) override {}
  void SetSuspendreDemande(bool) override {}
  bool GetSuspendreDemande() override { return false; }
  void Activer() override {}
  void Desactiver() override {}
  void Etape(bool& fini) override { fini = true; }
  std::string TexteEtat() override { return TexteEtatZkServeur(GetEtat()); }
  TypeEtatServeur GetEtatServeur() override { return EtatServeurDeEtatZk(GetEtat()); }
  std::vector<TypeEtatZkServeur> Etats;
};

TEST(RepriseServeur, ClientsConnectesDemandes) {
  TPileMessagesEssai messages;
  TServeurRefus serveur;
  serveur.Actif = true;
  messages.Messages->Reponses = {mrNo};
  EXPECT_FALSE(DesactiverServeurAvecReprise(&serveur, false));
  EXPECT_TRUE(serveur.Actif);
  EXPECT_EQ(messages.Messages->Messages.size(), 1u);
  messages.Messages->Reponses = {mrYes};
  EXPECT_TRUE(DesactiverServeurAvecReprise(&serveur, false));
  EXPECT_FALSE(serveur.Actif);
  EXPECT_EQ(serveur.Verifications, (std::vector<bool>{true, true, false}));
  // Forced: no check, no question.
  serveur.Actif = true;
  EXPECT_TRUE(DesactiverServeurAvecReprise(&serveur, true));
  EXPECT_EQ(messages.Messages->Messages.size(), 2u);
  EXPECT_FALSE(DesactiverServeurAvecReprise(nullptr, false));
}

TEST(RepriseServeur, EchecDActivationRendLaMachineInactive) {
  TPileMessagesEssai messages;
  TMachineEssai machine;
  TEnregistrementsEssai enregistrement(IMachineAEtatsServeurZK::IID, static_cast<IMachineAEtatsServeurZK*>(&machine));
  TServeurRefus serveur;
  EXPECT_TRUE(ActiverServeurAvecReprise(&serveur, 0));
  EXPECT_TRUE(machine.Etats.empty());
  serveur.Actif = false;
  serveur.EchecActivation = true;
  EXPECT_FALSE(ActiverServeurAvecReprise(&serveur, 0));
  EXPECT_EQ(serveur.Activations, 2);
  ASSERT_EQ(messages.Messages->Messages.size(), 1u);
  EXPECT_EQ(messages.Messages->Messages[0], "port occupé");
  EXPECT_EQ(machine.Etats, std::vector<TypeEtatZkServeur>{EHS_ServeurInactif});
}

}  // namespace
}  // namespace korvo::tests
