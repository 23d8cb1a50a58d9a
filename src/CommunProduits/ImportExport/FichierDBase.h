// dBASE III tables: the fields and their cells, the code page 850 encoding, the file laid out in memory, the table
// writer handed out as IExportTable, and the collection of finished files. The reading of a descriptor and of a
// record serves the checks of written files.
// Layout: a 32-byte header (0x03, 95-04-28, record count, header size 34 + 32 n, record size), one 32-byte
// descriptor per field, 0x0D 0x00, the records (a blank flag then the cells), 0x1A.
// Threads: main thread only, like the rest of the engine; the encoding tables are built once and then shared.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CommunProduits/ImportExport/I_ExportTable.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

// The writer's and the reader's errors: a field the format cannot hold, or bytes that are not a dBASE file.
KORVO_EXCEPTION(EDBError, Exception);

KORVO_RS(FichierDBase, LongueurChampTropGrande,
         "Le champ \"%s\" est trop long pour un fichier dBASE : %d octets (255 au plus)");
KORVO_RS(FichierDBase, DecimalesIncorrectes, "Le champ \"%s\" a un nombre de décimales incorrect : %d");
KORVO_RS(FichierDBase, EnregistrementTropGrand, "Le champ \"%s\" dépasse la taille maximale d'un enregistrement dBASE");
KORVO_RS(FichierDBase, DateHorsLimites, "Date hors des limites d'un fichier dBASE");
KORVO_RS(FichierDBase, EnteteIncorrecte, "Fichier dBASE incorrect : %s");
KORVO_RS(FichierDBase, LibelleDate, "Date");
KORVO_RS(FichierDBase, LibelleBooleen, "Boolean");
KORVO_RS(FichierDBase, LibelleMemo, "Mémo");
KORVO_RS(FichierDBase, LibelleChaine, "Chaîne de Caractère");
KORVO_RS(FichierDBase, LibelleNumerique, "Numérique");

inline constexpr size_t TailleEnteteDBase = 32;
inline constexpr size_t TailleDescripteurDBase = 32;
inline constexpr int32_t LongueurMaxChampDBase = 255;

// A single-byte code page through ICU: code page 850 (OEM multilingual Latin 1) for the cells, a character it cannot
// hold written "?".
class TEncodageDBase : public TEncodage {
 public:
  // "ibm-850" by default; any single-byte ICU converter name.
  explicit TEncodageDBase(const char* ANomIcu = "ibm-850");
  std::string_view Nom() const override { return FNom; }
  void Encoder(std::string_view ATexte, std::string& AOctets) const override;
  std::string Decoder(const uint8_t* AOctets, size_t ATaille) const override;

  // Encodes UTF-8 text into at most AByteCount bytes; answers the bytes written (one per character).
  int32_t CharToBytes(const char* AChars, int32_t ACharCount, uint8_t* ABytes, int32_t AByteCount) const;
  // The UTF-8 text of the bytes, appended to AChars.
  void BytesToChars(const uint8_t* ABytes, int32_t AByteCount, std::string& AChars) const;

  // The shared tables of code page 850 and of the ANSI code page (Windows-1252).
  static const TEncodageDBase& Oem();
  static const TEncodageDBase& AnsiDBase();

 private:
  uint8_t Octet(char32_t ACode) const;

  std::string FNom;
  std::array<char32_t, 256> FVersUnicode{};
  std::array<uint8_t, 128> FDepuisLatin1{};              // U+0080..U+00FF, 0 when the page has no byte for it
  std::unordered_map<char32_t, uint8_t> FDepuisUnicode;  // above U+00FF
};

class TFichierDBase_;

// One field of a file: its offset in the record, its descriptor, name and description. Owned by its file.
class TInfoChampDBase : public TObjetInterfacable {
  KORVO_CLASSE(TInfoChampDBase, TObjetInterfacable)
 public:
  enum Genre : int32_t { Date = 0, Booleen = 1, Memo = 2, Chaine = 3, Numerique = 4 };

