// clientessai's calls of the served base's planning services (--appel, repeatable, made in order after the login,
// through the proxies filled from the published base). Each prints one line:
//   APPEL <appel> ok [<valeur>]
//   APPEL <appel> refus classe=<classe du résultat> texte="<texte>"...  (a result raised by the server, as below)
//   APPEL <appel> erreur texte="<texte>"                                (any other failure)
// The calls (the base's parameter blocks, not the single-user ones):
//   archivage=<actif>,<options>,<heure>,<nombre>,<date>,<photo>,<docjoint>,<lettretype>,<répertoire>
//                              IServiceArchivage.ModifierParametres (booleans 0/1, dates as days)
//   sauvegarde=<répertoire>    IServiceSauvegarde.ModifierRepertoireSauvegarde
//   compteur=<n>               IServiceSauvegarde.ModifierCompteurDerniereSauvegarde
//   bareme=<n>                 IServiceParametresNotation.ModifierBaremeNotation
//   empreinte                  IServiceEssaiServeur.Empreinte (zekora-serveur-essai --service-essai): "ok <16 hex
//   digits>"
// The import reports and sources and the users' files (article numbers are the copy's, --copie-base):
//   rapport=<libellé>          IServiceRapportDImport.Creer (document "<rapport>libellé</rapport>"): "ok <numéro>"
//   lirerapport=<libellé>      IServiceRapportDImport.RecupererStreamFichier of the copy's report of that label
//                              (number 0 when absent): "ok <document>"
//   supprimerrapport=<libellé> IServiceRapportDImport.Supprimer (the same report): "ok <résultat>"
//   source=<type>,<jours>      IServiceSourceImportAuto.Creer (without error, imported that day): "ok <numéro>"
//   anciennes=<type>,<jours>   IServiceSourceImportAuto.SupprimerAnciennes: "ok <résultat>"
//   fichierutilisateur=<n>     IServiceFichierParametreUtilisateur.SupprimerFichierParametreUtilisateur (product 4):
//                              "ok connecte=<0|1> inexistant=<0|1>"
//   nomprofesseurs=<nom>       IServiceRessource.ModifierNomTableau of every teacher of the copy, OOT_AnnulerSiErreur:
//                              "ok <résultat>", or the batch refused: "refus <résultat>"
// Or any served interface's method, "<Interface>.<Méthode>(<arguments>)" (AppelGeneriqueClientEssai.h; with the copy of
// the base only): "ok[ <résultat>][ <nom>=<valeur>...]"; a call that does not fit the interface's description (an
// unknown interface or method, a wrong count of arguments, an argument that is not of its parameter's type) prints
// "invalide texte=\"<raison>\"" and is not sent.
// A result is " nil", or " classe=<classe> texte="<texte>"" followed for a batch by " table=<table> succes=<n>
// echecs=<numéro>/<ident>,... annulations=<numéro>/<ident>,... resultats=<classe>/"<texte>",..." (numbers of the copy,
// each item's own result); a refusal prints the result raised the same way.
// A call written "simulation:<appel>" carries the annex data "SIMULATION" (the server rolls its transaction back).
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace korvo {

class IInterlocuteur;
class TCopieBaseClientEssai;
class TListeProxiesServicesInvocables;

// Whether the text is one of the calls above (checked before connecting).
bool AppelPlanningValide(const std::string& appel);
// Declares the generic proxies of the services called.
void DeclarerAppelsPlanning();
// Makes the calls in order through the connection; 0, or 1 when the proxies could not be filled or a call was invalid
// (a refused call is an outcome, printed, not a failure). `copie`: the copy of the base whose article numbers the calls
// carry.
int FaireAppelsPlanning(IInterlocuteur* serveur, const std::vector<std::string>& appels,
                        const TCopieBaseClientEssai* copie = nullptr);
// One call through proxies already filled (the commands of the administration options), its line printed; false when a
// generic call does not fit the served interfaces (printed "APPEL <appel> invalide texte=\"<raison>\"", nothing sent).
bool FaireAppelPlanning(TListeProxiesServicesInvocables& liste, const std::string& appel,
                        const TCopieBaseClientEssai* copie = nullptr);

}  // namespace korvo
