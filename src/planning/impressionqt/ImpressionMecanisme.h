// The print mechanism: a report (TRapport) runs its printables (TImprimable) over its sources (TSourceImprimable)
// and lays them out into pages, handing out one block at a time in rows with gutters, opening pages as they fill or
// when a printable wants another orientation, never leaving a blank page behind; it draws the page furniture (header,
// footer lines, page numbers written once every document's total is known), can cut several copies of a page from
// one sheet and registers every page in its target's documents. Pages are recordings (TEnregistrementPage) made
// through a QPainter, with their physical size in device pixels; the target (TCibleRapport) gives the device, its sizes
// and the pages, and outputs them. Everything runs on the main thread.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtGui/QPainter>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Fichiers/IProgression.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/impression/ConvertisseurUnitesImp.h"
#include "planning/impression/ImpressionDocument.h"
#include "planning/impression/ImpressionOptions.h"
#include "planning/impression/ImpressionUtil.h"
#include "planning/impressionqt/CanvasImp.h"
#include "planning/impressionqt/EnregistrementPage.h"
#include "planning/impressionqt/ImpressionBloc.h"

namespace korvo {

class TStream;
class TProprietes;
class TRapport;
class TCibleRapport;

KORVO_RS(ImpressionMecanisme, BlocVerrouille, "Bloc verrouillé demandé pour impression");

// What a printable asks with each block.
enum class TypeOptionBlocImp : uint8_t {
  // A new page unless the current one is still blank.
  impBlocSautDePage,
  // A new row of blocks instead of the right of the previous block.
  impBlocNouvelleLigne,
  // The whole height is kept; without it the next row starts right under the printed lines.
  impBlocHauteurFixe,
  // Alone: a new page when the block is lower than the height the next part needs.
  impBlocHauteurMinimale,
  // The part is skipped.
  impBlocIgnorer
};
using TypeOptionsBlocImp = uint8_t;
constexpr TypeOptionsBlocImp OptionBloc(TypeOptionBlocImp AOption) {
  return static_cast<TypeOptionsBlocImp>(1u << static_cast<int>(AOption));
}
constexpr bool AvecOptionBloc(TypeOptionsBlocImp AOptions, TypeOptionBlocImp AOption) {
  return (AOptions & OptionBloc(AOption)) != 0;
}

// One unit of data (a resource, for instance) for which every printable is laid out.
class TSourceImprimable {
 public:
  virtual ~TSourceImprimable() = default;
  // The source's first printable starts on a new page.
  bool SautPageForcer = true;
};

// Raised while a source is laid out: that source only is abandoned.
KORVO_EXCEPTION(EAbortImpressionSource, EAbortImpression);

// A page: its recording (played by JouerEnregistrement) and the physical size of its sheet in device pixels.
struct TMetafileImp {
  virtual ~TMetafileImp() = default;
  TEnregistrementPage Enregistrement;
  QSize Taille;
};

// The canvas that records a page; destroying it closes the recording.
class TCanvasMetafile : public TCanvasImp {
 public:
  explicit TCanvasMetafile(TMetafileImp& APage);
  ~TCanvasMetafile() override;

 private:
  QPainter FPeintre;
};

// A printable: the subclass supplies ImprimerDansBloc and Avancer. It registers itself in its report, which destroys
// it with itself; destroying it earlier takes it out of the report.
class TImprimable {
 public:
  explicit TImprimable(TRapport& ARapport);
  virtual ~TImprimable();
  TImprimable(const TImprimable&) = delete;
  TImprimable& operator=(const TImprimable&) = delete;

  TRapport& Rapport() const { return FRapport; }
  // Default options until the subclass sets its own.
  TOptionsImprimable& Options() const { return *FOptions; }
  void SetOptions(std::unique_ptr<TOptionsImprimable> AOptions);
  TSourceImprimable* SourceImprimable() const { return FSourceImprimable; }
  void SetSourceImprimable(TSourceImprimable* ASource) { FSourceImprimable = ASource; }
  bool GetEstFormatA4() const;