  // Raises EDBError for a length outside 0..255 or decimals outside 0..255.
  TInfoChampDBase(TFichierDBase_& AFichier, char AType, const std::string& ANom, int32_t ALongueur,
                  const std::string& ADescription, int32_t ADecimales = 0);
  virtual int32_t GetGenreChampDBase() const = 0;

  uint32_t Offset() const { return FOffset; }
  int32_t Longueur() const { return FDescripteur[16]; }
  int32_t Decimales() const { return FDescripteur[17]; }
  char TypeLettre() const { return static_cast<char>(FDescripteur[11]); }
  const std::array<uint8_t, TailleDescripteurDBase>& Descripteur() const { return FDescripteur; }
  const std::string& Nom() const { return FNom; }
  const std::string& Description() const { return FDescription; }
  TFichierDBase_& Fichier() const { return FFichier; }
  // The cell's bytes in the record buffer, blanks on the right removed, decoded from code page 850.
  std::string LireValeur() const;
  // The label of the kind in the description lines.
  std::string LibelleGenre() const;

 protected:
  friend class TFichierDBase_;
  // The cell: the bytes padded with blanks on the right and cut to the length.
  void EcrireCellule(std::string_view AOctets);
  uint8_t* Cellule() const;

  uint32_t FOffset = 0;
  std::array<uint8_t, TailleDescripteurDBase> FDescripteur{};
  std::string FNom;
  std::string FDescription;
  TFichierDBase_& FFichier;
};

class TChampDBaseDate : public TInfoChampDBase, public virtual IChampExportDate {
  KORVO_CLASSE(TChampDBaseDate, TInfoChampDBase)
  KORVO_INTERFACES(TInfoChampDBase, IChampExportDate)
 public:
  TChampDBaseDate(TFichierDBase_& AFichier, const std::string& ANom, int32_t ALongueur, const std::string& ADesc)
      : TInfoChampDBase(AFichier, 'D', ANom, ALongueur, ADesc) {}
  int32_t GetGenreChampDBase() const override { return Date; }
  // "yyyymmdd"; blanks for a date of 0 or below; EDBError beyond the year 9999.
  void SetDate(TDateTime ADate) override;
  // "yyyymmddhhnnsszzz", cut to the length.
  void SetDateHeure(TDateTime ADateHeure) override;
};

class TChampDBaseBool : public TInfoChampDBase, public virtual IChampExportBool {
  KORVO_CLASSE(TChampDBaseBool, TInfoChampDBase)
  KORVO_INTERFACES(TInfoChampDBase, IChampExportBool)
 public:
  TChampDBaseBool(TFichierDBase_& AFichier, const std::string& ANom, int32_t ALongueur, const std::string& ADesc)
      : TInfoChampDBase(AFichier, 'L', ANom, ALongueur, ADesc) {}
  int32_t GetGenreChampDBase() const override { return Booleen; }
  void SetBooleen(bool AValeur) override { EcrireCellule(AValeur ? "T" : "F"); }
};

class TChampDBaseMemo : public TInfoChampDBase {
  KORVO_CLASSE(TChampDBaseMemo, TInfoChampDBase)
 public:
  TChampDBaseMemo(TFichierDBase_& AFichier, const std::string& ANom, int32_t ALongueur, const std::string& ADesc)
      : TInfoChampDBase(AFichier, 'M', ANom, ALongueur, ADesc) {}
  int32_t GetGenreChampDBase() const override { return Memo; }
};

class TChampDBaseChaine : public TInfoChampDBase, public virtual IChampExportChaine {
  KORVO_CLASSE(TChampDBaseChaine, TInfoChampDBase)
  KORVO_INTERFACES(TInfoChampDBase, IChampExportChaine)
 public:
  TChampDBaseChaine(TFichierDBase_& AFichier, const std::string& ANom, int32_t ALongueur, const std::string& ADesc)
      : TInfoChampDBase(AFichier, 'C', ANom, ALongueur, ADesc) {}
  int32_t GetGenreChampDBase() const override { return Chaine; }
  void SetChaine(const std::string& AValeur, bool AOem) override;
};

