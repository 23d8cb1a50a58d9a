// The print engine's options: print fonts, margins and gutters with their unit, the document size of image-like
// outputs, the options of each output target (printer, image, PDF with its protection, iCalendar files), of a report
// and of a printable, and the enumerations that name targets, formats and note handling. Every saved option reads and
// writes itself in a property tree under fixed keys; a key absent when reading leaves the field as it was. Pixel
// values go through ConvertisseurUnitesCourant, which must then be set. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "planning/impression/ConvertisseurUnitesImp.h"
#include "planning/impression/ImpressionDocument.h"

namespace korvo {

class TProprietes;

enum class TypeCibleRapport : uint8_t {
  impCibleAucune,
  impCibleImprimante,
  impCibleMail,
  impCiblePDF,
  impCibleICAL,
  impCiblePublication
};
enum class TypeFormatDocument : uint8_t { impA5, impA4, impA3, impPersonnalise };
enum class TypeUniteImageImp : uint8_t { imgMillimetre, imgPixel };
enum class TypeGestionRenvoisImp : uint8_t {
  impRenvoisAucun,
  impRenvoisSousBloc,
  impRenvoisApresPage,
  impRenvoisCumulesALaFin
};
enum class TypeOptionFiltreCours : uint8_t {
  impQueCoursDuDomaine,
  impAvecClassePourClasse,
  impAvecPartiePourClasse,
  impAvecOptionPourClasse,
  impAvecClassePourPartie,
  impAvecPartiePourPartie,
  impAvecClassePourOption,
  impAvecPartiePourOption,
  impAvecComposantePourGroupe,
  impAvecGroupePourClasse,
  impRegrouperRessourcesMemeClasse,
  impFusionCoursPartie,
  impAvecCoursAnnules,
  impAvecClasseLieePourClasse,
  impAvecClasseLieePourPartie,
  impAvecClasseLieePourOption,
  impAvecClassePourPartition,
  impAvecTDPourPartition,
  impAvecOptionPourPartition,
  impAvecClasseLieePourPartition,
  impAvecDemandeReservation,
  impFusionCoursIdentiques
};
// A set of course filters, one bit per value.
using TypeOptionsFiltreCours = uint32_t;

// The font styles of a title: bits of TStyleFonte.
enum class TStyleFonte : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TStylesFonte = uint8_t;

// What the options ask of the current printer (its resolution and the physical offset of its printable area, in
// device pixels) and of the screen. With none registered: no printer, a 96-dpi screen.
struct TInfosImprimante {
  TTailleResolution Resolution;
  int32_t DecalageX = 0;
  int32_t DecalageY = 0;
};
class IImprimanteOptions {
 public:
  virtual ~IImprimanteOptions() = default;
  // Nothing without a printer.
  virtual std::optional<TInfosImprimante> Imprimante() const = 0;
  virtual TTailleResolution ResolutionEcran() const = 0;
};
// Not owned; nil to remove.
void SetImprimanteOptions(IImprimanteOptions* AImprimante);
// A converter for the printer, or for the screen without a printer.
std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseurImprimante();

class TPoliceImpression {
 public:
  TypePica TailleSouhaitee = 8;
  TypePica TailleMin = 5;
  std::string Nom = "Arial";

  int32_t TailleSouhaiteeEnPixels(int32_t ADelta = 0) const;
  int32_t TailleMinEnPixels() const;
  void Assign(const TPoliceImpression& ASource) { *this = ASource; }
  void LireProps(const TProprietes& AProprietes);
  void EcrireProps(TProprietes& AProprietes) const;
  bool operator==(const TPoliceImpression&) const = default;
};

// Four lengths in one unit: 0 left, 1 top, 2 right, 3 bottom (even positions horizontal).
class TMargesBase {
 public:
  TypeUniteImp Unite() const { return FUnite; }
  void SetUnite(TypeUniteImp AUnite) { FUnite = AUnite; }
  long double Valeur(int32_t APosition) const { return FVals[static_cast<size_t>(APosition)]; }
  void SetValeur(int32_t APosition, long double AValeur) { FVals[static_cast<size_t>(APosition)] = AValeur; }
  // By the unit: through the current converter for centimetres and inches, rounded half up for pixels.
  int32_t ValeurEnPixels(int32_t APosition) const;
  void Assign(const TMargesBase& ASource) {
    FUnite = ASource.FUnite;
    FVals = ASource.FVals;
  }
  bool operator==(const TMargesBase&) const = default;

