// TJournalEvenementsHTML: the event journal kept as an HTML page of script lines, shared by the processes of
// the product under an advisory lock and rotated into "Backup_" files past its maximum size.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenements.h"

namespace korvo {

namespace plateforme {
class TFichierPartage;
}

KORVO_RS(JournalEvenementsHTML, TailleMaximaleAtteinte, "Taille maximale atteinte");
KORVO_RS(JournalEvenementsHTML, SauvegardeDansLeFichier, "Sauvegarde dans le fichier : ");

// A value as the content of a double-quoted script string inside a SCRIPT element: backslash and quotes
// escaped, CR LF as "\n", lone CR and LF as "\r" and "\n", other control characters, "<", ">" and "&" as
// "\xNN", U+2028 and U+2029 as "\uNNNN". The result holds no markup and no line break.
std::string EchapperTexte(std::string_view texte);

// One event line, CR LF included: <SCRIPT>AjouterEvenement ("pid", "category", ...);</SCRIPT>.
std::string LigneEvenement(int32_t AProcessID, std::string_view ACategorie, std::string_view APriorite,
                           std::string_view AInfos, std::string_view ADetail, std::string_view ADate,
                           std::string_view AHeure);

// The date text "dd/mm/yyyy", the time text "h:m:s:z" (no leading zeros) and the backup name
// "Backup_dd_mm_yy__hh_mm_ss_zzz.log" of a date-time.
std::string TexteDateJournal(double ADateHeure);
std::string TexteHeureJournal(double ADateHeure);
std::string NomSauvegardeJournal(std::string_view APrefixe, double ADateHeure, std::string_view AExtension);

class TJournalEvenementsHTML : public TCustomJournalEvenements, public virtual IJournalEvenementsFichier {
  KORVO_CLASSE(TJournalEvenementsHTML, TCustomJournalEvenements)
  KORVO_INTERFACES(TCustomJournalEvenements, IJournalEvenementsFichier)
 public:
  // Empty values take the defaults: the common application-data folder of the product version, the
  // sub-folder "JournalEvenements", the name "Journal".
  TJournalEvenementsHTML(const std::string& ARepertoire = {}, const std::string& ASousRepertoire = {},
                         const std::string& ANom = {});
  ~TJournalEvenementsHTML() override;

  void EcrireEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& AInfos,
                       const std::string& ADetail, uint32_t ANiveau) override;
  // Copies the journal into a new file of the program's private temporary folder (name, random characters,
  // ".html"; the previous copy is removed) and opens it with the desktop's viewer.
  void Afficher() override;

  std::string GetNomFichier() override { return FRepertoire + FNom + FExtension; }
  TStream* GetFluxFichier() override;
  int32_t GetNbFichiersMax() override { return FNbFichiersMax; }
  void SetNbFichiersMax(int32_t ANombre) override { FNbFichiersMax = ANombre; }

  const std::string& Repertoire() const { return FRepertoire; }
  int64_t TailleMax() const { return FTailleMax; }
  void SetTailleMax(int64_t ATaille) { FTailleMax = ATaille; }
  // The copy made by the last Afficher (empty before).
  std::string NomFichierAffichage() const;

  // The desktop's opener of a document (xdg-open by default); tests replace it.
  using TOuvrirDocument = void (*)(const std::string& chemin);
  static void SetOuvrirDocument(TOuvrirDocument AOuvrir);
  // Opens a document or a folder with the current opener.
  static void OuvrirDocument(const std::string& chemin);

 private:
  bool PreparerFichier();
  void Sauvegarder(int32_t AProcessID, const std::string& ADate, const std::string& AHeure);
  void SupprimerSauvegardesEnTrop();

  mutable std::mutex FVerrou;  // the threads of this process; other processes are kept out by the file lock
  std::string FRepertoire;     // with its trailing "/"
  std::string FNom;
  std::string FExtension = ".log";
  std::string FPrefixeSauvegarde = "Backup";
  std::string FFichierAffichage;
  int64_t FTailleMax = 1000000;
  int32_t FNbFichiersMax = 10;
  std::unique_ptr<plateforme::TFichierPartage> FFichier;
  std::unique_ptr<TFileStream> FFlux;
};

}  // namespace korvo
