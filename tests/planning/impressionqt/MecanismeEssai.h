// The report's test doubles: a target on a fixed device (600 dpi, A4, pages recorded as pictures whose texts are
// kept), and a printable of given parts (block size and options, lines printed, nothing printed, an action that may
// raise), with an optional page frame, notes and page-number reservations; each printed block is traced.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "planning/impressionqt/ImpressionMecanisme.h"

namespace korvo::essai {

// A page that keeps the texts written on it.
struct TPageEssai : TMetafileImp {
  std::vector<std::string> Textes;
};

class TCanvasPageEssai : public TCanvasMetafile {
 public:
  explicit TCanvasPageEssai(TPageEssai& APage) : TCanvasMetafile(APage), FPage(APage) {
    PixelsPerInchPolice = 600;
    Police = QFont("Liberation Sans");
  }
  void EcrireA(int32_t AX, int32_t AY, const QString& ATexte, const TRectImp* AClip) override {
    FPage.Textes.push_back(ATexte.toStdString());
    TCanvasMetafile::EcrireA(AX, AY, ATexte, AClip);
  }

 private:
  TPageEssai& FPage;
};

// A4 at 600 dpi: 4961 × 7016 pixels in portrait, no non-printable margin.
class TCibleEssai : public TCibleRapport {
 public:
  static constexpr int32_t kLargeur = 4961;
  static constexpr int32_t kHauteur = 7016;

  using TCibleRapport::TCibleRapport;
  std::unique_ptr<TOptionsCible> CreerOptions() override { return std::make_unique<TOptionsCible>(); }
  QSize GetTaillePhysique() override {
    return Orientation == TPrinterOrientation::poPortrait ? QSize(kLargeur, kHauteur) : QSize(kHauteur, kLargeur);
  }
  QSize GetTaillePage() override { return GetTaillePhysique(); }
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override {
    return std::make_unique<TConvertisseurUnitesImp>(TTailleResolution{600, 600}, TTailleResolution{96, 96});
  }
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile, std::unique_ptr<TCanvasImp>& ACanvas) override {
    auto page = std::make_unique<TPageEssai>();
    page->Taille = GetTaillePhysique();
    ACanvas = std::make_unique<TCanvasPageEssai>(*page);
    AMetafile = std::move(page);
  }
  void OrienterCible(TPrinterOrientation AOrientation) override { Orientation = AOrientation; }
  void ConfigurerCible() override { ++NbConfigurations; }
  void RestaurerConfigurationCible() override { ++NbRestaurations; }
  bool Lancer() override { return true; }

  TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
  int32_t NbConfigurations = 0;
  int32_t NbRestaurations = 0;
};

// A source with a name (its document's).
struct TSourceEssai : TSourceImprimable {
  TSourceEssai(std::string ANom, bool ASaut) : Nom(std::move(ANom)) { SautPageForcer = ASaut; }
  std::string Nom;
};

// One printed block: its page, the part of it that was used, the content zone at that time.
struct TTraceBloc {
  std::string Imprimable;
  int32_t Page = 0;
  TRectImp Utilise;
  TRectImp Zone;
  bool Renvoi = false;
};

class TImprimableEssai : public TImprimable {
 public:
  struct TPartie {
    QSize Taille{1000, 500};
    TypeOptionsBlocImp Options = OptionBloc(TypeOptionBlocImp::impBlocHauteurFixe);
    // Whether the part prints something.
    bool Imprime = true;
    // Lines of 50 pixels printed in a block without fixed height.
    int32_t Lignes = 2;
    int32_t HauteurMinimale = 0;
    // Called first when the part prints (may raise).
    std::function<void()> Action;
  };

  TImprimableEssai(TRapport& ARapport, std::string ANom, std::vector<TTraceBloc>* ATraces = nullptr)
      : TImprimable(ARapport), Nom(std::move(ANom)), Traces(ATraces) {
    auto options = std::make_unique<TOptionsImprimable>();
    options->Police.Nom = "Liberation Sans";
    options->GestionRenvois = TypeGestionRenvoisImp::impRenvoisCumulesALaFin;
    SetOptions(std::move(options));
  }