 protected:
  TypeUniteImp FUnite = TypeUniteImp::impCentimetre;
  std::array<long double, 4> FVals{};
};

class TMarges : public TMargesBase {
 public:
  long double Gauche() const { return Valeur(0); }
  long double Haut() const { return Valeur(1); }
  long double Droite() const { return Valeur(2); }
  long double Bas() const { return Valeur(3); }
  void SetGauche(long double v) { SetValeur(0, v); }
  void SetHaut(long double v) { SetValeur(1, v); }
  void SetDroite(long double v) { SetValeur(2, v); }
  void SetBas(long double v) { SetValeur(3, v); }
  int32_t GaucheEnPixels() const { return ValeurEnPixels(0); }
  int32_t HautEnPixels() const { return ValeurEnPixels(1); }
  int32_t DroiteEnPixels() const { return ValeurEnPixels(2); }
  int32_t BasEnPixels() const { return ValeurEnPixels(3); }
  // The position set to APixels and the object turned to pixels; the three other lengths converted to pixels first
  // (they keep their length).
  void SetValeurEnPixels(int32_t APosition, int32_t APixels);
  void SetGaucheEnPixels(int32_t v) { SetValeurEnPixels(0, v); }
  void SetHautEnPixels(int32_t v) { SetValeurEnPixels(1, v); }
  void SetDroiteEnPixels(int32_t v) { SetValeurEnPixels(2, v); }
  void SetBasEnPixels(int32_t v) { SetValeurEnPixels(3, v); }
  long double EnMillimetres(bool AEstHorizontale, long double ADim) const;
  long double GaucheEnMillimetres() const { return EnMillimetres(true, Valeur(0)); }
  long double HautEnMillimetres() const { return EnMillimetres(false, Valeur(1)); }
  long double DroiteEnMillimetres() const { return EnMillimetres(true, Valeur(2)); }
  long double BasEnMillimetres() const { return EnMillimetres(false, Valeur(3)); }
};

class TMargeVerticale : public TMargesBase {
 public:
  long double Vertical() const { return Valeur(1); }
  void SetVertical(long double v) { SetValeur(1, v); }
  int32_t VerticalEnPixels() const { return ValeurEnPixels(1); }
};

class TGouttieres : public TMargesBase {
 public:
  long double Horizontal() const { return Valeur(0); }
  long double Vertical() const { return Valeur(1); }
  void SetHorizontal(long double v) { SetValeur(0, v); }
  void SetVertical(long double v) { SetValeur(1, v); }
  int32_t HorizontalEnPixels() const { return ValeurEnPixels(0); }
  int32_t VerticalEnPixels() const { return ValeurEnPixels(1); }
};

class TMargesHautEtBas : public TMargesBase {
 public:
  long double Haut() const { return Valeur(1); }
  long double Bas() const { return Valeur(3); }
  void SetHaut(long double v) { SetValeur(1, v); }
  void SetBas(long double v) { SetValeur(3, v); }
  int32_t HautEnPixels() const { return ValeurEnPixels(1); }
  int32_t BasEnPixels() const { return ValeurEnPixels(3); }
};

// The size of an image-like document.
class TRenduImage {
 public:
  static constexpr int32_t TailleMaxDocPerso = 3000;
  static constexpr int32_t TailleMinDocPerso = 300;

  TypeFormatDocument FormatDocument = TypeFormatDocument::impA4;
  TypeUniteImageImp UniteDocumentPersonnalise = TypeUniteImageImp::imgPixel;

  // Screen pixels, each axis clamped into 300..3000.
  TTailleResolution TailleDocumentPersonnalise() const { return FTailleDocumentPersonnalise; }
  void SetTailleDocumentPersonnaliseX(int32_t AValeur);
  void SetTailleDocumentPersonnaliseY(int32_t AValeur);
  // Screen pixels.
  TTailleResolution TailleDocumentPixel() const;
  // Tenths of a millimetre.
  TTailleResolution TailleDocumentMM() const;
  TTailleResolution TailleDocumentPersonnaliseMM() const;
  void Assign(const TRenduImage& ASource);
  bool operator==(const TRenduImage& AAutre) const;

 private:
  TTailleResolution FTailleDocumentPersonnalise{1024, 768};
};

// The options of one report target.
class TOptionsCible {
 public:
  virtual ~TOptionsCible() = default;
  TOptionsCible() = default;
  TOptionsCible(const TOptionsCible&) = delete;
  TOptionsCible& operator=(const TOptionsCible&) = delete;

  virtual void LireProps(const TProprietes& AProprietes);
  virtual void EcrireProps(TProprietes& AProprietes) const;
  virtual void Assign(const TOptionsCible& ASource);

  TMarges MargesNonImprimable;
  bool UnDocumentParRessource = false;
  bool DeclencherAlerteCible = false;
  int32_t LimiteAlerteCible = 0;
};

class TOptionsCibleImprimante : public TOptionsCible {
 public:
  TOptionsCibleImprimante() { CalculerMargesNonImprimable(); }
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;
  void Assign(const TOptionsCible& ASource) override;
  // The printer's physical offsets in centimetres on each side (zero without a printer).
  void CalculerMargesNonImprimable();
  // The name of the paper of code FormatPapier; empty when none.
  std::string GetTexteFormatPapier() const;

