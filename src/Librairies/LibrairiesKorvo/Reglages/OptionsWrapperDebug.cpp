#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"

#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"

namespace korvo {

TypeOptionsDebugZK TypeOptionsDebugZK::Release() { return TypeOptionsDebugZK{}; }

TypeOptionsDebugZK TypeOptionsDebugZK::Debug() {
  TypeOptionsDebugZK o;
  o.NumeroCoursDansColonne = true;
  o.NumeroCoursDansBloc = true;
  o.NumeroCoursDansFicheCours = true;
  o.PageDebogageServiceWeb = true;
  o.NumeroOrdrePeriodeVisible = true;
  o.EspaceMobileAppariteur = true;
  o.GenerationPourHebergementAvecMessage = true;
  return o;
}

TypeOptionsDebugZK& OptionsDebugZK() {
  static TypeOptionsDebugZK options;
  return options;
}

TOptionsWrapperDebug::TOptionsWrapperDebug() { FNomOptions = NomOptionsZKDebug; }

void TOptionsWrapperDebug::BindOptions(TypeModeLiaison AMode) {
  TypeOptionsDebugZK& o = OptionsDebugZK();
  const TypeOptionsDebugZK r = TypeOptionsDebugZK::Release();
  Bind("NumeroCoursDansColonne", o.NumeroCoursDansColonne, r.NumeroCoursDansColonne,
       "Active une colonne dans la liste avec le numéro du cours", AMode);
  Bind("NumeroCoursDansBloc", o.NumeroCoursDansBloc, r.NumeroCoursDansBloc,
       "Ajoute dans chaque bloc le numéro du cours", AMode);
  Bind("NumeroCoursDansFicheCours", o.NumeroCoursDansFicheCours, r.NumeroCoursDansFicheCours,
       "Ajoute le numéro du cours et la place du gabarit dans le titre de la fiche cours", AMode);
  Bind("NumeroMemoCours", o.NumeroMemoCours, r.NumeroMemoCours,
       "Affiche le numéro article du mémo cours dans la cellule mémo avant le mémo", AMode);
  Bind("AvecDemandeReservation", o.AvecDemandeReservation, r.AvecDemandeReservation,
       "Affiche l'onglet demande de réservation en monoposte", AMode);
  Bind("AvecPanneauLumineux", o.AvecPanneauLumineux, r.AvecPanneauLumineux,
       "Affiche l'onglet panneau lumineux en monoposte", AMode);
  Bind("PageDebogageServiceWeb", o.PageDebogageServiceWeb, r.PageDebogageServiceWeb,
       "Active ou désactive la page de débogage du service web sous /debug", AMode);
  Bind("NumeroOrdrePeriodeVisible", o.NumeroOrdrePeriodeVisible, r.NumeroOrdrePeriodeVisible,
       "Affiche ou non le numero d'ordre des periodes dans la liste de calendriers", AMode);
  Bind("ColonneOrdreServiceNotationVisible", o.ColonneOrdreServiceNotationVisible, r.ColonneOrdreServiceNotationVisible,
       "Ajoute une colonne dans la liste des services de notation indiquant le numero d'ordre", AMode);
  Bind("Espace mobile appariteur", o.EspaceMobileAppariteur, r.EspaceMobileAppariteur,
       "Activer l'espace mobile appariteur", AMode);
  Bind("Tracer pose cours", o.TracerPoseCours, r.TracerPoseCours,
       "Tracer dans le journal la pose des cours (sauf simulation). Ralentit.", AMode);
  Bind("GenrationPourHebergementAvecMessage", o.GenerationPourHebergementAvecMessage,
       r.GenerationPourHebergementAvecMessage,
       "Affiche un message de compte rendu à la fin de la génération des fichiers pour l'hébergement.", AMode);
  Bind("GrillesHebdoSynchronisentGabarit", o.GrillesHebdoSynchronisentGabarit, r.GrillesHebdoSynchronisentGabarit,
       "Propose allumage des séances sur cours mobiles grille hebdo", AMode);
  Bind("Timeout résoluteur intégré", o.TimeoutResoluteurIntegre, r.TimeoutResoluteurIntegre,
       "Timeout pour le résoluteur intégré au placement auto", AMode);
  Bind("Max semaines résoluteur express : cumulables", o.MaxSemainesResoluteurExpressCumulables,
       r.MaxSemainesResoluteurExpressCumulables,
       "Max nb semaines pour lancer résoluteur passe 1 (non intégré) sur un cumulable", AMode);
  Bind("Max semaines résoluteur express : variables", o.MaxSemainesResoluteurExpressVariables,
       r.MaxSemainesResoluteurExpressVariables,
       "Max nb semaines pour lancer résoluteur passe 1 (non intégré) sur un variable", AMode);
  Bind("sauvegardeserveur.enminutes", o.SauvegardeServeurEnMinutes, r.SauvegardeServeurEnMinutes,
       "La fréquence des sauvegardes automatiques compte par heure au lieu de par jour", AMode);
  Bind("sauvegardeserveur.changementinterdit", o.SauvegardeServeurChangementInterdit,
       r.SauvegardeServeurChangementInterdit, "Interdit la modification des paramètres de sauvegarde", AMode);
  Bind("tracetacheauto.compactagebase", o.TraceTacheAutoCompactageBase, r.TraceTacheAutoCompactageBase,
       "Trace dans le journal les exécutions de la tâche automatique de compactage de la base", AMode);
}

std::vector<std::string> InitialiserOptionsDebugZK() {
  OptionsDebugZK() = OptionsLibrairies().debug ? TypeOptionsDebugZK::Debug() : TypeOptionsDebugZK::Release();
  try {
    TOptionsWrapperDebug options;
    return options.ChargerEtJournaliser();
  } catch (...) {
    return {};
  }
}

}  // namespace korvo
