// The composition of this series' services over a served planning base: the archiving, backup, import report,
// import source and users' file services and those of the parameter blocks registered in the base's proxy list, with
// the annex-data manager that brackets each remote call in its transaction, and the current user's rights as the
// process's rights accessor (when none is registered). Later services join here until the base's own composition of
// local services takes over. Main thread only.
#pragma once

#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

class IServiceFichierExterne;
class TBaseXiZK;
class TNetBase;

// The user source answers the guard of calls from the network and who a user number is.
void ComposerServicesPlanning(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiZK* ABase,
                              TRef<IServiceFichierExterne> AFichiers, TRef<ISourceUtilisateurs> ASource);

// Declares every class of the service layer that crosses the network (results, argument containers, the annex-data
// manager), once.
void InitialiserServicesPlanning();

}  // namespace korvo
