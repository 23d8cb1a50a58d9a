// The errors of putting the data server in or out of service: recoverable and non-recoverable refusals on the
// network layer's base class, their cases with their texts, the connected-clients question of a deactivation and
// its data-server form; AfficherMessageDErreur. Main thread only.
#pragma once

#include <string>

#include "Librairies/ReseauKorvo/ErreursActivationDesactivationServeur.h"

namespace korvo {

KORVO_RS(ErreursActivationDesactivationZKServeur, ActivationImpossiblePasDeBaseChargee,
         "Vous devez charger une base avant d'activer le planning.");
KORVO_RS(ErreursActivationDesactivationZKServeur, EnregistrementDemande,
         "Vous devez enregistrer la base avant de la mettre en service.");
KORVO_RS(ErreursActivationDesactivationZKServeur, AccesAuFichierDeLaBaseChargeeImpossible,
         "Impossible d'accéder au fichier de la base ouverte");
KORVO_RS(ErreursActivationDesactivationZKServeur, RenseignerNomPublie,
         "Vous devez d'abord renseigner le nom de publication de la base associée.");
KORVO_RS(ErreursActivationDesactivationZKServeur, SPREnModeUsageExclusif,
         "Un utilisateur est en mode \"Usage exclusif\". Il est impossible d'arrêter la mise en service.");
KORVO_RS(ErreursActivationDesactivationZKServeur, ServiceNTPresent,
         "Un service NT est déclaré pour ce Serveur. Démarrer le Service NT !");
KORVO_RS(ErreursActivationDesactivationZKServeur, ArchivageEnLectureSeule,
         "Le répertoire de destination de l'archivage n'est pas accessible");
KORVO_RS(ErreursActivationDesactivationZKServeur, SauvegardeEnLectureSeule,
         "Le répertoire de destination de la sauvegarde automatique n'est pas accessible");
KORVO_RS(ErreursActivationDesactivationZKServeur, DesactivationTitreFormat, "Arrêt du planning %s");
KORVO_RS(ErreursActivationDesactivationZKServeur, DesactivationUtilisateurConnecte,
         "Un utilisateur est connecté au planning");
KORVO_RS(ErreursActivationDesactivationZKServeur, DesactivationUtilisateursConnectesFormat,
         "%d utilisateurs sont connectés au planning");
KORVO_RS(ErreursActivationDesactivationZKServeur, DesactivationServeurHttpConnecte,
         "Le planning est publié par l'édition client web du produit");
KORVO_RS(ErreursActivationDesactivationZKServeur, DesactivationServiceWebConnecte,
         "Le planning est publié par le service web");
KORVO_RS(ErreursActivationDesactivationZKServeur, DesactivationConfirmer,
         "Confirmez-vous l'arrêt de la mise en service ?");

// Shows an error of the family: a box closing by itself after 10 s when the program runs as a service, else a simple
// message. With no message stack (headless) nothing is shown.
void AfficherMessageDErreur(const std::string& message, const std::string& titre);
// Whether the program runs as a system service (error boxes then close by themselves); off by default.
void SetModeServiceSysteme(bool actif);
bool EstModeServiceSysteme();

// A refusal the caller may get over: nothing is shown, no retry.
class EErreurRecuperableActivationDesactivationServeur : public EErreurActivationDesactivationServeur {
  KORVO_CLASSE(EErreurRecuperableActivationDesactivationServeur, EErreurActivationDesactivationServeur)
 public:
  EErreurRecuperableActivationDesactivationServeur(std::string titre, std::string message)
      : EErreurActivationDesactivationServeur(std::move(titre), std::move(message), true) {}
  bool GererErreur(TContexteActivationDesactivation& contexte) override;
};

// A refusal: shown (AfficherMessageDErreur), no retry.
class EErreurNonRecuperableActivationDesactivationServeur : public EErreurActivationDesactivationServeur {
  KORVO_CLASSE(EErreurNonRecuperableActivationDesactivationServeur, EErreurActivationDesactivationServeur)
 public:
  EErreurNonRecuperableActivationDesactivationServeur(std::string titre, std::string message)
      : EErreurActivationDesactivationServeur(std::move(titre), std::move(message), false) {}
  bool GererErreur(TContexteActivationDesactivation& contexte) override;
};

#define KORVO_ERREUR_MISE_EN_SERVICE(Nom)                                                                           \
  class Nom : public EErreurNonRecuperableActivationDesactivationServeur {                                          \
    KORVO_CLASSE(Nom, EErreurNonRecuperableActivationDesactivationServeur)                                          \
   public:                                                                                                          \
    using EErreurNonRecuperableActivationDesactivationServeur::EErreurNonRecuperableActivationDesactivationServeur; \
  };

KORVO_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceBaseNonChargee)
KORVO_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceFichierInaccessible)
KORVO_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceBaseNonSauvee)
KORVO_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceServeurDonneesSansNomPublie)
KORVO_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceServiceNTPresent)
KORVO_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule)
KORVO_ERREUR_MISE_EN_SERVICE(EErreurMiseEnServiceEmplacementArchivageEnLectureSeule)
KORVO_ERREUR_MISE_EN_SERVICE(EErreurArretMiseEnServiceClientEnModeExclusif)
#undef KORVO_ERREUR_MISE_EN_SERVICE

