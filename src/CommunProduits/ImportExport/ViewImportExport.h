// Import/export views: the tables a screen, a saved format or an automatic run can choose, one table's offered
// fields with their labels, categories and widths, the user's order and the export selection, the saved choices of
// a table in a property tree, and the settings of an export target and of an import source.
// Threads: main thread only, like the rest of the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ImportExport.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

// Export target kinds, stored as TYPECIBLE (0 to 5).
enum class TypeCibleExport : uint8_t {
  tceTexteLongueurFixe,
  tceTexteAvecSeparateur,
  tceDBASE,
  tceXML,
  tceClipboard,
  tceSimulation
};
// Encodings of written text (TypeEncodageFichier, the planning schema's, which the automatic formats store too),
// stored as ENCODAGE (0 to 2): UTF-8 with EF BB BF, UTF-16LE with FF FE, the ANSI code page without mark.
// The import source kinds offered by the import screens.
enum class TypeSourceImport : uint8_t { tsiTexteAvecSeparateur, tsiClipboard, tsiLDAP, tsiSQL, tsiBaseKorvo };

// The stream encoding of a file encoding.
const TEncodage& EncodageDeFichier(TypeEncodageFichier AEncodage);

// A catalogue entry whose label is a resource string (null: no label).
struct TypeViewImportExportPRS {
  std::string NomRef;
  const TChaineRessource* NomAffichage = nullptr;
  int32_t TailleFixe = 0;
};
// A catalogue entry with its label; a width of 0 or less marks an entry not offered as a column.
struct TypeViewImportExportChamp {
  std::string NomRef;
  std::string NomAffichage;
  int32_t TailleFixe = 0;
};
using TListeViewImportExportChamps = std::vector<TypeViewImportExportChamp>;
struct TypeViewImportExportChampCategorie {
  std::string NomRef;
  const TChaineRessource* Categorie = nullptr;
};
// One offered field: its path, its categories (outermost first), label and width.
struct TypeViewImportExportChampComplet {
  std::string NomRef;
  std::vector<std::string> Categories;
  std::string NomAffichage;
  int32_t TailleFixe = 0;
};
using TListeViewImportExportChampsComplet = std::vector<TypeViewImportExportChampComplet>;
// Creates a table's import/export object (its fields declared).
using TImportExportClass = std::function<std::unique_ptr<TImportExport>()>;
struct TypeDescriptionTable {
  std::string NomRef;
  std::string Libelle;
  TImportExportClass IETable;
  TListeViewImportExportChamps Champs;
  std::vector<TypeViewImportExportChampCategorie> Categories;
  std::string NomFic;
};

class TSourceImport;

// Base of the settings of an import source in the import screens.
class TViewImportSource : public TObjet {
  KORVO_CLASSE(TViewImportSource, TObjet)
 public:
  int32_t NombreLignesASimuler() const { return FNombreLignesASimuler; }
  void SetNombreLignesASimuler(int32_t AValeur) { FNombreLignesASimuler = AValeur; }
  bool MasquerChampsIgnores() const { return FMasquerChampsIgnores; }
  void SetMasquerChampsIgnores(bool AValeur) { FMasquerChampsIgnores = AValeur; }
  // The source built from these settings (not owned).
  TSourceImport* Source() const { return FSource; }
  void SetSource(TSourceImport* ASource) { FSource = ASource; }

  virtual int32_t GetNbChampsSources() const;
  virtual std::string GetChampSource(int32_t AIndex) const;
  // Position of the name in the source's columns, without regard to case; -1 when absent.
  virtual int32_t IndexDuChamp(const std::string& AChampSource) const;

 protected:
  int32_t FNombreLignesASimuler = 10;
  bool FMasquerChampsIgnores = false;
  TSourceImport* FSource = nullptr;
};

// One table's field view: the offered fields, the user's order and the export selection.
class TViewImportExportTable : public TObjet {
  KORVO_CLASSE(TViewImportExportTable, TObjet)
 public:
  TViewImportExportTable(std::string ALibelle, const TImportExportClass& AClasse,
                         const TListeViewImportExportChamps& AChamps,
                         const std::vector<TypeViewImportExportChampCategorie>& ACategories);

