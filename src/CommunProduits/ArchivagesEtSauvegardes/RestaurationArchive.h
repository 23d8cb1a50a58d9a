// Restoring a backup or an archive of the base in service without touching its file: the name the restored base
// takes beside it, the file to read for an inventory entry (a zipped archive extracted first, an unzipped one read
// as it is), and the deferred treatments that wait until no entry is in progress and no other window is open, then
// read the file as the displayed base under the new name (the former base read again when that fails). Main thread
// only.
#pragma once

#include <string>

#include "CommunProduits/ArchivagesEtSauvegardes/InventaireSauvegardesArchives.h"
#include "serveur/TraitementDiffereApresSortieSaisie.h"

namespace korvo {

// "SauvegardeDu" or "ArchiveDu" followed by the entry's date "dd-mm-yyyy"; empty for the base in service.
std::string DescriptionRestauration(const TypeAffichageListeArchi& AEntree);
// The folder of the base in service, its name without extension, "_", the description, ".zek":
// "Lycee.2013.zek" gives "Lycee.2013_SauvegardeDu03-06-2013.zek". When that file exists already (an earlier
// restore of the same day, perhaps changed since) "(2)", "(3)"... is added before the extension.
std::string NomBaseRestauree(const std::string& ABaseEnService, const std::string& ADescription);
// The base file to read for the entry: a backup or an unzipped archive as it is; a zipped archive extracted into
// its own folder, then the base it held. Empty on failure, with the extraction's message in `AMessage`.
std::string FichierARestaurer(const TypeAffichageListeArchi& AEntree, std::string* AMessage = nullptr);

class TTraitementDiffereRestaurationArchive : public TTraitementDiffereApresSortieSaisieEtFermetureFiches {
  KORVO_CLASSE(TTraitementDiffereRestaurationArchive, TTraitementDiffereApresSortieSaisieEtFermetureFiches)
 public:
  TTraitementDiffereRestaurationArchive(std::string AALire, std::string ABaseEnService, std::string ANouveauNom);

  const std::string& FichierALire() const { return FALire; }
  const std::string& NouveauNom() const { return FNouveauNom; }
  const std::string& BaseEnService() const { return FBaseEnService; }

 protected:
  // The file read as the displayed base of rank 0 under the new name; when the reading fails (not when closing the
  // displayed base was refused) the former base is read again. True when the restored base is displayed.
  bool ExecuterTraitement() override;

 private:
  std::string FALire;
  std::string FBaseEnService;
  std::string FNouveauNom;
};

}  // namespace korvo
