// TParametresConnexionServiceNTClient: the connection settings of the data server run as a system service, kept in
// the application parameters file as the block "PARAMETRESSERVICENT": "ADRESSEIPSERVEUR" and "PORTTCPSERVEUR" when
// the options' bit 1 is set (the address is managed here), "LOGIN" when bit 0 is clear (the login is not fixed) and
// "MOTDEPASSE", the login and the password in their text forms. The password is kept sealed under the installation
// key; a block whose password is still in the reversible form is read once and rewritten sealed. The parameters file
// is written with mode 0600. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serveur/I_ParametresConnexionServiceNTClient.h"

namespace korvo {

class IPersistanceParametresApplicatif;
class TGestionnaireInvocateursMultiples;
struct TEvenementChangementBaseUtilisateurs;

KORVO_RS(ImplParametresConnexionServiceNTClient, AdresseNonGeree, "On gère l'adresse du serveur ou pas !!");
KORVO_RS(ImplParametresConnexionServiceNTClient, LoginFixe, "Il est fixe ou pas fixe ?");

inline constexpr const char* ElementParametresServiceNT = "PARAMETRESSERVICENT";
inline constexpr uint32_t OptionLoginFixe = 1;
inline constexpr uint32_t OptionAdresseGeree = 2;

class TParametresConnexionServiceNTClient : public TObjetInterfacable,
                                            public virtual IParametresConnexionServiceNTClient {
  KORVO_CLASSE(TParametresConnexionServiceNTClient, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametresConnexionServiceNTClient)
 public:
  // Loads the block of `parametres` (may be absent: nothing read nor saved). Follows the user-base changes of each
  // manager (not owned; they outlive this object).
  TParametresConnexionServiceNTClient(IPersistanceParametresApplicatif* parametres, uint32_t options,
                                      std::vector<TGestionnaireInvocateursMultiples*> evenements = {});
  ~TParametresConnexionServiceNTClient() override;

  std::string GetAdresseServeur() override;
  void SetAdresseServeur(const std::string& adresse) override;
  std::string GetPortTcpServeur() override;
  void SetPortTcpServeur(const std::string& port) override;
  TypeLoginChiffre GetLogin() override;
  void SetLogin(const TypeLoginChiffre& login) override;
  TypeMotDePasseChiffre GetMotDePasse() override;
  // A reversible value is kept sealed; a sealed value or a verifier as given.
  void SetMotDePasse(const TypeMotDePasseChiffre& motDePasse) override;

 private:
  void Charger();
  void Enregistrer();
  void SurChangementBaseUtilisateurs(const TEvenementChangementBaseUtilisateurs& evenement);

  IPersistanceParametresApplicatif* FParametres;
  uint32_t FOptions;
  std::vector<TGestionnaireInvocateursMultiples*> FEvenements;
  std::string FAdresse;
  std::string FPort;
  TypeLoginChiffre FLogin;
  TypeMotDePasseChiffre FMotDePasse;
};

}  // namespace korvo
