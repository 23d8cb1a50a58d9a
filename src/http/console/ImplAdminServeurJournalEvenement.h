// TAdminServeurJournalEvenement: the console's administration journal, "JournalAdmin.xml" in the folder
// "JournauxAdmin": one EVENT per administrative action (category, status, message, local date), rotated into
// "JournalAdmin_<n>.xml" archives at its 1000th event, read page by page filtered by category. Every added event
// rewrites the file by atomic replacement; a failed save keeps the event in memory (it goes out with the next
// successful save) and is journalled once until a save succeeds again. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "serveur/I_AdminJournalEvenement.h"

namespace korvo {

KORVO_RS(ImplAdminServeurJournalEvenement, RedemarrageServeur, "Redémarrage du serveur");
KORVO_RS(ImplAdminServeurJournalEvenement, CompteurRecompte,
         "Le nombre d'événements du journal (\"%s\") n'était pas lisible : recompté, %d événements");
KORVO_RS(ImplAdminServeurJournalEvenement, EchecEnregistrement, "Enregistrement du journal d'administration %s");
KORVO_RS(ImplAdminServeurJournalEvenement, JournalIllisible, "Journal d'administration illisible, mis de côté sous %s");

inline constexpr const char* kDossierJournauxAdmin = "JournauxAdmin";
inline constexpr const char* kFichierJournalAdmin = "JournalAdmin.xml";
// Rotation at this count; archives numbered 1 to kNombreMaxArchivesJournalAdmin.
inline constexpr int32_t kSeuilRotationJournalAdmin = 1000;
inline constexpr int32_t kNombreMaxArchivesJournalAdmin = 10000;

class TAdminServeurJournalEvenement : public TObjetInterfacable, public virtual IAdminJournalEvenement {
  KORVO_CLASSE(TAdminServeurJournalEvenement, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAdminJournalEvenement)
 public:
  // The journal of <ADossier>/JournauxAdmin, loaded or created, then the event "HIST", 0, "Redémarrage du serveur".
  explicit TAdminServeurJournalEvenement(const std::filesystem::path& ADossier);
  ~TAdminServeurJournalEvenement() override;

  void AjouterEvenement(const std::string& code, int32_t niveau, const std::string& texte) override;
  std::string GetJournal(const std::vector<std::string>& categories, uint32_t index) override;
  std::string FormeAffichageChemin(const std::string& chemin) override { return "<*" + chemin + "*>"; }

  const std::filesystem::path& Fichier() const { return FFichier; }
  const std::filesystem::path& Dossier() const { return FDossier; }
  // The archive file of that number (1 to 10000).
  std::filesystem::path FichierArchive(int32_t numero) const;

 private:
  void ChargerOuCreer();
  void Creer();
  // Counts the event just added; at the threshold, archives the oldest events.
  void CompterEtArchiver();
  bool Sauver();
  // The name of archive k (1 and up) as listed, when it is listed, well formed and its file exists.
  bool ArchiveExiste(uint32_t k, std::string* nom = nullptr) const;

  std::filesystem::path FDossier;
  std::filesystem::path FFichier;
  std::unique_ptr<TDocumentXml> FDocument;
  TNoeudXml FEvents;
  TNoeudXml FNbEvents;  // the text node inside NBEVENTS
  // A failed save was journalled and no save succeeded since.
  bool FEchecSignale = false;
  // The TRACE line of a recount, added with the next event.
  std::string FTraceRecompte;
};

}  // namespace korvo
