// The doubles of the server windows' suites: a state machine whose state the test sets (and which records the states
// it is moved to), and the lock joined to the connected user, as the composition's: connecting opens it, nobody
// closes it.
#pragma once

#include <string>
#include <vector>

#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "serveur/I_MachineAEtatsServeurZK.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"

namespace korvo::essai {

class TMachineDouble : public TObjetInterfacable, public virtual IMachineAEtatsServeurZK {
  KORVO_CLASSE(TMachineDouble, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMachineAEtatsServeurZK)
 public:
  TMachineDouble() : TObjetInterfacable(false) {}
  bool InformationsArret(int32_t&) override { return false; }
  TypeEtatZkServeur GetEtat() override { return Etat; }
  void SetEtat(TypeEtatZkServeur etat) override {
    Etat = etat;
    Etats.push_back(etat);
  }
  uint8_t GetPhase() override { return PhaseEtatZkServeur(Etat); }
  bool GetDejaLogue() override { return false; }
  void SetDejaLogue(bool) override {}
  void SetSuspendreDemande(bool valeur) override { Suspendre = valeur; }
  bool GetSuspendreDemande() override { return Suspendre; }
  void Activer() override {}
  void Desactiver() override {}
  void Etape(bool&) override {}
  std::string TexteEtat() override { return TexteEtatZkServeur(Etat); }
  TypeEtatServeur GetEtatServeur() override { return EtatServeurDeEtatZk(Etat); }

  TypeEtatZkServeur Etat = EHS_ConnexionPrete;
  std::vector<int> Etats;
  bool Suspendre = true;
};

// The lock joined to the connected user, as the composition's: connecting opens it, nobody closes it.
class TVerrouDouble : public TObjetInterfacable,
                      public virtual IVerrouillageAdministrationAuthentification,
                      public virtual IUtilisateurConnecte {
  KORVO_CLASSE(TVerrouDouble, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IVerrouillageAdministrationAuthentification, IUtilisateurConnecte)
 public:
  TVerrouDouble() : TObjetInterfacable(false) {}
  bool EstVerrouille() override { return Verrouille; }
  void SetVerrouille(bool verrouille) override { Verrouille = verrouille; }
  uint32_t GetDelai() override { return 0; }
  bool SetDelai(uint32_t) override { return false; }
  void ControlerDecompte(bool) override {}
  TDateTime GetHeureVerrouillage() override { return {}; }
  uint32_t GetNumeroUtilisateur() override { return Utilisateur; }
  void SetNumeroUtilisateur(uint32_t numero) override {
    Utilisateur = numero;
    Verrouille = numero == 0;
  }
  TypeLoginChiffre GetLogin() override { return {}; }

  bool Verrouille = true;
  uint32_t Utilisateur = 0;
};

}  // namespace korvo::essai
