// ExecuterActionService: performs the service action of a configuration request over TServiceControlManager and
// tells the outcome through the simple-message call (nothing in silent mode). Main thread.
#pragma once

#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ActionServiceWindows, Creation,
         "Au prochain démarrage de l'ordinateur %s sera exécuté comme un service Windows.");
KORVO_RS(ActionServiceWindows, Suppression,
         "Au prochain démarrage de l'ordinateur %s ne sera plus exécuté comme un service Windows.");
KORVO_RS(ActionServiceWindows, Demarrage, "Le service Windows %s est demarré.");
KORVO_RS(ActionServiceWindows, Arret, "Le service Windows %s est arrêté.");
KORVO_RS(ActionServiceWindows, Renouveler, "Veuillez renouveler l'opération plus tard.");
KORVO_RS(ActionServiceWindows, ConsultationSeule,
         "Il faut être administrateur Windows pour modifier ces paramètres, vous ne pourrez que les consulter.");

// True on success. An unknown action or GASW_Aucune is a failure.
bool ExecuterActionService(const TypeParamGestionServiceWindows& AService, bool ASilencieux);

}  // namespace korvo
