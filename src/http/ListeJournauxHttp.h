// TListeJournauxHttp: the console's journals by name, in the order added, for the journal viewer; a journal given
// a settings node keeps its active state in the application settings ("<node><ACTIF>1</ACTIF></node>").
// Main thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "http/I_JournalHttp.h"

namespace korvo {

struct TInfoJournal {
  TRef<IAdministrationJournal> Journal;
  std::string NomNoeudSauvegarde;
};

class TListeJournauxHttp : public TObjet {
  KORVO_CLASSE(TListeJournauxHttp, TObjet)
 public:
  // APersistance may be nil: nothing is then read or stored.
  explicit TListeJournauxHttp(IPersistanceParametresApplicatif* APersistance);

  // Keyed by the journal's name (a name already present is ignored); with a node name, its saved state is read.
  void AjouterJournal(IAdministrationJournal* aJournal, const std::string& ANomNoeudSauvegarde);
  // nullptr when unknown or for an empty name.
  TRef<IAdministrationJournal> GetJournal(const std::string& ANom) const;
  std::vector<TRef<IAdministrationJournal>> GetListeJournaux() const;
  // Switches the journal on when its node's "ACTIF" reads a number above 0, off otherwise.
  void Lire(const std::string& ANom);
  // Stores the journal's state; false when the settings could not be saved.
  bool Ecrire(const std::string& ANom);
  // Replaces the node (VERSION 1) with "ACTIF" 1 when active, no "ACTIF" otherwise, and saves the settings.
  static bool Ecrire(IPersistanceParametresApplicatif* APersistance, const std::string& ANomNoeudSauvegarde,
                     bool AActif);

 private:
  const TInfoJournal* Trouver(const std::string& ANom) const;
  std::vector<std::pair<std::string, TInfoJournal>> FListeJournaux;
  TRef<IPersistanceParametresApplicatif> FPersistance;
};

}  // namespace korvo