  const std::string& NomFichier() const { return FNomFichier; }
  void SetNomFichier(std::string AValeur) { FNomFichier = std::move(AValeur); }
  TImportExport* Table() const { return FTable.get(); }
  const std::string& Libelle() const { return FLibelle; }
  void SetLibelle(std::string AValeur) { FLibelle = std::move(AValeur); }
  const TListeViewImportExportChampsComplet& ListeViewChamps() const { return FListeViewChamps; }
  const std::vector<std::string>& ListeChamps() const { return FChampsDisponibles; }

  void AjouterChamps(const TListeViewImportExportChamps& AChamps);
  void AjouterChamps(const std::vector<TypeViewImportExportPRS>& AChamps);
  void SupprimerLesDerniersChamps(int32_t ANbChamps);

  // On the user's order.
  int32_t GetNombreChamps() const { return static_cast<int32_t>(FChampsDisponibles.size()); }
  std::string GetNomChampParPosition(int32_t APosition) const;
  int32_t GetPositionChampParNom(const std::string& ANomChamp) const;
  std::string GetLibelleChampParNom(const std::string& ANomChamp, bool AAvecCategorie) const;
  std::string GetLibelleChampParPosition(int32_t APosition, bool AAvecCategorie) const;
  std::vector<std::string> GetCategoriesChampParPosition(int32_t APosition) const;
  void Exchange(int32_t AOrig, int32_t ADestin);

  // The export selection, in output order.
  void SetExportChampParPosition(int32_t APosition);
  void SetExportChampParNom(const std::string& ANom);
  void SetChoixTous(bool AEstAExporter);
  void SetChoixTousSauf(const std::vector<std::string>& ASauf);
  int32_t GetNombreChampsAExporter() const { return static_cast<int32_t>(FChampsAExporter.size()); }
  int32_t GetPositionExportParNom(const std::string& ANom) const;
  std::string GetNomChampParPositionExport(int32_t APosition) const;
  void ExchangeExport(int32_t AOrig, int32_t ADestin);
  void SetNotExportChampParPositionExport(int32_t APosition);

  // A correspondence named with the label, the selected fields in export order; the caller owns it. Raises
  // EExceptionImportExport when the table is not an export.
  virtual std::unique_ptr<TCorrespondanceExport> CreerCorrespondanceExport();
  bool MemoriserOrdreDesChamps() const;

 private:
  const TypeViewImportExportChampComplet* Offert(const std::string& APath) const;
  TypeViewImportExportChampComplet* Offert(const std::string& APath);
  void AjouterOffert(const std::string& APath, std::string ALibelle, int32_t ATaille);
  void AppliquerGroupes(const TListeViewImportExportChamps& AChamps);

  std::string FNomFichier;
  std::unique_ptr<TImportExport> FTable;
  std::string FLibelle;
  TListeViewImportExportChampsComplet FListeViewChamps;
  std::vector<std::string> FChampsDisponibles;
  std::vector<std::string> FChampsAExporter;
};

// The tables that can be imported or exported, one of them current.
class TViewImportExportBase : public TObjet {
  KORVO_CLASSE(TViewImportExportBase, TObjet)
 public:
  TViewImportExportBase() = default;
  // Calls DeclarerTables (a virtual call, so made after construction).
  void Construire();

  int32_t PositionCourante() const { return FPositionCourante; }
  TViewImportExportTable* ViewTable() const { return FViewTable.get(); }
  TImportExport* Table() const { return FViewTable ? FViewTable->Table() : nullptr; }

  virtual void DeclarerTables() = 0;
  // Nothing when out of range; otherwise the view of that table replaces the current one.
  virtual void SetTableActive(int32_t APosition);