  bool ImprimerDansBloc(TBlocImpression& ABloc, bool) override {
    const TPartie& p = Parties[FIndex];
    if (p.Action) p.Action();
    if (!p.Imprime) return false;
    TRectImp utilise = ABloc.Rect();
    if (!AvecOptionBloc(p.Options, TypeOptionBlocImp::impBlocHauteurFixe)) {
      ABloc.SetHauteurCellule(50);
      ABloc.AvancerLigneRef(std::min(p.Lignes, ABloc.Taille().height() / 50), false);
      utilise.Bottom = ABloc.PremierPixelYLibre();
    }
    if (ABloc.Canvas() != nullptr && utilise.Bottom > utilise.Top) {
      ABloc.PeindreRect(utilise, 0xE0E0E0);
      AffecterPoliceParDefaut(ABloc);
      EcrireTexteAvecMarges(*ABloc.Canvas(), utilise, Nom + " " + std::to_string(FIndex + 1), taLeftJustify,
                            taLeftJustify, true, ".");
    }
    if (ReserverNumero) {
      TReservationRectsNumeroPage& r = Rapport().ReservationRectsNumeroPage();
      if (r.AjouterPage(Rapport().NumeroDernierePage()))
        r.SetDernierRect({ABloc.Rect().Right - 1200, ABloc.Rect().Top, ABloc.Rect().Right, ABloc.Rect().Top + 150});
    }
    Tracer(utilise, false);
    RenvoisEnAttente = AvecNotes ? 1 : 0;
    return true;
  }
  int32_t HauteurMinimaleBloc(TBlocImpression&) override { return Parties[FIndex].HauteurMinimale; }
  void ImprimerRenvois(TBlocImpression& ABloc, bool) override {
    Tracer(ABloc.Rect(), true);
    RenvoisEnAttente = 0;
  }
  // The notes in a block of their own, on a new page once the parts are printed.
  void DemanderBloc(bool, bool AEnRenvoi, QSize& ATaille, TypeOptionsBlocImp& AOptions) override {
    if (AEnRenvoi || FIndex >= Parties.size()) {
      ATaille = QSize(1500, 400);
      AOptions = OptionBloc(TypeOptionBlocImp::impBlocHauteurFixe);
      if (!AEnRenvoi) AOptions |= OptionBloc(TypeOptionBlocImp::impBlocSautDePage);
      return;
    }
    ATaille = Parties[FIndex].Taille;
    AOptions = Parties[FIndex].Options;
  }
  void Reinitialiser() override { FIndex = 0; }
  void DebuterImpression() override {
    ++NbDebuts;
    TImprimable::DebuterImpression();
  }
  void TerminerImpression() override {
    ++NbFins;
    TImprimable::TerminerImpression();
  }
  void Avancer() override { ++FIndex; }
  bool EstEpuise() override { return FIndex >= Parties.size(); }
  bool AvecRenvois() override { return RenvoisEnAttente > 0; }
  void PreparerPage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille) override {
    if (Cadre <= 0) return;
    if (ABloc.Canvas() != nullptr) ABloc.Canvas()->LargeurCrayon = 6;  // one pixel on the screen
    ABloc.EncadrerRect(ABloc.Rect(), Trait(TypeTraitCellule::impTraitCadre));
    if (ABloc.Canvas() != nullptr) ABloc.Canvas()->LargeurCrayon = 1;
    AOrigine += QPoint(Cadre, Cadre);
    ATaille -= QSize(2 * Cadre, 2 * Cadre);
  }
  int32_t NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) override {
    if (NommerDocument) {
      ANomDocument = NommerDocument(ANumeroPage);
    } else if (auto* s = dynamic_cast<TSourceEssai*>(SourceImprimable())) {
      ANomDocument = s->Nom;
    } else {
      ANomDocument.clear();
    }
    return 0;
  }
  TPrinterOrientation GetOrientationCourante() override {
    return Orientation.has_value() ? *Orientation : TImprimable::GetOrientationCourante();
  }

  std::string Nom;
  std::vector<TTraceBloc>* Traces;
  std::vector<TPartie> Parties;
  std::optional<TPrinterOrientation> Orientation;
  // A frame on each page, the content zone that much inside it.
  int32_t Cadre = 0;
  bool ReserverNumero = false;
  bool AvecNotes = false;
  int32_t RenvoisEnAttente = 0;
  std::function<std::string(int32_t)> NommerDocument;
  int32_t NbDebuts = 0;
  int32_t NbFins = 0;

 private:
  void Tracer(const TRectImp& AUtilise, bool ARenvoi) {
    if (Traces == nullptr) return;
    const QPoint o = Rapport().OriginePage();
    const QSize t = Rapport().TaillePage();
    Traces->push_back({Nom,
                       Rapport().NumeroDernierePage(),
                       AUtilise,
                       {o.x(), o.y(), o.x() + t.width(), o.y() + t.height()},
                       ARenvoi});
  }
  size_t FIndex = 0;
};

}  // namespace korvo::essai