class TChampDBaseNum : public TInfoChampDBase, public virtual IChampExportNum {
  KORVO_CLASSE(TChampDBaseNum, TInfoChampDBase)
  KORVO_INTERFACES(TInfoChampDBase, IChampExportNum)
 public:
  TChampDBaseNum(TFichierDBase_& AFichier, const std::string& ANom, int32_t ALongueur, const std::string& ADesc,
                 int32_t ADecimales)
      : TInfoChampDBase(AFichier, 'N', ANom, ALongueur, ADesc, ADecimales) {}
  int32_t GetGenreChampDBase() const override { return Numerique; }
  // Fixed notation, 15 significant digits, the field's decimals, "." as separator, right-aligned; a number that
  // needs more characters than the length is written as asterisks.
  void SetNombre(double AValeur) override;
  // The text of a number as SetNombre lays it out before alignment.
  static std::string TexteNombre(double AValeur, int32_t ADecimales);
};

// The fields, the header and the record buffer of a file; writes to any stream.
class TFichierDBase_ : public TObjetInterfacable {
  KORVO_CLASSE(TFichierDBase_, TObjetInterfacable)
 public:
  explicit TFichierDBase_(bool ALibererAZero = false);
  ~TFichierDBase_() override;

  // Appends a field at the end of the record. Raises EDBError when the field or the record cannot be stored (length
  // or decimals beyond a byte, record or header size beyond 65535).
  TChampDBaseDate& AjouterChampDate(const std::string& ANom, int32_t ALongueur, const std::string& ADescription);
  TChampDBaseBool& AjouterChampBool(const std::string& ANom, int32_t ALongueur, const std::string& ADescription);
  TChampDBaseMemo& AjouterChampMemo(const std::string& ANom, int32_t ALongueur, const std::string& ADescription);
  TChampDBaseChaine& AjouterChampChaine(const std::string& ANom, int32_t ALongueur, const std::string& ADescription);
  TChampDBaseNum& AjouterChampNum(const std::string& ANom, int32_t ALongueur, const std::string& ADescription,
                                  int32_t ADecimales);
  // A field made from an existing 32-byte descriptor (name up to its first zero byte, read as ANSI text).
  TInfoChampDBase& AjouterChampDepuisDescripteur(const uint8_t* ADescripteur);

  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  TInfoChampDBase& Champ(int32_t AIndex) const { return *FChamps[static_cast<size_t>(AIndex)]; }
  uint32_t NombreEnregistrements() const;
  uint16_t TailleEntete() const;
  uint16_t TailleEnregistrement() const;
  const std::array<uint8_t, TailleEnteteDBase>& Entete() const { return FEntete; }
  uint8_t* Enregistrement() { return FEnregistrement.data(); }
  const std::vector<uint8_t>& TamponEnregistrement() const { return FEnregistrement; }
  const TEncodageDBase& Encodage() const { return TEncodageDBase::Oem(); }

  // The header (record count as it stands), the descriptors and the terminator.
  void EcrireEntete(TStream& AFlux) const;
  // The record buffer filled with blanks.
  void ViderEnregistrement();
  // Appends the record buffer and counts it.
  void AjouterEnregistrement(TStream& AFlux);
  // Writes 0x1A at the end, the header again at position 0, and leaves the stream just after the header.
  void Terminer(TStream& AFlux);

  // Reads a header and its descriptors into this file, which must have no field. Never trusts a size: raises EDBError
  // when the header, the descriptors, the terminator or the sizes disagree or run past the bytes.
  void LireEntete(TStream& AFlux);
  // Reads the next record into the buffer; false at the end of the records (0x1A or no more bytes). Raises EDBError
  // on a short record.
  bool LireEnregistrement(TStream& AFlux);