  void AjouterTable(const std::string& ANomRef, const std::string& ALibelle, const TImportExportClass& AClasse,
                    const std::vector<TypeViewImportExportPRS>& AChamps, const std::string& ANomFic);
  void AjouterTable(const std::string& ANomRef, const std::string& ALibelle, const TImportExportClass& AClasse,
                    const std::vector<TypeViewImportExportPRS>& AChamps,
                    const std::vector<TypeViewImportExportChampCategorie>& ACategories, const std::string& ANomFic);
  void AjouterTable(const std::string& ANomRef, const std::string& ALibelle, const TImportExportClass& AClasse,
                    const TListeViewImportExportChamps& AChamps, const std::string& ANomFic);
  void AjouterTable(const std::string& ANomRef, const std::string& ALibelle, const TImportExportClass& AClasse,
                    const TListeViewImportExportChamps& AChamps,
                    const std::vector<TypeViewImportExportChampCategorie>& ACategories, const std::string& ANomFic);

  int32_t GetNombreTables() const { return static_cast<int32_t>(FListeDescTable.size()); }
  std::string GetLibelleTableParPosition(int32_t APosition) const;
  std::string GetNomFichierTableCourante() const;
  std::string GetNomRefTableCourante() const;
  // The position of the table of that key (case counts), -1 when no table has it.
  int32_t GetPositionParNomRefTable(const std::string& ALibelle) const;

 protected:
  int32_t FPositionCourante = -1;
  std::vector<TypeDescriptionTable> FListeDescTable;
  std::unique_ptr<TViewImportExportTable> FViewTable;
};

class TViewExportBase : public TViewImportExportBase {
  KORVO_CLASSE(TViewExportBase, TViewImportExportBase)
 public:
  bool FormatTableVide() const { return FFormatTableVide; }
  void SetFormatTableVide(bool AValeur) { FFormatTableVide = AValeur; }

  // All rows (-1) or the 10 of the preview.
  virtual void SetNombreDeLignes(bool AToutes);
  // The current table view's correspondence, null when no table is current.
  virtual std::unique_ptr<TCorrespondanceExport> CreerCorrespondanceExport();
  // A current table is required (raises EExceptionImportExport otherwise).
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes);

 private:
  bool FFormatTableVide = false;
};

class TViewImportBase : public TViewImportExportBase {
  KORVO_CLASSE(TViewImportBase, TViewImportExportBase)
 public:
  virtual void LireOptions(const TProprietes& AProprietes, TCorrespondanceImport* ACorresp);
  // A current table is required (raises EExceptionImportExport otherwise).
  virtual void EcrireOptions(TProprietes& AProprietes, const TCorrespondanceImport* ACorresp);
};

class TViewExportCible : public TObjet {
  KORVO_CLASSE(TViewExportCible, TObjet)
 public:
  char16_t Separateur() const { return FSeparateur; }
  void SetSeparateur(char16_t AValeur) { FSeparateur = AValeur; }
  bool AvecEntete() const { return FAvecEntete; }
  void SetAvecEntete(bool AValeur) { FAvecEntete = AValeur; }
  TypeCibleExport FormatExport() const { return FTypeCible; }
  void SetFormatExport(TypeCibleExport AValeur) { FTypeCible = AValeur; }
  TypeEncodageFichier Encodage() const { return FEncodage; }
  void SetEncodage(TypeEncodageFichier AValeur) { FEncodage = AValeur; }

  // The product's subclass creates the target of the chosen kind over a stream for a table's view.
  virtual std::unique_ptr<TCibleExport> InitCibleExport(TStream& AStream, TViewImportExportTable& AViewTable,
                                                        bool APreview) = 0;
  virtual std::string GetExtensionCible() const { return {}; }
  virtual std::string GetFiltreCible() const { return {}; }
  // The format options of the targets it creates, null when it keeps none; read and written with its settings.
  virtual TOptionsFormatImportExport* OptionsFormat() const { return nullptr; }
  // The product's settings of its variant of the courses table; nothing by default.
  virtual void InitialiserCapValley(bool /*AActif*/) {}
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes) const;

 private:
  char16_t FSeparateur = u';';
  bool FAvecEntete = true;
  TypeCibleExport FTypeCible = TypeCibleExport::tceTexteAvecSeparateur;
  TypeEncodageFichier FEncodage = TypeEncodageFichier::TEF_Unicode;
};

}  // namespace korvo