  int32_t NbCopies = 1;
  int16_t FormatPapier = 0;
  bool CopiesTriees = false;
  int16_t Qualite = 0;
  // The printer's paper names with their codes.
  std::vector<std::pair<std::string, int16_t>> FormatPapierDisponible;
  bool NoirEtBlanc = false;
  bool LisibiliteNoirEtBlanc = false;
};

class TOptionsCibleImage : public TOptionsCible {
 public:
  TOptionsCibleImage() { RenduImage.FormatDocument = TypeFormatDocument::impPersonnalise; }
  // The four image keys, from the older sub-tree "ImageHTML" when the tree has one.
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;
  void SetTailles(int32_t ATailleX, int32_t ATailleY);
  static int32_t ConvertirTaille(int32_t AValeur, TypeUniteConversion AConversion, TypeAxeImp AAxe);

  TRenduImage RenduImage;
};

// "PDFMdP" holds the password sealed under the installation key, never in clear; a clear value of an older tree is
// read as it is and written back sealed.
class TOptionsCibleAvecProtectionPDF : public TOptionsCibleImage {
 public:
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;

  bool PDFModifiable = false;
  bool PDFImprimable = true;
  bool PDFProtegeParMdp = false;
  bool AutorisePDFImprimable = true;
  std::string PDFMotDePasse;
};

class TOptionsCiblePDF : public TOptionsCibleAvecProtectionPDF {
 public:
  TOptionsCiblePDF() {
    RenduImage.FormatDocument = TypeFormatDocument::impA4;
    RenduImage.UniteDocumentPersonnalise = TypeUniteImageImp::imgMillimetre;
  }
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;
  void Assign(const TOptionsCible& ASource) override;

  std::string Repertoire;
  bool OuvertureDossier = false;
  bool ConfirmationRepertoire = true;
};

class TOptionsCibleICAL : public TOptionsCibleImage {
 public:
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;

  bool AjoutDateNomFichier = false;
  std::string Repertoire;
  bool GestionFuseauHoraire = true;
  bool OuvertureDossier = false;
  bool IgnorerCalendrierVide = false;
  bool ConfirmationRepertoire = true;
  bool NomFichierAvecUID = false;
  bool NomFichierAvecCleUnique = true;
};

class TOptionsRapport {
 public:
  TOptionsRapport();
  virtual ~TOptionsRapport() = default;
  virtual void LireProps(const TProprietes& AProprietes);
  virtual void EcrireProps(TProprietes& AProprietes) const;
  // A date, a page number or a logo; or a base name or an establishment that is not blank.
  bool EnTetePagePresente() const;

  bool DebugTrace = false;
  TPrinterOrientation Orientation = TPrinterOrientation::poLandscape;
  std::string NomDuJob;
  bool AvecDate = true;
  bool AvecPage = true;
  bool AvecBase = false;
  bool AvecLogo = false;
  uint32_t LogoIdent = 0;
  bool AvecEtab = true;
  std::string EnteteGauche;
  bool AvecPied = true;
  std::vector<std::string> Pied;
  TMarges MargesPage;
  TMargesHautEtBas TaillesEnteteEtPied;
  TPoliceImpression PoliceEntete;
  TPoliceImpression PolicePied;
  TMargeVerticale MargePiedPage;
  std::string NomBase;
  std::string NomProduit;
  int32_t NbRepetitionsPourMassicotage = 1;
  TGouttieres GouttieresMassicotage;
  bool InterdireSortie = false;
};

class TRenduTitre {
 public:
  TPoliceImpression Police;
  TStylesFonte StylePolice = 0;
  TAlignment Alignement = taLeftJustify;
  TMargeVerticale MargeTitre;
  TMargeVerticale MargeSousTitre;
};

KORVO_RS(ImpressionOptions, TitreNonPrecise, "Titre non précisé");

class TOptionsImprimable {
 public:
  TOptionsImprimable();
  virtual ~TOptionsImprimable() = default;
  virtual void LireProps(const TProprietes& AProprietes);
  virtual void EcrireProps(TProprietes& AProprietes) const;
  // Pixels: the body (or comment) font's height and the text margins above and below.
  int32_t HauteurLigneStd(int32_t ADeltaTaillePolice = 0) const;
  int32_t HauteurLigneCommentaireStd(int32_t ADeltaTaillePolice = 0) const;
  // Three quarters of the smallest text margin in pixels, 1 when that is not above 3.
  int32_t MiniMargeTexteEnPixels() const;

  bool RenvoisSontDelegues = false;
  TRenduTitre RenduTitre;
  std::string Titre;
  TGouttieres GouttieresBlocs;
  TMarges MargesTexte;
  TPoliceImpression Police;
  bool EstRenvoisParBloc = false;
  TypeGestionRenvoisImp GestionRenvois = TypeGestionRenvoisImp::impRenvoisAucun;
  TPoliceImpression PoliceCommentaire;
  TMargeVerticale MargeCommentaire;
};

}  // namespace korvo
