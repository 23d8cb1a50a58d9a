// Saved import and export formats: an XML file whose root names the direction ("EXPORT" or "IMPORT") and whose
// content is a property tree: the "GENERAL" sub-tree of the target's or source's options, then the table views'
// keys. Loading replaces the tree only when the file reads whole with the expected root; saving replaces the file
// whole (a temporary file renamed over it), so a failed save leaves the previous format.
// Threads: main thread only (views, messages).
#pragma once

#include <functional>
#include <string>

#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"

namespace korvo {

KORVO_RS(ImportExportSauvegardeFormat, EcritureImpossible, "Impossible d'enregistrer le format %s : %s");
KORVO_RS(ImportExportSauvegardeFormat, LectureImpossible, "Format %s illisible : %s");
KORVO_RS(ImportExportSauvegardeFormat, CategorieExport, "Export");
KORVO_RS(ImportExportSauvegardeFormat, CategorieImport, "Import");

inline constexpr const char* NomRacineExport = "EXPORT";
inline constexpr const char* NomRacineImport = "IMPORT";
inline constexpr const char* NomSousArbreGeneral = "GENERAL";

class TImportExportSauvegardeFormat : public TObjet {
  KORVO_CLASSE(TImportExportSauvegardeFormat, TObjet)
 public:
  TImportExportSauvegardeFormat();
  ~TImportExportSauvegardeFormat() override;

  TProprietes& Proprietes() { return *FProprietes; }

  // A file that does not load, or that does not read whole, leaves the tree as it was and, unless AInitialisation,
  // its message is shown (and journaled); a file with the other direction's root is ignored silently.
  void LireLesParametresDExport(const std::string& AFileName, TViewExportBase* AViewBase, TViewExportCible* AViewCible,
                                bool AInitialisation);
  // Failures are shown and journaled, never raised.
  void EcrireLesParametresDExport(const std::string& AFile, TViewExportBase* AViewBase, TViewExportCible* AViewCible);
  void LireLesParametresDImport(const std::string& AFileName, TViewImportBase* AViewBase,
                                TViewImportSimulation* AViewSource, TCorrespondanceImport* ACorresp,
                                bool AInitialisation);
  void LireLaCorrespondance(TViewImportBase* AViewBase, TViewImportSimulation* AViewSource,
                            TCorrespondanceImport* ACorresp);
  void LireLaCorrespondance(TViewImportBase* AViewBase, TCorrespondanceImport* ACorresp) {
    LireLaCorrespondance(AViewBase, nullptr, ACorresp);
  }
  void EcrireLesParametresDImport(const std::string& AFile, TViewImportBase* AViewBase,
                                  TViewImportSimulation* AViewSource, TCorrespondanceImport* ACorresp);

 protected:
  // Writes the text over the file; false with the reason on failure.
  virtual bool EcrireFichier(const std::string& AFile, const std::string& ATexte, std::string& AErreur);

 private:
  void Lire(const std::string& AFileName, const char* ARacine, bool AInitialisation);
  void Ecrire(const std::string& AFile, const char* ARacine);
  // The "GENERAL" sub-tree, added empty when missing.
  TProprietes& General();
  void Signaler(const char* ARacine, const std::string& AMessage);
  // Runs the views' reading of the options, reporting a wrongly typed key as an unreadable file.
  void AppliquerOptions(const std::string& AFileName, const char* ARacine, bool AInitialisation,
                        const std::function<void()>& AAppliquer);

  std::unique_ptr<TProprietes> FProprietes;
};

}  // namespace korvo
