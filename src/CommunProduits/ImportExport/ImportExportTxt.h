// Delimited text read from a stream or the clipboard; rows written as delimited text, fixed-width text, an XML table
// or tab-separated text on the clipboard; the text writer they share and the settings of a text source.
// Threads: main thread only, like the rest of the engine; streams belong to the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/ImportExport/ImportExport.h"
#include "CommunProduits/ImportExport/PressePapiers.h"
#include "CommunProduits/ImportExport/TextStreamReader.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {

KORVO_RS(ImportExportTxt, FinDesDonnees, "Import demandé après fin des données");
KORVO_RS(ImportExportTxt, LargeurInconnue, "Aucune largeur de colonne pour le champ \"%s\"");

// Text written to a stream in an encoding, lines ending with CR LF; the byte-order mark goes first when the stream is
// at position 0. Every write reaches the stream at once.
class TEcrivainTexte {
 public:
  TEcrivainTexte(TStream& AStream, const TEncodage& AEncodage);
  void Write(std::string_view ATexte);
  void WriteLine(std::string_view ATexte);
  // The same for a line the caller builds again for each write: the break is appended to it, then UTF-8 goes to the
  // stream as it stands.
  void WriteLineTampon(std::string& ALigne);
  const TEncodage& Encodage() const { return FEncodage; }

 private:
  TStream& FStream;
  const TEncodage& FEncodage;
  bool FUtf8;
  std::string FOctets;
};

// Splits a line of delimited text (separator S, quote ", no trimming) into its fields. Answers true when a quoted
// field is still open at the end of the text (the caller may then go on with the next line).
bool DecouperLigneDelimitee(std::string_view ALigne, std::string_view ASeparateur, std::vector<std::string>& AChamps);
// The values joined with S; a value holding S, a double quote, CR or LF is quoted (its quotes doubled); one empty
// value alone gives "". No line break at the end.
std::string LigneDelimitee(const std::vector<std::string>& AValeurs, std::string_view ASeparateur);
// The name of an XML element for a column name: 7-bit ASCII (accents dropped, "?" for the rest), blanks as "_",
// without "(" and ")", and every character no XML name allows as "_".
std::string NomElementXml(std::string_view ANom);

// Delimited text read from a stream. The columns are named by position ("1", "2", ...); header lines are skipped,
// never read as names. A quoted value may run over several lines.
class TSourceImportTxt : public TSourceImport {
  KORVO_CLASSE(TSourceImportTxt, TSourceImport)
 public:
  // AOptionsFormat is not owned (null: the source's own). Without an encoding, the ANSI code page applies when the
  // stream has no byte-order mark.
  TSourceImportTxt(TStream& AStream, char16_t ASeparateurChamps, int32_t ANbLignesIgnorees,
                   TOptionsFormatImportExport* AOptionsFormat, const TEncodage* AEncodingSiPasBOM = nullptr);

  int32_t NombreTuplesAImporter() const { return FNombreTuple; }
  // N lets N + 1 tuples through; -1 means no limit.
  void SetNombreTuplesAImporter(int32_t AValeur) { FNombreTuple = AValeur; }
  int32_t NbLignesIgnorees() const { return FNbLignesIgnorees; }
  void SetNbLignesIgnorees(int32_t AValeur) { FNbLignesIgnorees = AValeur; }
  const std::string& StrLigne() const { return FStrLigne; }
  TTextStreamReader& Reader() const { return *FReader; }

  void InitialiserSource() override;
  bool ProchainTupleImport() override;
  void ImporterTuple(TCorrespondanceImport& ACorresp) override;
  void InitialiserCorrespondance(TCorrespondanceImport& ACorrespondance) override;
  TOptionsFormatImportExport& GetOptionsFormat() override { return FOptions ? *FOptions : FOptionsFormat; }
  // The fields of the entry read last (also sets StrLigne).
  std::vector<std::string> GetEntreeCourante() const override;
  // After a read, the number of the last line of the entry read, counting the skipped lines.
  int32_t GetNumeroEntreeCourante() const override { return FReader->NumeroLigne(); }
  // Rewinds and writes the skipped header lines to the writer.
  void CopierLignesIgnorees(TEcrivainTexte& AWriter);
  int32_t GetNbLignes() const { return FReader->GetNbLignes(); }

