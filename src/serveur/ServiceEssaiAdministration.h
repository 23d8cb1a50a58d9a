// IServiceEssaiAdministration: our test service of what a data server gives its administrators (zekora-serveur-essai
// --service-essai), for the checks run with client processes: publish an application-state event on the served
// base, collect the caller's messages for the served base (no remote operation of the product hands them out yet),
// broadcast an internal message, send one connection the administrator's message, ask one connection for its
// windows, list the clients locked since exclusive mode was given back, and three calls that answer their argument,
// declared with the special authorisations 0, 4 (admitted from the others during exclusive mode) and 8 (from the
// holder). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/services/ServiceZK.h"

namespace korvo {

class IServiceEssaiAdministration : public virtual IInterface {
  KORVO_INTERFACE(IServiceEssaiAdministration, "{B7D93E12-6A4F-4C08-8E5B-21F0C3A97D64}")
 public:
  // AGenre: a TypeRaccourciEvenementEtatApplication; AArgument its first argument.
  virtual void PublierEtatApplication(uint8_t AGenre, const std::string& AArgument) = 0;
  // The texts of the messages filed for the calling user under the served base's file name, handed out once.
  virtual void CollecterMessages(std::vector<std::string>& ATextes) = 0;
  virtual void DiffuserMessage(uint8_t AGenre, uint32_t ADonnee, const std::string& ATexte) = 0;
  virtual void EnvoyerMessage(uint32_t AIdentConnexion, const std::string& ATexte) = 0;
  virtual void CapturerFenetres(uint32_t AIdentConnexion) = 0;
  // One line per locked client: "connexion=<n> date=<TDateTime> poste=<poste>".
  virtual void LireVerrous(std::vector<std::string>& ALignes) = 0;
  virtual int32_t AppelSansAutorisation(int32_t AValeur) = 0;
  virtual int32_t AppelAutoriseAutres(int32_t AValeur) = 0;
  virtual int32_t AppelAutoriseDetenteur(int32_t AValeur) = 0;

 protected:
  ~IServiceEssaiAdministration() = default;
};
KORVO_INVOCABLE(IServiceEssaiAdministration, (PublierEtatApplication, AGenre, AArgument),
                (CollecterMessages, out ATextes), (DiffuserMessage, AGenre, ADonnee, ATexte),
                (EnvoyerMessage, AIdentConnexion, ATexte), (CapturerFenetres, AIdentConnexion),
                (LireVerrous, out ALignes), (AppelSansAutorisation, AValeur), (AppelAutoriseAutres, AValeur),
                (AppelAutoriseDetenteur, AValeur));

class TServiceEssaiAdministration : public TServiceZK, public virtual IServiceEssaiAdministration {
  KORVO_CLASSE(TServiceEssaiAdministration, TServiceZK)
  KORVO_INTERFACES(TServiceZK, IServiceEssaiAdministration)
 public:
  using TServiceZK::TServiceZK;
  void PublierEtatApplication(uint8_t AGenre, const std::string& AArgument) override;
  void CollecterMessages(std::vector<std::string>& ATextes) override;
  void DiffuserMessage(uint8_t AGenre, uint32_t ADonnee, const std::string& ATexte) override;
  void EnvoyerMessage(uint32_t AIdentConnexion, const std::string& ATexte) override;
  void CapturerFenetres(uint32_t AIdentConnexion) override;
  void LireVerrous(std::vector<std::string>& ALignes) override;
  int32_t AppelSansAutorisation(int32_t AValeur) override { return AValeur; }
  int32_t AppelAutoriseAutres(int32_t AValeur) override { return AValeur; }
  int32_t AppelAutoriseDetenteur(int32_t AValeur) override { return AValeur; }

 protected:
  void DefinirProxies() override;
};

// The service in the local list of the stored base (nothing when the base has no planning base or no list).
void InscrireServiceEssaiAdministration(TNetBase* ANetBase, TBaseXiZK* ABaseZK);

}  // namespace korvo
