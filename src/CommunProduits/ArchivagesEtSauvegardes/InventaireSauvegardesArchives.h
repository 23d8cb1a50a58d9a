// The inventory of a base's backups and archives: each ".sauv" of the backup folder named after the base, and each
// day folder's archive (".arch", else ".arch.zip") of the archive folder, with its date and the counts its identity
// card gives (read from the file's parameter blocks, or from a zip's base entry extracted under the archive
// confinement), newest first. Rebuilt on each request. Main thread only (the card readers open bases).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/ParametresCP_Archivage.h"
#include "planning/schema/ParametresCP_Sauvegarde.h"
#include "planning/stockage/CarteIdentiteZK.h"

namespace korvo {

class IInstanciateurBase;

enum class TypeEnumereTypeArchi : uint8_t { Archive = 0, Sauvegarde = 1, BaseCourante = 2 };

// The counts of a base, in the order of its identity card.
struct TypeIdentite {
  uint32_t NbMatieres = 0;
  uint32_t NbProfs = 0;
  uint32_t NbClasses = 0;
  uint32_t NbTDs = 0;
  uint32_t NbOptions = 0;
  uint32_t NbGroupes = 0;
  uint32_t NbSalles = 0;
  uint32_t NbSites = 0;
  bool AvecSites = false;
  uint32_t NbEleves = 0;
  bool AvecEleves = false;
  uint32_t NbResponsables = 0;
  uint32_t NbCours = 0;
  uint32_t NbModules = 0;
  uint32_t NbCursus = 0;
  bool AvecCursus = false;
  uint32_t NbDemandes = 0;
  uint32_t NbProgrammes = 0;
  uint32_t NbAbsencesEleves = 0;
  uint32_t NbDocsJoints = 0;
  uint32_t NbDevoirs = 0;
  uint32_t NbNotes = 0;
  uint32_t NbAppreciations = 0;

  static TypeIdentite DeCarte(const TCarteIdentiteZK& ACarte);
  friend bool operator==(const TypeIdentite&, const TypeIdentite&) = default;
};

struct TypeAffichageListeArchi {
  TypeEnumereTypeArchi TypeArchi = TypeEnumereTypeArchi::Archive;
  TDateTime DateArchi;  // the file's last write, or now for the base in service
  TypeIdentite Identite;
  std::string CheminCompletBase;  // empty for the base in service
  friend bool operator==(const TypeAffichageListeArchi&, const TypeAffichageListeArchi&) = default;
};

using TArrayOfTypeAffichageListeArchi = std::vector<TypeAffichageListeArchi>;

// The entry's counts from its file's card (a zip's first ".zek" entry when `AZippe`); zero when it does not read.
void LireIdentiteEntree(const std::string& AChemin, TypeAffichageListeArchi& AEntree,
                        IInstanciateurBase* AInstanciateur, bool AZippe);

// The entries in the order found, and by date, newest first (equal dates in no particular order).
class TXiAffichageListeArchi {
 public:
  // The entries of the base in service (the current base of the registered list of loaded bases; its auxiliary-base
  // instanciator); true.
  bool Remplir(const TypeParametresSauvegarde& ASauvegarde, const TypeParametresArchivage& AArchivage);
  // The entries of the base file named `ANomBase` (without folder) in the two folders.
  void Remplir(const std::string& ANomBase, const std::string& ARepertoireSauvegarde,
               const std::string& ARepertoireArchivage, IInstanciateurBase* AInstanciateur);
  void Ajouter(TypeAffichageListeArchi AEntree);

  size_t Nombre() const { return FEntrees.size(); }
  // The entry of rank ARang (from 1) in date order.
  const TypeAffichageListeArchi& EntreeParDate(size_t ARang) const;
  const TArrayOfTypeAffichageListeArchi& EntreesDansLOrdreTrouve() const { return FEntrees; }

 private:
  TArrayOfTypeAffichageListeArchi FEntrees;
  std::vector<size_t> FOrdreDate;
};

// The entries of the base in service, in the order found.
void RechercherSauvegardesEtArchives(const TypeParametresSauvegarde& ASauvegarde,
                                     const TypeParametresArchivage& AArchivage,
                                     TArrayOfTypeAffichageListeArchi& AEntrees);

}  // namespace korvo
