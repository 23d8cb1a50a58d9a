// The report targets: the printer (a QPrinter, CUPS through Qt's print support, or a file printer), the screen
// preview, PDF files through TPDFKorvo, and the mail (one PDF per document handed to IEnvoiCourrierImpression);
// TListeCibleRapport holds one target per kind and persists their options. Main thread only.
#pragma once

#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/SMTP/EnvoiCourrierImpression.h"
#include "planning/impression/DefinitionImpression.h"
#include "planning/impressionqt/ImpressionMecanisme.h"
#include "planning/impressionqt/ImpressionPDF.h"

namespace korvo {

KORVO_RS(ImpressionCible, Attention, "Attention !");
KORVO_RS(ImpressionCible, ConfirmationImpression,
         "Vous avez lancé une impression de %d pages. Confirmez-vous cette impression ?");
KORVO_RS(ImpressionCible, GenerationEnCours, "Génération en cours...");
KORVO_RS(ImpressionCible, Impression, "Impression");
KORVO_RS(ImpressionCible, EnCours, "en cours...");
KORVO_RS(ImpressionCible, CreationFichiersPDF, "Création des fichiers PDF");
KORVO_RS(ImpressionCible, CreationDe, "Création de");
KORVO_RS(ImpressionCible, Impossible, "impossible");
KORVO_RS(ImpressionCible, VerifiezFichierOuvert, "Vérifiez qu'il n'est pas déjà ouvert par un autre programme.");

// Installs the system's printer list (QPrinterInfo) as the print definition's printer lister.
void InstallerListeurImprimantesQt();

// The paper codes of the stored options and the page sizes, by one table (A4 = 9). A size outside the table has
// the code 256 + its QPageSize identifier; code 0 none.
int16_t CodePapier(QPageSize::PageSizeId ATaille);
std::optional<QPageSize::PageSizeId> TaillePapierDeCode(int16_t ACode);

class TCibleRapportImprimante : public TCibleRapport {
 public:
  // The printer is not owned when given; nil: the system's default printer, owned.
  TCibleRapportImprimante(TRapport& ARapport, QPrinter* AImprimante = nullptr);
  ~TCibleRapportImprimante() override;

  TOptionsCibleImprimante& OptionsImprimante();
  QPrinter& Imprimante() const { return *FImprimante; }

  std::unique_ptr<TOptionsCible> CreerOptions() override;
  QSize GetTaillePhysique() override;
  void RestaurerConfigurationCible() override;
  QSize GetTaillePage() override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile, std::unique_ptr<TCanvasImp>& ACanvas) override;
  void LireConfigurationCible(bool& ACibleModifiee) override;
  void ConfigurerCible() override;
  void OrienterCible(TPrinterOrientation AOrientation) override;
  bool Lancer() override;

  // The current paper kept when available, else A4 when available, else the first of the list.
  void ControlerConfigurationCible(bool& ACibleModifiee);
  void SetCollate(bool ACollate);
  // Whether the user refused the print of that many pages (asked only above the alert limit).
  bool AnnulationParUtilisateur(int32_t ANombrePages);
  // One print job with the pages of the document in the range; false for a document without pages.
  virtual bool ImprimerDocument(const TDocument& ADocument, int32_t APremierePage, int32_t ADernierePage);
  // The painter's transform for a page turned by AAngle degrees (−90: a landscape page on a portrait sheet, moved
  // by the whole page height; 0: none).
  void AppliquerRotation(QPainter& APeintre, float AAngle);
  // The printer's papers by name with their codes; the list is kept when the printer gives none.
  void ListerFormatsPapier(std::vector<std::pair<std::string, int16_t>>& AListe);

 protected:
  // The page sizes the printer offers (QPrinterInfo; none for a file printer).
  virtual std::vector<QPageSize> FormatsImprimante() const;

 private:
  // The printer's settings saved by ConfigurerCible.
  struct TSauvegardeImprimante {
    QString NomImprimante;
    QString FichierSortie;
    int CopyCount = 1;
    bool Collate = false;
    QPrinter::ColorMode Couleur = QPrinter::Color;
    QPageLayout Mise;
    int Resolution = 0;
  };