 protected:
  template <class T, class... Args>
  T& Ajouter(const std::string& ANom, int32_t ALongueur, Args&&... AArgs);
  void SetNombreEnregistrements(uint32_t ANombre);

 private:
  void Ecrire16(size_t APosition, uint16_t AValeur);

  std::vector<TProprio<TInfoChampDBase>> FChamps;
  std::array<uint8_t, 2> FTerminateur{0x0D, 0x00};
  std::vector<uint8_t> FEnregistrement;
  std::array<uint8_t, TailleEnteteDBase> FEntete{};
  uint32_t FLus = 0;  // records read since LireEntete
};

// A named file written into a memory stream of its own; the finished file given out as IFluxImportExport.
class TFichierDBase : public TFichierDBase_, public virtual IFluxImportExport {
  KORVO_CLASSE(TFichierDBase, TFichierDBase_)
  KORVO_INTERFACES(TFichierDBase_, IFluxImportExport)
 public:
  // Freed with its last counted reference.
  explicit TFichierDBase(std::string ANomFichier);

  // The table's name (the file name without its folder, its extension, and anything up to its first "_"), then one
  // line per field: "; name; kind; description", each line ended by CR LF.
  std::string GetDescription() override;
  std::string GetNomFichier() override { return FNomFichier; }
  TStream* GetFlux() override { return FFlux.get(); }
  double GetReel() override { return 0; }

  // Starts a new memory stream with the header; the record operations and Finir start first when needed.
  void Debuter();
  void NouvelEnregistrement();
  void EcrireEnregistrement();
  void Finir();

 private:
  void DebuterSiBesoin() {
    if (!FFlux) Debuter();
  }
  std::string FNomFichier;
  std::unique_ptr<TMemoryStream> FFlux;
};

// The table writer: holds its file until TerminerEcriture hands it over.
class TExportDBase : public TObjetInterfacable, public virtual IExportTable {
  KORVO_CLASSE(TExportDBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IExportTable)
 public:
  // Freed with its last counted reference.
  explicit TExportDBase(const std::string& ANomFichier);

  TRef<IChampExportDate> AjouterChampDate(const std::string& ANom, int32_t ALongueur,
                                          const std::string& ADescription) override;
  TRef<IChampExportBool> AjouterChampBool(const std::string& ANom, int32_t ALongueur,
                                          const std::string& ADescription) override;
  TRef<IChampExportChaine> AjouterChampChaine(const std::string& ANom, int32_t ALongueur,
                                              const std::string& ADescription) override;
  TRef<IChampExportNum> AjouterChampNum(const std::string& ANom, int32_t ALongueur, const std::string& ADescription,
                                        int32_t ADecimales) override;
  void DebuterEcriture() override;
  void NouvelEnregistrement() override;
  void EcrireEnregistrement() override;
  TRef<IFluxImportExport> TerminerEcriture() override;

 private:
  TFichierDBase& Fichier();
  TRef<TFichierDBase> FFichier;
};

// A new table writer over a new file of that name.
TRef<IExportTable> CreerExportDBase(const std::string& AFileName);

class TCollectionFluxImportExport : public TObjetInterfacable, public virtual ICollectionFluxImportExport {
  KORVO_CLASSE(TCollectionFluxImportExport, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICollectionFluxImportExport)
 public:
  // Freed with its last counted reference.
  TCollectionFluxImportExport() : TObjetInterfacable(true) {}
  int32_t GetNombre() override { return static_cast<int32_t>(FListe.size()); }
  const std::vector<TRef<IFluxImportExport>>& GetEnumerateur() override { return FListe; }
  TRef<IFluxImportExport> GetFluxParPosition(int32_t APosition) override;
  TRef<IFluxImportExport> GetFluxParNom(const std::string& ANom) override;
  bool AjouterFlux(IFluxImportExport* AFlux) override;
  bool ContientFlux(const std::string& ANom) override;

 private:
  std::vector<TRef<IFluxImportExport>> FListe;
  std::unordered_map<std::string, IFluxImportExport*> FParNom;
};

}  // namespace korvo
