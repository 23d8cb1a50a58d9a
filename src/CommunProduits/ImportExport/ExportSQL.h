// TExportSQL: the whole planning base as one SQL script (generic, MySQL or Oracle) that drops, creates and fills a
// table per described stored table and per described parameter block, adding the foreign keys after the rows;
// written to a temporary file beside the
// target, renamed over it once complete, so a failed export leaves the previous script whole. The automatic SQL
// export runs it with the base's SQL export settings.
// Threads: main thread only (the base is read as it stands).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/ImportExport/StructureTableSQL.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

class TNetBase;
class TBaseXi;
class TEncodage;

KORVO_RS(ExportSQL, ExportAuFormatSQL, "Export au format SQL");
KORVO_RS(ExportSQL, ExportAutoSQL, "Export automatique SQL");
KORVO_RS(ExportSQL, Categorie, "Export");
KORVO_RS(ExportSQL, Succes, "Succès de l'opération");
KORVO_RS(ExportSQL, Echec, "Echec de l'opération");

// The pieces of a script (comments, lines, statements), kept until 101 of them are pending, then written with one
// more CR LF: the script holds an empty line after every 101 pieces and at its end.
class TTamponScriptSQL {
 public:
  // AEcrire receives the pending text; it raises to stop the script.
  explicit TTamponScriptSQL(std::function<void(const std::string&)> AEcrire) : FEcrire(std::move(AEcrire)) {}
  // "/*", the text, "*/", CR LF.
  void AjouterCommentaire(std::string_view ATexte) { Ajouter("/*" + std::string(ATexte) + "*/\r\n"); }
  // The text and CR LF.
  void AjouterLigne(std::string_view ATexte) { Ajouter(std::string(ATexte) + "\r\n"); }
  // The text, ";", CR LF.
  void AjouterRequete(std::string_view ATexte) { Ajouter(std::string(ATexte) + ";\r\n"); }
  // Writes what is pending, with its CR LF.
  void Terminer();
  void Vider() {
    FSql.clear();
    FNbRequetes = 0;
  }

 private:
  void Ajouter(std::string APiece);
  std::function<void(const std::string&)> FEcrire;
  int32_t FNbRequetes = 0;
  std::string FSql;
};

class TExportSQL : public TObjet {
  KORVO_CLASSE(TExportSQL, TObjet)
 public:
  // The stored base is not owned. The encoding: UTF-16LE for TEF_Unicode, the ANSI code page for TEF_ANSI, UTF-8
  // otherwise.
  TExportSQL(TNetBase* ASupNetBase, std::string AFichierExport, TypeFormatSpecifiqueSQL AFormatSQL,
             TypeEncodageFichier ACodage);
  ~TExportSQL() override;

  // Writes the script; false when anything failed (the previous file, if any, is then left as it was).
  [[nodiscard]] bool Executer();
  // Why the last run failed.
  const std::string& Erreur() const { return FErreur; }

 protected:
  // Appends bytes to the open temporary file; false on failure.
  virtual bool EcrireOctets(int ADescripteur, std::string_view AOctets);

 private:
  struct TDecrite {
    std::string Cle;
    std::unique_ptr<TStructureTableSQL> Structure;
    void* Source = nullptr;  // the stored table (IGestionStructure) or the block (IGestionStructureParam)
  };
  void Decrire();
  void EcrireStructure();
  // The statements of one action for every described table, then for every described block.
  void EcrireAction(TypeActionSQL AAction);
  void EcrireDonnees();
  // Writes text in the script's encoding; raises on failure.
  void EcrireTexte(const std::string& ATexte);

  TNetBase* FNetBase;
  TBaseXi* FBaseXi;
  std::string FFichierExport;
  TypeFormatSpecifiqueSQL FFormatSQL;
  TTamponScriptSQL FSql;
  const TEncodage* FEncoding;
  int FDescripteur = -1;
  std::vector<TDecrite> FTables;
  std::vector<TDecrite> FParametres;
  std::string FErreur;
};

// The automatic SQL export of the given stored base (the displayed one when null): runs when the settings are
// active, their frequency is the one given and is a fixed hour or an interval, and their folder exists; the script
// is the folder joined with the file name. Journals the outcome in every case; answers whether a script was written.
bool ExporterSQLAutomatique(const TParametresExportAutoSQL& AParametres, TypeFrequenceImportExport AFrequence,
                            TNetBase* ANetBase = nullptr);

}  // namespace korvo
