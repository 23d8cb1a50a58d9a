// TApplicationServeurModeServeur: the data server of one planning (any first argument other than the helper
// roles'); its planning's key is the option "-Serveur". Its start journals the launch and takes the planning's
// instance name on this machine (a second process of the same key ends with its message and exit code 1). The
// data server's composition arrives with its own build: until then the start ends the role with exit code 1 and a
// line on the standard error. Exceptions of the loop's handlers are journalled and the loop goes on.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Demarrage/ApplicationZK.h"
#include "ServeurGraphique/Demarrage/InstanceUnique.h"

namespace korvo {

KORVO_RS(ApplicationServeurModeServeur, RoleNonDisponible,
         "Le rôle serveur de données n'est pas encore disponible dans ce programme.");
KORVO_RS(ApplicationServeurModeServeur, NomAffichage, "Serveur Zekora");
KORVO_RS(ApplicationServeurModeServeur, DejaLance, "Le planning associé est déjà lancé sur ce poste.");
KORVO_RS(ApplicationServeurModeServeur, Lancement, "Lancement de l'application");
KORVO_RS(ApplicationServeurModeServeur, TitreLancement, "Lancement application");
KORVO_RS(ApplicationServeurModeServeur, Arret, "Arrêt de l'application");
KORVO_RS(ApplicationServeurModeServeur, TitreArret, "Arrêt application");
KORVO_RS(ApplicationServeurModeServeur, TitreException, "Application Exception");

// "ServeurZK <major> <key>".
std::string NomInstanceServeur(int32_t versionMajeure, const std::string& cle);
// "<class> - <message> - 00000000" (no code address here).
std::string TexteExceptionApplication(const std::exception* exception);

class TApplicationServeurModeServeur : public TApplicationZKBase {
  KORVO_CLASSE(TApplicationServeurModeServeur, TApplicationZKBase)
 public:
  // The product's information for "SERVEUR", edition kind 2.
  TRef<IInterface> CreerInformationApplication() override;
  std::string NomAffichage() override;
  void Demarrer() override;
  void Terminer() override;
  // One "Application Exception" line in the event journal; the loop goes on.
  void GererException(const std::exception* exception) override;
  int32_t CodeSortie() const { return FCodeSortie; }
  // The planning's key (the option "-Serveur"; empty when absent).
  static std::string ClePlanning();

 protected:
  // Headless, the messages also go to the standard error.
  TRef<IGestionMessageSimple> CreerGestionMessages() override;
  // Takes the planning's instance name; raises with "Le planning associé est déjà lancé sur ce poste." when another
  // process holds it.
  virtual void PrendreInstance();

 private:
  int32_t FCodeSortie = 0;
  TInstanceUnique FInstance;
};

}  // namespace korvo