 protected:
  // For a source whose stream is built by the derived class, which then calls Ouvrir.
  TSourceImportTxt(char16_t ASeparateurChamps, TOptionsFormatImportExport* AOptionsFormat);
  void Ouvrir(TStream& AStream, const TEncodage* AEncodingSiPasBOM, int32_t ANbLignesIgnorees);

 private:
  // Reads the next entry (a line, and the following ones while a quoted value is open) into its fields.
  void LireEntree(std::vector<std::string>& AChamps);
  void SauterLignesIgnorees();

  std::unique_ptr<TTextStreamReader> FReader;
  std::string FSeparateur;  // UTF-8
  int32_t FNombreTuple = -1;
  int32_t FCompteur = 0;
  mutable std::string FStrLigne;
  int32_t FNbLignesIgnorees = 0;
  TOptionsFormatImportExport* FOptions;
  std::vector<std::string> FEntree;
  std::string FTexteEntree;  // an entry over several lines
  int32_t FPositionSignalee = 0;
  struct TColonne {
    std::string Nom;
    TCorrespondanceImport::TRepere Repere;
  };
  std::vector<TColonne> FColonnes;
};

// The same over the clipboard's text, copied when the source is created; raises EExceptionImportExport without a
// clipboard.
class TSourceImportClipboard : public TSourceImportTxt {
  KORVO_CLASSE(TSourceImportClipboard, TSourceImportTxt)
 public:
  TSourceImportClipboard(char16_t ASeparateurChamps, int32_t ANbLignesIgnorees,
                         TOptionsFormatImportExport* AOptionsFormat);

 private:
  TMemoryStream FMemory;  // UTF-16LE code units, no byte-order mark
};

// Delimited text: an optional header line of column names, then one line per tuple.
class TCibleExportTxt : public TCibleExport {
  KORVO_CLASSE(TCibleExportTxt, TCibleExport)
 public:
  TCibleExportTxt(TStream& AStream, const TEncodage& AEncoding, char16_t ASeparateurChamps,
                  TOptionsFormatImportExport* AOptionsFormat);
  char16_t SeparateurChamps() const { return FSeparateurChamps; }
  bool AvecEntete() const { return FAvecEntete; }
  void SetAvecEntete(bool AValeur) { FAvecEntete = AValeur; }

  void InitialiserCible(TCorrespondanceExport& ACorresp) override;
  void ExporterTuple(TCorrespondanceExport& ACorresp) override;
  TOptionsFormatImportExport& GetOptionsFormat() override { return FOptions ? *FOptions : FOptionsPropres; }

 protected:
  // Over a stream of its own.
  TCibleExportTxt(std::unique_ptr<TStream> AStream, const TEncodage& AEncoding, char16_t ASeparateurChamps,
                  TOptionsFormatImportExport* AOptionsFormat);
  TStream& Flux() const { return FStream; }

 private:
  std::unique_ptr<TStream> FStreamPossede;
  TStream& FStream;
  TEcrivainTexte FWriter;
  char16_t FSeparateurChamps;
  std::string FSeparateur;  // UTF-8
  bool FAvecEntete = false;
  TOptionsFormatImportExport* FOptions;
  TOptionsFormatImportExport FOptionsPropres;
  std::vector<std::string> FValeurs;
  std::string FLigne;
  std::string FValeur;
};