  // Prints the next part into the block; whether anything was printed.
  virtual bool ImprimerDansBloc(TBlocImpression& ABloc, bool APageVierge) = 0;
  // The height in pixels the next part needs.
  virtual int32_t HauteurMinimaleBloc(TBlocImpression& ABloc);
  // The pending notes into the block; ARenvoisGlobaux is the negation of EstRenvoisParBloc.
  virtual void ImprimerRenvois(TBlocImpression& ABloc, bool ARenvoisGlobaux);
  // Size and options of the next block; by default the whole content zone, fixed height.
  virtual void DemanderBloc(bool APageVierge, bool AEnRenvoi, QSize& ATaille, TypeOptionsBlocImp& AOptions);
  // Start for a source: the report's progress from 0, then Reinitialiser.
  virtual void DebuterImpression();
  // Back to the first part.
  virtual void Reinitialiser();
  // End for a source: the source forgotten.
  virtual void TerminerImpression();
  // Past the part just handled (printed, failed or skipped).
  virtual void Avancer() = 0;
  virtual bool EstEpuise();
  virtual bool AvecRenvois();
  virtual bool DoitImprimerRenvois();
  // On each new page, with a block over the whole content zone: may draw a frame and move or shrink the zone.
  virtual void PreparerPage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille);
  // The sub-tree "OptionsImprimable" (which must exist) into the options.
  virtual void LireOptions(const TProprietes& AProprietes);
  // A new sub-tree "OptionsImprimable" with the options.
  virtual void EcrireOptions(TProprietes& AProprietes);
  // The name of the output document of the page; by default empty, result 0.
  virtual int32_t NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument);
  virtual std::string CleTriDocument(int32_t ANumeroPage);
  // By default the report's orientation as it was when the generation started.
  virtual TPrinterOrientation GetOrientationCourante();

  // The block canvas's font: the body font's name and wanted height, no style, black.
  void AffecterPoliceParDefaut(TBlocImpression& ABloc) const;
  // Reduced by the text margins on the axes asked; right and bottom never pass left and top.
  TRectImp RectReduitDesMarges(const TRectImp& ARect, bool AReductionHorizontal, bool AReductionVertical) const;
  void ReduireDesMarges(TRectImp& ARect) const { ARect = RectReduitDesMarges(ARect, true, true); }
  static void ReduireRect(TRectImp& ARect, long double ATauxReduction);
  int32_t CalculerTaillePoliceAvecMarges(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte) const;
  // In the rectangle reduced by the text margins, when something is left; a minimum size of 0 is the body font's.
  void EcrireTexteAvecMarges(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                             TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                             const std::string& ATexteCoupure) const;
  void EcrireTexteAjusteAvecMarges(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                   int32_t ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                   bool ACouperSiDepasse, const std::string& ATexteCoupure) const;
  void EcrireTexteVerticalAjusteAvecMarges(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                           int32_t ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                           bool ACouperSiDepasse, const std::string& ATexteCoupure) const;
  // Something is left to print, or notes that will be printed are pending.
  bool ContinuerImpression();

 private:
  TRapport& FRapport;
  std::unique_ptr<TOptionsImprimable> FOptions;
  TSourceImprimable* FSourceImprimable = nullptr;
};

class TRapport {
 public:
  TRapport();
  virtual ~TRapport();
  TRapport(const TRapport&) = delete;
  TRapport& operator=(const TRapport&) = delete;

  // Only the first page and the current printable's page preparation with AModelePage; else the whole layout.
  virtual void Generer(bool AModelePage);
  // The target configured and its converter installed, then the layout; on failure the pages are released and the
  // converter freed before the exception goes on.
  virtual void GenererPages();
  // "OptionsRapport", then "Imprimable1", "Imprimable2" ... for the printables; a missing sub-tree raises.
  virtual bool LireOptions(const TProprietes& AProprietes);
  // The same sub-trees added; false, without raising, when the tree refuses one.
  virtual bool EcrireOptions(TProprietes& AProprietes);

  TOptionsRapport& Options() const { return *FOptions; }
  void SetOptions(std::unique_ptr<TOptionsRapport> AOptions);
  const TRepartiteurBloc& RepartiteurBloc() const { return *FRepartiteurBloc; }
  void SetRepartiteurBloc(std::unique_ptr<TRepartiteurBloc> ARepartiteur);
  TReservationRectsNumeroPage& ReservationRectsNumeroPage() const { return *FReservationRectsNumeroPage; }
  // Not owned.
  void SetCibleRapport(TCibleRapport* ACible, TypeCibleRapport AType);
  TCibleRapport* CibleRapport() const { return FCibleCourante; }
  TypeCibleRapport GetTypeCibleRapport() const { return FTypeCibleCourante; }
  IProgression* Progression() const { return FProgression.get(); }
  void SetProgression(TRef<IProgression> AProgression) { FProgression = std::move(AProgression); }
  // The clock of the page headers.
  std::function<TDateTime()> Horloge = Maintenant;

  // The report owns the source; its position.
  int32_t AjouterSourceImprimable(std::unique_ptr<TSourceImprimable> ASource);
  void ViderSourcesImprimable() { FSourcesImprimable.clear(); }
  const std::vector<std::unique_ptr<TSourceImprimable>>& SourcesImprimable() const { return FSourcesImprimable; }
  // Nil beyond the count.
  TImprimable* GetImprimable(int32_t ANum) const;
  int32_t NombreImprimables() const { return static_cast<int32_t>(FImprimables.size()); }
  TImprimable* ImprimableCourant() const { return FImprimableCourant; }