  std::unique_ptr<QPrinter> FImprimantePropre;
  QPrinter* FImprimante = nullptr;
  std::optional<TSauvegardeImprimante> FSauvegarde;
};

class TCibleRapportEcran : public TCibleRapport {
 public:
  explicit TCibleRapportEcran(TRapport& ARapport);

  TOptionsCibleImage& OptionsImage();
  bool PrinterDisponible() const { return FPrinterDisponible; }
  // The resolution the pages are made for: the screen's.
  virtual TTailleResolution ResolutionCible() const;

  std::unique_ptr<TOptionsCible> CreerOptions() override;
  QSize GetTaillePhysique() override;
  QSize GetTaillePage() override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile, std::unique_ptr<TCanvasImp>& ACanvas) override;
  void LireConfigurationCible(bool& ACibleModifiee) override;
  void ConfigurerCible() override;
  void OrienterCible(TPrinterOrientation AOrientation) override;
  // The preview window shows the pages: false.
  bool Lancer() override;

 private:
  bool FPrinterDisponible = false;
};

class TCibleRapportPDF : public TCibleRapportEcran {
 public:
  static constexpr int32_t kPixelsPerInchSimule = 600;

  explicit TCibleRapportPDF(TRapport& ARapport);
  ~TCibleRapportPDF() override;

  TOptionsCiblePDF& OptionsPDF();
  // 600 dpi on both axes: the pages are laid out for print quality.
  TTailleResolution ResolutionCible() const override;
  std::unique_ptr<TOptionsCible> CreerOptions() override;

  void InitPDF(bool ASortieFichier);
  void LibererPDF();
  TPDFKorvo* PDF() const { return FPDFPrinter.get(); }
  // The document into the file FichierPDF (".pdf" appended) or into AFluxSortie when given; false for a document
  // without pages or when the file could not be written (the message shown, the previous file whole).
  bool GenererUnDocumentPDF(const TDocument& ADocument, TStream* AFluxSortie);
  // The path without ".pdf" of the next file.
  std::string FichierPDF;

  // Asks the folder and name (unless the options say not to), generates, writes one file per report or per
  // document; false when cancelled or when a file could not be written.
  bool Lancer() override;
  // The folder used without the save dialog when the options give none: "PDF" in the user's data folder.
  static std::string RepertoireParDefaut();

 private:
  std::unique_ptr<TPDFKorvo> FPDFPrinter;
};

// One PDF per document made in memory and handed with the mail to IEnvoiCourrierImpression (the registered one
// when none is given).
class TCibleRapportMail : public TCibleRapportPDF {
 public:
  explicit TCibleRapportMail(TRapport& ARapport, TRef<IEnvoiCourrierImpression> AEnvoi = nullptr);
  std::vector<std::string> Destinataires;
  std::string Objet;
  std::string CorpsHtml;
  // True when the mail went without error or cancellation.
  bool Lancer() override;
  // The result of the last sending; nil before.
  TRef<IResultat> Resultat() const { return FResultat; }

 private:
  TRef<IEnvoiCourrierImpression> FEnvoi;
  TRef<IResultat> FResultat;
};

class TListeCibleRapport {
 public:
  TListeCibleRapport() = default;
  ~TListeCibleRapport() = default;
  TListeCibleRapport(const TListeCibleRapport&) = delete;
  TListeCibleRapport& operator=(const TListeCibleRapport&) = delete;

  void Vider();
  // Replaces the target held for the kind (nothing for impCibleAucune).
  void AjouterCible(std::unique_ptr<TCibleRapport> ACible, TypeCibleRapport ATypeCible);
  TCibleRapport* GetCibleRapport(TypeCibleRapport ATypeCible) const;
  void LireOptions(const TProprietes& AProprietes);
  void EcrireOptions(TProprietes& AProprietes);
  // Empty for impCibleAucune.
  static std::string NomOptionsCible(TypeCibleRapport ATypeCible);

 private:
  static constexpr size_t kNombreTypes = 6;
  std::array<std::unique_ptr<TCibleRapport>, kNombreTypes> FListe;
};

}  // namespace korvo