// Users are logged: the deactivation asks whether to stop all the same. Its title and message come from
// FormaterTitre and FormaterMessage of the concrete class (given to this constructor already formatted).
class EErreurArretMiseEnServiceClientsConnectes : public EErreurRecuperableActivationDesactivationServeur {
  KORVO_CLASSE(EErreurArretMiseEnServiceClientsConnectes, EErreurRecuperableActivationDesactivationServeur)
 public:
  const std::string& NomServeurDonnees() const { return FNomServeurDonnees; }
  const TypeNbJetons& NbJetonsUtilises() const { return FNbJetonsUtilises; }
  virtual std::string FormaterTitre(const std::string& nomServeurDonnees) const = 0;
  virtual std::string FormaterMessage(const TypeNbJetons& nbJetons) const = 0;
  // Asks the message as a question: Yes clears FVerifierClients of the deactivation's context and answers true.
  bool GererErreur(TContexteActivationDesactivation& contexte) override;

 protected:
  EErreurArretMiseEnServiceClientsConnectes(std::string nomServeurDonnees, const TypeNbJetons& nbJetons,
                                            std::string titre, std::string message)
      : EErreurRecuperableActivationDesactivationServeur(std::move(titre), std::move(message)),
        FNomServeurDonnees(std::move(nomServeurDonnees)),
        FNbJetonsUtilises(nbJetons) {}

 private:
  std::string FNomServeurDonnees;
  TypeNbJetons FNbJetonsUtilises{};
};

class EErreurArretMiseEnServiceClientsConnectesServeurZK : public EErreurArretMiseEnServiceClientsConnectes {
  KORVO_CLASSE(EErreurArretMiseEnServiceClientsConnectesServeurZK, EErreurArretMiseEnServiceClientsConnectes)
 public:
  EErreurArretMiseEnServiceClientsConnectesServeurZK(const std::string& nomServeurDonnees, const TypeNbJetons& nbJetons)
      : EErreurArretMiseEnServiceClientsConnectes(nomServeurDonnees, nbJetons, TexteTitre(nomServeurDonnees),
                                                  TexteMessage(nbJetons)) {}
  std::string FormaterTitre(const std::string& nomServeurDonnees) const override {
    return TexteTitre(nomServeurDonnees);
  }
  std::string FormaterMessage(const TypeNbJetons& nbJetons) const override { return TexteMessage(nbJetons); }

  // "Arrêt du planning <name>".
  static std::string TexteTitre(const std::string& nomServeurDonnees);
  // The users' sentence (none, one, or their number), the web publications', then the confirmation.
  static std::string TexteMessage(const TypeNbJetons& nbJetons);
};

}  // namespace korvo