  // The preview: the target's LancerApercu (by default GenererPages), then ValiderGenerationPage.
  void LancerApercu();
  // The target's LibererApercu (by default LibererPages).
  void LibererApercu();
  bool EstApercu() const { return FEstApercu; }
  // The target's Lancer.
  bool Lancer();
  void SetRangePage(int32_t APremierePage, int32_t ADernierePage);

  // The block: only one is handed out at a time (a second request raises EExceptionImpression "Bloc verrouillé
  // demandé pour impression"); nil, positions unchanged, when it does not fit even at the start of a new row. The
  // gutters are added past the content origin when given.
  TBlocImpression* GetBloc(const TGouttieres* AGouttieres, QSize ATaille, bool ANouvelleLigne);
  // Free again; a blank block gives the positions back as they were before it. ABloc := nil.
  void ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge);
  // The next row starts under the block's printed lines (never above the row's earlier blocks).
  void AppliquerBlocAdaptatif(const TBlocImpression& ABloc);
  void ReinitialiserPositionsLibres();
  // Content width, and the height left under the next row.
  QSize TailleLibrePage() const;
  static QSize DecoupageRegulier(int32_t ANbBlocsX, int32_t ANbBlocsY, QSize ATaille, const TGouttieres& AGouttieres);
  QSize DecoupageRegulierDeLaPage(int32_t ANbBlocsX, int32_t ANbBlocsY, const TGouttieres& AGouttieres) const;

  // Layout steps (the layout calls them; public for the targets and the tests).
  void NouvellePage(bool APremierePage);
  void CalculerZonePage();
  void DebuterPage();
  // Finishes the last page once: registration, header, footer lines, copies on the sheet.
  void TerminerPage();
  void RepeterPourMassicotage();
  void ImprimerNumerosPages();
  void EffacerPageComplete();
  // The right text of the header of the page: date, page and base joined by " - ".
  std::string TexteEnteteDroite(int32_t ANumeroPage) const;
  // "k/n" or "k", after "Page " when labelled.
  static std::string TexteNumeroPage(const TReservationRectsNumeroPage& AReservations, int32_t ANumero, int32_t ATotal);

  // Every page canvas freed (the recordings closed), the pages kept.
  void ValiderGenerationPage();
  // Canvases, pages and converter freed, the target restored, its documents cleared.
  void LibererPages();
  void SupprimerDernierePage();

  // 1-based; nil beyond the last page (or for a canvas already freed).
  TMetafileImp* GetPageApercu(int32_t ANum) const;
  TCanvasImp* GetCanvasApercu(int32_t ANum) const;
  // The AOrdre-th page listing the documents in creation order, each by increasing number; nil beyond.
  TMetafileImp* GetPageApercuParOrdre(int32_t AOrdre) const;
  // The page drawn at screen resolution into the stream as PNG; false when the page does not exist. AVersion is
  // not used. After ValiderGenerationPage: a page still recording plays incomplete.
  bool AffecterPageDansStreamImage(int32_t ANumeroPage, TStream& AFluxImage, int32_t AVersionImprimable);
  // The buffer canvas while a page is repeated on the sheet, else the last page's.
  TCanvasImp* CanevasCourant() const;
  int32_t NumeroDernierePage() const { return static_cast<int32_t>(FListePages.size()); }
  int32_t NombrePagesApercu() const { return NumeroDernierePage(); }

  QSize TaillePage() const { return FTaillePage; }
  void SetTaillePage(QSize ATaille) { FTaillePage = ATaille; }
  // Tenths of a millimetre.
  QSize TaillePapier() const { return FTaillePapier; }
  void SetTaillePapier(QSize ATaille) { FTaillePapier = ATaille; }
  QPoint OriginePage() const { return FOriginePage; }
  int32_t PosLigneLibreY() const { return FPosLigneLibreY; }
  int32_t HauteurReelPiedPage() const { return FHauteurReelPiedPage; }
  bool EstFormatA4() const;
  bool EstFormatEnveloppeAutorise() const;
  // The target's ConfigurerCible, then the paper turned to the orientation.
  void ConfigurerCible();

  // Progress, nothing without a progress window; Progresser raises EExceptionImpressionInterruption once the user
  // asked to stop.
  void InitProgression(uint32_t AMax);
  void Progresser(uint32_t AVariation);
  void TextInfoProgression(const std::string& ATexte);
  void TitreInfoProgression(const std::string& ATitre);
  void MasquerProgression();
  void AfficherProgression();

 private:
  friend class TImprimable;
  struct TEtatGeneration {
    bool ContenuImprime = true;
    bool PageVierge = true;
    bool EnRenvoi = false;
    bool DernierePageSupprimee = false;
    bool Resultat = false;
  };

  TCibleRapport& Cible() const;
  void GenererSource(TSourceImprimable* ASource, TEtatGeneration& AEtat);
  void MettreEnPage(TImprimable& AImprimable, TEtatGeneration& AEtat);
  // A block for the printable's request, the whole content zone when it does not fit on a blank page.
  TBlocImpression* BlocPourDemande(TImprimable& AImprimable, QSize& ATaille, TypeOptionsBlocImp AOptions);
  void OuvrirNouvellePageEnCours(TImprimable& AImprimable, TEtatGeneration& AEtat, QSize& ATaille,
                                 TypeOptionsBlocImp& AOptions, TBlocImpression*& ABloc);
  void LibererBlocReserve();
  void AjouterPage(std::unique_ptr<TMetafileImp> APage, std::unique_ptr<TCanvasImp> ACanvas);
  void LibererTampon();
  void InstallerConvertisseur(std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur);
  void LibererConvertisseur();

  TBlocImpression FBloc;
  bool FBlocEstReserve = false;
  std::unique_ptr<TMetafileImp> FMetafileTampon;
  std::unique_ptr<TCanvasImp> FCanvasTampon;
  std::unique_ptr<TReservationRectsNumeroPage> FReservationRectsNumeroPage;
  bool FGenerationEnCours = false;
  TRef<IProgression> FProgression;
  std::vector<TImprimable*> FImprimables;
  std::vector<std::unique_ptr<TSourceImprimable>> FSourcesImprimable;
  std::unique_ptr<TRepartiteurBloc> FRepartiteurBloc;
  TCibleRapport* FCibleCourante = nullptr;
  TypeCibleRapport FTypeCibleCourante = TypeCibleRapport::impCibleAucune;
  std::unique_ptr<TOptionsRapport> FOptions;
  TImprimable* FImprimableCourant = nullptr;
  std::vector<std::unique_ptr<TMetafileImp>> FListePages;
  std::vector<std::unique_ptr<TCanvasImp>> FListeCanevasPages;
  // The last page is finished (its furniture drawn): nothing more goes on it.
  bool FPageCouranteTerminee = false;
  std::unique_ptr<TConvertisseurUnitesImp> FConvertisseur;
  QPoint FOriginePage;
  QSize FTaillePage;
  QPoint FOriginePourNouvellePage;
  QSize FTaillePourNouvellePage;
  QSize FTaillePapier;
  int32_t FHauteurReelPiedPage = 0;
  QPoint FPosBlocLibre;
  int32_t FPosLigneLibreY = 0;
  QPoint FAnciennePosBlocLibre;
  int32_t FAnciennePosLigneLibreY = -1;
  TPrinterOrientation FSauvegardeOrientation = TPrinterOrientation::poLandscape;
  bool FEstApercu = false;
};