// Tab-separated UTF-16 text with its header, put on the clipboard when the target is destroyed (never before).
// Raises EExceptionImportExport at creation without a clipboard.
class TCibleExportClipBoard : public TCibleExportTxt {
  KORVO_CLASSE(TCibleExportClipBoard, TCibleExportTxt)
 public:
  explicit TCibleExportClipBoard(TOptionsFormatImportExport* AOptionsFormat);
  ~TCibleExportClipBoard() override;

 private:
  IPressePapiersTexte* FPressePapiers = nullptr;
};

// Fixed-width columns: each cell cut or padded with blanks to its column's width, no separator.
class TCibleExportTxtColonnesFixes : public TCibleExport {
  KORVO_CLASSE(TCibleExportTxtColonnesFixes, TCibleExport)
 public:
  TCibleExportTxtColonnesFixes(TStream& AStream, const TEncodage& AEncoding,
                               TOptionsFormatImportExport* AOptionsFormat);
  bool AvecEntete() const { return FAvecEntete; }
  void SetAvecEntete(bool AValeur) { FAvecEntete = AValeur; }
  void SetTableLongueur(TListeViewImportExportChampsComplet AValeur) { FTableLongueur = std::move(AValeur); }

  // Raises EExceptionImportExport when a column has no width.
  void InitialiserCible(TCorrespondanceExport& ACorresp) override;
  void ExporterTuple(TCorrespondanceExport& ACorresp) override;
  TOptionsFormatImportExport& GetOptionsFormat() override { return FOptions ? *FOptions : FOptionsPropres; }
  // The width of the field's entry, else of its nearest enclosing composite's; -1 when none has one.
  virtual int32_t GetLargeurChamp(const TChampImportExport& AChamp) const;

 private:
  int32_t Largeur(const TChampImportExport* AChamp) const;

  TEcrivainTexte FWriter;
  bool FAvecEntete = false;
  TOptionsFormatImportExport* FOptions;
  TOptionsFormatImportExport FOptionsPropres;
  TListeViewImportExportChampsComplet FTableLongueur;
};

// An XML table: a TABLE element named after the root, one numbered element per tuple.
class TCibleExportTxtXML : public TCibleExport {
  KORVO_CLASSE(TCibleExportTxtXML, TCibleExport)
 public:
  TCibleExportTxtXML(TStream& AStream, const TEncodage& AEncoding, TOptionsFormatImportExport* AOptionsFormat);

  void InitialiserCible(TCorrespondanceExport& ACorresp) override;
  void ExporterTuple(TCorrespondanceExport& ACorresp) override;
  void FinaliserCible() override;
  TOptionsFormatImportExport& GetOptionsFormat() override { return FOptions ? *FOptions : FOptionsPropres; }

 private:
  void Element(TChampImportExport& AChamp, std::string& ATexte);

  TEcrivainTexte FWriter;
  TOptionsFormatImportExport* FOptions;
  TOptionsFormatImportExport FOptionsPropres;
  int32_t FNumeroData = 1;
  std::string FNomRacine;  // element name
};

// The settings of a text source in an import view.
class TViewSourceImportTxt : public TViewImportSource {
  KORVO_CLASSE(TViewSourceImportTxt, TViewImportSource)
 public:
  char16_t Separateur() const { return FSeparateurChamps; }
  void SetSeparateur(char16_t AValeur) { FSeparateurChamps = AValeur; }
  bool AvecEntete() const { return FAvecEntete; }
  void SetAvecEntete(bool AValeur) { FAvecEntete = AValeur; }
  int32_t NePasImporterXPremieresLignes() const { return FNePasImporterXPremieresLignes; }
  void SetNePasImporterXPremieresLignes(int32_t AValeur) { FNePasImporterXPremieresLignes = AValeur; }
  TSourceImportTxt* SourceTxt() const { return dynamic_cast<TSourceImportTxt*>(FSource); }

 private:
  char16_t FSeparateurChamps = u';';
  bool FAvecEntete = true;
  int32_t FNePasImporterXPremieresLignes = 1;
};

}  // namespace korvo
