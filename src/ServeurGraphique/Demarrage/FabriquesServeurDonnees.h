// The factories of a data server's application information, system-service description and execution context.
#pragma once

#include <string>

#include "CommunProduits/ConfigAdmin/I_ContexteExecution.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

KORVO_RS(FabriquesServeurDonnees, DescriptionService,
         "Serveur Zekora. Gestion de plannings annuels pour l'enseignement supérieur et la formation.");

inline constexpr const char* PrefixeNomServiceServeurDonnees = "SERVEURZK";
inline constexpr const char* PrefixeAffichageServiceServeurDonnees = "Serveur ZK";
inline constexpr const char* GroupeServiceServeurDonnees = "Zekora";

// TInformationApplicationZK for "SERVEUR", the drive flag and edition kind 2.
TRef<IInformationApplication> CreerInformationApplicationServeurDonnees(bool ALecteur);
// TParametresServicesNTServeurDonnees with the data server's prefixes, description and group, no dependency.
// AGestionBaseUtilisateurs may be nil. The key is empty or a braced GUID (EArgumentException otherwise).
TRef<IParametresServicesNT> CreerParametresServicesNTServeurDonnees(IInformationApplication* AInformation,
                                                                    IGestionBaseUtilisateurs* AGestionBaseUtilisateurs,
                                                                    const std::string& ACle);
// TContexteExecution on the key and the folder of root 0, depth 4, with the country code.
TRef<IContexteExecution> CreerContexteExecutionServeurDonnees(IInformationApplication* AInformation,
                                                              const std::string& ACle);

}  // namespace korvo
