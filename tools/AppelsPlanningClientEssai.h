// clientessai's calls of the served base's planning services (--appel, repeatable, made in order after the login,
// through the proxies filled from the published base). Each prints one line:
//   APPEL <appel> ok [<valeur>]
//   APPEL <appel> refus classe=<classe du résultat> texte="<texte>"     (a result raised by the server)
//   APPEL <appel> erreur texte="<texte>"                                (any other failure)
// The calls (the base's parameter blocks, not the single-user ones):
//   archivage=<actif>,<options>,<heure>,<nombre>,<date>,<photo>,<docjoint>,<lettretype>,<répertoire>
//                              IServiceArchivage.ModifierParametres (booleans 0/1, dates as days)
//   sauvegarde=<répertoire>    IServiceSauvegarde.ModifierRepertoireSauvegarde
//   compteur=<n>               IServiceSauvegarde.ModifierCompteurDerniereSauvegarde
//   bareme=<n>                 IServiceParametresNotation.ModifierBaremeNotation
//   empreinte                  IServiceEssaiServeur.Empreinte (serveurdonnees --service-essai): "ok <16 hex digits>"
// A call written "simulation:<appel>" carries the annex data "SIMULATION" (the server rolls its transaction back).
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace korvo {

class IInterlocuteur;

// Whether the text is one of the calls above (checked before connecting).
bool AppelPlanningValide(const std::string& appel);
// Declares the generic proxies of the services called.
void DeclarerAppelsPlanning();
// Makes the calls in order through the connection; 0, or 1 when the proxies could not be filled (a refused call is
// an outcome, printed, not a failure).
int FaireAppelsPlanning(IInterlocuteur* serveur, const std::vector<std::string>& appels);

}  // namespace korvo