// The output target: the device, its resolution and sizes, the pages, and what is done with them.
class TCibleRapport {
 public:
  explicit TCibleRapport(TRapport& ARapport) : FRapport(ARapport) {}
  virtual ~TCibleRapport() = default;
  TCibleRapport(const TCibleRapport&) = delete;
  TCibleRapport& operator=(const TCibleRapport&) = delete;

  TRapport& Rapport() const { return FRapport; }
  // Made by CreerOptions at the first use.
  TOptionsCible& Options();
  TListeDocuments& ListeDocuments() { return FListeDocuments; }

  virtual std::unique_ptr<TOptionsCible> CreerOptions() = 0;
  // The whole sheet in device pixels; the base raises EExceptionImpression (a target must give its size).
  virtual QSize GetTaillePhysique();
  // The device put back as it was before the report.
  virtual void RestaurerConfigurationCible();
  // The printable part of the sheet in device pixels; 0 × 0 by default.
  virtual QSize GetTaillePage();
  // The page registered in the document the current printable names.
  virtual void NouvellePageDocument(int32_t ANumeroPage);
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes);
  // By default for the screen's resolution.
  virtual std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur();
  // A new page and its recording canvas; by default none.
  virtual void CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile, std::unique_ptr<TCanvasImp>& ACanvas);
  virtual void LireConfigurationCible(bool& ACibleModifiee);
  virtual void ConfigurerCible();
  virtual void OrienterCible(TPrinterOrientation AOrientation);
  virtual void LancerApercu();
  virtual void LibererApercu();
  // Outputs the pages; its result is the target's.
  virtual bool Lancer() = 0;

 private:
  TRapport& FRapport;
  std::unique_ptr<TOptionsCible> FOptions;
  TListeDocuments FListeDocuments;
};

}  // namespace korvo
