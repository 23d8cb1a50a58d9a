// TJournalFichiersExternes: the on-disk journal of the external-file actions not yet settled (a file created,
// renamed, or set aside for deletion by a transaction that has neither committed nor rolled back), kept in the
// base's external-file folder. Each action's line is written and flushed before the action; the ends of
// transactions are marked; the journal is removed once nothing is pending. Taking it up after a crash
// (Reprendre) settles what it can from the base's rows and never deletes a file that a row may name: set-aside
// files of a committed transaction are deleted, those of any other are put back, renames of an unfinished
// transaction are undone when the rows still name the former path, and files no row names are reported and kept.
// A replaced file's former content is kept aside in the same way: dropped once the replacement commits, put back
// when it does not (kept as replaced when an unmarked commit's row has the new content's checksum).
// Main thread only, as the base.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(JournalFichiersExternes, Ecriture, "Impossible d'écrire le journal des fichiers externes %s : %s");
KORVO_RS(JournalFichiersExternes, LigneIllisible,
         "Journal des fichiers externes %s : ligne %s illisible, journal conservé");
KORVO_RS(JournalFichiersExternes, Remis, "Fichier externe remis en place après une transaction inachevée : %s");
KORVO_RS(JournalFichiersExternes, RemisSansLigne,
         "Fichier externe remis en place après une transaction inachevée, aucune ligne ne le nomme : %s");
KORVO_RS(JournalFichiersExternes, Conflit, "Fichier externe mis de côté laissé en %s : %s existe déjà");
KORVO_RS(JournalFichiersExternes, RenommageAnnule,
         "Renommage de fichier externe annulé après une transaction inachevée : %s remis en %s");
KORVO_RS(JournalFichiersExternes, Orphelin,
         "Fichier externe créé par une transaction inachevée, aucune ligne ne le nomme, laissé sur le disque : %s");
KORVO_RS(JournalFichiersExternes, ContenuRemis,
         "Contenu précédent du fichier externe remis en place après une transaction inachevée : %s");
KORVO_RS(JournalFichiersExternes, RemplacementGarde,
         "Remplacement du fichier externe %s gardé : la base en a la somme de contrôle");
KORVO_RS(JournalFichiersExternes, Echec, "Reprise du journal des fichiers externes : %s");

// The journal's name in the base's external-file folder.
inline constexpr const char* kNomJournalFichiersExternes = ".fichiersexternes.journal";
// The suffixes of a file set aside for deletion and of a replaced file's former content, a number after them when
// the name is taken.
inline constexpr const char* kSuffixeMiseDeCote = ".suppression";
inline constexpr const char* kSuffixeAncienContenu = ".ancien";

struct TActionFichierExterne {
  enum TGenre : char { Creation = 'C', Renommage = 'R', MiseDeCote = 'S', Remplacement = 'M' };
  TGenre Genre = Creation;
  uint64_t Transaction = 0;
  uint32_t GenreFichier = 0;
  std::string CheminRelatif;  // the row's relative path (the new one for a rename)
  std::string Chemin;         // the file created, the new path of a rename, the path of the file set aside or replaced
  std::string AncienRelatif;  // a rename's former relative path
  std::string Autre;          // a rename's former path, the set-aside file, or the replaced file's former content
};

class TJournalFichiersExternes {
 public:
  // Whether a row of the genre names the relative path.
  using TLigneExiste = std::function<bool(uint32_t genre, const std::string& cheminRelatif)>;
  // The checksum of the row of the genre that names the relative path; none when no row does.
  using TChecksumLigne = std::function<std::optional<std::string>(uint32_t genre, const std::string& cheminRelatif)>;

  explicit TJournalFichiersExternes(std::string chemin) : FChemin(std::move(chemin)) {}
  const std::string& Chemin() const { return FChemin; }

  // Each raises the external-file error when the line cannot be written and flushed.
  void Action(const TActionFichierExterne& action);
  void Validee(uint64_t transaction);
  void Annulee(uint64_t transaction);
  // An inner transaction's actions went to its enclosing one.
  void Transmise(uint64_t transaction, uint64_t parente);
  // Removes the journal (nothing when absent); false when it could not be.
  bool Effacer();

  // Settles the actions of the journal left by an earlier process, then removes it (kept when a line was
  // unreadable). Answers the findings, one text each; never raises for a file it cannot move (it is reported).
  std::vector<std::string> Reprendre(const TLigneExiste& ligneExiste, const TChecksumLigne& checksumLigne = {});

 private:
  void Ecrire(const std::string& ligne);
  std::string FChemin;
};

}  // namespace korvo
