#include "planning/impressionqt/ImpressionMecanisme.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <algorithm>
#include <cmath>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "planning/impression/SupOptionsApplicationImpression.h"
#include "planning/impressionqt/ConvertisseurUnitesQt.h"
#include "planning/impressionqt/DessinImp.h"
#include "planning/impressionqt/ImpressionDebug.h"
#include "planning/impressionqt/ImpressionUtilQt.h"
#include "serialisation/Valeurs/FormatDateFrancais.h"

namespace korvo {

namespace {

constexpr const char* kOptionsImprimable = "OptionsImprimable";
constexpr const char* kOptionsRapport = "OptionsRapport";

std::string CleImprimable(size_t APosition) { return "Imprimable" + std::to_string(APosition + 1); }

// The sub-tree at the path; the tree's "Propriété non trouvée" error when it is absent.
const TProprietes& SousArbreExistant(const TProprietes& AProprietes, const std::string& ACle) {
  const TypeValeurProp v = AProprietes.GetAvecException(ACle);
  return *static_cast<TProprietes*>(v);
}

bool RectVide(const TRectImp& ARect) { return ARect.Right <= ARect.Left || ARect.Bottom <= ARect.Top; }

}  // namespace

// ---- Pages ----

TCanvasMetafile::TCanvasMetafile(TMetafileImp& APage) {
  FPeintre.begin(&APage.Enregistrement);
  SetPeintre(&FPeintre);
}

TCanvasMetafile::~TCanvasMetafile() {
  SetPeintre(nullptr);
  if (FPeintre.isActive()) FPeintre.end();
}

// ---- TImprimable ----

TImprimable::TImprimable(TRapport& ARapport) : FRapport(ARapport), FOptions(std::make_unique<TOptionsImprimable>()) {
  if (std::find(FRapport.FImprimables.begin(), FRapport.FImprimables.end(), this) == FRapport.FImprimables.end())
    FRapport.FImprimables.push_back(this);
}

TImprimable::~TImprimable() {
  auto& liste = FRapport.FImprimables;
  liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
  if (FRapport.FImprimableCourant == this) FRapport.FImprimableCourant = nullptr;
}

void TImprimable::SetOptions(std::unique_ptr<TOptionsImprimable> AOptions) {
  if (AOptions != nullptr && AOptions != FOptions) FOptions = std::move(AOptions);
}

bool TImprimable::GetEstFormatA4() const { return FRapport.EstFormatA4(); }

int32_t TImprimable::HauteurMinimaleBloc(TBlocImpression&) { return 0; }

void TImprimable::ImprimerRenvois(TBlocImpression&, bool) {}

void TImprimable::DemanderBloc(bool, bool, QSize& ATaille, TypeOptionsBlocImp& AOptions) {
  AOptions = OptionBloc(TypeOptionBlocImp::impBlocHauteurFixe);
  ATaille = FRapport.DecoupageRegulierDeLaPage(1, 1, FOptions->GouttieresBlocs);
}

void TImprimable::DebuterImpression() {
  FRapport.InitProgression(0);
  Reinitialiser();
}

void TImprimable::Reinitialiser() {}

void TImprimable::TerminerImpression() { FSourceImprimable = nullptr; }

bool TImprimable::EstEpuise() { return true; }

bool TImprimable::AvecRenvois() { return false; }

bool TImprimable::DoitImprimerRenvois() {
  if (!AvecRenvois() || FOptions->RenvoisSontDelegues) return false;
  switch (FOptions->GestionRenvois) {
    case TypeGestionRenvoisImp::impRenvoisSousBloc:
    case TypeGestionRenvoisImp::impRenvoisApresPage:
      return true;
    case TypeGestionRenvoisImp::impRenvoisAucun:
      return false;
    case TypeGestionRenvoisImp::impRenvoisCumulesALaFin:
      break;
  }
  return EstEpuise();
}

void TImprimable::PreparerPage(TBlocImpression&, QPoint&, QSize&) {}

void TImprimable::LireOptions(const TProprietes& AProprietes) {
  FOptions->LireProps(SousArbreExistant(AProprietes, kOptionsImprimable));
}

void TImprimable::EcrireOptions(TProprietes& AProprietes) {
  auto sous = std::make_unique<TProprietes>();
  FOptions->EcrireProps(*sous);
  AProprietes.Ajouter(kOptionsImprimable, TypeValeurProp(std::move(sous)));
}

int32_t TImprimable::NouveauDocument(int32_t, std::string& ANomDocument) {
  ANomDocument.clear();
  return 0;
}

std::string TImprimable::CleTriDocument(int32_t) { return {}; }

TPrinterOrientation TImprimable::GetOrientationCourante() { return FRapport.FSauvegardeOrientation; }

void TImprimable::AffecterPoliceParDefaut(TBlocImpression& ABloc) const {
  TCanvasImp* canvas = ABloc.Canvas();
  if (canvas == nullptr) return;
  canvas->Police.setFamily(QString::fromStdString(FOptions->Police.Nom));
  canvas->SetHauteurPolice(-FOptions->Police.TailleSouhaiteeEnPixels(0));
  AppliquerStyle(canvas->Police, 0);
  canvas->CouleurPolice = 0;
}

TRectImp TImprimable::RectReduitDesMarges(const TRectImp& ARect, bool AReductionHorizontal,
                                          bool AReductionVertical) const {
  TRectImp r = ARect;
  const TMarges& m = FOptions->MargesTexte;
  if (AReductionHorizontal) {
    r.Right -= m.DroiteEnPixels();
    r.Left += m.GaucheEnPixels();
    r.Right = std::max(r.Right, r.Left);
  }
  if (AReductionVertical) {
    r.Bottom -= m.BasEnPixels();
    r.Top += m.HautEnPixels();
    r.Bottom = std::max(r.Bottom, r.Top);
  }
  return r;
}

void TImprimable::ReduireRect(TRectImp& ARect, long double ATauxReduction) {
  ARect = TDessinImp::ReduireRect(ARect, ATauxReduction);
}

int32_t TImprimable::CalculerTaillePoliceAvecMarges(TCanvasImp& ACanvas, const TRectImp& ARect,
                                                    const std::string& ATexte) const {
  return TDessinImp::CalculerTaillePolice(ACanvas, RectReduitDesMarges(ARect, true, true), ATexte);
}

void TImprimable::EcrireTexteAvecMarges(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                        TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                                        const std::string& ATexteCoupure) const {
  const TRectImp r = RectReduitDesMarges(ARect, true, true);
  if (!RectVide(r))
    TDessinImp::EcrireTexte(ACanvas, r, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

void TImprimable::EcrireTexteAjusteAvecMarges(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                              int32_t ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                              bool ACouperSiDepasse, const std::string& ATexteCoupure) const {
  const TRectImp r = RectReduitDesMarges(ARect, true, true);
  if (RectVide(r)) return;
  TDessinImp::EcrireTexteAjuste(ACanvas, r, ATexte, ATailleMin == 0 ? FOptions->Police.TailleMinEnPixels() : ATailleMin,
                                AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

void TImprimable::EcrireTexteVerticalAjusteAvecMarges(TCanvasImp& ACanvas, const TRectImp& ARect,
                                                      const std::string& ATexte, int32_t ATailleMin,
                                                      TAlignment AAlignHoriz, TAlignment AAlignVert,
                                                      bool ACouperSiDepasse, const std::string& ATexteCoupure) const {
  const TRectImp r = RectReduitDesMarges(ARect, true, true);
  if (RectVide(r)) return;
  TDessinImp::EcrireTexteVerticalAjuste(ACanvas, r, ATexte,
                                        ATailleMin == 0 ? FOptions->Police.TailleMinEnPixels() : ATailleMin,
                                        AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

bool TImprimable::ContinuerImpression() {
  if (!EstEpuise()) return true;
  // Notes that no handling will print do not keep the layout going.
  return AvecRenvois() && !FOptions->RenvoisSontDelegues && DoitImprimerRenvois();
}

// ---- TRapport ----

TRapport::TRapport()
    : FReservationRectsNumeroPage(std::make_unique<TReservationRectsNumeroPage>()),
      FRepartiteurBloc(std::make_unique<TRepartiteurBloc>()),
      FOptions(std::make_unique<TOptionsRapport>()) {
  FSauvegardeOrientation = FOptions->Orientation;
}

TRapport::~TRapport() {
  while (!FImprimables.empty()) delete FImprimables.back();
  FSourcesImprimable.clear();
  FListeCanevasPages.clear();
  FListePages.clear();
  LibererTampon();
  LibererConvertisseur();
}

void TRapport::SetOptions(std::unique_ptr<TOptionsRapport> AOptions) {
  if (AOptions != nullptr && AOptions != FOptions) FOptions = std::move(AOptions);
}

void TRapport::SetRepartiteurBloc(std::unique_ptr<TRepartiteurBloc> ARepartiteur) {
  if (ARepartiteur != nullptr) FRepartiteurBloc = std::move(ARepartiteur);
}

void TRapport::SetCibleRapport(TCibleRapport* ACible, TypeCibleRapport AType) {
  FCibleCourante = ACible;
  FTypeCibleCourante = AType;
}

TCibleRapport& TRapport::Cible() const {
  if (FCibleCourante == nullptr) throw EExceptionImpression("Rapport sans cible");
  return *FCibleCourante;
}

int32_t TRapport::AjouterSourceImprimable(std::unique_ptr<TSourceImprimable> ASource) {
  FSourcesImprimable.push_back(std::move(ASource));
  return static_cast<int32_t>(FSourcesImprimable.size()) - 1;
}

TImprimable* TRapport::GetImprimable(int32_t ANum) const {
  if (ANum < 0 || ANum >= NombreImprimables()) return nullptr;
  return FImprimables[static_cast<size_t>(ANum)];
}

void TRapport::LancerApercu() {
  FEstApercu = true;
  Cible().LancerApercu();
  ValiderGenerationPage();
}

void TRapport::LibererApercu() {
  FEstApercu = false;
  Cible().LibererApercu();
}

bool TRapport::Lancer() { return Cible().Lancer(); }

void TRapport::SetRangePage(int32_t APremierePage, int32_t ADernierePage) {
  Cible().ListeDocuments().SetPremierePage(APremierePage);
  Cible().ListeDocuments().SetDernierePage(ADernierePage);
}

// ---- Converter ----

void TRapport::InstallerConvertisseur(std::unique_ptr<TConvertisseurUnitesImp> AConvertisseur) {
  LibererConvertisseur();
  FConvertisseur = std::move(AConvertisseur);
  ConvertisseurUnitesCourant = FConvertisseur.get();
}

void TRapport::LibererConvertisseur() {
  if (FConvertisseur != nullptr && ConvertisseurUnitesCourant == FConvertisseur.get())
    ConvertisseurUnitesCourant = nullptr;
  FConvertisseur.reset();
}

// ---- Generation ----

void TRapport::GenererPages() {
  TCibleRapport& cible = Cible();
  cible.ConfigurerCible();
  InstallerConvertisseur(cible.CreerConvertisseur());
  FGenerationEnCours = true;
  try {
    Generer(false);
  } catch (...) {
    FGenerationEnCours = false;
    LibererPages();
    LibererConvertisseur();
    throw;
  }
  FGenerationEnCours = false;
}

void TRapport::Generer(bool AModelePage) {
  if (AModelePage) {
    NouvellePage(true);
    CalculerZonePage();
    FImprimableCourant = GetImprimable(0);
    DebuterPage();
    FImprimableCourant = nullptr;
    return;
  }
  FReservationRectsNumeroPage->Vider();
  FSauvegardeOrientation = FOptions->Orientation;
  TEtatGeneration etat;
  try {
    if (FSourcesImprimable.empty()) {
      GenererSource(nullptr, etat);
    } else {
      for (const auto& source : FSourcesImprimable) {
        try {
          GenererSource(source.get(), etat);
        } catch (const EAbortImpressionSource&) {
          // The next source must find the block free.
          LibererBlocReserve();
        }
      }
    }
    LibererBlocReserve();
    if (!etat.Resultat) throw EExceptionImpressionAucuneDonnee();
    if (!FListePages.empty() && !FPageCouranteTerminee) TerminerPage();
    ImprimerNumerosPages();
    FReservationRectsNumeroPage->Vider();
  } catch (...) {
    LibererBlocReserve();
    FOptions->Orientation = FSauvegardeOrientation;
    throw;
  }
  FOptions->Orientation = FSauvegardeOrientation;
}

void TRapport::GenererSource(TSourceImprimable* ASource, TEtatGeneration& AEtat) {
  for (size_t i = 0; i < FImprimables.size(); ++i) {
    TImprimable& p = *FImprimables[i];
    FImprimableCourant = &p;
    p.SetSourceImprimable(ASource);
    try {
      p.DebuterImpression();
      if (FListePages.empty()) {
        AEtat.ContenuImprime = false;
        AEtat.PageVierge = true;
        AEtat.EnRenvoi = false;
        NouvellePage(true);
        CalculerZonePage();
        DebuterPage();
      } else if (ASource == nullptr || (ASource->SautPageForcer && i == 0) || FPageCouranteTerminee ||
                 (!AEtat.PageVierge && p.GetOrientationCourante() != FOptions->Orientation)) {
        if (!FPageCouranteTerminee) TerminerPage();
        LibererBlocReserve();
        AEtat.ContenuImprime = false;
        AEtat.PageVierge = true;
        AEtat.EnRenvoi = false;
        NouvellePage(true);
      }
      MettreEnPage(p, AEtat);
      AEtat.DernierePageSupprimee = !AEtat.ContenuImprime && AEtat.PageVierge;
      if (AEtat.DernierePageSupprimee) {
        SupprimerDernierePage();
        LibererBlocReserve();
        AEtat.ContenuImprime = true;
        AEtat.PageVierge = false;
      }
      // The page is registered under the printable that drew on it while it still has its source.
      if (!FListePages.empty() && !AEtat.DernierePageSupprimee) Cible().NouvellePageDocument(NumeroDernierePage());
    } catch (...) {
      p.TerminerImpression();
      throw;
    }
    p.TerminerImpression();
  }
}

TBlocImpression* TRapport::BlocPourDemande(TImprimable& AImprimable, QSize& ATaille, TypeOptionsBlocImp AOptions) {
  const TGouttieres& gouttieres = AImprimable.Options().GouttieresBlocs;
  return GetBloc(&gouttieres, ATaille, AvecOptionBloc(AOptions, TypeOptionBlocImp::impBlocNouvelleLigne));
}

void TRapport::OuvrirNouvellePageEnCours(TImprimable& AImprimable, TEtatGeneration& AEtat, QSize& ATaille,
                                         TypeOptionsBlocImp& AOptions, TBlocImpression*& ABloc) {
  if (ABloc != nullptr) ReleaseBloc(ABloc, false);
  NouvellePage(false);
  AEtat.PageVierge = true;
  AEtat.EnRenvoi = AImprimable.DoitImprimerRenvois();
  AImprimable.DemanderBloc(AEtat.PageVierge, AEtat.EnRenvoi, ATaille, AOptions);
  ABloc = BlocPourDemande(AImprimable, ATaille, AOptions);
}

void TRapport::MettreEnPage(TImprimable& p, TEtatGeneration& AEtat) {
  const TGouttieres& gouttieres = p.Options().GouttieresBlocs;
  // The whole content zone when the block asked for does not fit; a zone that holds no block at all cannot be
  // printed on.
  const auto blocDeSecours = [&](QSize& ATaille, TypeOptionsBlocImp AOptions, TBlocImpression*& ABloc) {
    if (ABloc != nullptr) return;
    ATaille = DecoupageRegulierDeLaPage(1, 1, gouttieres);
    ABloc = BlocPourDemande(p, ATaille, AOptions);
    if (ABloc == nullptr) throw EExceptionImpressionAnnoncee(ImpressionBloc_RS_ZoneImpressionInsuffisante);
  };
  while (p.ContinuerImpression()) {
    QSize taille;
    TypeOptionsBlocImp options = 0;
    p.DemanderBloc(AEtat.PageVierge, AEtat.EnRenvoi, taille, options);
    if (AvecOptionBloc(options, TypeOptionBlocImp::impBlocIgnorer) && !AEtat.EnRenvoi && !p.EstEpuise()) {
      AEtat.ContenuImprime = false;
      p.Avancer();
      continue;
    }
    TBlocImpression* bloc = BlocPourDemande(p, taille, options);
    if (p.EstEpuise() && AEtat.PageVierge && p.DoitImprimerRenvois()) {
      if (bloc != nullptr) ReleaseBloc(bloc, true);
      AEtat.EnRenvoi = true;
      p.DemanderBloc(AEtat.PageVierge, AEtat.EnRenvoi, taille, options);
      bloc = BlocPourDemande(p, taille, options);
    } else if (!AEtat.PageVierge &&
               (bloc == nullptr || AvecOptionBloc(options, TypeOptionBlocImp::impBlocSautDePage))) {
      OuvrirNouvellePageEnCours(p, AEtat, taille, options, bloc);
    }
    blocDeSecours(taille, options, bloc);
    if (TCanvasImp* canvas = bloc->Canvas()) canvas->Police.setFamily(QString::fromStdString(p.Options().Police.Nom));
    if (options == OptionBloc(TypeOptionBlocImp::impBlocHauteurMinimale) && !AEtat.PageVierge &&
        p.HauteurMinimaleBloc(*bloc) > taille.height()) {
      OuvrirNouvellePageEnCours(p, AEtat, taille, options, bloc);
      blocDeSecours(taille, options, bloc);
    }
    if (AEtat.EnRenvoi) {
      p.ImprimerRenvois(*bloc, !p.Options().EstRenvoisParBloc);
      AEtat.ContenuImprime = true;
    } else if (p.EstEpuise()) {
      AEtat.ContenuImprime = true;
    } else {
      AEtat.ContenuImprime = false;
      try {
        AEtat.ContenuImprime = p.ImprimerDansBloc(*bloc, AEtat.PageVierge);
      } catch (const EExceptionImpressionErreur&) {
        AEtat.ContenuImprime = false;
      }
      p.Avancer();
    }
    if (AEtat.ContenuImprime) {
      AEtat.Resultat = true;
      AEtat.PageVierge = false;
      if (!AvecOptionBloc(options, TypeOptionBlocImp::impBlocHauteurFixe)) AppliquerBlocAdaptatif(*bloc);
      ReleaseBloc(bloc, false);
    } else {
      ReleaseBloc(bloc, true);
    }
  }
}

// ---- Blocks ----

TBlocImpression* TRapport::GetBloc(const TGouttieres* AGouttieres, QSize ATaille, bool ANouvelleLigne) {
  if (FBlocEstReserve) throw EExceptionImpression(ImpressionMecanisme_RS_BlocVerrouille);
  FAnciennePosBlocLibre = FPosBlocLibre;
  FAnciennePosLigneLibreY = FPosLigneLibreY;
  const int32_t gx = AGouttieres != nullptr ? AGouttieres->HorizontalEnPixels() : 0;
  const int32_t gy = AGouttieres != nullptr ? AGouttieres->VerticalEnPixels() : 0;
  const int32_t droiteZone = FOriginePage.x() + FTaillePage.width();
  const int32_t basZone = FOriginePage.y() + FTaillePage.height();
  TRectImp r;
  r.Left = FPosBlocLibre.x() + (FPosBlocLibre.x() > FOriginePage.x() ? gx : 0);
  r.Top = FPosBlocLibre.y() + (FPosBlocLibre.y() > FOriginePage.y() ? gy : 0);
  r.Right = r.Left + ATaille.width();
  r.Bottom = r.Top + ATaille.height();
  if (ANouvelleLigne || r.Right > droiteZone || r.Bottom > basZone) {
    r.Left = FOriginePage.x();
    r.Top = FPosLigneLibreY + (FPosLigneLibreY > FOriginePage.y() ? gy : 0);
    r.Right = r.Left + ATaille.width();
    r.Bottom = r.Top + ATaille.height();
    if (r.Right > droiteZone || r.Bottom > basZone) {
      FAnciennePosLigneLibreY = -1;
      return nullptr;
    }
    FPosBlocLibre = QPoint(r.Right, FPosLigneLibreY);
    FPosLigneLibreY = r.Bottom;
  } else {
    FPosBlocLibre.setX(r.Right);
    FPosLigneLibreY = std::max(FPosLigneLibreY, r.Bottom);
  }
  TCanvasImp* canvas = CanevasCourant();
  if (canvas != nullptr && canvas->Peintre() != nullptr) canvas->Peintre()->setClipping(false);
  FBloc.Reset(canvas, r);
  FBlocEstReserve = true;
  return &FBloc;
}

void TRapport::ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge) {
  FBlocEstReserve = false;
  if (AEstResteVierge && FAnciennePosLigneLibreY != -1) {
    FPosBlocLibre = FAnciennePosBlocLibre;
    FPosLigneLibreY = FAnciennePosLigneLibreY;
  }
  FAnciennePosLigneLibreY = -1;
  ABloc = nullptr;
}

void TRapport::LibererBlocReserve() {
  if (!FBlocEstReserve) return;
  TBlocImpression* bloc = &FBloc;
  ReleaseBloc(bloc, false);
}

void TRapport::AppliquerBlocAdaptatif(const TBlocImpression& ABloc) {
  FPosLigneLibreY = std::max(ABloc.PremierPixelYLibre(), FAnciennePosLigneLibreY);
}

void TRapport::ReinitialiserPositionsLibres() {
  FPosBlocLibre = FOriginePage;
  FPosLigneLibreY = FOriginePage.y();
  FAnciennePosLigneLibreY = -1;
}

QSize TRapport::TailleLibrePage() const {
  return QSize(FTaillePage.width(), FOriginePage.y() + FTaillePage.height() - FPosLigneLibreY);
}

QSize TRapport::DecoupageRegulier(int32_t ANbBlocsX, int32_t ANbBlocsY, QSize ATaille, const TGouttieres& AGouttieres) {
  if (ANbBlocsX <= 0 || ANbBlocsY <= 0) return {};
  return QSize((ATaille.width() - AGouttieres.HorizontalEnPixels() * (ANbBlocsX - 1)) / ANbBlocsX,
               (ATaille.height() - AGouttieres.VerticalEnPixels() * (ANbBlocsY - 1)) / ANbBlocsY);
}

QSize TRapport::DecoupageRegulierDeLaPage(int32_t ANbBlocsX, int32_t ANbBlocsY, const TGouttieres& AGouttieres) const {
  return DecoupageRegulier(ANbBlocsX, ANbBlocsY, FTaillePage, AGouttieres);
}

// ---- Pages ----

void TRapport::AjouterPage(std::unique_ptr<TMetafileImp> APage, std::unique_ptr<TCanvasImp> ACanvas) {
  if (APage == nullptr || ACanvas == nullptr) throw EExceptionImpression("La cible n'a pas donné de page");
  FListePages.push_back(std::move(APage));
  FListeCanevasPages.push_back(std::move(ACanvas));
  FPageCouranteTerminee = false;
}

void TRapport::NouvellePage(bool APremierePage) {
  if (!FListePages.empty() && !APremierePage && !FPageCouranteTerminee) TerminerPage();
  bool orientationChangee = false;
  if (FImprimableCourant != nullptr) {
    const TPrinterOrientation o = FImprimableCourant->GetOrientationCourante();
    orientationChangee = o != FOptions->Orientation;
    FOptions->Orientation = o;
    Cible().OrienterCible(o);
  }
  std::unique_ptr<TMetafileImp> page;
  std::unique_ptr<TCanvasImp> canvas;
  Cible().CreerMetafileEtCanvas(page, canvas);
  AjouterPage(std::move(page), std::move(canvas));
  if (orientationChangee) CalculerZonePage();
  if (FListePages.size() > 1) DebuterPage();
}

void TRapport::CalculerZonePage() {
  TCibleRapport& cible = Cible();
  const TConvertisseurUnitesImp* conv = ConvertisseurUnitesCourant;
  if (conv == nullptr) throw EExceptionImpression("Mise en page sans convertisseur d'unités courant");
  const int32_t hauteurEntete = FOptions->EnTetePagePresente() ? FOptions->PoliceEntete.TailleSouhaiteeEnPixels(0) : 0;
  const int32_t hauteurPied = FOptions->PolicePied.TailleSouhaiteeEnPixels(0);
  FOptions->TaillesEnteteEtPied.SetUnite(TypeUniteImp::impPixel);
  FOptions->TaillesEnteteEtPied.SetHaut(hauteurEntete);
  FOptions->TaillesEnteteEtPied.SetBas(hauteurPied);

  const QSize feuille = cible.GetTaillePhysique();
  FTaillePage = cible.GetTaillePage();
  FTaillePapier = QSize(static_cast<int>(std::floor(conv->PixelsEnMillimetresX(feuille.width()))),
                        static_cast<int>(std::floor(conv->PixelsEnMillimetresY(feuille.height()))));

  const QSize grille = FRepartiteurBloc->RepartirBlocs(
      static_cast<uint32_t>(std::max(FOptions->NbRepetitionsPourMassicotage, 0)), FOptions->Orientation);
  const int32_t w = feuille.width() / grille.width();
  const int32_t h = feuille.height() / grille.height();
  const TMarges& mp = FOptions->MargesPage;
  const int32_t mg = mp.GaucheEnPixels() / grille.width(), md = mp.DroiteEnPixels() / grille.width();
  const int32_t mh = mp.HautEnPixels() / grille.height(), mb = mp.BasEnPixels() / grille.height();
  const TMarges& ni = cible.Options().MargesNonImprimable;
  int32_t r = w - std::max(md, ni.DroiteEnPixels());
  int32_t b = h - std::max(mb, ni.BasEnPixels());
  const int32_t ox = std::max(0, mg - ni.GaucheEnPixels());
  const int32_t oy = std::max(0, mh - ni.HautEnPixels());
  r -= ni.GaucheEnPixels() + ox;
  b -= ni.HautEnPixels() + oy;
  FTaillePage = QSize(std::min(FTaillePage.width(), r), std::min(FTaillePage.height(), b));
  LibererTampon();

  if (TCanvasImp* canvas = CanevasCourant())
    canvas->SetHauteurPolice(FOptions->PolicePied.TailleMin < 1 ? -conv->PicasEnPixelsY(1)
                                                                : -FOptions->PolicePied.TailleMinEnPixels());
  // The maker's notice is not drawn: it takes no height.
  const int32_t lignesPied = FOptions->AvecPied ? static_cast<int32_t>(FOptions->Pied.size()) : 0;
  FHauteurReelPiedPage = std::max(FOptions->MargePiedPage.VerticalEnPixels() + hauteurPied * lignesPied, hauteurPied);

  FOriginePage = QPoint(ox, oy + hauteurEntete);
  FTaillePage.setHeight(FTaillePage.height() - hauteurEntete - FHauteurReelPiedPage);
  FOriginePourNouvellePage = FOriginePage;
  FTaillePourNouvellePage = FTaillePage;
  ReinitialiserPositionsLibres();
}

void TRapport::DebuterPage() {
  if (FOptions->NbRepetitionsPourMassicotage >= 2) {
    LibererTampon();
    Cible().CreerMetafileEtCanvas(FMetafileTampon, FCanvasTampon);
    if (FMetafileTampon == nullptr || FCanvasTampon == nullptr) {
      LibererTampon();
      throw EExceptionImpression("La cible n'a pas donné de page");
    }
  }
  FOriginePage = FOriginePourNouvellePage;
  FTaillePage = FTaillePourNouvellePage;
  ReinitialiserPositionsLibres();
  if (FImprimableCourant != nullptr) {
    TBlocImpression* bloc = GetBloc(nullptr, FTaillePage, false);
    if (bloc != nullptr) {
      try {
        FImprimableCourant->PreparerPage(*bloc, FOriginePage, FTaillePage);
      } catch (...) {
        ReleaseBloc(bloc, false);
        throw;
      }
      ReleaseBloc(bloc, false);
    }
    ReinitialiserPositionsLibres();
  }
}

std::string TRapport::TexteEnteteDroite(int32_t ANumeroPage) const {
  std::vector<std::string> textes;
  if (FOptions->AvecDate)
    textes.push_back(FormaterDateFrancaise("dd/mm/yyyy hh:nn", Horloge ? Horloge() : Maintenant()));
  if (FOptions->AvecPage) {
    int32_t numero = ANumeroPage;
    if (FCibleCourante != nullptr && FCibleCourante->Options().UnDocumentParRessource) {
      TPage page;
      page.Init(ANumeroPage, FOptions->Orientation);
      TListeDocuments& documents = FCibleCourante->ListeDocuments();
      for (int32_t d = 0; d < documents.Count(); ++d)
        if (documents.Items(d)->Pages().Contains(page)) {
          int32_t position = 0;
          documents.Items(d)->Pages().FindPos(page, position);
          numero = position + 1;
        }
    }
    textes.push_back(TReservationRectsNumeroPage::StrPage() + " " + std::to_string(numero));
  }
  if (FOptions->AvecBase && !FOptions->NomBase.empty()) textes.push_back(FOptions->NomBase);
  std::string texte;
  for (const std::string& t : textes) texte += (texte.empty() ? "" : " - ") + t;
  return texte;
}

void TRapport::TerminerPage() {
  if (FListePages.empty()) return;
  Cible().NouvellePageDocument(NumeroDernierePage());
  FPageCouranteTerminee = true;
  TCanvasImp* canvas = CanevasCourant();
  if (canvas != nullptr) {
    const TFontSauvegarde sauvegarde(*canvas);
    FOriginePage = FOriginePourNouvellePage;
    FTaillePage = FTaillePourNouvellePage;
    if (FOptions->EnTetePagePresente()) {
      if (!FOptions->PoliceEntete.Nom.empty())
        canvas->Police.setFamily(QString::fromStdString(FOptions->PoliceEntete.Nom));
      if (FOptions->PoliceEntete.TailleSouhaitee > 0)
        canvas->SetHauteurPolice(-FOptions->PoliceEntete.TailleSouhaiteeEnPixels(0));
      const std::string droite = TexteEnteteDroite(NumeroDernierePage());
      const std::string gauche = FOptions->AvecEtab ? FOptions->EnteteGauche : std::string();
      TRectImp r;
      r.Left = FOriginePage.x();
      r.Right = r.Left + FTaillePage.width();
      r.Bottom = FOriginePage.y();
      r.Top = r.Bottom - FOptions->TaillesEnteteEtPied.HautEnPixels();
      if (TracerCadresImpression(FOptions->DebugTrace)) TTraceDebug::TraceZone(*canvas, r, "debug entete", 0xFF0000);
      TDessinImp::EcrireTextesDroiteEtGaucheAjustes(*canvas, r, droite, gauche,
                                                    FOptions->PoliceEntete.TailleMinEnPixels(), taLeftJustify);
    }
    FOriginePage = FOriginePourNouvellePage;
    FTaillePage = FTaillePourNouvellePage;
    TPoliceImp police = canvas->GetPolice();
    TDessinImp::FixerPolice(police, FOptions->PolicePied.Nom, std::max(FOptions->PolicePied.TailleMin, 1));
    police.Couleur = 0;
    AppliquerStyle(police.Police, 0);
    canvas->SetPolice(police);
    const int32_t y = FOriginePage.y() + FTaillePage.height() + FHauteurReelPiedPage;
    const int32_t n = static_cast<int32_t>(FOptions->Pied.size());
    if (FOptions->AvecPied && n > 0) {
      const int32_t l = FOptions->PolicePied.TailleSouhaiteeEnPixels(0);
      canvas->SetHauteurPolice(-l);
      for (int32_t i = 0; i < n; ++i) {
        const TRectImp r{FOriginePage.x(), y - l * (n - i), FOriginePage.x() + FTaillePage.width(),
                         y - l * (n - i - 1)};
        TDessinImp::EcrireTexte(*canvas, r, FOptions->Pied[static_cast<size_t>(i)], taLeftJustify, taCenter, true, ".");
      }
    }
  }
  RepeterPourMassicotage();
}

void TRapport::RepeterPourMassicotage() {
  if (FMetafileTampon == nullptr) return;
  try {
    const QSize taille = Cible().GetTaillePage();
    const QSize grille = FRepartiteurBloc->RepartirBlocs(
        static_cast<uint32_t>(std::max(FOptions->NbRepetitionsPourMassicotage, 0)), FOptions->Orientation);
    const QSize cellule(taille.width() / grille.width(), taille.height() / grille.height());
    FOriginePage = QPoint(0, 0);
    FTaillePage = taille;
    ReinitialiserPositionsLibres();
    FCanvasTampon.reset();  // closes the recording
    LibererBlocReserve();
    if (cellule.width() > 0 && cellule.height() > 0) {
      while (TBlocImpression* bloc = GetBloc(nullptr, cellule, false)) {
        if (TCanvasImp* canvas = bloc->Canvas(); canvas != nullptr && canvas->Peintre() != nullptr) {
          QPainter& peintre = *canvas->Peintre();
          peintre.save();
          peintre.translate(bloc->Rect().Left, bloc->Rect().Top);
          FMetafileTampon->Enregistrement.Jouer(peintre);
          peintre.restore();
        }
        ReleaseBloc(bloc, false);
      }
    }
  } catch (...) {
    LibererTampon();
    throw;
  }
  LibererTampon();
}

std::string TRapport::TexteNumeroPage(const TReservationRectsNumeroPage& AReservations, int32_t ANumero,
                                      int32_t ATotal) {
  std::string texte =
      AReservations.AvecPageTotale ? std::to_string(ANumero) + "/" + std::to_string(ATotal) : std::to_string(ANumero);
  if (AReservations.LibellePage) texte = TReservationRectsNumeroPage::StrPage() + " " + texte;
  return texte;
}

void TRapport::ImprimerNumerosPages() {
  const TReservationRectsNumeroPage& reservations = *FReservationRectsNumeroPage;
  if (reservations.Count() == 0) return;
  TListeDocuments& documents = Cible().ListeDocuments();
  for (int32_t d = 0; d < documents.Count(); ++d) {
    const TypeEnsemblePages& pages = documents.Items(d)->Pages();
    const int32_t n = pages.Count();
    int32_t k = 0;
    for (const TPage& page : pages) {
      ++k;
      const TRectImp r = reservations.GetRectPageNumero(page.FNumeroPage);
      TCanvasImp* canvas = GetCanvasApercu(page.FNumeroPage);
      if (!(n > 1 || reservations.AvecPageDeDocumentUnique) || canvas == nullptr || RectVide(r)) continue;
      const TFontSauvegarde sauvegarde(*canvas);
      reservations.AppliquerPolice(*canvas);
      if (TracerCadresImpression(FOptions->DebugTrace)) TTraceDebug::TraceZone(*canvas, r, "debug no page", 0x008000);
      TDessinImp::EcrireTexteAjuste(*canvas, r, TexteNumeroPage(reservations, k, n), 1, reservations.Alignment(),
                                    taCenter, false, ".");
    }
  }
}

void TRapport::EffacerPageComplete() {
  TCanvasImp* canvas = CanevasCourant();
  const TConvertisseurUnitesImp* conv = ConvertisseurUnitesCourant;
  if (canvas == nullptr || conv == nullptr) return;
  const TRectImp r{0, 0, conv->CentimetresEnPixelsX(FTaillePapier.width() / 100.0L),
                   conv->CentimetresEnPixelsY(FTaillePapier.height() / 100.0L)};
  TDessinImp::PeindreRect(*canvas, r, 0xFFFFFF);
}

void TRapport::LibererTampon() {
  FCanvasTampon.reset();
  FMetafileTampon.reset();
}

void TRapport::ValiderGenerationPage() {
  for (auto& canvas : FListeCanevasPages) canvas.reset();
}

void TRapport::LibererPages() {
  FListeCanevasPages.clear();
  FListePages.clear();
  LibererTampon();
  FPageCouranteTerminee = false;
  LibererConvertisseur();
  if (FCibleCourante != nullptr) {
    FCibleCourante->RestaurerConfigurationCible();
    FCibleCourante->ListeDocuments().Clear();
  }
  FImprimableCourant = nullptr;
}

void TRapport::SupprimerDernierePage() {
  if (FListePages.empty()) return;
  LibererTampon();
  FListeCanevasPages.pop_back();
  FListePages.pop_back();
  // The pages before were finished when they were left.
  FPageCouranteTerminee = !FListePages.empty();
}

TMetafileImp* TRapport::GetPageApercu(int32_t ANum) const {
  if (ANum < 1 || ANum > NumeroDernierePage()) return nullptr;
  return FListePages[static_cast<size_t>(ANum - 1)].get();
}

TCanvasImp* TRapport::GetCanvasApercu(int32_t ANum) const {
  if (ANum < 1 || ANum > static_cast<int32_t>(FListeCanevasPages.size())) return nullptr;
  return FListeCanevasPages[static_cast<size_t>(ANum - 1)].get();
}

TMetafileImp* TRapport::GetPageApercuParOrdre(int32_t AOrdre) const {
  if (FCibleCourante == nullptr || AOrdre < 1) return nullptr;
  int32_t reste = AOrdre;
  TListeDocuments& documents = FCibleCourante->ListeDocuments();
  for (int32_t d = 0; d < documents.Count(); ++d) {
    const TypeEnsemblePages& pages = documents.Items(d)->Pages();
    if (reste <= pages.Count()) return GetPageApercu(pages.GetVal(reste - 1).FNumeroPage);
    reste -= pages.Count();
  }
  return nullptr;
}

TCanvasImp* TRapport::CanevasCourant() const {
  if (FCanvasTampon != nullptr) return FCanvasTampon.get();
  return FListeCanevasPages.empty() ? nullptr : FListeCanevasPages.back().get();
}

bool TRapport::AffecterPageDansStreamImage(int32_t ANumeroPage, TStream& AFluxImage, int32_t) {
  const TMetafileImp* page = GetPageApercu(ANumeroPage);
  if (page == nullptr) return false;
  std::unique_ptr<TConvertisseurUnitesImp> propre;
  const TConvertisseurUnitesImp* conv = ConvertisseurUnitesCourant;
  if (conv == nullptr) {
    propre = FCibleCourante != nullptr ? FCibleCourante->CreerConvertisseur() : CreerConvertisseurUnites(nullptr);
    conv = propre.get();
  }
  const int32_t w = conv->PixelsEnPixelsEcranX(page->Taille.width());
  const int32_t h = conv->PixelsEnPixelsEcranY(page->Taille.height());
  if (w <= 0 || h <= 0) return false;
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    if (page->Taille.width() > 0 && page->Taille.height() > 0)
      peintre.scale(static_cast<double>(w) / page->Taille.width(), static_cast<double>(h) / page->Taille.height());
    page->Enregistrement.Jouer(peintre);
  }
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  if (!image.save(&tampon, "PNG")) throw EExceptionImpression("Page non convertie en PNG");
  AFluxImage.WriteBuffer(octets.constData(), octets.size());
  return true;
}

bool TRapport::EstFormatA4() const {
  return std::abs(FTaillePapier.height() - 2970) <= 100 && std::abs(FTaillePapier.width() - 2100) <= 100;
}

bool TRapport::EstFormatEnveloppeAutorise() const {
  return FCibleCourante != nullptr &&
         (FTypeCibleCourante == TypeCibleRapport::impCibleImprimante ||
          FTypeCibleCourante == TypeCibleRapport::impCiblePDF) &&
         FOptions->Orientation == TPrinterOrientation::poPortrait && EstFormatA4();
}

void TRapport::ConfigurerCible() {
  Cible().ConfigurerCible();
  const int32_t grand = std::max(FTaillePapier.width(), FTaillePapier.height());
  const int32_t petit = std::min(FTaillePapier.width(), FTaillePapier.height());
  FTaillePapier = FOptions->Orientation == TPrinterOrientation::poLandscape ? QSize(grand, petit) : QSize(petit, grand);
}

// ---- Progress ----

void TRapport::InitProgression(uint32_t AMax) {
  if (!FProgression) return;
  FProgression->SetValeurMin(0);
  FProgression->SetValeur(0);
  FProgression->SetValeurMax(AMax);
}

void TRapport::Progresser(uint32_t AVariation) {
  if (!FProgression) return;
  if (FProgression->EstInterrompu()) throw EExceptionImpressionInterruption();
  FProgression->Progresser(AVariation);
}

void TRapport::TextInfoProgression(const std::string& ATexte) {
  if (FProgression) FProgression->SetTexteInfoProgression(ATexte);
}

void TRapport::TitreInfoProgression(const std::string& ATitre) {
  if (FProgression) FProgression->SetTitre(ATitre);
}

void TRapport::MasquerProgression() {
  if (FProgression) FProgression->Masquer();
}

void TRapport::AfficherProgression() {
  if (FProgression) FProgression->Afficher();
}

// ---- Options ----

bool TRapport::LireOptions(const TProprietes& AProprietes) {
  FOptions->LireProps(SousArbreExistant(AProprietes, kOptionsRapport));
  for (size_t i = 0; i < FImprimables.size(); ++i)
    FImprimables[i]->LireOptions(SousArbreExistant(AProprietes, CleImprimable(i)));
  return true;
}

bool TRapport::EcrireOptions(TProprietes& AProprietes) {
  try {
    auto options = std::make_unique<TProprietes>();
    FOptions->EcrireProps(*options);
    AProprietes.Ajouter(kOptionsRapport, TypeValeurProp(std::move(options)));
    for (size_t i = 0; i < FImprimables.size(); ++i) {
      auto sous = std::make_unique<TProprietes>();
      FImprimables[i]->EcrireOptions(*sous);
      AProprietes.Ajouter(CleImprimable(i), TypeValeurProp(std::move(sous)));
    }
  } catch (...) {
    return false;
  }
  return true;
}

// ---- TCibleRapport ----

TOptionsCible& TCibleRapport::Options() {
  if (FOptions == nullptr) {
    FOptions = CreerOptions();
    if (FOptions == nullptr) throw EExceptionImpression("Cible d'impression sans options");
  }
  return *FOptions;
}

QSize TCibleRapport::GetTaillePhysique() {
  throw EExceptionImpression("Taille physique de la cible d'impression non définie");
}

void TCibleRapport::RestaurerConfigurationCible() {}

QSize TCibleRapport::GetTaillePage() { return QSize(0, 0); }

void TCibleRapport::NouvellePageDocument(int32_t ANumeroPage) {
  std::string nom;
  if (TImprimable* imprimable = FRapport.ImprimableCourant()) imprimable->NouveauDocument(ANumeroPage, nom);
  FListeDocuments.AjouterPage(nom, ANumeroPage, FRapport.Options().Orientation);
}

void TCibleRapport::LireOptions(const TProprietes& AProprietes) { Options().LireProps(AProprietes); }

void TCibleRapport::EcrireOptions(TProprietes& AProprietes) { Options().EcrireProps(AProprietes); }

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapport::CreerConvertisseur() {
  return CreerConvertisseurUnites(nullptr);
}

void TCibleRapport::CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>&, std::unique_ptr<TCanvasImp>&) {}

void TCibleRapport::LireConfigurationCible(bool& ACibleModifiee) { ACibleModifiee = false; }

void TCibleRapport::ConfigurerCible() {}

void TCibleRapport::OrienterCible(TPrinterOrientation) {}

void TCibleRapport::LancerApercu() { FRapport.GenererPages(); }

void TCibleRapport::LibererApercu() { FRapport.LibererPages(); }

}  // namespace korvo
